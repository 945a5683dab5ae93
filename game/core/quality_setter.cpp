/*
 * Runs the first scene in two steps: Awake sets up the texts and the quality level, then Start
 * launches a routine that waits and loads one of two scenes. A stored preference decides which
 * scene, so the steps share no member state.
 */
#include "game/core/quality_setter.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/quality_settings.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "game/core/scene_index.h"
#include "shell/loca/loca_manager.h"

std::string_view QualitySetter::ChooseQuality(int _memoryMB, int _longerSide) {
    // Both limits must hold, so the weaker value decides: 2048 MB with a longer side of 1000 fails
    // here and gives "medium".
    if (_memoryMB >= 800 && _longerSide >= 1200) return "high";
    if (_memoryMB >= 400 && _longerSide >= 800) return "medium";
    return "low";
}

void QualitySetter::Awake() {
    LocaManager::InitForEditor();

    const int longerSide = std::max(engine::Screen::Width(), engine::Screen::Height());
    const std::string_view name = ChooseQuality(engine::Device::SystemMemoryMB(), longerSide);
    // A negative index leaves the current quality level untouched.
    if (const int level = engine::QualitySettings::IndexOf(name); level >= 0) {
        engine::Log::Info("QualitySetter :: SetQualityLevel [ " + std::string(name) + " ]");
        engine::QualitySettings::SetQualityLevel(level);
    }

    engine::Device::StartActivityIndicator();
}

void QualitySetter::Start() { StartRoutine(LoadNextScene()); }

engine::Routine QualitySetter::LoadNextScene() {
    co_await engine::Seconds{kLoadDelay};
    const bool introPlayed = engine::Prefs::HasKey(kIntroPlayedKey);
    engine::Log::Info(std::string("QualitySetter :: LoadScene ::  IsIntroPlayed : ") + (introPlayed ? "True" : "False"));
    if (introPlayed) {
        engine::Log::Info("QualitySetter: Load Main");
        engine::LoadScene(kParkSceneIndex);
    } else {
        // Written before the intro loads, so the key records that it was started, not finished.
        engine::Prefs::SetInt(kIntroPlayedKey, 1);
        engine::Log::Info("QualitySetter: Load Intro");
        engine::LoadScene(kIntroSceneIndex);
    }
}
