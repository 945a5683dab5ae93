/*
 * Takes the game from its entry scene to the first requested one. Awake starts two asynchronous
 * loads, and StartUp, launched from Start, waits for both before reading any switch or scene name.
 * The switches are applied before OnStart, so a derived hook already runs with them in effect, and
 * the scene request comes last.
 */
#include "framework/flow/app/application_entry.h"
#include "framework/flow/app/auto_play.h"

#include <memory>

#include "engine/core/application.h"
#include "engine/core/quality_settings.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/storage/prefs.h"
#include "framework/flow/debug/dbg_draw.h"
#include "framework/flow/debug/dev_overlay.h"
#include "framework/flow/loading/loading.h"
#include "framework/flow/scenes/scene_library.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/platform/commandline.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {

void ApplicationEntry::Awake() {
    Commandline::LoadAsync();
    SceneLibrary::LoadAsync();
    if (PlatformUtility::platform() == HostPlatform::Switch) {
        engine::QualitySettings::SetMaxQueuedFrames(k_SwitchMaxQueuedFrames);
    }
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::BelowNormal);
}

void ApplicationEntry::Start() { StartRoutine(StartUp()); }

engine::Routine ApplicationEntry::OnStart() { co_await engine::NextFrame{}; }

void ApplicationEntry::ApplyDeveloperSwitches() {
    if (Commandline::Exists("-RandomSeed")) {
        // A negative seed wraps around: -1 becomes 4294967295.
        engine::Random::Seed(static_cast<uint32_t>(Commandline::GetInt("-RandomSeed", 0)));
    }
    if (Commandline::Exists("-DeletePrefs")) {
        engine::Prefs::DeleteAll();
        engine::Prefs::Save();
    }
    // Passing the current value as the default leaves the flag alone when the switch is absent.
    DbgDraw::isEnabled = Commandline::GetBool("-DbgDrawEnabled", DbgDraw::isEnabled);
    GamePad::virtualGamepadEnabled = Commandline::GetBool("-VirtualGamepadEnabled", GamePad::virtualGamepadEnabled);
    DevOverlay::setDevOverlayEnabled(Commandline::GetBool("-DevOverlayEnabled", true));
    // Each size falls back on its own: a width of 1280 alone on a 1920 by 1080 screen requests
    // 1280 by 1080.
    const int width = Commandline::GetInt("-ScreenWidth", engine::Screen::Width());
    const int height = Commandline::GetInt("-ScreenHeight", engine::Screen::Height());
    ApplyScreenSize(width, height);
}

void ApplicationEntry::ApplyScreenSize(int _width, int _height) {
    if (_width == engine::Screen::Width() && _height == engine::Screen::Height()) return;
    engine::Screen::SetResolution(_width, _height, engine::Screen::FullScreen());
}

engine::Routine ApplicationEntry::StartUp() {
    co_await engine::Until{[] { return Commandline::isLoaded(); }};
    co_await engine::Until{[] { return SceneLibrary::isLoaded(); }};
    ApplyDeveloperSwitches();
    co_await OnStart();

    // Shared ownership lets the list outlive this routine, which ends right after the request.
    auto additionalScenes = std::make_shared<std::vector<std::string>>();
    if (AutoPlay::enabled()) {
        if (AutoPlay::mode() == AutoPlay::k_ModeLoad) additionalScenes->emplace_back(k_AutoSceneLoadTest);
        if (AutoPlay::mode() == AutoPlay::k_ModePerformance) additionalScenes->emplace_back(k_AutoPerformanceTest);
    }
    // The fallback name is looked up even when the switch is given, so the scene library must be
    // loaded either way.
    const std::string sceneName = Commandline::GetString("-LoadScene", SceneLibrary::GetSceneName(m_Scene));
    Loading::LoadScene(sceneName, additionalScenes);
}

} // namespace Veskor::Framework
