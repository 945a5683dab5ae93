// framework/flow/debug/debug_camera.h - a fly camera that freezes the game and cycles view modes.
//
// Holding the debug left-stick button and clicking the right-stick button
// swaps the main camera for this one (copying its pose and projection) and
// freezes game time and the audio listener; the same combination swaps
// back. While on, the debug pad flies the camera (fly_controls.h) and the
// d-pad steps through the view modes of `m_ViewModeConfig`, skipping
// disabled ones. It cannot be switched on during the first second of real
// time or while game time stands still. Since switching on pauses game time,
// the fly controls move the camera only with `m_UpdateMode` UnscaledTime.
//
//   auto* debug = go->AddComponent<DebugCamera>();
//   debug->m_Camera = go->AddComponent<engine::Camera>();
//   debug->m_ViewModeConfig = config;
//   debug->m_UpdateMode = UpdateMode::UnscaledTime;
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "framework/flow/debug/debug_view_mode_config.h"
#include "framework/foundation/core/update_mode.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class DebugCamera : public engine::Component, public IVerify {
public:
    enum class CameraStyle : int32_t { Ground = 0, Aircraft = 1, Count = 2 };

    static constexpr float k_TurnRate = 60.0f;        // degrees per second at speed 1
    static constexpr float k_StartupDelay = 1.0f;     // seconds of real time
    static constexpr float k_OrthographicFieldOfView = 50.0f;
    static constexpr int k_MaxProbes = 100;

    void Start() override;        // the debug camera starts off
    void Update() override;       // switching and view modes
    void LateUpdate() override;   // fly controls
    void Verify(VerifyArgs&) override {}

    // state
    [[nodiscard]] bool isOn() const { return m_Enabled; }
    [[nodiscard]] int moduleIndex() const { return m_ModuleIndex; }

    // settings
    engine::Ref<engine::Camera> m_Camera;
    std::shared_ptr<DebugViewModeConfig> m_ViewModeConfig;
    UpdateMode m_UpdateMode = UpdateMode::Normal;
    bool m_InvertY = false;
    float m_Speed = 2.0f;
    CameraStyle m_CameraMode = CameraStyle::Ground;

private:
    void SwitchOn();
    void SwitchOff();
    void StepModule(int _direction);
    [[nodiscard]] bool ModuleEnabled(int _index) const;

    bool m_Enabled = false;
    engine::Ref<engine::Camera> m_MainCamera;
    int m_ModuleIndex = 0;
    bool m_IsDirty = false;
};

} // namespace Veskor::Framework
