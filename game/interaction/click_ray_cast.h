// game/interaction/click_ray_cast.h - what lies under a point of the screen.
//
// Every touch handler of the park picks through here: a ray from the main
// camera through a screen point in whole pixels, cast 100 world units against
// a layer mask. The last hit is kept for whoever wants its point or distance.
//
//   engine::Object* picked = ClickRayCast::GetObjectUnderPoint(x, y);            // layer 8
//   engine::Object* patch = ClickRayCast::GetObjectUnderPoint(x, y, dirtMask);
//   glm::vec3 where = ClickRayCast::GetHitInfo().point;
//
// It is also a component (placed once in the park scene) that does nothing of
// its own. Its click path (PressAt / ReleaseAt) sends "OnUserClick" to an
// object pressed and released under the pointer; nothing in the game drives it.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray.h"
#include "game/core/park_layers.h"

class ClickRayCast : public engine::Component {
public:
    static constexpr float kRange = 100.0f;                        // world units
    static constexpr int kPickableMask = 1 << kPickableLayer;      // 256: what a tap or a stroke picks
    static constexpr const char* kUserClickMessage = "OnUserClick";

    // picking; null without a main camera or a hit
    static engine::Object* GetObjectUnderPoint(int _x, int _y, int _layerMask);
    static engine::Object* GetObjectUnderPoint(int _x, int _y);    // kPickableMask
    // The last hit (no collider when the last cast missed or its collider is gone).
    [[nodiscard]] static engine::RaycastHit GetHitInfo();
    [[nodiscard]] static engine::Object* GetDownObject();

    // click path
    static void PressAt(int _x, int _y);      // remembers the pickable object there
    static void ReleaseAt(int _x, int _y);    // the same object: it receives "OnUserClick"

    // helpers for the handlers
    // A touch position in whole pixels, as the casts take it.
    [[nodiscard]] static glm::ivec2 WholePixels(glm::vec2 _screen);
    // Where a ray meets the ground plane y = 0 in front of its origin; none for a
    // ray parallel to the plane or pointing away from it.
    [[nodiscard]] static std::optional<glm::vec3> GroundPoint(const engine::Ray& _ray);
    // The first touch ended in this frame, and the first thing a ray from the
    // main camera through it hits (any layer, any distance) is `_object` or
    // lies below it: how the daily coins and the gift are collected.
    [[nodiscard]] static bool FirstTouchEndedOver(const engine::Object& _object);

private:
    static inline engine::ClassStatic<engine::RaycastHit> hitInfo{};
    static inline engine::ClassStatic<engine::Ref<engine::Collider>> hitCollider{};
    static inline engine::ClassStatic<engine::Ref<engine::Object>> downObject{};
};
