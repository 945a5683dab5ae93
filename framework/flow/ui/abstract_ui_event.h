// framework/flow/ui/abstract_ui_event.h - the base of the reactions that animate and wire menus.
//
// A reaction sits on a control or on any object under a screen. It turns the
// control's pointer and selection events (through the event trigger it is
// given) and its screen's four change messages into one UIEventType and
// hands it to OnEvent; each reaction runs its tasks whose mask holds it.
//
//   message "OnBeforeScreenEnter" ... "OnScreenExit"   the type of the same name
//   trigger select / deselect                         Select / Deselect
//   trigger submit, pointer click                     Submit
//   trigger pointer enter                             selects the control (which raises Select)
//   trigger pointer exit                              clears the selection (which raises Deselect)
//
// Select, submit, click and enter count only while IsInteractable holds, so
// a fading screen or a disabled control raises nothing; every event needs
// the reaction active and enabled. Mouse hover therefore moves the pad's
// selection: pointer and pad share one selection. Without a trigger only the
// screen messages reach the reaction.
//
//   class Blink : public AbstractUIEvent {
//   protected:
//       void OnEvent(const EventArgs& _args) override { if (_args.type == UIEventType::Select) Start(); }
//   };
//   blink->m_Trigger = button->GetObject().AddComponent<engine::ui::EventTrigger>();
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_trigger.h"
#include "framework/flow/ui/ui_event_type.h"
#include "framework/foundation/core/runtime_gui_hook.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class UIScreen;
class UIScreenManager;

class AbstractUIEvent : public engine::Component, public IVerify, public IRuntimeInspector {
public:
    struct EventArgs {
        UIEventType type = UIEventType::None;
    };

    AbstractUIEvent();

    // Raises `_type` when the reaction is active and enabled; for other code.
    void Send(UIEventType _type, engine::ui::BaseEventData& _data);

    // Bit (type mod 32) of the mask.
    [[nodiscard]] static bool ContainsType(UIEventTypes _mask, UIEventType _type);

    // The nearest screen at or above the reaction, inactive ones included (cached).
    [[nodiscard]] UIScreen* screen();
    // That screen's manager; null without a screen.
    [[nodiscard]] UIScreenManager* screenManager();

    // engine and authoring hooks
    void Awake() override;       // registers the trigger callbacks
    void Verify(VerifyArgs& _args) override { OnVerify(_args); }
    void OnRuntimeInspectorGUI() override {}

    engine::Ref<engine::ui::EventTrigger> m_Trigger;   // scene setting; may be empty

protected:
    virtual void OnEvent(const EventArgs& _args) = 0;
    virtual void OnVerify(VerifyArgs&) {}

    // False when the selection is a selectable that is not interactable;
    // else the screen's interactable flag (true without a screen).
    [[nodiscard]] bool IsInteractable(const engine::ui::BaseEventData& _data);
    // OnEvent when active and enabled.
    void Raise(UIEventType _type);
    // Runs `_run` on each task, in order, whose mask holds `_type`.
    template <class TTask, class F> static void ForEachMatching(std::vector<TTask>& _tasks, UIEventType _type, F&& _run) {
        for (TTask& task : _tasks) {
            if (ContainsType(task.type, _type)) _run(task);
        }
    }

private:
    void AddListener(engine::ui::EventTriggerType _type, void (AbstractUIEvent::*_handler)(engine::ui::BaseEventData&));
    void OnSelect(engine::ui::BaseEventData& _data);
    void OnDeselect(engine::ui::BaseEventData& _data);
    void OnPointerEnter(engine::ui::BaseEventData& _data);
    void OnPointerExit(engine::ui::BaseEventData& _data);
    void OnPointerClick(engine::ui::BaseEventData& _data);
    void OnSubmit(engine::ui::BaseEventData& _data);

    engine::Ref<UIScreen> m_Screen;
};

} // namespace Veskor::Framework
