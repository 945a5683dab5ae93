/*
 * Drives the static Storage API through its two back ends: a typed in-memory store, and a
 * pass-through mode that hands values to engine::Prefs. The in-memory store can be written to and
 * read from a byte stream, and the stream tests fix that format byte by byte, along with the rules
 * for old, odd and damaged input. Store contents and the pass-through flag are static, so they
 * outlive a single call, and a test such as BytesWrittenByHand depends on starting with an empty
 * store in memory mode. Save turns the current store into bytes for the tests that compare whole
 * streams.
 */
#include "framework/foundation/storage/storage.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace Veskor::Framework {
namespace {

using Bytes = std::vector<uint8_t>;

// Starts from a fresh vector, so the result holds one complete stream and can be compared byte for
// byte. In memory mode even an empty store gives eight bytes, the version and the count.
Bytes Save() {
    Bytes bytes;
    Storage::IO::SaveToStream(bytes);
    return bytes;
}

TEST(StorageTest, GettersAnswerOnlyForTheirOwnType) {
    Storage::SetInt("n", 3);
    // A getter of another type does not convert: the entry holds the int 3, yet the float getter
    // returns its default 1.5, not 3.0.
    EXPECT_EQ(Storage::GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(Storage::GetInt("n", 0), 3);
    Storage::SetFloat("n", 2.5f);   // the entry becomes a float entry
    EXPECT_EQ(Storage::GetInt("n", -1), -1);
    EXPECT_EQ(Storage::GetFloat("n", 0.0f), 2.5f);

    Storage::SetBool("b", true);
    // The default 7 differs from the 1 that a converted bool would give, so a silent conversion
    // would show up here.
    EXPECT_EQ(Storage::GetInt("b", 7), 7);
    const glm::quat q(0.5f, 0.5f, -0.5f, 0.5f);
    Storage::SetQuaternion("q", q);
    EXPECT_EQ(Storage::GetQuaternion("q"), q);
    // A quaternion and a four-float vector have the same size but count as different types in
    // memory, so the vector getter falls back to its default. Pass-through mode does not keep them
    // apart.
    EXPECT_EQ(Storage::GetVector4("q", glm::vec4(9)), glm::vec4(9));
    Storage::SetVector2Int("v", {4, 5});
    EXPECT_EQ(Storage::GetVector2Int("v"), glm::ivec2(4, 5));
    EXPECT_EQ(Storage::GetVector3Int("v", glm::ivec3(1)), glm::ivec3(1));
}

// Every type through both back ends: what is set comes back, a missing key
// gives the default, and the preferences hold integer vectors as integers.
TEST(StorageTest, EveryTypeRoundTripsInBothBackEnds) {
    const glm::quat q(0.5f, -0.5f, 0.25f, 0.75f);
    // Memory mode runs first and pass-through second. The preference checks after the loop read
    // what the second pass wrote.
    for (bool passThrough : {false, true}) {
        SCOPED_TRACE(passThrough ? "pass-through" : "in memory");
        Storage::SetPassThrough(passThrough);
        Storage::SetInt("i", -7);
        Storage::SetFloat("f", 2.5f);
        Storage::SetString("s", "Grüße");
        Storage::SetBool("b", true);
        Storage::SetVector2("v2", {1, 2});
        Storage::SetVector3("v3", {1, 2, 3});
        Storage::SetVector4("v4", {1, 2, 3, 4});
        Storage::SetQuaternion("q", q);
        Storage::SetVector2Int("i2", {-1, 2});
        Storage::SetVector3Int("i3", {-1, 2, -3});

        EXPECT_EQ(Storage::GetInt("i"), -7);
        EXPECT_EQ(Storage::GetFloat("f"), 2.5f);
        EXPECT_EQ(Storage::GetString("s"), "Grüße");
        EXPECT_TRUE(Storage::GetBool("b"));
        EXPECT_EQ(Storage::GetVector2("v2"), glm::vec2(1, 2));
        EXPECT_EQ(Storage::GetVector3("v3"), glm::vec3(1, 2, 3));
        EXPECT_EQ(Storage::GetVector4("v4"), glm::vec4(1, 2, 3, 4));
        EXPECT_EQ(Storage::GetQuaternion("q"), q);
        EXPECT_EQ(Storage::GetVector2Int("i2"), glm::ivec2(-1, 2));
        EXPECT_EQ(Storage::GetVector3Int("i3"), glm::ivec3(-1, 2, -3));

        EXPECT_EQ(Storage::GetInt("none", 4), 4);
        EXPECT_EQ(Storage::GetString("none", "d"), "d");
        EXPECT_FALSE(Storage::GetBool("none"));
        EXPECT_EQ(Storage::GetQuaternion("none", q), q);
        // Three different default components would reveal a mix-up of x, y and z, which a uniform
        // default would hide.
        EXPECT_EQ(Storage::GetVector3Int("none", {7, 8, 9}), glm::ivec3(7, 8, 9));
    }
    // Pass-through splits a vector into one preference per component, named key, dot, component.
    // Integer vectors must be readable with the integer getter, and a bool is kept as the integer
    // 1.
    EXPECT_EQ(engine::Prefs::GetInt("i3.z", 0), -3);
    EXPECT_EQ(engine::Prefs::GetFloat("q.x", 0.0f), q.x);
    EXPECT_EQ(engine::Prefs::GetFloat("q.w", 0.0f), q.w);
    EXPECT_EQ(engine::Prefs::GetInt("b", 0), 1);
}

TEST(StorageTest, KeysIgnoreCaseAndKeepTheirFirstSpelling) {
    Storage::SetString("Name", "a");
    // Finds the existing entry despite the different case and replaces its value, while the key
    // keeps the spelling "Name".
    Storage::SetString("NAME", "b");
    EXPECT_EQ(Storage::GetString("name"), "b");
    EXPECT_TRUE(Storage::HasKey("nAmE"));
    const Bytes bytes = Save();
    // The key as the stream holds it: its length 4, then the letters in their first spelling. Had
    // the second call renamed the entry, this sequence would not be found.
    const Bytes key{0x04, 'N', 'a', 'm', 'e'};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), key.begin(), key.end()), bytes.end());
    Storage::DeleteKey("NaMe");
    EXPECT_FALSE(Storage::HasKey("name"));
}

