// framework/flow/ui/ui_option_control.h - an option selector with minus and plus buttons.
//
// Shows one entry of `stringValues` and steps through them with its two
// buttons, or with the pad's left and right while the control is selected
// (holding a direction repeats at the pad's repeat rate). Each change
// notifies `onChanged`, plays the screen manager's change cue and moves the
// selection back onto the control. The minus button is usable above the
// first entry, the plus button below the last.
//
//   auto* quality = row->AddComponent<UIOptionControl>();
//   quality->m_ValueText = valueLabel;
//   quality->m_MinusButton = minus;
//   quality->m_PlusButton = plus;
//   quality->stringValues = {"Low", "High"};
//   quality->onChanged->AddListener([](UIOptionControl* _c) { SetQuality(_c->valueIndex()); });
//
// Settings are read when the control wakes (the buttons' click lists are
// bound then), so a scene sets them before the control's object is active.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/listeners.h"
#include "framework/flow/ui/abstract_ui_event.h"

namespace Veskor::Framework {

class UIOptionControl : public AbstractUIEvent {
public:
    using UIOptionControlEvent = engine::ui::Listeners<UIOptionControl*>;

    // the value; writing a different index stores it unchecked and runs the change
    [[nodiscard]] int valueIndex() const { return m_ValueIndex; }
    void setValueIndex(int _value);

    // bound to the buttons' click lists
    void OnMinusButton() { Step(-1); }
    void OnPlusButton() { Step(1); }

    // engine hooks
    void Awake() override;       // binds the buttons, then shows the value
    void Update() override;      // the pad's left and right while selected
    void OnDestroy() override;

    // scene settings
    engine::Ref<engine::ui::Graphic> m_ValueText;
    engine::Ref<engine::ui::Button> m_MinusButton;
    engine::Ref<engine::ui::Button> m_PlusButton;
    std::vector<std::string> stringValues;
    std::unique_ptr<UIOptionControlEvent> onChanged = std::make_unique<UIOptionControlEvent>();

protected:
    void OnEvent(const EventArgs& _args) override;

private:
    void Step(int _delta);
    void OnValueChange();
    void UpdateUI();

    int m_ValueIndex = 0;
    bool m_IsSelected = false;
    engine::Ref<UIScreenManager> m_ScreenManager;
};

} // namespace Veskor::Framework
