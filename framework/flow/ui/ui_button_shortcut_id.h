// framework/flow/ui/ui_button_shortcut_id.h - what makes a button shortcut fire.
//
// A data asset that a UIButtonShortcut asks once per frame. The framework
// defines no kind of its own; projects derive theirs.
//
//   struct PauseKey : UIButtonShortcutId {
//       bool IsTriggered() override { return GamePad::menuPause.click; }
//   };
#pragma once

namespace Veskor::Framework {

class UIButtonShortcutId {
public:
    virtual ~UIButtonShortcutId() = default;
    // Whether the shortcut's input fired this frame.
    [[nodiscard]] virtual bool IsTriggered() = 0;
};

} // namespace Veskor::Framework
