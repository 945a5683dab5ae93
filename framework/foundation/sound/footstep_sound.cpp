/*
 * Compares a foot bone's height in successive late updates and plays the cue on a downward
 * crossing; both components share one step routine.
 */
#include "framework/foundation/sound/footstep_sound.h"

#include "engine/core/transform.h"
#include "framework/foundation/sound/bone_provider.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {
namespace {

void Step(const engine::Component& _owner, engine::Transform* _bone, float _triggerPlane,
          const std::shared_ptr<SoundCue>& _cue, glm::vec3& _lastPosition) {
    if (_bone == nullptr) return;
    const glm::vec3 p = _bone->Position();
    const float plane = _owner.GetTransform().Position().y + _triggerPlane;
    // With the object at height 2 and a trigger of 0.05 the plane is 2.05: a bone going from 2.1
    // to 2.0 plays, one rising back does not.
    if (_lastPosition.y > plane && p.y < plane) SoundManager::PlayOneShot(_cue, p);
    _lastPosition = p;
}

} // namespace

void FootstepSound::LateUpdate() { Step(*this, m_Bone, m_TriggerPlane, m_SoundCue, m_LastPosition); }

void FootstepBoneNameSound::Start() {
    if (auto* provider = GetComponentInParent<IBoneProvider>()) m_Bone = provider->FindBone(m_BoneName);
}

void FootstepBoneNameSound::LateUpdate() { Step(*this, m_Bone, m_TriggerPlane, m_SoundCue, m_LastPosition); }

} // namespace Veskor::Framework
