/*
 * Hands out pooled effects as handles and takes them back. The static calls go to a manager
 * component that records itself in s_Instance when constructed; Acquire gets it through
 * instance(), which creates it on demand, while Return uses an existing one only. AcquireEffect
 * takes a clone from the inherited pool, ties its EffectRoot to a new handle and then places it.
 */
#include "framework/foundation/effects/effect_manager.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/foundation/core/manager_instance.h"

namespace Veskor::Framework {

EffectManager::EffectManagerInternal::EffectManagerInternal() { s_Instance = this; }

EffectHandle EffectManager::EffectManagerInternal::AcquireEffect(engine::Object* _template, const glm::vec3& _position,
                                                                 const glm::quat& _rotation) {
    if (_template == nullptr) return EffectHandle::invalid;
    engine::Object* clone = Acquire(_template);
    if (clone == nullptr) return EffectHandle::invalid;
    auto* root = clone->GetComponent<EffectRoot>();
    if (root == nullptr) {
        // No handle will reach this clone, so it goes back now instead of staying out of the pool.
        Return(clone);
        return EffectHandle::invalid;
    }
    EffectHandle handle;
    // Counting starts at 1 because id 0 marks the empty handle.
    handle.m_Id = m_HandleId++;
    handle.AddInstance(root);
    clone->GetTransform().SetPosition(_position);
    clone->GetTransform().SetRotation(_rotation);
    return handle;
}

EffectManager::EffectManagerInternal* EffectManager::instance() {
    return FindOrCreateManager(s_Instance, "Zzz_EffectManager");
}

EffectHandle EffectManager::Acquire(engine::Object* _template, const glm::vec3& _position, const glm::quat& _rotation) {
    if (_template == nullptr) return EffectHandle::invalid;
    return instance()->AcquireEffect(_template, _position, _rotation);
}

void EffectManager::PlayOneShot(engine::Object* _template, const glm::vec3& _position, const glm::quat& _rotation) {
    if (_template == nullptr) return;
    const EffectHandle handle = Acquire(_template, _position, _rotation);
    handle.Play();
    // The caller gets no handle, so nobody could end a looping effect later.
    if (handle.isLoop()) handle.Stop();
}

void EffectManager::Return(EffectRoot* _root) {
    if (_root == nullptr) return;
    if (EffectManagerInternal* manager = s_Instance.get().Get()) manager->Return(&_root->GetObject());
}

} // namespace Veskor::Framework
