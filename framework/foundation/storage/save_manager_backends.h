// framework/foundation/storage/save_manager_backends.h - where SaveManager keeps its blocks.
//
// SaveManagerStandalone writes "<persistent data>/<name>.save", little-endian:
//   offset 0  magic 0xDEADBEEF (EF BE AD DE)
//          4  version 1 (uint32)
//          8  payload length n (int32)
//         12  the n payload bytes
//     12 + n  zero bytes up to 65,536 in all (none when the payload is longer)
// A save goes to a temporary file first, so a crash never loses the old save;
// the next save or load of the same name removes what such a crash left.
// Loading gives nothing for a missing file, a wrong magic, version 0, a file
// shorter than the header, or a length that is negative or runs past the end.
// A name with a path separator or ".." is refused.
//
// SaveManagerPrefs stores a block as the preference <name>: two upper-case
// hexadecimal digits per byte. An odd-length or non-hex text loads nothing.
#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/storage/save_manager.h"

namespace Veskor::Framework {

class SaveManagerStandalone final : public ISaveManager {
public:
    static constexpr uint32_t k_SaveDataMagic = 0xDEADBEEF;
    static constexpr uint32_t k_SaveDataVersion = 1;
    static constexpr int32_t k_SaveDataSize = 65536;

    void Initialize() override {}
    bool Save(std::string_view _fileName, std::span<const uint8_t> _bytes) override;
    [[nodiscard]] std::optional<std::vector<uint8_t>> Load(std::string_view _fileName) override;
    [[nodiscard]] static std::string GetFilePath(std::string_view _fileName);

    // the file's bytes for a payload, and the payload of a file's bytes
    [[nodiscard]] static std::vector<uint8_t> Encode(std::span<const uint8_t> _payload);
    [[nodiscard]] static std::optional<std::vector<uint8_t>> Decode(std::span<const uint8_t> _file,
                                                                    std::string_view _what);
};

class SaveManagerNull final : public ISaveManager {
public:
    void Initialize() override {}
    bool Save(std::string_view, std::span<const uint8_t>) override { return true; }
    [[nodiscard]] std::optional<std::vector<uint8_t>> Load(std::string_view) override { return std::nullopt; }
};

class SaveManagerPrefs final : public ISaveManager {
public:
    void Initialize() override {}
    // Does not ask the preferences store to write itself to disk.
    bool Save(std::string_view _fileName, std::span<const uint8_t> _bytes) override;
    [[nodiscard]] std::optional<std::vector<uint8_t>> Load(std::string_view _fileName) override;
};

// The console save area is not used in this configuration: keeps nothing.
class SaveManagerNindendoSwitch final : public ISaveManager {
public:
    static constexpr uint32_t k_SaveDataMagic = 0xDEADBEEF;
    static constexpr uint32_t k_SaveDataVersion = 1;
    static constexpr int32_t k_SaveDataSize = 65536;
    static constexpr const char* k_MountName = "MySave";

    void Initialize() override {}
    bool Save(std::string_view, std::span<const uint8_t>) override { return true; }
    [[nodiscard]] std::optional<std::vector<uint8_t>> Load(std::string_view) override { return std::nullopt; }
    [[nodiscard]] static std::string GetFilePath(std::string_view _fileName) {
        return std::string(k_MountName) + ":/" + std::string(_fileName);
    }
};

} // namespace Veskor::Framework