TEST(StorageStreamTest, BytesWrittenByHand) {
    // The header is two four-byte little-endian integers, version 1 and entry count 0.
    EXPECT_EQ(Save(), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
    Storage::SetInt("a", 5);
    // One entry follows the header: type tag 1 for int, key length 1, the key 'a', then 5 as four
    // little-endian bytes.
    EXPECT_EQ(Save(), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 'a', 5, 0, 0, 0}));

    // Without this the entry "a" would still be in the store and the count below would be 4, not
    // 3.
    Storage::DeleteAll();
    Storage::SetBool("t", true);
    Storage::SetVector3("v", {1.0f, -2.0f, 0.5f});
    Storage::SetString("s", "\xC3\xA9");
    // Entries appear in the order they were set: t, v, s. Floats are little-endian IEEE values, so
    // 1.0 (0x3F800000) becomes 0, 0, 0x80, 0x3F. The string prefix counts bytes, not characters:
    // the single letter is two UTF-8 bytes, hence the 2.
    EXPECT_EQ(Save(), (Bytes{1, 0, 0, 0, 3, 0, 0, 0,                          //
                             4, 1, 't', 1,                                     // bool
                             6, 1, 'v', 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0, 0, 0, 0, 0x3F,   // floats
                             3, 1, 's', 2, 0xC3, 0xA9}));                     // UTF-8 text
}

