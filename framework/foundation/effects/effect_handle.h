// framework/foundation/effects/effect_handle.h - a value naming up to three pooled effects.
//
// The effect manager hands one out per acquisition. Operations reach the
// handle's live roots only: a root is live while it exists and still carries
// the handle's id, so a returned or reused effect is out of reach. The empty
// handle (`invalid`, id 0) addresses nothing.
//
//   EffectHandle fx = EffectManager::Acquire(sparks, position, rotation);
//   fx.SetParent(&wand->GetTransform(), true);
//   fx.Play();
//   if (fx.isPlaying()) fx.Stop();
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"
#include "framework/foundation/core/pooled_handle.h"
#include "framework/foundation/effects/effect_root.h"

namespace engine {
class Transform;
}

namespace Veskor::Framework {

struct EffectHandle : PooledHandle<EffectRoot> {
    static const EffectHandle invalid;

    void Play() const;    // activates the root's object, then plays
    void Stop() const;
    void SetPosition(const glm::vec3& _position) const;
    void SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation) const;
    void SetParent(engine::Transform* _parent, bool _worldPositionStays) const;   // local values kept as they are
    // PlayDelay or Playing (a stopping effect still shows, but does not count).
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isLoop() const;
    // TryGetInstance, AddInstance: see PooledHandle.

    friend bool operator==(const EffectHandle&, const EffectHandle&) = default;
};

inline const EffectHandle EffectHandle::invalid{};

} // namespace Veskor::Framework
