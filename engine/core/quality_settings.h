// engine/core/quality_settings.h - the project's named quality levels and the
// one in use, and the frame-pacing controls.
//
// A project defines its levels once (lowest first); code picks one by index,
// usually after looking its name up. Nothing is rendered here, so a level is
// only a name and a choice that the host and tests can read. The host also
// reads the level-of-detail bias, the vertical-sync count (0: off) and how
// many frames may be queued ahead. A world reset returns to the engine's
// single level "Default" and the default controls.
//
//   engine::QualitySettings::SetNames({"low", "medium", "high"});
//   int level = engine::QualitySettings::IndexOf("high");          // -1 when none
//   if (level >= 0) engine::QualitySettings::SetQualityLevel(level);
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class QualitySettings {
public:
    // the project's levels
    [[nodiscard]] static const std::vector<std::string>& Names();
    // Replaces the levels; the current index is kept when it still names one, else 0.
    static void SetNames(std::vector<std::string> names);
    [[nodiscard]] static int IndexOf(std::string_view name);      // exact name; -1 when none

    // the level in use
    [[nodiscard]] static int GetQualityLevel();
    // An index outside the levels changes nothing (warning line).
    static void SetQualityLevel(int index);
    [[nodiscard]] static const std::string& CurrentName();

    // frame pacing
    [[nodiscard]] static float LodBias();                      // default 1
    static void SetLodBias(float bias);
    [[nodiscard]] static int VSyncCount();                     // default 1, clamped to 0..4
    static void SetVSyncCount(int count);
    [[nodiscard]] static int MaxQueuedFrames();                // default 2
    static void SetMaxQueuedFrames(int frames);
};

} // namespace engine
