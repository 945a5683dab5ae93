// RC4 against the published keystream vectors and Base64 against the RFC 4648
// vectors; the text forms as the save uses them.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/base64.h"
#include "game/core/rc4.h"

namespace {

std::vector<uint8_t> FromHex(std::string _hex) {
    std::vector<uint8_t> out;
    std::string digits;
    for (char c : _hex) {
        if (c != ' ') digits += c;
    }
    for (size_t i = 0; i + 1 < digits.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<uint8_t> Bytes(const std::string& _text) { return {_text.begin(), _text.end()}; }

struct KeystreamCase {
    const char* key;
    size_t offset;
    const char* expected;   // 16 bytes of keystream at offset
};

// RFC 6229, section 2.
const KeystreamCase kKeystreams[] = {
    {"0102030405", 0, "b2 39 63 05 f0 3d c0 27 cc c3 52 4a 0a 11 18 a8"},
    {"0102030405", 16, "69 82 94 4f 18 fc 82 d5 89 c4 03 a4 7a 0d 09 19"},
    {"0102030405", 240, "28 cb 11 32 c9 6c e2 86 42 1d ca ad b8 b6 9e ae"},
    {"0102030405", 256, "1c fc f6 2b 03 ed db 64 1d 77 df cf 7f 8d 8c 93"},
    {"0102030405", 1536, "d8 72 9d b4 18 82 25 9b ee 4f 82 53 25 f5 a1 30"},
    {"0102030405", 4096, "ff 25 b5 89 95 99 67 07 e5 1f bd f0 8b 34 d8 75"},
    {"01020304050607", 0, "29 3f 02 d4 7f 37 c9 b6 33 f2 af 52 85 fe b4 6b"},
    {"0102030405060708090a0b0c0d0e0f10", 0, "9a c7 cc 9a 60 9d 1e f7 b2 93 28 99 cd e4 1b 97"},
    {"0102030405060708090a0b0c0d0e0f10", 16, "52 48 c4 95 90 14 12 6a 6e 8a 84 f1 1d 1a 9e 1c"},
    {"0102030405060708090a0b0c0d0e0f10", 240, "06 59 02 e4 b6 20 f6 cc 36 c8 58 9f 66 43 2f 2b"},
    {"0102030405060708090a0b0c0d0e0f10", 256, "d3 9d 56 6b c6 bc e3 01 07 68 15 15 49 f3 87 3f"},
    {"ebb46227c6cc8b37641910833222772a", 0, "72 0c 94 b6 3e df 44 e1 31 d9 50 ca 21 1a 5a 30"},
    {"ebb46227c6cc8b37641910833222772a", 256, "48 47 d8 1d a4 94 2d bc 24 9d ef c4 8c 92 2b 9f"},
};

TEST(RC4, KeystreamMatchesPublishedVectors) {
    for (const KeystreamCase& c : kKeystreams) {
        const std::vector<uint8_t> zeros(c.offset + 16, 0);
        const std::vector<uint8_t> stream = RC4::Encrypt(FromHex(c.key), zeros);
        const std::vector<uint8_t> window(stream.begin() + static_cast<std::ptrdiff_t>(c.offset), stream.end());
        EXPECT_EQ(window, FromHex(c.expected)) << "key " << c.key << " offset " << c.offset;
    }
}

TEST(RC4, TextFormsEncipherUtf8AndCarryBase64) {
    // Classic plaintext vectors: key "Key" / "Plaintext", key "Secret" / "Attack at dawn".
    EXPECT_EQ(RC4::Encrypt(Bytes("Key"), Bytes("Plaintext")), FromHex("bb f3 16 e8 d9 40 af 0a d3"));
    EXPECT_EQ(RC4::Encrypt("Secret", "Attack at dawn"),
              Base64::Encode(FromHex("45 a0 1f 64 5f c3 5b 38 35 52 54 4b 9b f5")));

    const std::string text = "1\nGr\xC3\xBC\xC3\x9F" "e|\xC2\xA7\n";   // UTF-8 survives byte for byte
    const std::string stored = RC4::Encrypt("park", text);
    EXPECT_EQ(RC4::Decrypt("park", stored), text);
    EXPECT_NE(RC4::Decrypt("other", stored), text);
    EXPECT_EQ(RC4::Decrypt(Bytes("park"), RC4::Encrypt(Bytes("park"), Bytes(text))), Bytes(text));
}

TEST(RC4, StoredSaveTextIsPinned) {
    // A save text of the shipped key as every earlier build stored it: the
    // stored form must not change by a byte.
    const std::string text = "1\n3|Gr\xC3\xBC\xC3\x9F" "e&\xC2\xA7" "0&1$Bo&1&3&0.5&0.75\n7\n\n12\nbowl_a\xC2\xA7"
                             "2&\xC2\xA7" "0&1$Bo&1&3&0.5&0.75&1&-1&0&0&False!\nx";
    const std::string stored =
        "K9R9ihLWrvqtVwho3HN/8r0PCVqZCbUClv0CKcu/ruh7w/Nzm60Y+XfyD7feaBno7TVtdW64VG0vPnbCLEl5gVgwF5ywostG5sFZLNH9kg3yuTA4"
        "Slsfj2k=";
    EXPECT_EQ(RC4::Encrypt("ShelterPark-SaveKey-1", text), stored);
    EXPECT_EQ(RC4::Encrypt("ShelterPark-SaveKey-1", std::string(text)), stored);
    EXPECT_EQ(RC4::Decrypt("ShelterPark-SaveKey-1", stored), text);
    EXPECT_EQ(RC4::Decrypt("ShelterPark-SaveKey-1", std::string(stored)), text);
}

TEST(RC4, HandedOverTextsGiveTheSameBytesAtEveryLength) {
    // The handed-over forms work inside the text's own buffer, in blocks of
    // eight cipher bytes and three Base64 bytes; every remainder of both.
    std::string text;
    for (size_t length = 0; length <= 50; ++length) {
        SCOPED_TRACE(length);
        const std::string stored = RC4::Encrypt("park", std::string_view(text));
        EXPECT_EQ(RC4::Encrypt("park", std::string(text)), stored);
        EXPECT_EQ(RC4::Decrypt("park", std::string(stored)), text);
        text += static_cast<char>(0x41 + length * 37 % 190);
    }
}

TEST(RC4, RefusesAnEmptyKeyAndNonBase64Input) {
    EXPECT_THROW((void)RC4::Encrypt("", "data"), std::invalid_argument);
    EXPECT_THROW((void)RC4::Decrypt("", "ZGF0YQ=="), std::invalid_argument);
    EXPECT_THROW((void)RC4::Encrypt(std::vector<uint8_t>{}, Bytes("x")), std::invalid_argument);
    EXPECT_EQ(RC4::Decrypt("key", "not base64!"), std::nullopt);
    EXPECT_EQ(RC4::Decrypt("key", ""), std::string());
}

TEST(Base64, Rfc4648VectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(std::string(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
    // Every byte value and both high-bit alphabet characters.
    std::vector<uint8_t> all(256);
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    EXPECT_EQ(Base64::Encode(FromHex("fb ff")), "+/8=");
}

TEST(Base64, RejectsMalformedText) {
    const char* malformed[] = {
        "Zg=",        // length not a multiple of four
        "Zm9v\n",     // line break
        "Zm 9",       // blank
        "Zm9-",       // URL-safe alphabet is not the standard one
        "Z===",       // three padding characters
        "Zg==Zg==",   // padding before the end
        "=Zg=",       // padding first
        "Zm=v",       // padding inside the last group
    };
    for (const char* text : malformed) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
        EXPECT_EQ(RC4::Decrypt("key", std::string(text)), std::nullopt) << text;
    }
}

} // namespace
