/*
 * Turns blocks of bytes into stored files or preference texts and back. On the file path a save
 * checks the name and size, then Encode frames the payload and the result is written in one call;
 * a load checks the name the same way and hands the whole file to Decode, which trusts no field
 * before testing it. The preference path skips the framing and keeps two digits per byte. No state
 * is held between calls, so the file or preference is the sole record of a block.
 */
#include "framework/foundation/storage/save_manager_backends.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/foundation/storage/binary_io.h"

namespace Veskor::Framework {
namespace {

constexpr size_t k_HeaderSize = 12;

// The name is pasted into a path by GetFilePath, so both Save and Load must call this before they
// touch the disk; otherwise a name could lead out of the data directory.
bool CheckName(std::string_view _fileName) {
    if (engine::Paths::IsSafeFileName(_fileName) && _fileName.find("..") == std::string_view::npos) return true;
    engine::Log::Error("SaveManager: refused the save name '" + std::string(_fileName) + "'");
    return false;
}

// Returns 0 to 15, or -1 for any other character. Lower case is accepted too, although
// SaveManagerPrefs::Save writes upper case.
int HexDigit(char _c) {
    if (_c >= '0' && _c <= '9') return _c - '0';
    if (_c >= 'a' && _c <= 'f') return _c - 'a' + 10;
    if (_c >= 'A' && _c <= 'F') return _c - 'A' + 10;
    return -1;
}

} // namespace

// --- SaveManagerStandalone ---------------------------------------------------------

std::string SaveManagerStandalone::GetFilePath(std::string_view _fileName) {
    return engine::Paths::PersistentDataPath() + "/" + std::string(_fileName) + ".save";
}

std::vector<uint8_t> SaveManagerStandalone::Encode(std::span<const uint8_t> _payload) {
    std::vector<uint8_t> buffer;
    // Reserves the final size, padding included, so that neither the writes nor the resize below
    // reallocates.
    buffer.reserve(std::max<size_t>(k_SaveDataSize, k_HeaderSize + _payload.size()));
    BinaryWriter w(buffer);
    w.WriteUInt32(k_SaveDataMagic);
    w.WriteUInt32(k_SaveDataVersion);
    w.WriteInt32(static_cast<int32_t>(_payload.size()));
    w.WriteBytes(_payload);
    // A payload of 100 bytes makes 112 with the header and is padded with 65,424 zeros; one of
    // 70,000 gives 70,012 bytes and no padding.
    if (buffer.size() < static_cast<size_t>(k_SaveDataSize)) buffer.resize(k_SaveDataSize, 0);
    return buffer;
}

std::optional<std::vector<uint8_t>> SaveManagerStandalone::Decode(std::span<const uint8_t> _file,
                                                                   std::string_view _what) {
    const std::string what(_what);
    BinaryReader r(_file);
    uint32_t magic = 0;
    uint32_t version = 0;
    int32_t length = 0;
    if (!r.ReadUInt32(magic) || !r.ReadUInt32(version) || !r.ReadInt32(length)) {
        engine::Log::Error("SaveManager: '" + what + "' is shorter than its header (" + std::to_string(_file.size()) +
                           " bytes)");
        return std::nullopt;
    }
    if (magic != k_SaveDataMagic) {
        engine::Log::Warning("SaveManager: '" + what + "' is not a save file");
        return std::nullopt;
    }
    // Version 0 alone is refused; any other number is read with the same layout, so a changed
    // layout needs its own branch here.
    if (version == 0) {
        engine::Log::Warning("SaveManager: '" + what + "' has version 0");
        return std::nullopt;
    }
    std::vector<uint8_t> payload;
    // The sign is tested before the cast, which would turn a negative length into a huge size_t. A
    // failed ReadBytes does not move the reader, so remaining() in the message still counts all
    // bytes after the header. Bytes beyond the length, such as the padding, are ignored.
    if (length < 0 || !r.ReadBytes(static_cast<size_t>(length), payload)) {
        engine::Log::Error("SaveManager: '" + what + "' claims " + std::to_string(length) + " payload bytes but holds " +
                           std::to_string(r.remaining()));
        return std::nullopt;
    }
    return payload;
}

bool SaveManagerStandalone::Save(std::string_view _fileName, std::span<const uint8_t> _bytes) {
    if (!CheckName(_fileName)) return false;
    // Leaves room for the header within the int32_t range: the largest payload is 2,147,483,635
    // bytes, so the length cast in Encode cannot wrap.
    if (_bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - k_HeaderSize) {
        engine::Log::Error("SaveManager: '" + std::string(_fileName) + "' is too large to save");
        return false;
    }
    if (!engine::Files::CreateDirectory(engine::Paths::PersistentDataPath())) return false;
    const std::string path = GetFilePath(_fileName);
    engine::Files::DeleteAbandonedTemporaries(path);
    return engine::Files::WriteAllBytes(path, Encode(_bytes));
}

std::optional<std::vector<uint8_t>> SaveManagerStandalone::Load(std::string_view _fileName) {
    if (!CheckName(_fileName)) return std::nullopt;
    const std::string path = GetFilePath(_fileName);
    // Done before the existence test, so leftovers go even when no finished file was ever written
    // under this name.
    engine::Files::DeleteAbandonedTemporaries(path);
    if (!engine::Files::Exists(path)) return std::nullopt;
    std::optional<std::vector<uint8_t>> file = engine::Files::ReadAllBytes(path);
    if (!file) return std::nullopt;
    return Decode(*file, path);
}

// --- SaveManagerPrefs ----------------------------------------------------------------

bool SaveManagerPrefs::Save(std::string_view _fileName, std::span<const uint8_t> _bytes) {
    static constexpr char k_Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(_bytes.size() * 2);
    for (uint8_t b : _bytes) {
        // High half first: 0xAF becomes "AF". Load depends on this order.
        text += k_Digits[b >> 4];
        text += k_Digits[b & 0xF];
    }
    engine::Prefs::SetString(_fileName, text);
    return true;
}

std::optional<std::vector<uint8_t>> SaveManagerPrefs::Load(std::string_view _fileName) {
    const std::string text = engine::Prefs::GetString(_fileName, "");
    if (text.empty()) return std::nullopt;
    if (text.size() % 2 != 0) {
        engine::Log::Error("SaveManager: preference '" + std::string(_fileName) + "' has an odd number of digits");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            engine::Log::Error("SaveManager: preference '" + std::string(_fileName) + "' is not hexadecimal at " +
                               std::to_string(2 * i));
            return std::nullopt;
        }
        // The shift binds tighter than the bitwise or: "4F" gives 4 and 15, so 64 | 15 = 79.
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return bytes;
}

} // namespace Veskor::Framework
