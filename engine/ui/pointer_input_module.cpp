/*
 * Turns the frame's touches and mouse buttons into events on the objects under them. Each pointer
 * id owns a record in pointerData_ that lives across frames: it is first refreshed with position,
 * delta and ray cast, then given its press or release, then its move and drag, each step reading
 * what the earlier ones left in the record. A press stores the pressed, click and drag targets
 * there, and later frames use them for dragging and release. A lifted finger's record is dropped
 * after its click series is saved in history_, while mouse records stay for the next frame.
 */
#include "engine/ui/pointer_input_module.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine::ui {

// Answers from the hover state already recorded, without a new ray cast. A negative id matches
// every record, so kMouseLeftId (-1) also reports a finger that is over something.
bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : pointerData_) {
        if ((pointerId < 0 || id == pointerId) && data->pointerEnter.Get() != nullptr) return true;
    }
    return false;
}

const PointerEventData* PointerInputModule::GetLastPointerEventData(int pointerId) const {
    auto it = pointerData_.find(pointerId);
    return it != pointerData_.end() ? it->second.get() : nullptr;
}

bool PointerInputModule::ProcessTouchEvents() {
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        bool pressed = false;
        bool released = false;
        PointerEventData& data = GetTouchPointerEventData(touch, pressed, released);
        // The press comes first because it picks the drag target that ProcessDrag needs. A
        // released finger skips move and drag, since its release has already ended both hover and
        // drag.
        ProcessTouchPress(data, pressed, released);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // Destroys the record that data refers to, so nothing may use data after this.
            RemovePointerData(touch.fingerId);
        }
    }
    return !touches.empty();
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
    auto& slot = pointerData_[touch.fingerId];
    // A record is bound to the event system it was built with, so a change of system replaces it
    // as if the finger were new.
    const bool created = slot == nullptr || slot->GetEventSystem() != GetEventSystem();
    if (created) {
        slot = std::make_unique<PointerEventData>(GetEventSystem());
        slot->pointerId = touch.fingerId;
        slot->position = touch.position;
        // Gives a new record the click series of the last finger with this id; without it every
        // tap would count as the first.
        if (auto it = history_.find(touch.fingerId); it != history_.end()) {
            slot->SetLastPress(it->second.lastPress.Get());
            slot->clickTime = it->second.clickTime;
            slot->clickCount = it->second.clickCount;
        }
    }
    PointerEventData& data = *slot;
    data.Reset();
    // A finger without a record counts as pressed whatever its phase, for example one still down
    // after ClearSelection dropped the records.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    // Must run before position is overwritten, as it needs the previous one. A new press has no
    // movement yet, so its delta is zero.
    data.delta = pressed ? glm::vec2{0.0f} : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    // A cancelled touch is not ray cast, so the release that follows finds it over no object and
    // clicks nothing.
    if (touch.phase == TouchPhase::Cancelled) {
        data.pointerCurrentRaycast.Clear();
    } else if (EventSystem* system = GetEventSystem()) {
        system->RaycastAll(data, raycastResultCache);
        data.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache);
        // The touches and the mouse share this cache, so it is emptied as soon as the first hit is
        // taken.
        raycastResultCache.clear();
    }
    return data;
}

void PointerInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    ProcessPress(data, pressed, released, true);
}

void PointerInputModule::ProcessMousePress(const MouseButtonEventData& button) {
    if (button.buttonData != nullptr) ProcessPress(*button.buttonData, button.pressed, button.released, false);
}

// Finds or builds the record of one button. Records sit on the heap behind unique_ptr, so a
// reference to one stays good while others are added to the map. A new record starts at the
// current mouse position, which makes its first delta zero instead of a jump from the origin.
PointerEventData& PointerInputModule::MouseRecord(int id) {
    auto& slot = pointerData_[id];
    if (slot == nullptr || slot->GetEventSystem() != GetEventSystem()) {
        slot = std::make_unique<PointerEventData>(GetEventSystem());
        slot->pointerId = id;
        slot->position = Input::MousePosition();
    }
    return *slot;
}

// The left record is refreshed first, because the other two copy its position, delta and ray cast.
// The returned state points into pointerData_, so its pointers last only until those records are
// replaced or cleared.
const PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
    PointerEventData& left = MouseRecord(kMouseLeftId);
    left.Reset();
    const glm::vec2 position = Input::MousePosition();
    left.delta = position - left.position;
    left.position = position;
    left.scrollDelta = Input::MouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    if (EventSystem* system = GetEventSystem()) {
        system->RaycastAll(left, raycastResultCache);
        left.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache);
        raycastResultCache.clear();
    }
    const auto copyFromLeft = [&](int id, PointerEventData::InputButton which) -> PointerEventData& {
        PointerEventData& data = MouseRecord(id);
        data.Reset();
        data.delta = left.delta;
        data.position = left.position;
        data.scrollDelta = {0.0f, 0.0f};
        data.button = which;
        data.pointerCurrentRaycast = left.pointerCurrentRaycast;
        return data;
    };
    PointerEventData& right = copyFromLeft(kMouseRightId, PointerEventData::InputButton::Right);
    PointerEventData& middle = copyFromLeft(kMouseMiddleId, PointerEventData::InputButton::Middle);
    mouseState_.left = {&left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
    mouseState_.right = {&right, Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)};
    mouseState_.middle = {&middle, Input::GetMouseButtonDown(2), Input::GetMouseButtonUp(2)};
    return mouseState_;
}

