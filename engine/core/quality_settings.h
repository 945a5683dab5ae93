// engine/core/quality_settings.h - the quality levels and the frame-pacing controls.
//
// Plain settings the host reads when it draws: the named quality levels and
// the current one, the level-of-detail bias, the vertical-sync count (0: off)
// and how many frames may be queued ahead. All return to their defaults
// with ResetWorld.
//
//   const int vsync = engine::QualitySettings::VSyncCount();
//   engine::QualitySettings::SetVSyncCount(0);      // while a loading screen covers
#pragma once

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    // levels: "low", "medium", "high" unless set; the current one "high"
    [[nodiscard]] static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);     // the current level stays in range
    [[nodiscard]] static int Level();
    static void SetLevel(int level);                           // clamped to the names
    [[nodiscard]] static std::string LevelName();              // "" without names

    [[nodiscard]] static float LodBias();                      // default 1
    static void SetLodBias(float bias);
    [[nodiscard]] static int VSyncCount();                     // default 1, clamped to 0..4
    static void SetVSyncCount(int count);
    [[nodiscard]] static int MaxQueuedFrames();                // default 2
    static void SetMaxQueuedFrames(int frames);
};

} // namespace engine
