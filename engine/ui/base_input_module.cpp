/*
 * Turns key, axis and pointer state into events for UI objects. The Send methods look up the event
 * system's selected object, fill a cached event record, run the matching handler and return
 * whether the record was used. Repeat timing lives in a MoveRepeat that the caller keeps between
 * calls, and hover state in the PointerEventData passed in. The two cached records are reset
 * whenever they are fetched, so a result must be read before the same record is fetched again.
 */
#include "engine/ui/base_input_module.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine::ui {

namespace {

bool AnyDown(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) {
        if (Input::GetKeyDown(k)) return true;
    }
    return false;
}

// Opposite keys held together cancel out to 0.
float KeyAxis(KeyCode negative, KeyCode positive) {
    return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
}

} // namespace

bool BaseInputModule::GetButtonDown(std::string_view name) {
    if (name == "Submit") return AnyDown({KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space, KeyCode::JoystickButton0});
    if (name == "Cancel") return AnyDown({KeyCode::Escape, KeyCode::JoystickButton1});
    if (name == "Horizontal") return AnyDown({KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D});
    if (name == "Vertical") return AnyDown({KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::W, KeyCode::S});
    return false;
}

float BaseInputModule::GetAxisRaw(std::string_view name) {
    float value = Input::GetAxisRaw(name);
    if (name == "Horizontal") value += KeyAxis(KeyCode::LeftArrow, KeyCode::RightArrow) + KeyAxis(KeyCode::A, KeyCode::D);
    if (name == "Vertical") value += KeyAxis(KeyCode::DownArrow, KeyCode::UpArrow) + KeyAxis(KeyCode::S, KeyCode::W);
    // The sources add up: a host axis of 0.5 with the right arrow and D held gives 2.5, which is
    // cut to 1.
    return std::clamp(value, -1.0f, 1.0f);
}

EventSystem* BaseInputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

bool BaseInputModule::SendUpdateEventToSelectedObject() {
    const EventSystem* system = GetEventSystem();
    Object* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    BaseEventData& data = GetBaseEventData();
    Execute<IUpdateSelectedHandler>(selected, data);
    return data.Used();
}

bool BaseInputModule::SendMoveEventToSelectedObject(glm::vec2 move, bool pressed, MoveRepeat& repeat, float repeatDelay,
                                                    float actionsPerSecond) {
    const double now = Time::UnscaledTime();
    if (std::abs(move.x) < 1.0e-5f && std::abs(move.y) < 1.0e-5f) {
        repeat.consecutiveMoveCount = 0;
        return false;
    }
    // Above 0 means less than 90 degrees from the last move sent; before any move lastMoveVector
    // is zero, so this is false.
    const bool similarDirection = glm::dot(move, repeat.lastMoveVector) > 0.0f;
    bool allow = pressed;
    if (!allow) {
        // Just the second move of a run waits repeatDelay. With a delay of 0.5 and 10 actions per
        // second, a direction pressed at 0 repeats after 0.5, then about every 0.1; a turn to
        // another direction waits 0.1.
        const double wait = similarDirection && repeat.consecutiveMoveCount == 1 ? repeatDelay : 1.0 / actionsPerSecond;
        allow = now > repeat.prevActionTime + wait;
    }
    if (!allow) return false;

    AxisEventData& data = GetAxisEventData(move.x, move.y, 0.6f);
    if (data.moveDir == MoveDirection::None) {
        // A push inside the dead zone ends the run but leaves prevActionTime alone, since no move
        // was sent.
        repeat.consecutiveMoveCount = 0;
        return data.Used();
    }
    const EventSystem* system = GetEventSystem();
    Execute<IMoveHandler>(system != nullptr ? system->CurrentSelectedGameObject() : nullptr, data);
    // Cleared before the increment, so a new direction counts as move 1 and its next repeat waits
    // repeatDelay.
    if (!similarDirection) repeat.consecutiveMoveCount = 0;
    ++repeat.consecutiveMoveCount;
    repeat.prevActionTime = now;
    repeat.lastMoveVector = move;
    return data.Used();
}

bool BaseInputModule::SendSubmitEventToSelectedObject(bool submit, bool cancel) {
    const EventSystem* system = GetEventSystem();
    Object* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    BaseEventData& data = GetBaseEventData();
    if (submit) Execute<ISubmitHandler>(selected, data);
    if (cancel) Execute<ICancelHandler>(selected, data);
    return data.Used();
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    // A record keeps the event system it was built with, so it is rebuilt when the module's object
    // has a different one.
    if (!baseEventData_ || baseEventData_->GetEventSystem() != GetEventSystem()) {
        baseEventData_ = std::make_unique<BaseEventData>(GetEventSystem());
    }
    baseEventData_->Reset();
    return *baseEventData_;
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float deadZone) {
    if (!axisEventData_ || axisEventData_->GetEventSystem() != GetEventSystem()) {
        axisEventData_ = std::make_unique<AxisEventData>(GetEventSystem());
    }
    axisEventData_->Reset();
    axisEventData_->moveVector = {x, y};
    axisEventData_->moveDir = DetermineMoveDirection(x, y, deadZone);
    return *axisEventData_;
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::abs(x) > std::abs(y)) return x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& r : results) {
        if (r.IsValid()) return r;
    }
    return {};
}

Object* BaseInputModule::FindCommonRoot(Object* a, Object* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    // Climbing from a in the outer loop makes the first match the nearest shared ancestor; a or b
    // itself can be the match.
    for (Transform* ta = &a->GetTransform(); ta != nullptr; ta = ta->Parent()) {
        for (Transform* tb = &b->GetTransform(); tb != nullptr; tb = tb->Parent()) {
            if (ta == tb) return &ta->GetObject();
        }
    }
    return nullptr;
}

// Moving from one button to its sibling under a panel exits the first and enters the second, while
// the panel, their common root, gets neither event. Moving from a button to the panel itself only
// exits the button.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, Object* newEnterTarget) {
    if (newEnterTarget == nullptr || data.pointerEnter.Get() == nullptr) {
        // Also reached when the old target is gone: its ancestors still in hovered get their exit
        // here, and the new chain is then entered right up to the top, as there is no common root.
        const std::vector<Ref<Object>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<Object>& h : hovered) Execute<IPointerExitHandler>(h.Get(), data);
        if (newEnterTarget == nullptr) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget) return;

    Object* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    if (Object* left = data.pointerEnter.Get()) {
        for (Transform* t = &left->GetTransform(); t != nullptr; t = t->Parent()) {
            Object* o = &t->GetObject();
            if (o == commonRoot) break;
            Execute<IPointerExitHandler>(o, data);
            // Entries whose object no longer exists are dropped along the way.
            std::erase_if(data.hovered, [o](const Ref<Object>& h) { return h.Get() == o || h.Get() == nullptr; });
        }
    }
    data.pointerEnter = newEnterTarget;
    for (Transform* t = &newEnterTarget->GetTransform(); t != nullptr; t = t->Parent()) {
        Object* o = &t->GetObject();
        if (o == commonRoot) break;
        Execute<IPointerEnterHandler>(o, data);
        data.hovered.emplace_back(o);
    }
}

} // namespace engine::ui
