/*
 * Maps the device's head offsets onto a look-at object and onto the rig that faces it. Start
 * publishes the instance and takes the look-at handle, which Update and the static position query
 * then read.
 */
#include "game/interaction/head_tracker.h"

#include "engine/device/head_tracking.h"

namespace {

constexpr float kLookatScale = -0.1f;

} // namespace

HeadTracker::~HeadTracker() {
    if (instance.get() == this) instance = nullptr;
}

glm::vec3 HeadTracker::GetLookatPosition() {
    const HeadTracker* self = instance;
    const engine::Object* target = self ? self->lookatTrans.Get() : nullptr;
    return target ? target->GetTransform().Position() : glm::vec3(0.0f);
}

void HeadTracker::Start() {
    instance = this;
    if (!engine::HeadTracking::IsAvailable()) SetEnabled(false);
    lookatTrans = lookat;
}

void HeadTracker::Update() {
    if (!engine::HeadTracking::IsAvailable()) return;
    const engine::HeadTrackingEvent head = engine::HeadTracking::LastEvent();
    if (!head.isTracking) return;
    engine::Object* target = lookatTrans.Get();
    if (!target) return;
    engine::Transform& aim = target->GetTransform();
    // Depth is kept and only x and y follow the head. The target moves before the rig turns, since
    // LookAt needs its new world position.
    aim.localPosition = {kLookatScale * head.x, kLookatScale * head.y, aim.localPosition.z};
    GetTransform().localPosition = {scalingStd.x * head.x, scalingStd.y * head.y, 0.0f};
    GetTransform().LookAt(aim.Position());
}
