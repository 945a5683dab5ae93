/*
 * Advances the start button's slide by frame time and passes its clicks to the policy page.
 */
#include "shell/popups/options_menu_ui.h"

#include <algorithm>

#include "engine/core/time.h"
#include "shell/popups/ui_place.h"

void OptionsMenuUI::OnClick(const engine::Object* _obj) {
    if (_obj != nullptr && _obj == objStartButton.Get()) OptionsMenu::ShowPolicy();
}

void OptionsMenuUI::Update() {
    if (state != OptionsMenu::State::start || counterStartButton >= timeFadeStartButton) return;
    counterStartButton = std::min(counterStartButton + engine::Time::DeltaTime(), timeFadeStartButton);
    if (engine::Object* button = objStartButton.Get()) {
        // The offset is -200 at 0 s, -100 at 0.25 s and 0 at 0.5 s, the cap set above.
        SetUiPosition(*button, posStartButton + glm::vec3(0.0f, -200.0f + 400.0f * counterStartButton, 0.0f));
    }
}
