// shell/online/internal_path.h - the folder where the shell keeps its own files.
//
// The folder is "savegame/" inside the app's private files directory, as the
// phone's runtime reports it (engine::Device::FilesDirectory). The first
// GetPath of a run makes the folder when it is missing; the cross-promotion
// keeps its cache file and banner pictures there.
//
//   std::string cache = InternalPath::GetPath("crosspromo.sav");   // ".../files/savegame/crosspromo.sav"
#pragma once

#include <string>
#include <string_view>

#include "engine/core/reset.h"

class InternalPath {
public:
    InternalPath() = delete;

    static constexpr std::string_view dirName = "savegame/";

    // The folder, ending in "/" (runs Init once per run).
    [[nodiscard]] static std::string GetPath();
    // The folder followed by the file name.
    [[nodiscard]] static std::string GetPath(std::string_view _fileName);

    // Works the folder out and makes it; does nothing once initialized.
    static void Init();

    static inline engine::ClassStatic<std::string> path{};
    static inline engine::ClassStatic<bool> initialized{false};
};
