// framework/foundation/feedback/rumble_manager.h - plays pad vibrations and sends the strongest to the pad.
//
// The vibration player lives on a scene object "Zzz_RumbleManager" (made on
// first use, not kept across scene loads). Every frame it advances its
// vibrations (Normal ones only while time runs), weakens each by its distance
// from `listenerPosition`, and sends the strongest level per motor, times
// `intensity`, to GamePad::SetVibration - (0, 0) when nothing vibrates, and
// once more when the player is destroyed. While the developer switch
// "-RumbleEnabled" is off no vibration is added.
//
//   RumbleManager::listenerPosition = camera->GetTransform().Position();
//   RumbleManager::PlayOneShot(thud, hitPosition);
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "framework/foundation/core/runtime_gui_hook.h"
#include "framework/foundation/feedback/rumble_config.h"

namespace Veskor::Framework {

class RumbleManager {
public:
    RumbleManager() = delete;

    class RumbleManagerInternal : public engine::Component, public IRuntimeInspector {
    public:
        struct Entry {
            float time = 0.0f;                              // seconds run
            std::weak_ptr<const RumbleConfig> config;
            engine::Ref<engine::Object> transform;          // followed when set
            glm::vec3 position{0.0f};
        };

        RumbleManagerInternal();
        void PlayOneShot(const std::shared_ptr<const RumbleConfig>& _config, const glm::vec3& _position);
        [[nodiscard]] const std::vector<Entry>& active() const { return m_Active; }

        void Update() override;
        void OnDestroy() override;
        void OnRuntimeInspectorGUI() override {}

    private:
        std::vector<Entry> m_Active;
    };

    [[nodiscard]] static RumbleManagerInternal* instance();
    static void PlayOneShot(const std::shared_ptr<const RumbleConfig>& _config, const glm::vec3& _position);

    // The point vibrations weaken from (the origin unless code sets it).
    static inline engine::ClassStatic<glm::vec3> listenerPosition{glm::vec3(0.0f)};
    // Global scale of every vibration (not clamped).
    static inline engine::ClassStatic<float> intensity{1.0f};

private:
    static inline engine::ClassStatic<engine::Ref<RumbleManagerInternal>> s_Instance{};
};

} // namespace Veskor::Framework
