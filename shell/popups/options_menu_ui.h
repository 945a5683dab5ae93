// shell/popups/options_menu_ui.h - shows, hides and slides the options button.
//
// The button is shown exactly while the state is start. The first time it
// shows it rises from 200 units below its resting place to that place in
// 0.5 s; every later show puts it at its resting place at once. A click on
// the button opens the privacy policy (OptionsMenu::ShowPolicy).
//
//   button->onClick.AddListener([ui, go] { ui->OnClick(go); });
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "shell/popups/options_menu.h"

class OptionsMenuUI : public engine::Component {
public:
    static constexpr float timeFadeStartButton = 0.5f;

    // scene setting
    engine::Ref<engine::Object> objStartButton;

    OptionsMenu::State state = OptionsMenu::State::hide;
    float counterStartButton = 0.0f;       // 0..0.5 s of the first slide
    glm::vec3 posStartButton{0.0f};        // the button's resting place

    // Bound to the button's click: only the start button acts.
    void OnClick(const engine::Object* _obj);

    void Update() override;
};
