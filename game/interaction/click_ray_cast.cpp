/*
 * Turns screen points into scene hits by casting rays from the main camera, and keeps the last
 * result in class-wide state. The picking casts write that state, and the press and release pair
 * goes through them, so it replaces the stored hit too. The first-touch test does its own cast and
 * leaves the stored hit alone.
 */
#include "game/interaction/click_ray_cast.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

engine::Object* ClickRayCast::GetObjectUnderPoint(int _x, int _y, int _layerMask) {
    const engine::Camera* camera = engine::Camera::Main();
    // With no main camera there is no cast, so the stored hit stays that of the previous one.
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay({static_cast<float>(_x), static_cast<float>(_y)});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, kRange, _layerMask, hit)) {
        hitInfo = engine::RaycastHit{};
        hitCollider = nullptr;
        return nullptr;
    }
    hitInfo = hit;
    hitCollider = engine::Ref<engine::Collider>(hit.collider);
    return hit.GetObject();
}

engine::Object* ClickRayCast::GetObjectUnderPoint(int _x, int _y) { return GetObjectUnderPoint(_x, _y, kPickableMask); }

engine::RaycastHit ClickRayCast::GetHitInfo() {
    engine::RaycastHit hit = hitInfo;
    // The collider may have gone since the cast.
    hit.collider = hitCollider.get().Get();
    return hit;
}

engine::Object* ClickRayCast::GetDownObject() { return downObject.get().Get(); }

void ClickRayCast::PressAt(int _x, int _y) { downObject = engine::Ref<engine::Object>(GetObjectUnderPoint(_x, _y)); }

void ClickRayCast::ReleaseAt(int _x, int _y) {
    engine::Object* pressed = GetDownObject();
    if (pressed && GetObjectUnderPoint(_x, _y) == pressed) pressed->SendMessage(kUserClickMessage);
}

glm::ivec2 ClickRayCast::WholePixels(glm::vec2 _screen) {
    // floor rounds down on both sides of zero, where a bare cast would not: 12.9 gives 12 and -0.5
    // gives -1.
    return {static_cast<int>(std::floor(_screen.x)), static_cast<int>(std::floor(_screen.y))};
}

std::optional<glm::vec3> ClickRayCast::GroundPoint(const engine::Ray& _ray) {
    if (_ray.direction.y == 0.0f) return std::nullopt;
    // Solves origin.y + along * direction.y = 0: from height 10 with direction.y -0.5, along is
    // 20. A negative result puts the plane behind the origin.
    const float along = -_ray.origin.y / _ray.direction.y;
    if (along < 0.0f) return std::nullopt;
    return _ray.origin + _ray.direction * along;
}

bool ClickRayCast::FirstTouchEndedOver(const engine::Object& _object) {
    if (engine::Input::TouchCount() < 1) return false;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Ended) return false;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(touch.position), engine::Physics::kInfinity,
                                  engine::kAllLayers, hit)) {
        return false;
    }
    const engine::Object* picked = hit.GetObject();
    // Starts at the hit object itself and climbs its parents, so a hit on a child's collider
    // counts as well.
    for (const engine::Transform* t = picked ? &picked->GetTransform() : nullptr; t; t = t->Parent()) {
        if (&t->GetObject() == &_object) return true;
    }
    return false;
}
