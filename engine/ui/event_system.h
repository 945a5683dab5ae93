// engine/ui/event_system.h - the retained UI's selection and event dispatch.
//
// One event system per scene is the norm; the current one is the first
// event system in creation order on an active object. Every frame (Update) it
// lets each input module on its object update, picks the active module (the
// first supported one that wants to activate, else the first supported one)
// and runs that module's Process, which ray casts pointers and sends events.
// The selection is one object shared by pointer and navigation.
//
//   engine::Object* es = engine::CreateObject("EventSystem");
//   auto* system = es->AddComponent<engine::ui::EventSystem>();
//   es->AddComponent<engine::ui::StandaloneInputModule>();
//   system->SetSelectedGameObject(playButton);   // keyboard / pad focus
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/instance_list.h"
#include "engine/ui/event_data.h"

namespace engine::ui {

class BaseInputModule;

class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    // --- settings ----------------------------------------------------------------
    Ref<Object> firstSelectedGameObject;   // selected when a module activates with no selection
    bool sendNavigationEvents = true;      // move, submit and cancel
    int pixelDragThreshold = 10;           // pixels a press must move to start a drag

    // --- the current event system ------------------------------------------------------
    // The first, in creation order, on an active object that is not being
    // destroyed (enabled or not); null when there is none. Every event system
    // is held from its construction to its destruction, so this looks only at them.
    [[nodiscard]] static EventSystem* Current();

    // --- selection -------------------------------------------------------------------
    [[nodiscard]] Object* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old selection and select to the new one. Ignored
    // (with an error line) while a selection change is already running.
    void SetSelectedGameObject(Object* selected);
    void SetSelectedGameObject(Object* selected, BaseEventData& data);
    [[nodiscard]] bool AlreadySelecting() const { return selecting_; }

    // --- focus: false while the application is paused ------------------------------------
    [[nodiscard]] bool IsFocused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }

    // --- ray casts ---------------------------------------------------------------------
    // Every graphic under the pointer, of all active ray casters, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // Whether the pointer (a finger id; -1: any) is over a UI object.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;

    // --- modules -----------------------------------------------------------------------
    [[nodiscard]] BaseInputModule* CurrentInputModule() const;

    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override { focused_ = !paused; }

private:
    void ChangeModule(BaseInputModule* module);

    static inline InstanceList<EventSystem> all_;

    Ref<Object> selected_;
    Ref<BaseInputModule> module_;
    bool selecting_ = false;
    bool focused_ = true;
};

} // namespace engine::ui
