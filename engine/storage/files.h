// engine/storage/files.h - whole-file reads and writes, and the app's folders.
//
// Files never throw: a failed read is an empty optional and a failed write is
// false, each with a "Files: ..." log line. A write goes to a temporary file in
// the same folder that is then renamed over the target, so a crash mid-write
// leaves the old file whole.
//
//   std::string cache = engine::Paths::PersistentDataPath() + "/crosspromo.sav";
//   engine::Files::WriteUtf16Text(cache, text);
//   if (auto bytes = engine::Files::ReadAllBytes(cache)) Use(*bytes);
//   if (!engine::Paths::IsSafeFileName(nameFromServer)) return;
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // queries
    [[nodiscard]] static bool Exists(const std::string& path);            // a regular file (or a link to one)
    [[nodiscard]] static bool DirectoryExists(const std::string& path);

    // bytes
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);   // the folder must exist

    // text: UTF-8 (a leading UTF-8 byte-order mark is dropped on reading, none is written)
    [[nodiscard]] static std::optional<std::string> ReadAllText(const std::string& path);
    static bool WriteAllText(const std::string& path, std::string_view text);
    // text stored as UTF-16LE, handed over as UTF-8; writing puts the byte-order
    // mark first, reading takes the file with or without it (see utf16.h)
    [[nodiscard]] static std::optional<std::string> ReadUtf16Text(const std::string& path);
    static bool WriteUtf16Text(const std::string& path, std::string_view text);

    // folders and removal; all true when the result holds (deleting what is not there succeeds)
    static bool CreateDirectory(const std::string& path);   // with its parents
    static bool Delete(const std::string& path);            // a file, not a folder
    static bool DeleteDirectory(const std::string& path);   // with everything in it
    // Removes the temporary files that writes of `path` left behind when their
    // process died between writing and renaming (logged); those of a process
    // that still runs are kept.
    static void DeleteAbandonedTemporaries(const std::string& path);
    // The paths ("<folder>/<name>") of the regular files directly in a folder,
    // sorted by name; empty when the folder does not exist.
    [[nodiscard]] static std::vector<std::string> ListFiles(const std::string& folder);
};

class Paths {
public:
    // The product's folder in the user's data directory: $XDG_DATA_HOME/<product>,
    // else $HOME/.local/share/<product> (product: Application::ProductName()).
    [[nodiscard]] static std::string UserDataFolder();

    // Where the app keeps its own files; default UserDataFolder(), "" returns to it.
    [[nodiscard]] static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Read-only data shipped with the app; default Resources::ContentRoot() + "/streaming".
    [[nodiscard]] static std::string StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);   // "" returns to the default
    // Scratch files the system may drop: <temp directory>/<product>.
    [[nodiscard]] static std::string TemporaryCachePath();

    // True for a plain file name that stays in the folder it is joined to: not
    // empty, not "." or "..", no "/" or "\", no NUL. Check names from outside
    // (server lists, downloads) before building a path from them.
    [[nodiscard]] static bool IsSafeFileName(std::string_view name);
};

} // namespace engine
