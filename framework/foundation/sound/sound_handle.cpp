#include "framework/foundation/sound/sound_handle.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/foundation/core/zzz_transform.h"

namespace Veskor::Framework {

SoundInstance* SoundHandle::Live(int _index) const {
    if (m_Id == 0 || _index < 0 || _index >= std::min(m_Count, 4)) return nullptr;
    const engine::Ref<SoundInstance>* slots[] = {&m_E0, &m_E1, &m_E2, &m_E3};
    SoundInstance* instance = slots[_index]->Get();
    return instance != nullptr && instance->id() == m_Id ? instance : nullptr;
}

void SoundHandle::Play(float _delay) const {
    for (int i = 0; i < m_Count; ++i) {
        SoundInstance* instance = Live(i);
        if (instance == nullptr) continue;
        if (_delay > 0.001f) instance->setDelay(_delay);
        if (!instance->GetObject().ActiveSelf()) instance->GetObject().SetActive(true);
        instance->Play();
    }
}

void SoundHandle::Stop(SoundStopMode _mode) const {
    for (int i = 0; i < m_Count; ++i) {
        if (SoundInstance* instance = Live(i)) instance->Stop(_mode);
    }
}

void SoundHandle::SetPosition(const glm::vec3& _position) const {
    for (int i = 0; i < m_Count; ++i) {
        if (SoundInstance* instance = Live(i)) instance->GetTransform().SetPosition(_position);
    }
}

void SoundHandle::SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation) const {
    for (int i = 0; i < m_Count; ++i) {
        if (SoundInstance* instance = Live(i)) {
            instance->GetTransform().SetPosition(_position);
            instance->GetTransform().SetRotation(_rotation);
        }
    }
}

void SoundHandle::SetParent(engine::Transform* _parent, bool _worldPositionStays) const {
    for (int i = 0; i < m_Count; ++i) {
        SoundInstance* instance = Live(i);
        if (instance == nullptr) continue;
        instance->GetTransform().SetParent(_parent, _worldPositionStays);
        if (!_worldPositionStays) ZzzTransform::MakeLocalIdentity(&instance->GetTransform());
    }
}

void SoundHandle::SetVolume(float _volume) const {
    const float volume = std::clamp(_volume, 0.0f, 1.0f);
    for (int i = 0; i < m_Count; ++i) {
        if (SoundInstance* instance = Live(i)) instance->setScriptingVolume(volume);
    }
}

float SoundHandle::GetVolume() const {
    float volume = 0.0f;
    for (int i = 0; i < m_Count; ++i) {
        if (SoundInstance* instance = Live(i)) volume = std::max(volume, instance->scriptingVolume());
    }
    return volume;
}

bool SoundHandle::isPlaying() const {
    for (int i = 0; i < m_Count; ++i) {
        if (SoundInstance* instance = Live(i); instance != nullptr && instance->isPlaying()) return true;
    }
    return false;
}

bool SoundHandle::isLoop() const {
    for (int i = 0; i < m_Count; ++i) {
        if (SoundInstance* instance = Live(i); instance != nullptr && instance->isLoop()) return true;
    }
    return false;
}

bool SoundHandle::TryGetInstance(int _index, SoundInstance*& _instance) const {
    _instance = _index >= 0 && _index <= 3 ? Live(_index) : nullptr;
    return _instance != nullptr;
}

bool SoundHandle::AddInstance(SoundInstance* _instance) {
    if (m_Count >= k_MaxInstances) return false;
    engine::Ref<SoundInstance>* slots[] = {&m_E0, &m_E1, &m_E2};
    *slots[m_Count] = _instance;
    ++m_Count;
    if (_instance != nullptr) _instance->SetHandleId(m_Id);
    return m_Count < k_MaxInstances;
}

} // namespace Veskor::Framework
