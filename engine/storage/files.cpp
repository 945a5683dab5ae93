/*
 * Reads, writes, lists and deletes files, and works out the folders a program keeps its data in.
 * Every write ends in WriteAllBytes, which fills a temporary file beside the target and renames it
 * over the target, so a failed write leaves the old content in place. The text calls are
 * conversions around the byte calls. DeleteAbandonedTemporaries clears away temporary files whose
 * writing process has gone.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/resources.h"
#include "engine/storage/utf16.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// For both paths an empty string means "not set", and the getters then work out a default on each
// call.
ClassStatic<std::string> persistentDataPath{std::string()};
ClassStatic<std::string> streamingAssetsPath{std::string()};

void Fail(std::string_view what, const std::string& path, const std::string& reason) {
    Log::Error("Files: " + std::string(what) + " " + path + ": " + reason);
}

// Must be called straight after the failing call, since later library calls may overwrite errno.
std::string Errno() { return std::strerror(errno); }

// A write goes to "<target>.tmp<pid>_<n>" beside its target first.
std::string TemporaryName(const std::string& path, unsigned counter) {
    return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter);
}

// The writing process of a temporary name of `target` ("<target>.tmp<pid>_<n>"), or 0.
pid_t TemporaryWriter(std::string_view name, std::string_view target) {
    const std::string prefix = std::string(target) + ".tmp";
    if (!name.starts_with(prefix)) return 0;
    const std::string_view rest = name.substr(prefix.size());
    const size_t sep = rest.find('_');
    // Turns away a missing process id, a missing counter and ids longer than nine digits; nine
    // digits always fit the conversion below. For target "save.dat", the name "save.dat.tmp412_7"
    // leaves "412_7", with the separator at 3, and gives 412.
    if (sep == 0 || sep == std::string_view::npos || sep + 1 == rest.size() || sep > 9) return 0;
    const auto digits = [](std::string_view _s) {
        return std::all_of(_s.begin(), _s.end(), [](char _c) { return _c >= '0' && _c <= '9'; });
    };
    // A second underscore or any further suffix fails here, so a file that merely starts like a
    // temporary is not taken for one.
    if (!digits(rest.substr(0, sep)) || !digits(rest.substr(sep + 1))) return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, sep))));
}

// An environment folder as XDG reads them: set, not empty and absolute.
std::string EnvFolder(const char* name) {
    const char* value = std::getenv(name);
    // An empty value starts with its terminator, so this one test refuses empty and relative
    // values alike.
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

// write may accept fewer bytes than asked, so the loop goes on from what was taken. A signal
// before any byte was written is retried; a result of zero counts as failure, which keeps the loop
// from spinning. An empty span succeeds at once.
bool WriteFully(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no failure.
void SyncFolder(const fs::path& folder) {
    // An empty folder means the target had no directory part and lies in the working directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A view of the same memory, not a copy: the text must outlive the span.
std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

// --- Files ----------------------------------------------------------------------

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Reads until end of file instead of trusting a size asked for beforehand, so a file that grows
// meanwhile is still read to its end. An empty file gives an empty vector; nullopt is kept for
// errors.
std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot read", path, Errno());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The reason is taken before close, which could change errno.
            Fail("cannot read", path, Errno());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

bool Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    // Shared by all threads, so two writes in this process never try the same number at once; the
    // process id in the name separates other processes.
    static std::atomic<unsigned> counter{0};
    const fs::path target(path);
    if (target.filename().empty()) {
        Fail("cannot write", path, "not a file path");
        return false;
    }
    // A unique name beside the target: the rename then stays within one file system.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryName(path, counter++);
        // O_EXCL refuses a file that already exists, so a leftover with the same name is not
        // overwritten; the loop then tries the next number. Any other error ends the loop, as a
        // new name would not help.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Fail("cannot write", path, Errno());
        return false;
    }
    // The data is synced before the rename. Otherwise a crash could leave the target's name on
    // content that never reached the disk.
    bool ok = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    std::string reason = ok ? std::string() : Errno();
    // close can report a late write error, so it counts too, but an earlier failure keeps its own
    // reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = Errno();
    }
    // The rename replaces the target in one step: a reader opening the path finds the old file or
    // the complete new one.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = Errno();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Fail("cannot write", path, reason);
        return false;
    }
    // Runs after the rename, since it is the folder's changed entry that has to reach the disk.
    SyncFolder(target.parent_path());
    return true;
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    size_t start = 0;
    // Skips a UTF-8 byte order mark, so the caller's text starts with its first real character. A
    // file holding just those three bytes gives an empty string.
    if (bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF) start = 3;
    return std::string(bytes->begin() + static_cast<std::ptrdiff_t>(start), bytes->end());
}

bool Files::WriteAllText(const std::string& path, std::string_view text) { return WriteAllBytes(path, AsBytes(text)); }

std::optional<std::string> Files::ReadUtf16Text(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return Utf16LeToUtf8(*bytes);
}

bool Files::WriteUtf16Text(const std::string& path, std::string_view text) {
    return WriteAllBytes(path, Utf8ToUtf16Le(text, true));
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // An existing folder is no error for create_directories, so success is judged by whether a
    // folder is there afterwards.
    if (ec || !fs::is_directory(path, ec)) {
        Fail("cannot create folder", path, ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at a link itself, so a link to a folder is deleted as a link and its
    // folder stays. A path that does not exist counts as deleted.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        Fail("cannot delete", path, "it is a folder");
        return false;
    }
    // remove returns false without an error when the file vanished in the meantime, which still
    // counts as success.
    if (!fs::remove(path, ec) && ec) {
        Fail("cannot delete", path, ec.message());
        return false;
    }
    return true;
}

bool Files::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    // A link to a folder is refused here too, because the link itself is what was examined.
    if (!fs::is_directory(status)) {
        Fail("cannot delete folder", path, "not a folder");
        return false;
    }
    // On failure part of the tree may already be gone.
    fs::remove_all(path, ec);
    if (ec) {
        Fail("cannot delete folder", path, ec.message());
        return false;
    }
    return true;
}

void Files::DeleteAbandonedTemporaries(const std::string& path) {
    const fs::path target(path);
    // A bare file name has no parent, so the working directory is searched.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string name = target.filename().string();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec || name.empty()) return;
    for (const fs::directory_entry& entry : it) {
        const pid_t writer = TemporaryWriter(entry.path().filename().string(), name);
        // A write of this process, or of one that still runs, may be under way.
        if (writer <= 0 || writer == ::getpid()) continue;
        // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH proves it
        // gone; a refusal for lack of permission means it still runs, so its file is kept.
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        if (fs::remove(entry.path(), entryError)) {
            Log::Warning("Files: removed " + entry.path().string() + ", left by a write that was cut off");
        }
    }
}

std::vector<std::string> Files::ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return files;
    for (const fs::directory_entry& entry : it) {
        // An entry that cannot be examined is left out without ending the listing.
        std::error_code entryError;
        if (entry.is_regular_file(entryError)) files.push_back((fs::path(folder) / entry.path().filename()).string());
    }
    // Directory order is unspecified; sorting gives callers the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// --- Paths ----------------------------------------------------------------------

std::string Paths::UserDataFolder() {
    std::string base = EnvFolder("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = EnvFolder("HOME");
        // With XDG_DATA_HOME unset and HOME "/home/me", the base is "/home/me/.local/share".
        // Without either, data goes under the working directory.
        base = home.empty() ? std::string(".") : home + "/.local/share";
    }
    return base + "/" + Application::ProductName();
}

std::string Paths::PersistentDataPath() {
    const std::string& path = persistentDataPath;
    return path.empty() ? UserDataFolder() : path;
}

void Paths::SetPersistentDataPath(std::string path) { persistentDataPath = std::move(path); }

std::string Paths::StreamingAssetsPath() {
    const std::string& path = streamingAssetsPath;
    return path.empty() ? Resources::ContentRoot() + "/streaming" : path;
}

void Paths::SetStreamingAssetsPath(std::string path) { streamingAssetsPath = std::move(path); }

// Only names the folder; it is not created here.
std::string Paths::TemporaryCachePath() {
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    return (temp / Application::ProductName()).string();
}

bool Paths::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is needed because the set contains a NUL, at which a view made from the plain
    // literal would end. "a/b" is refused, while "..a" passes.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace engine
