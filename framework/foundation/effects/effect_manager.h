// framework/foundation/effects/effect_manager.h - pooled visual effects.
//
// The manager is an object pool on a scene object "Zzz_EffectManager" (made
// on first use, not kept across scene loads). Acquire clones an effect
// template through the pool and hands out a handle; the effect stays idle
// and inactive until the handle plays it, and returns to the pool by itself
// once done. A template without an EffectRoot on its root object, or a pool
// at its limit, gives the empty handle.
//
//   engine::Object* burst = engine::LoadTemplate("fx/burst");
//   EffectManager::PlayOneShot(burst, position, rotation);   // looping effects stop at once
//   EffectHandle h = EffectManager::Acquire(burst, position, rotation);
//   h.Play();
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/reset.h"
#include "framework/foundation/effects/abstract_object_pool.h"
#include "framework/foundation/effects/effect_handle.h"

namespace Veskor::Framework {

class EffectManager {
public:
    EffectManager() = delete;

    class EffectManagerInternal : public AbstractObjectPool {
    public:
        EffectManagerInternal();
        EffectHandle AcquireEffect(engine::Object* _template, const glm::vec3& _position, const glm::quat& _rotation);

    private:
        int32_t m_HandleId = 1;
    };

    [[nodiscard]] static EffectManagerInternal* instance();
    static EffectHandle Acquire(engine::Object* _template, const glm::vec3& _position, const glm::quat& _rotation);
    static void PlayOneShot(engine::Object* _template, const glm::vec3& _position, const glm::quat& _rotation);
    // A done effect hands itself back; nothing when no manager exists.
    static void Return(EffectRoot* _root);

private:
    static inline engine::ClassStatic<engine::Ref<EffectManagerInternal>> s_Instance{};
};

} // namespace Veskor::Framework
