/*
 * Static calls go to one player component, which ties each shake to a layer when it starts. Its
 * late update then works in three passes: evaluate and sum the shakes, write the sums to the
 * layers, and reset layers that have gone quiet. Layers come and go through their own enable and
 * disable calls.
 */
#include "framework/foundation/feedback/camera_shake_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/foundation/core/manager_instance.h"

namespace Veskor::Framework {
namespace {

constexpr float k_TwoPi = 6.28318530718f;

} // namespace

// --- facade ------------------------------------------------------------------------

CameraShakeManager::CameraShakeManagerInternal* CameraShakeManager::instance() {
    return FindOrCreateManager(s_Instance, "Zzz_CameraShakeManager");
}

void CameraShakeManager::PlayOneShot(const std::shared_ptr<const CameraShakeConfig>& _config, const glm::vec3& _position,
                                     float _intensity) {
    if (!_config) return;
    instance()->PlayOneShot(_config, _position, _intensity);
}

void CameraShakeManager::AddLayer(CameraShakeLayer* _layer) {
    if (_layer != nullptr) instance()->AddLayer(_layer);
}

void CameraShakeManager::RemoveLayer(CameraShakeLayer* _layer) {
    if (_layer == nullptr) return;
    // Does not create a player, so a layer disabled after the player is gone leaves no new one
    // behind.
    if (CameraShakeManagerInternal* player = s_Instance.get().Get()) player->RemoveLayer(_layer);
}

void CameraShakeManager::setIntensity(float _value) { s_Intensity = std::clamp(_value, 0.0f, 1.0f); }

// --- the player ------------------------------------------------------------------------

CameraShakeManager::CameraShakeManagerInternal::CameraShakeManagerInternal() { s_Instance = this; }

void CameraShakeManager::CameraShakeManagerInternal::AddLayer(CameraShakeLayer* _layer) {
    // Adding a known layer again changes nothing; it keeps its place in the search order.
    const bool known = std::any_of(m_Layers.begin(), m_Layers.end(),
                                   [_layer](const engine::Ref<CameraShakeLayer>& _l) { return _l.Get() == _layer; });
    if (!known) m_Layers.emplace_back(_layer);
}

void CameraShakeManager::CameraShakeManagerInternal::RemoveLayer(CameraShakeLayer* _layer) {
    std::erase_if(m_Layers, [_layer](const engine::Ref<CameraShakeLayer>& _l) { return _l.Get() == _layer; });
}

CameraShakeLayer* CameraShakeManager::CameraShakeManagerInternal::FindLayer(const std::shared_ptr<CameraShakeLayerId>& _id) {
    // Walking from the back finds the newest layer first and lets dead entries be erased without
    // skipping any. Ids compare by pointer, so a config without an id matches a layer without one.
    for (size_t i = m_Layers.size(); i-- > 0;) {
        CameraShakeLayer* layer = m_Layers[i].Get();
        if (layer == nullptr) {
            m_Layers.erase(m_Layers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (layer->layerId() == _id) return layer;
    }
    return nullptr;
}

void CameraShakeManager::CameraShakeManagerInternal::PlayOneShot(const std::shared_ptr<const CameraShakeConfig>& _config,
                                                                 const glm::vec3& _position, float _intensity) {
    if (!_config) return;
    Shake shake;
    // Held weakly: the config must be kept alive elsewhere, or the shake ends at the next late
    // update.
    shake.config = _config;
    shake.intensity = std::clamp(_intensity, 0.0f, 1.0f);
    shake.globalPhase = engine::Random::Range(0.0f, k_TwoPi);
    shake.position = _position;
    // The layer is chosen once. If none matches, the next late update drops the shake, even if a
    // fitting layer registers in between.
    shake.layer = FindLayer(_config->layerId());
    m_Shakes.push_back(shake);
}

void CameraShakeManager::CameraShakeManagerInternal::LateUpdate() {
    std::vector<CameraShakeLayer*> ended;
    for (size_t i = m_Shakes.size(); i-- > 0;) {
        Shake& shake = m_Shakes[i];
        const std::shared_ptr<const CameraShakeConfig> config = shake.config.lock();
        CameraShakeLayer* layer = shake.layer.Get();
        // The time is tested before it advances, so a new shake is first evaluated at time 0.
        if (!config || layer == nullptr || shake.duration > config->duration()) {
            if (layer != nullptr) ended.push_back(layer);
            m_Shakes.erase(m_Shakes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        glm::vec3 position;
        glm::quat rotation;
        config->Evaluate(shake.duration, shake.globalPhase, shake.intensity * CameraShakeManager::intensity(), position,
                         rotation);
        layer->Shake(position, rotation);
        shake.duration += config->updateMode() == UpdateMode::UnscaledTime ? engine::Time::UnscaledDeltaTime()
                                                                           : engine::Time::DeltaTime();
    }
    // This needs its own pass: applying inside the loop above would close a layer's sum after its
    // first shake, and the next shake would start from rest and overwrite it.
    for (size_t i = m_Shakes.size(); i-- > 0;) {
        if (CameraShakeLayer* layer = m_Shakes[i].layer.Get()) layer->ApplyShakes();
    }
    for (CameraShakeLayer* layer : ended) {
        // Ended shakes are already erased here, so a match means another shake still holds the
        // layer and the pose just written must stay. A layer listed twice is simply reset twice.
        const bool stillShaking = std::any_of(m_Shakes.begin(), m_Shakes.end(),
                                              [layer](const Shake& _s) { return _s.layer.Get() == layer; });
        if (!stillShaking) layer->ResetToRest();
    }
}

} // namespace Veskor::Framework
