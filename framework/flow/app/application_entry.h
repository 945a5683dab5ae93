// framework/flow/app/application_entry.h - the start-up component of a game built on the framework.
//
// Placed in the game's first scene. When created it starts reading the
// command line and the scene library; when it starts it waits for both,
// applies the developer switches, runs the overridable start hook and asks
// the scene loader for the first scene: "-LoadScene" when given, else the
// scene library's name for `m_Scene`, with no extra scenes unless an
// automatic test run adds one. The switches, in the order they are read:
//
//   "-RandomSeed"             when given, the engine's random numbers are seeded with it
//   "-DeletePrefs"            when given, every preference is deleted
//   "-DbgDrawEnabled"         DbgDraw::isEnabled, default its current value
//   "-VirtualGamepadEnabled"  GamePad::virtualGamepadEnabled, default its current value
//   "-DevOverlayEnabled"      written to DevOverlay, default true (any write hides it)
//   "-ScreenWidth/Height"     the resolution, default the current size
//
// In the shipped configuration no switch is given: the two flags keep their
// values, the developer overlay is hidden and the resolution stays.
//
//   class GameEntry : public ApplicationEntry {
//   protected:
//       engine::Routine OnStart() override { co_await LoadSaveGame(); }
//   };
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "framework/foundation/core/scene_reference.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class ApplicationEntry : public engine::Component, public IVerify {
public:
    // the conventional name of the scene that holds the entry (no code reads it)
    static constexpr std::string_view k_ApplicationEntrySceneName = "applicationentry";
    static constexpr std::string_view k_SceneHelpText = "The scene to load after the application was started.";
    static constexpr std::string_view k_AutoSceneLoadTest = "test_auto_scene_load";
    static constexpr std::string_view k_AutoPerformanceTest = "test_auto_performance_test";
    static constexpr int k_SwitchMaxQueuedFrames = 2;

    // engine hooks
    void Awake() override;   // the readers, the Switch's frame queue, background loading below normal
    void Start() override;   // the start routine, resumed once per frame
    void Verify(VerifyArgs&) override {}

    // The developer switches of the table above, read now.
    static void ApplyDeveloperSwitches();
    // The requested resolution; set only when it differs from the current size.
    static void ApplyScreenSize(int _width, int _height);
    // An extension point for a derived entry: the scenes that belong to a scene.
    virtual void GetScenesFor(std::string_view /*_sceneName*/, std::vector<std::string>& /*_scenes*/) {}

    SceneReference m_Scene;   // scene setting: k_SceneHelpText

protected:
    // Runs to its end before the first scene is requested; the base waits one frame.
    virtual engine::Routine OnStart();

private:
    engine::Routine StartUp();
};

} // namespace Veskor::Framework
