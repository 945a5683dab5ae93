/*
 * Builds the folder path on first use and keeps it for later calls.
 */
#include "shell/online/internal_path.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"

void InternalPath::Init() {
    if (initialized) return;
    std::string folder = engine::Device::FilesDirectory();
    // An empty base also gets a slash, giving "/savegame/".
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
    folder += dirName;
    if (!engine::Files::DirectoryExists(folder) && !engine::Files::CreateDirectory(folder)) {
        engine::Log::Error("InternalPath: cannot create " + folder);
    }
    path = std::move(folder);
    // Set even when creation failed, so the error is logged once and the path is still returned.
    initialized = true;
}

std::string InternalPath::GetPath() {
    Init();
    return path;
}

std::string InternalPath::GetPath(std::string_view _fileName) { return GetPath() + std::string(_fileName); }
