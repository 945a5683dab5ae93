/*
 * Decides which single object holds the focus. RequestFocus collects bids, and LateUpdate picks
 * the best one, records it as holder and sends it a message. The holder keeps the focus until
 * ReleaseFocus or Lock(true) removes it. All state is class-wide, so there is one round of bidding
 * for the whole game.
 */
#include "shell/focus/focus_manager.h"

#include "engine/core/log.h"

std::string_view FocusPriorityName(FocusPriority _prio) {
    switch (_prio) {
        case FocusPriority::NoObject: return "NoObject";
        case FocusPriority::InteractiveObject: return "InteractiveObject";
        case FocusPriority::World: return "World";
        case FocusPriority::FlyingItem: return "FlyingItem";
        case FocusPriority::InventoryItem: return "InventoryItem";
        case FocusPriority::NewsUI: return "NewsUI";
        case FocusPriority::ParentalUI: return "ParentalUI";
        case FocusPriority::ShopUI: return "ShopUI";
        case FocusPriority::Back: return "Back";
        case FocusPriority::UI: return "UI";
        case FocusPriority::Popup: return "Popup";
    }
    // Reached for a value outside the enum. ToString relies on this "?" to print the number
    // instead.
    return "?";
}

std::string FocusObject::ToString() const {
    const engine::Object* obj = object.Get();
    std::string name = FocusPriorityName(priority) == "?" ? std::to_string(static_cast<int>(priority))
                                                          : std::string(FocusPriorityName(priority));
    return "FocusObject(" + (obj ? obj->Name() : std::string("null")) + ", " + name + ", " + std::to_string(zIndex) + ")";
}

void FocusManager::RequestFocus(engine::Object* _obj, FocusPriority _prio) { RequestFocus(_obj, _prio, kDefaultZIndex); }

void FocusManager::RequestFocus(engine::Object* _obj, FocusPriority _prio, int _zIndex) {
    // Such bids are dropped, not queued, so an object has to ask again once the focus is free.
    if (currentFocus.get() || locked) return;
    if (!_obj) {
        engine::Log::Warning("FocusManager: RequestFocus without an object ignored");
        return;
    }
    objects.get().push_back({_prio, _obj, _zIndex});
}

void FocusManager::ReleaseFocus(engine::Object* _obj) {
    std::optional<FocusObject>& holder = currentFocus.get();
    if (!holder) return;
    // Null releases whoever holds the focus; otherwise only a call naming the holder has an
    // effect.
    if (!_obj || holder->object.Get() == _obj) holder.reset();
}

bool FocusManager::IsFocusEmpty() { return !currentFocus.get().has_value(); }

FocusPriority FocusManager::GetFocusPriority() {
    const std::optional<FocusObject>& holder = currentFocus.get();
    return holder ? holder->priority : FocusPriority::NoObject;
}

void FocusManager::Lock(bool _lock) {
    if (_lock) {
        currentFocus = std::nullopt;
        locked = true;
        // Cancels an unlock still pending from an earlier Lock(false), which would otherwise lift
        // this new lock in the next LateUpdate.
        unlock = false;
    } else {
        unlock = true;
    }
}

bool FocusManager::IsLocked() { return locked; }

void FocusManager::LateUpdate() {
    // 1. decide
    std::optional<FocusObject> winner;
    int bestPriority = -1;
    int bestZ = kDefaultZIndex;
    for (const FocusObject& bid : objects.get()) {
        // An object destroyed since its bid must not become a holder nobody can release.
        if (!bid.object || bid.object->IsDestroyed()) continue;
        const int prio = static_cast<int>(bid.priority);
        // Priority decides first, then zIndex. The strict comparison keeps the earlier bid on a
        // full tie: with equal priority and zIndex 1, 4 and 4, the second bid wins.
        if (prio > bestPriority || (prio == bestPriority && bid.zIndex > bestZ)) {
            winner = bid;
            bestPriority = prio;
            bestZ = bid.zIndex;
        }
    }
    if (winner && !locked) {
        // Set before the message goes out, so the receiver already is the holder and can release
        // the focus at once.
        currentFocus = winner;
        // The receivers run now; bids they place are cleared below.
        winner->object->SendMessage(kGetFocusMessage, engine::Receiver::Required);
    }
    // 2. every bid of this round is gone, won or not
    objects.get().clear();
    // 3. a pending unlock takes effect after the decision
    if (unlock) locked = false;
}