// Handles press before release, so a tap that begins and ends within one frame still gets down, up
// and click in that order.
void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    Object* currentOverGo = data.pointerCurrentRaycast.object.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {0.0f, 0.0f};
        data.dragging = false;
        // Set before the potential drag event below, so a handler of that event can switch the
        // threshold off for this drag.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Runs before pointer down is sent, so a selection made by a down handler is not cleared
        // again here.
        DeselectIfSelectionChanged(currentOverGo, data);
        if (touch && data.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

        Object* newPressed = ExecuteHierarchy<IPointerDownHandler>(currentOverGo, data);
        Object* newClick = GetEventHandler<IPointerClickHandler>(currentOverGo);
        // An object that handles clicks but not pointer down can still be the pressed one, which
        // the click test on release requires.
        if (newPressed == nullptr) newPressed = newClick;

        const double now = Time::UnscaledTime();
        // The time runs from press to press. Presses on one object at 1.00 s and 1.25 s are 0.25 s
        // apart and count 2; another at 1.60 s comes 0.35 s later and starts again at 1.
        if (newPressed != nullptr && newPressed == data.LastPress() && now - data.clickTime < kDoubleClickTime) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.SetPointerPress(newPressed);
        data.rawPointerPress = currentOverGo;
        data.pointerClick = newClick;
        // Looked up apart from the pressed object, so a press on a button inside a scroll view can
        // still drag the view.
        data.pointerDrag = GetEventHandler<IDragHandler>(currentOverGo);
        if (Object* drag = data.pointerDrag.Get()) Execute<IInitializePotentialDragHandler>(drag, data);
    }
    if (released) {
        // Up goes to the object that took the press, even when the pointer has since moved off it.
        Execute<IPointerUpHandler>(data.PointerPress(), data);
        Object* clickHandler = GetEventHandler<IPointerClickHandler>(currentOverGo);
        if (data.PointerPress() != nullptr && data.PointerPress() == clickHandler && data.eligibleForClick) {
            Execute<IPointerClickHandler>(clickHandler, data);
        } else if (data.pointerDrag.Get() != nullptr && data.dragging) {
            ExecuteHierarchy<IDropHandler>(currentOverGo, data);
        }
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress = nullptr;
        data.pointerClick = nullptr;
        // Sent after any drop, and while dragging and pointerDrag are still set, so the handler
        // can read them.
        if (data.pointerDrag.Get() != nullptr && data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), data);
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (touch) {
            // A lifted finger hovers nothing.
            ExecuteHierarchy<IPointerExitHandler>(data.pointerEnter.Get(), data);
            data.pointerEnter = nullptr;
            data.hovered.clear();
        } else if (currentOverGo != data.pointerEnter.Get()) {
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, currentOverGo);
        }
    }
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.object.Get());
}

// Compares squared lengths, which needs no square root. With a threshold of 10, a move of (6, 8)
// gives 36 + 64 = 100 and starts the drag, while (6, 7) gives 85 and does not.
bool PointerInputModule::ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 position, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const glm::vec2 d = pressPosition - position;
    return glm::dot(d, d) >= threshold * threshold;
}

// A pointer that rests sends no drag events, even in the middle of a drag. Without an event system
// the threshold is 10 pixels.
void PointerInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || data.pointerDrag.Get() == nullptr) return;
    const EventSystem* system = GetEventSystem();
    const float threshold = system != nullptr ? static_cast<float>(system->pixelDragThreshold) : 10.0f;
    if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        // Begin is sent before dragging is set, so its handler still sees dragging as false.
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), data);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag is not a click: the pressed object (when not the dragged one) gets its up now.
    if (data.PointerPress() != data.pointerDrag.Get()) {
        Execute<IPointerUpHandler>(data.PointerPress(), data);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress = nullptr;
    }
    if (Object* drag = data.pointerDrag.Get()) Execute<IDragHandler>(drag, data);
}

void PointerInputModule::RemovePointerData(int pointerId) {
    auto it = pointerData_.find(pointerId);
    if (it == pointerData_.end()) return;
    const PointerEventData& data = *it->second;
    // Must copy before the erase, since data refers to the record being destroyed.
    history_[pointerId] = {Ref<Object>(data.LastPress()), data.clickTime, data.clickCount};
    pointerData_.erase(it);
}

void PointerInputModule::DeselectIfSelectionChanged(Object* currentOverGo, BaseEventData& data) {
    EventSystem* system = GetEventSystem();
    if (system == nullptr) return;
    // Compares the nearest select handler rather than the object hit, so pressing a label inside
    // the selected button keeps the selection.
    if (GetEventHandler<ISelectHandler>(currentOverGo) != system->CurrentSelectedGameObject()) {
        system->SetSelectedGameObject(nullptr, data);
    }
}

void PointerInputModule::ClearSelection() {
    // Exits are sent while the records still exist, as they hold what each pointer hovers.
    // Clearing history_ as well makes the next tap start a new click series.
    for (auto& [id, data] : pointerData_) HandlePointerExitAndEnter(*data, nullptr);
    pointerData_.clear();
    history_.clear();
    if (EventSystem* system = GetEventSystem()) system->SetSelectedGameObject(nullptr, GetBaseEventData());
}

} // namespace engine::ui
