// engine/ui/button.h - a selectable that runs its click listeners.
//
// A pointer click (left button) or a submit while selected presses it, when
// it is active and interactable.
//
//   auto* button = go->AddComponent<engine::ui::Button>();
//   button->onClick.AddListener([] { OptionsMenu::ShowPolicy(); });
#pragma once

#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Listeners<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    // Runs onClick when active and interactable.
    void Press();
};

} // namespace engine::ui