TEST(StorageStreamTest, RoundTripKeepsEveryType) {
    Storage::SetInt("i", -7);
    Storage::SetFloat("f", 0.25f);
    // Length prefixes carry seven bits per byte, lowest first, with the high bit set while more
    // bytes follow. 200 is 72 + 128, so it is written as 0xC8, 0x01.
    Storage::SetString("s", std::string(200, 'x'));   // a two-byte length prefix
    Storage::SetBool("b", true);
    Storage::SetVector2("v2", {1, 2});
    Storage::SetVector3("v3", {1, 2, 3});
    Storage::SetVector4("v4", {1, 2, 3, 4});
    Storage::SetQuaternion("q", glm::quat(1, 0, 0, 0));
    Storage::SetVector2Int("i2", {-1, 2});
    Storage::SetVector3Int("i3", {1, -2, 3});
    const Bytes bytes = Save();
    // Empties the store so that the values checked below can come from nowhere but the stream.
    Storage::DeleteAll();
    ASSERT_TRUE(Storage::IO::LoadFromStream(bytes));
    EXPECT_EQ(Storage::GetInt("i"), -7);
    EXPECT_EQ(Storage::GetFloat("f"), 0.25f);
    EXPECT_EQ(Storage::GetString("s"), std::string(200, 'x'));
    EXPECT_TRUE(Storage::GetBool("b"));
    EXPECT_EQ(Storage::GetVector2("v2"), glm::vec2(1, 2));
    EXPECT_EQ(Storage::GetVector3("v3"), glm::vec3(1, 2, 3));
    EXPECT_EQ(Storage::GetVector4("v4"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(Storage::GetQuaternion("q"), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(Storage::GetVector2Int("i2"), glm::ivec2(-1, 2));
    EXPECT_EQ(Storage::GetVector3Int("i3"), glm::ivec3(1, -2, 3));
    // Saving again must give identical bytes, which shows that loading also keeps the entry order
    // and the spelling of the keys.
    EXPECT_EQ(Save(), bytes);
}

TEST(StorageStreamTest, ReadingRules) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool hasA;
    };
    // These streams are unusual but accepted. A version of 0 or less (four 0xFF bytes are -1)
    // means an empty store, and no count is needed after it. In the last case 'A' matches 'a'
    // because keys ignore case, and 5 stays: while loading, the first entry wins, whereas with the
    // setters the last one does.
    for (const Case& c : {
             Case{"version 0: empty, nothing further read", {0, 0, 0, 0, 0xFF}, false},
             Case{"negative version", {0xFF, 0xFF, 0xFF, 0xFF}, false},
             Case{"count 0", {1, 0, 0, 0, 0, 0, 0, 0}, false},
             Case{"a later version reads as this one", {9, 0, 0, 0, 1, 0, 0, 0, 1, 1, 'a', 5, 0, 0, 0}, true},
             Case{"trailing bytes are not read", {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 'a', 5, 0, 0, 0, 0xEE, 0xEE}, true},
             Case{"duplicate keys: the first wins",
                  {1, 0, 0, 0, 2, 0, 0, 0, 1, 1, 'a', 5, 0, 0, 0, 1, 1, 'A', 6, 0, 0, 0}, true},
         }) {
        // A key from before the load must be gone afterwards, even when the stream holds no
        // entries: loading replaces the store, it does not merge into it.
        Storage::SetInt("old", 1);
        ASSERT_TRUE(Storage::IO::LoadFromStream(c.bytes)) << c.what;
        EXPECT_FALSE(Storage::HasKey("old")) << c.what;   // replaced
        EXPECT_EQ(Storage::HasKey("a"), c.hasA) << c.what;
        if (c.hasA) {
            EXPECT_EQ(Storage::GetInt("a"), 5) << c.what;
        }
    }
    // a bool byte of 0x80 or more reads back as false
    ASSERT_TRUE(Storage::IO::LoadFromStream(Bytes{1, 0, 0, 0, 1, 0, 0, 0, 4, 1, 'b', 0x80}));
    // The default is true, so a false result must come from the loaded entry and not from a
    // missing key.
    EXPECT_FALSE(Storage::GetBool("b", true));
}

TEST(StorageStreamTest, DamagedStreamsAreRejectedWhole) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // A valid stream of 22 bytes: an eight-byte header and two seven-byte entries, the int a = 5
    // and the float f = 1.0.
    const Bytes good{1, 0, 0, 0, 2, 0, 0, 0, 1, 1, 'a', 5, 0, 0, 0, 2, 1, 'f', 0, 0, 0x80, 0x3F};
    // Each case breaks one reading rule. In the 2^31 case the fifth prefix byte 0x08 is shifted by
    // 28 bits, giving 8 * 2^28 = 2^31, one more than a signed 32-bit length can hold. The last
    // case claims five bytes of text where four remain.
    std::vector<Case> cases = {
        {"empty", {}},
        {"cut inside the version", {1, 0}},
        {"no count", {1, 0, 0, 0}},
        {"more entries than bytes", {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 1, 'a'}},
        {"unknown type tag", {1, 0, 0, 0, 1, 0, 0, 0, 11, 1, 'a', 0, 0, 0, 0}},
        {"type tag 0", {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 'a', 0, 0, 0, 0}},
        {"key longer than the stream", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0x7F, 'a', 5, 0, 0, 0}},
        {"key length prefix never ends", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"key length of 2^31 and more", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0x80, 0x80, 0x80, 0x80, 0x08, 0, 0}},
        {"string value longer than the stream", {1, 0, 0, 0, 1, 0, 0, 0, 3, 1, 's', 0x05, 'a', 'b', 0, 0}},
    };
    // Cuts the stream at lengths 1 to 21. At 15 the entry "a" is complete but the count still
    // promises two, so the load must fail without leaving "a" in the store.
    for (size_t cut = 1; cut < good.size(); ++cut) {
        cases.push_back({"truncated good stream", Bytes(good.begin(), good.begin() + static_cast<long>(cut))});
    }
    for (const Case& c : cases) {
        Storage::DeleteAll();
        Storage::SetInt("kept", 42);
        // Clears earlier messages, so the error found below belongs to this case and not to a
        // previous one.
        engine::Log::Clear();
        EXPECT_FALSE(Storage::IO::LoadFromStream(c.bytes)) << c.what << " (" << c.bytes.size() << " bytes)";
        EXPECT_EQ(Storage::GetInt("kept"), 42) << c.what;
        EXPECT_FALSE(Storage::HasKey("a")) << c.what;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Storage: stream rejected")) << c.what;
    }
    // The uncut stream loads, so the failures above come from the cuts and not from its contents.
    ASSERT_TRUE(Storage::IO::LoadFromStream(good));
    EXPECT_EQ(Storage::GetInt("a"), 5);
    EXPECT_EQ(Storage::GetFloat("f"), 1.0f);
}

