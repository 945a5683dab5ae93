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
#include "framework/foundation/effects/effect_root.h"

namespace engine {
class Transform;
}

namespace Veskor::Framework {

struct EffectHandle {
    static constexpr int32_t k_MaxInstances = 3;
    static const EffectHandle invalid;

    int32_t m_Id = 0;
    int32_t m_Count = 0;
    engine::Ref<EffectRoot> m_E0, m_E1, m_E2, m_E3;   // m_E3 is never filled

    void Play() const;    // activates the root's object, then plays
    void Stop() const;
    void SetPosition(const glm::vec3& _position) const;
    void SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation) const;
    void SetParent(engine::Transform* _parent, bool _worldPositionStays) const;   // local values kept as they are
    // PlayDelay or Playing (a stopping effect still shows, but does not count).
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isLoop() const;
    bool TryGetInstance(int _index, EffectRoot*& _root) const;
    bool AddInstance(EffectRoot* _root);

    friend bool operator==(const EffectHandle&, const EffectHandle&) = default;

private:
    [[nodiscard]] EffectRoot* Live(int _index) const;
};

inline const EffectHandle EffectHandle::invalid{};

} // namespace Veskor::Framework
