#include "framework/foundation/effects/effect_handle.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Veskor::Framework {

EffectRoot* EffectHandle::Live(int _index) const {
    if (m_Id == 0 || _index < 0 || _index >= std::min(m_Count, 4)) return nullptr;
    const engine::Ref<EffectRoot>* slots[] = {&m_E0, &m_E1, &m_E2, &m_E3};
    EffectRoot* root = slots[_index]->Get();
    return root != nullptr && root->id() == m_Id ? root : nullptr;
}

void EffectHandle::Play() const {
    for (int i = 0; i < m_Count; ++i) {
        EffectRoot* root = Live(i);
        if (root == nullptr) continue;
        if (!root->GetObject().ActiveSelf()) root->GetObject().SetActive(true);
        root->PlayEffect();
    }
}

void EffectHandle::Stop() const {
    for (int i = 0; i < m_Count; ++i) {
        if (EffectRoot* root = Live(i)) root->StopEffect();
    }
}

void EffectHandle::SetPosition(const glm::vec3& _position) const {
    for (int i = 0; i < m_Count; ++i) {
        if (EffectRoot* root = Live(i)) root->GetTransform().SetPosition(_position);
    }
}

void EffectHandle::SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation) const {
    for (int i = 0; i < m_Count; ++i) {
        if (EffectRoot* root = Live(i)) {
            root->GetTransform().SetPosition(_position);
            root->GetTransform().SetRotation(_rotation);
        }
    }
}

void EffectHandle::SetParent(engine::Transform* _parent, bool _worldPositionStays) const {
    for (int i = 0; i < m_Count; ++i) {
        if (EffectRoot* root = Live(i)) root->GetTransform().SetParent(_parent, _worldPositionStays);
    }
}

bool EffectHandle::isPlaying() const {
    for (int i = 0; i < m_Count; ++i) {
        if (EffectRoot* root = Live(i); root != nullptr && root->isPlaying()) return true;
    }
    return false;
}

bool EffectHandle::isLoop() const {
    for (int i = 0; i < m_Count; ++i) {
        if (EffectRoot* root = Live(i); root != nullptr && root->isLoop()) return true;
    }
    return false;
}

bool EffectHandle::TryGetInstance(int _index, EffectRoot*& _root) const {
    _root = _index >= 0 && _index <= 3 ? Live(_index) : nullptr;
    return _root != nullptr;
}

bool EffectHandle::AddInstance(EffectRoot* _root) {
    if (m_Count >= k_MaxInstances) return false;
    engine::Ref<EffectRoot>* slots[] = {&m_E0, &m_E1, &m_E2};
    *slots[m_Count] = _root;
    ++m_Count;
    if (_root != nullptr) _root->setId(m_Id);
    return m_Count < k_MaxInstances;
}

} // namespace Veskor::Framework