TEST(StorageTest, UnknownTagMessageNamesTheTag) {
    Storage::IO::LoadFromStream(Bytes{1, 0, 0, 0, 1, 0, 0, 0, 200, 1, 'a'});
    EXPECT_TRUE(engine::Log::Contains("entry.type '200' (200) not supported yet."));
}

TEST(StoragePassThroughTest, ValuesGoToThePreferences) {
    Storage::SetInt("memory", 1);
    Storage::SetPassThrough(true);
    EXPECT_TRUE(Storage::isPassThrough());
    // Once pass-through is on, HasKey no longer reports what was set in memory mode.
    EXPECT_FALSE(Storage::HasKey("memory"));

    Storage::SetVector3("k", {1, 2, 3});
    // HasKey does not look into the preferences: it answers false even for a key that was just
    // written and can be read back.
    EXPECT_FALSE(Storage::HasKey("k"));
    EXPECT_EQ(engine::Prefs::GetFloat("k.x"), 1.0f);
    EXPECT_EQ(engine::Prefs::GetFloat("k.z"), 3.0f);
    EXPECT_EQ(Storage::GetVector3("k"), glm::vec3(1, 2, 3));
    EXPECT_EQ(Storage::GetVector3("other", {7, 8, 9}), glm::vec3(7, 8, 9));

    // The quaternion constructor takes w first, so the 1 is x, and the vector read back in x, y,
    // z, w order is (1, 0, 0, 0).
    Storage::SetQuaternion("r", glm::quat(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Storage::GetVector4("r"), glm::vec4(1, 0, 0, 0));   // they share their four keys

    Storage::SetBool("flag", true);
    EXPECT_EQ(engine::Prefs::GetInt("flag"), 1);
    EXPECT_TRUE(Storage::GetBool("flag"));
    EXPECT_TRUE(Storage::GetBool("missing", true));

    Bytes stream;
    Storage::IO::SaveToStream(stream);
    // Nothing is written in pass-through mode, not even the eight-byte header of an empty store.
    EXPECT_TRUE(stream.empty());
}

TEST(StoragePassThroughTest, DeleteAllReturnsToAnEmptyMemoryStore) {
    Storage::SetPassThrough(true);
    Storage::SetInt("pref", 3);
    Storage::DeleteAll();
    EXPECT_TRUE(Storage::isPassThrough());   // the flag stays as SetPassThrough left it
    EXPECT_FALSE(Storage::HasKey("pref"));
    EXPECT_EQ(engine::Prefs::GetInt("pref"), 3);   // the preferences are not touched
}

} // namespace
} // namespace Veskor::Framework
