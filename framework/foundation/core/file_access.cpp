/*
 * Reads and writes whole files and names the application's two folders. WriteAllBytes fills a
 * neighbouring temporary file and renames it over the target. The folder getters return an
 * override when one is set and otherwise work out the default on each call, so a change of
 * override takes effect at once.
 */
#include "framework/foundation/core/file_access.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/resources.h"

namespace Veskor::Framework {
namespace {

namespace fs = std::filesystem;

engine::ClassStatic<std::string> s_PersistentOverride{""};
engine::ClassStatic<std::string> s_StreamingOverride{""};

} // namespace

bool FileAccess::Exists(const std::string& _path) {
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing; a directory also gives
    // false.
    return fs::is_regular_file(_path, ec);
}

std::optional<std::vector<uint8_t>> FileAccess::ReadAllBytes(const std::string& _path) {
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        engine::Log::Error("FileAccess: cannot open '" + _path + "' for reading");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    char buffer[16384];
    // The last read usually comes up short and fails, yet its bytes count: 20000 bytes arrive as
    // 16384 and then 3616.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error.
    if (in.bad()) {
        engine::Log::Error("FileAccess: reading '" + _path + "' failed");
        return std::nullopt;
    }
    return bytes;
}

bool FileAccess::WriteAllBytes(const std::string& _path, std::span<const uint8_t> _bytes) {
    const fs::path target(_path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const fs::path temporary = target.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(_bytes.data()), static_cast<std::streamsize>(_bytes.size()));
        // Flushing here brings out write errors while the stream can still be tested.
        if (out) out.flush();
        if (!out) {
            engine::Log::Error("FileAccess: cannot write '" + temporary.string() + "'");
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        // Logged before the clean-up, because remove overwrites ec.
        engine::Log::Error("FileAccess: cannot replace '" + _path + "': " + ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

bool FileAccess::IsSafeFileName(std::string_view _name) {
    if (_name.empty() || _name == "." || _name.find("..") != std::string_view::npos) return false;
    // The length is given because the NUL would otherwise end the literal early.
    return _name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string FileAccess::PersistentDataPath() {
    if (!s_PersistentOverride.get().empty()) return s_PersistentOverride;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset.
    fs::path base = xdg && *xdg ? fs::path(xdg) : home && *home ? fs::path(home) / ".local" / "share"
                                                                : fs::temp_directory_path();
    return (base / engine::Application::ProductName()).string();
}

std::string FileAccess::StreamingAssetsPath() {
    if (!s_StreamingOverride.get().empty()) return s_StreamingOverride;
    return engine::Resources::ContentRoot();
}

void FileAccess::SetPersistentDataPath(std::string _path) { s_PersistentOverride = std::move(_path); }
void FileAccess::SetStreamingAssetsPath(std::string _path) { s_StreamingOverride = std::move(_path); }

} // namespace Veskor::Framework
