// framework/foundation/feedback/camera_shake_manager.h - plays camera shakes on the registered layers.
//
// The shake player lives on a scene object "Zzz_CameraShakeManager" (made on
// first use, not kept across scene loads). A shake starts on the newest
// registered layer with the config's layer id and runs for the config's
// duration in game time (or real time with UnscaledTime); late in every frame
// the player sums all shakes per layer, and a layer whose last shake ended
// returns to its rest pose. `intensity` scales every running and future shake.
//
//   CameraShakeManager::PlayOneShot(bump, hitPosition, 0.7f);
//   CameraShakeManager::setIntensity(0.5f);     // the options menu's shake slider
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "framework/foundation/feedback/camera_shake_config.h"
#include "framework/foundation/feedback/camera_shake_layer.h"

namespace Veskor::Framework {

class CameraShakeManager {
public:
    CameraShakeManager() = delete;

    class CameraShakeManagerInternal : public engine::Component {
    public:
        struct Shake {
            std::weak_ptr<const CameraShakeConfig> config;
            float intensity = 0.0f;          // 0..1
            float duration = 0.0f;           // seconds run so far
            float globalPhase = 0.0f;        // 0..2 pi
            glm::vec3 position{0.0f};        // where it was played; kept, not used
            engine::Ref<CameraShakeLayer> layer;
        };

        CameraShakeManagerInternal();
        void PlayOneShot(const std::shared_ptr<const CameraShakeConfig>& _config, const glm::vec3& _position,
                         float _intensity);
        void AddLayer(CameraShakeLayer* _layer);
        void RemoveLayer(CameraShakeLayer* _layer);
        [[nodiscard]] const std::vector<Shake>& shakes() const { return m_Shakes; }

        void LateUpdate() override;

    private:
        [[nodiscard]] CameraShakeLayer* FindLayer(const std::shared_ptr<CameraShakeLayerId>& _id);

        std::vector<engine::Ref<CameraShakeLayer>> m_Layers;
        std::vector<Shake> m_Shakes;
    };

    [[nodiscard]] static CameraShakeManagerInternal* instance();
    // A null config does nothing; the intensity is clamped to 0..1.
    static void PlayOneShot(const std::shared_ptr<const CameraShakeConfig>& _config, const glm::vec3& _position,
                            float _intensity);
    static void AddLayer(CameraShakeLayer* _layer);
    static void RemoveLayer(CameraShakeLayer* _layer);

    [[nodiscard]] static float intensity() { return s_Intensity; }
    static void setIntensity(float _value);   // clamped to 0..1

private:
    static inline engine::ClassStatic<float> s_Intensity{1.0f};
    static inline engine::ClassStatic<engine::Ref<CameraShakeManagerInternal>> s_Instance{};
};

} // namespace Veskor::Framework
