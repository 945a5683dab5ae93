// framework/foundation/feedback/free_look_camera_input.h - the pause flag of an orbit camera's input.
//
// Sequencing tasks set `pause` to hold the player's orbit control during a
// scripted moment; the camera's input reads it.
//
//   rig->GetComponent<FreeLookCameraInput>()->setPause(true);
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class FreeLookCameraInput : public engine::Component, public IVerify {
public:
    [[nodiscard]] bool pause() const { return m_Pause; }
    void setPause(bool _value) { m_Pause = _value; }
    void Verify(VerifyArgs&) override {}

    engine::Ref<engine::Object> m_FreeLookCamera;   // the orbit camera (a scene setting)

private:
    bool m_Pause = false;
};

} // namespace Veskor::Framework
