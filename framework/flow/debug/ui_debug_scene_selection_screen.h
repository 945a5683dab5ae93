// framework/flow/debug/ui_debug_scene_selection_screen.h - a button per game and test scene.
//
// When created it lists the build's main scenes whose names begin with
// "game_" or "test_" (without case), sorted without case, and makes one
// button per scene from its template; pressing one asks the scene loader
// for that scene. The copies go under the template's parent, or under this
// screen's object when the template stands alone (as a template object does).
//
//   auto* selection = screenObject->AddComponent<UIDebugSceneSelectionScreen>();
//   selection->m_ButtonTemplate = engine::LoadTemplate("debug/scene_button");
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/flow/ui/ui_screen.h"

namespace Veskor::Framework {

class UIDebugSceneSelectionScreen : public engine::Component {
public:
    void Awake() override;   // the buttons
    // Asks the loader for the scene, with no extra scenes.
    void OnPressButton(const std::string& _sceneName);

    // The listed scene names in their order.
    [[nodiscard]] static std::vector<std::string> SceneNames();

    // scene settings
    engine::Ref<UIScreen> m_Screen;               // not read
    engine::Ref<engine::Object> m_ButtonTemplate; // template object holding a button and a text
};

} // namespace Veskor::Framework
