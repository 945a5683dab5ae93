// fuzz/scratch_folder.h - one scratch folder per fuzz run, made at the first
// input and removed at exit.
//
// It lies in memory (/dev/shm) where the system has such a folder: the app
// writes its files durably (each write synced to the disk), which on a disk
// costs more than all the rest of an input.
//
//   const std::string& root = ScratchFolder("crosspromo");
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

inline const std::string& ScratchFolder(std::string_view _name) {
    struct Folder {
        explicit Folder(std::string_view _of) {
            std::error_code ec;
            const std::filesystem::path memory = "/dev/shm";
            const std::filesystem::path base =
                std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
            path = (base / ("fuzz-" + std::string(_of) + "-XXXXXX")).string();
            if (::mkdtemp(path.data()) == nullptr) std::abort();
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::string path;
    };
    static const Folder folder(_name);
    return folder.path;
}
