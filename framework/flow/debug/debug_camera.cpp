/*
 * Runs a toggled debug camera as a small state machine around `m_Enabled`. Update reads the toggle
 * and the d-pad, and the switch and step helpers only mark the view mode as dirty, which Update
 * then passes to the config. LateUpdate moves the camera while it is on. The main camera is
 * remembered at switch-on, so the later switch-off enables that same one again.
 */
#include "framework/flow/debug/debug_camera.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "framework/flow/debug/fly_controls.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/time/time_manager.h"

namespace Veskor::Framework {

void DebugCamera::Start() {
    if (engine::Camera* camera = m_Camera.Get()) camera->SetEnabled(false);
}

void DebugCamera::Update() {
    if (engine::Time::RealtimeSinceStartup() < k_StartupDelay) return;
    // Stopped game time blocks only switching on. Once on, the camera has paused time itself, so
    // Update must go on to see the toggle that ends it.
    if (TimeManager::timeScale() <= 0.0f && !m_Enabled) return;
    // Game time stands still while the debug camera is on, besides the pause.
    if (m_Enabled) TimeManager::setPerFrameTimeScaleMultiplier(TimeManager::perFrameTimeScaleMultiplier() * 0.0f);

    if (GamePad::debugLs.hold && GamePad::debugRs.click) {
        if (m_Enabled) SwitchOff();
        else SwitchOn();
    }
    if (!m_Enabled) return;

    if (GamePad::debugDpadLeft.clickRepeat) StepModule(-1);
    if (GamePad::debugDpadRight.clickRepeat) StepModule(1);
    // Switching on in this same Update also gets here, and several steps in one frame still cost a
    // single SetModule call.
    if (m_IsDirty) {
        m_IsDirty = false;
        if (m_ViewModeConfig) m_ViewModeConfig->SetModule(m_ModuleIndex, m_Camera.Get());
    }
}

void DebugCamera::LateUpdate() {
    if (!m_Enabled) return;
    if (TimeManager::timeScale() <= 0.0f && m_UpdateMode != UpdateMode::UnscaledTime) return;
    engine::Camera* camera = m_Camera.Get();
    if (camera == nullptr) return;
    FlyControls::Apply(camera->GetTransform(), m_InvertY, m_Speed, m_CameraMode, k_TurnRate);
}

void DebugCamera::SwitchOff() {
    if (engine::Camera* main = m_MainCamera.Get()) main->SetEnabled(true);
    if (engine::Camera* camera = m_Camera.Get()) camera->SetEnabled(false);
    TimeManager::setPause(false);
    engine::AudioListener::SetPause(false);
    m_Enabled = false;
}

void DebugCamera::SwitchOn() {
    TimeManager::setPause(true);
    engine::AudioListener::SetPause(true);
    m_MainCamera = engine::Camera::Main();
    engine::Camera* camera = m_Camera.Get();
    engine::Camera* main = m_MainCamera.Get();
    // Without a separate main camera there is nothing to copy, and disabling `main` would turn off
    // this very camera.
    if (camera != nullptr && main != nullptr && main != camera) {
        camera->CopyFrom(*main);
        if (main->orthographic) {
            camera->orthographic = false;
            camera->fieldOfView = k_OrthographicFieldOfView;
        }
        camera->renderingPath = engine::RenderingPath::Forward;
        camera->GetObject().SetTag(main->GetObject().Tag());
        main->SetEnabled(false);
    }
    if (camera != nullptr) camera->SetEnabled(true);
    m_IsDirty = true;
    m_Enabled = true;
}

// Needs a config and an index within its list, which StepModule ensures. An empty slot counts as
// disabled.
bool DebugCamera::ModuleEnabled(int _index) const {
    const auto& module = m_ViewModeConfig->modules()[static_cast<size_t>(_index)];
    return module && module->isEnabled();
}

void DebugCamera::StepModule(int _direction) {
    m_IsDirty = true;
    // Without modules there is nothing to step through.
    if (!m_ViewModeConfig || m_ViewModeConfig->modules().empty()) return;
    const int count = static_cast<int>(m_ViewModeConfig->modules().size());
    // Adding `count` before the second remainder keeps the index from going negative: from 0
    // stepping -1 with 4 modules, -1 % 4 is -1, plus 4 gives 3.
    const auto step = [count, _direction](int _index) { return ((_index + _direction) % count + count) % count; };
    m_ModuleIndex = step(m_ModuleIndex);
    // Stepping left takes module 0 untested, so the list always has a way home.
    for (int probe = 0; probe < k_MaxProbes; ++probe) {
        // Stepping right from 1 with module 2 disabled lands on 3. With every module disabled,
        // only the probe limit ends a search to the right.
        if (_direction < 0 && m_ModuleIndex <= 0) break;
        if (ModuleEnabled(m_ModuleIndex)) break;
        m_ModuleIndex = step(m_ModuleIndex);
    }
}

} // namespace Veskor::Framework
