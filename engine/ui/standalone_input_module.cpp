#include "engine/ui/standalone_input_module.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine::ui {

namespace {

bool NearZero(float v) { return std::abs(v) < 1.0e-5f; }

} // namespace

bool StandaloneInputModule::ShouldActivateModule() const {
    if (!BaseInputModule::ShouldActivateModule()) return false;
    return forceModuleActive || GetButtonDown(submitButton) || GetButtonDown(cancelButton) ||
           !NearZero(GetAxisRaw(horizontalAxis)) || !NearZero(GetAxisRaw(verticalAxis)) || Input::TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    EventSystem* system = GetEventSystem();
    if (system == nullptr) return;
    Object* toSelect = system->CurrentSelectedGameObject();
    if (toSelect == nullptr) toSelect = system->firstSelectedGameObject.Get();
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

void StandaloneInputModule::Process() {
    const EventSystem* system = GetEventSystem();
    if (system == nullptr || !system->IsFocused()) return;
    bool used = SendUpdateEventToSelectedObject();
    if (system->sendNavigationEvents) {
        if (!used) used = SendMoveEventToSelectedObject();
        if (!used) SendSubmitEventToSelectedObject();
    }
    ProcessTouchEvents();
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    const EventSystem* system = GetEventSystem();
    Object* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    BaseEventData& data = GetBaseEventData();
    Execute<IUpdateSelectedHandler>(selected, data);
    return data.Used();
}

glm::vec2 StandaloneInputModule::GetRawMoveVector() const {
    glm::vec2 move{GetAxisRaw(horizontalAxis), GetAxisRaw(verticalAxis)};
    if (GetButtonDown(horizontalAxis)) move.x = move.x < 0.0f ? -1.0f : (move.x > 0.0f ? 1.0f : 0.0f);
    if (GetButtonDown(verticalAxis)) move.y = move.y < 0.0f ? -1.0f : (move.y > 0.0f ? 1.0f : 0.0f);
    return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const double now = Time::UnscaledTime();
    const glm::vec2 move = GetRawMoveVector();
    if (NearZero(move.x) && NearZero(move.y)) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    const bool similarDirection = glm::dot(move, lastMoveVector_) > 0.0f;
    bool allow = GetButtonDown(horizontalAxis) || GetButtonDown(verticalAxis);
    if (!allow) {
        const double wait = similarDirection && consecutiveMoveCount_ == 1 ? repeatDelay : 1.0 / inputActionsPerSecond;
        allow = now > prevActionTime_ + wait;
    }
    if (!allow) return false;

    AxisEventData& data = GetAxisEventData(move.x, move.y, 0.6f);
    if (data.moveDir == MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return data.Used();
    }
    const EventSystem* system = GetEventSystem();
    Execute<IMoveHandler>(system != nullptr ? system->CurrentSelectedGameObject() : nullptr, data);
    if (!similarDirection) consecutiveMoveCount_ = 0;
    ++consecutiveMoveCount_;
    prevActionTime_ = now;
    lastMoveVector_ = move;
    return data.Used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    const EventSystem* system = GetEventSystem();
    Object* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    BaseEventData& data = GetBaseEventData();
    if (GetButtonDown(submitButton)) Execute<ISubmitHandler>(selected, data);
    if (GetButtonDown(cancelButton)) Execute<ICancelHandler>(selected, data);
    return data.Used();
}

} // namespace engine::ui
