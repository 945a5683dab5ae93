// framework/foundation/core/file_access.h - the framework's one road to files and
// the application's folders.
//
// Every file the framework reads or writes goes through here, so the save
// managers and the paths of the application never touch the file system
// directly. Writes are atomic: the bytes go to a temporary file that then
// replaces the target, so a crash mid-write never loses the old file.
//
//   std::optional<std::vector<uint8_t>> bytes = FileAccess::ReadAllBytes(path);
//   if (!FileAccess::WriteAllBytes(path, data)) { ... }   // logged
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veskor::Framework {

class FileAccess {
public:
    FileAccess() = delete;

    // files
    [[nodiscard]] static bool Exists(const std::string& _path);
    // The whole file, or nothing (with an error line) when it cannot be read.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& _path);
    // Temporary file, then rename over the target; false (with an error line) on failure.
    static bool WriteAllBytes(const std::string& _path, std::span<const uint8_t> _bytes);
    // A plain file name: not empty, no path separator ("/" or "\\"), no "..", no NUL.
    [[nodiscard]] static bool IsSafeFileName(std::string_view _name);

    // folders of the application (no trailing separator)
    [[nodiscard]] static std::string PersistentDataPath();   // the user's data folder of this product
    [[nodiscard]] static std::string StreamingAssetsPath();  // data shipped with the application
    // Redirect the folders (tests, tools); "" returns to the default. Reset with the world.
    static void SetPersistentDataPath(std::string _path);
    static void SetStreamingAssetsPath(std::string _path);
};

} // namespace Veskor::Framework
