// framework/foundation/feedback/track_velocity.h - how fast a target moves, per second.
//
// Sums the distance the target moves in windows of at least one second of
// game time; avgSpeed is the distance of the last completed window (not
// divided by the window's exact length).
//
//   auto* speedo = object->AddComponent<TrackVelocity>();
//   speedo->setTarget(&dog->GetTransform());
//   if (speedo->avgSpeed() > 2.0f) Run();
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "framework/foundation/core/optional.h"
#include "framework/foundation/core/runtime_gui_hook.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class TrackVelocity : public engine::Component, public IVerify, public IRuntimeInspector {
public:
    [[nodiscard]] float avgSpeed() const { return m_AvgSpeed; }
    [[nodiscard]] engine::Transform* target() const { return m_Target; }
    void setTarget(engine::Transform* _target) { m_Target = _target; }

    void Start() override;
    void LateUpdate() override;
    void Verify(VerifyArgs&) override {}
    void OnRuntimeInspectorGUI() override {}

private:
    TransformRef m_Target;
    glm::vec3 m_PrevPosition{0.0f};
    float m_ElapsedTime = 0.0f;
    float m_MovedMeters = 0.0f;
    float m_AvgSpeed = 0.0f;
};

} // namespace Veskor::Framework
