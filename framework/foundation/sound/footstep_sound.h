// framework/foundation/sound/footstep_sound.h - a step sound when a foot bone comes down.
//
// Late in each frame: when the bone passes downwards through a plane
// m_TriggerPlane above the component's object, its cue plays once at the
// bone. Without a bone it does nothing. FootstepBoneNameSound finds its bone
// by name through the first IBoneProvider among its object and its parents.
//
//   auto* left = dog->AddComponent<FootstepSound>();
//   left->m_SoundCue = pawCue;  left->m_Bone = &pawL->GetTransform();  left->m_TriggerPlane = 0.05f;
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/foundation/core/optional.h"
#include "framework/foundation/core/verify.h"
#include "framework/foundation/sound/sound_cue.h"

namespace Veskor::Framework {

class FootstepSound : public engine::Component, public IVerify {
public:
    void LateUpdate() override;
    void Verify(VerifyArgs&) override {}

    std::shared_ptr<SoundCue> m_SoundCue;
    TransformRef m_Bone;
    float m_TriggerPlane = 0.0f;       // world units above the component's object
    glm::vec3 m_LastPosition{0.0f};    // the bone at the previous late update
};

class FootstepBoneNameSound : public engine::Component, public IVerify {
public:
    void Start() override;
    void LateUpdate() override;
    void Verify(VerifyArgs&) override {}

    std::shared_ptr<SoundCue> m_SoundCue;
    std::string m_BoneName;
    float m_TriggerPlane = 0.0f;
    glm::vec3 m_LastPosition{0.0f};
    TransformRef m_Bone;               // found when the component starts
};

} // namespace Veskor::Framework
