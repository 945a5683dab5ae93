// shell/focus/focus_manager.h - which handler owns the touch.
//
// Gesture handlers, the item bar, HUD buttons and popups never act on a touch
// at once: they bid with RequestFocus. Once per frame, in its LateUpdate, the
// manager grants the best bid since its last decision, records the winner as
// the holder and sends the named message "OnGetFocus" to the winner's object.
// The holder acts and calls ReleaseFocus. While someone holds the focus, or
// while the manager is locked, every bid is ignored (not kept for later).
//
//   FocusManager::RequestFocus(&GetObject(), FocusPriority::UI);   // in OnGUI or a gesture callback
//   Receive("OnGetFocus", [this] {
//       if (FocusManager::GetFocusPriority() == FocusPriority::UI) PressButton(pressedId);
//       FocusManager::ReleaseFocus(&GetObject());
//   });
//
// Timing: bids from Update or gesture callbacks are decided in the same
// frame's LateUpdate; bids from a GUI pass in the next frame's. A bid made
// inside an "OnGetFocus" receiver is cleared with the rest of that frame's.
//
// Best bid: the highest priority; among equal priorities the highest z-index
// (strictly); among full ties the earliest. A bid whose object is gone, or
// being destroyed, by the decision does not take part.
//
// Place the component once in the park scene; everything else is
// class-wide, reset by engine::ResetWorld.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "shell/focus/focus_priority.h"

// One bid, and the record of the holder.
struct FocusObject {
    FocusPriority priority = FocusPriority::NoObject;
    engine::Ref<engine::Object> object;       // where "OnGetFocus" goes
    int zIndex = -999999;                     // order among equal priorities; higher wins

    // "FocusObject(Hud, UI, -999999)"
    [[nodiscard]] std::string ToString() const;
};

class FocusManager : public engine::Component {
public:
    static constexpr int kDefaultZIndex = -999999;
    static constexpr const char* kGetFocusMessage = "OnGetFocus";

    // bidding and releasing
    static void RequestFocus(engine::Object* _obj, FocusPriority _prio);   // z-index kDefaultZIndex
    static void RequestFocus(engine::Object* _obj, FocusPriority _prio, int _zIndex);
    // Null (a Ref to a gone object reads as null) drops any holder; an object
    // drops the holder only when it is the holder's object.
    static void ReleaseFocus(engine::Object* _obj);

    // the holder
    [[nodiscard]] static bool IsFocusEmpty();
    [[nodiscard]] static FocusPriority GetFocusPriority();                 // NoObject when free

    // Lock(true) drops the holder and ignores bids from now on. Lock(false)
    // unlocks at the end of the next LateUpdate, so that pass still grants
    // nothing. No nesting: one Lock(false) ends any number of Lock(true).
    static void Lock(bool _lock);
    [[nodiscard]] static bool IsLocked();

    void LateUpdate() override;

private:
    static inline engine::ClassStatic<std::optional<FocusObject>> currentFocus{std::nullopt};
    static inline engine::ClassStatic<std::vector<FocusObject>> objects{};
    static inline engine::ClassStatic<bool> locked{false};
    static inline engine::ClassStatic<bool> unlock{false};
};
