// framework/foundation/sound/sound_emitter.h - plays a cue while the component is enabled.
//
// When enabled with playOnAwake it plays its cue at its object's position (the
// voices stay there, they do not follow the object); when disabled it stops
// them as authored. Play does nothing while its last play still sounds.
//
//   auto* fountain = object->AddComponent<SoundEmitter>();
//   fountain->m_Cue = splashLoop;  fountain->m_PlayOnAwake = true;
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "framework/foundation/core/verify.h"
#include "framework/foundation/sound/sound_cue.h"
#include "framework/foundation/sound/sound_handle.h"

namespace Veskor::Framework {

class SoundEmitter : public engine::Component, public IVerify {
public:
    [[nodiscard]] const std::shared_ptr<SoundCue>& cue() const { return m_Cue; }
    void setCue(std::shared_ptr<SoundCue> _cue) { m_Cue = std::move(_cue); }
    [[nodiscard]] bool playOnAwake() const { return m_PlayOnAwake; }
    void setPlayOnAwake(bool _value) { m_PlayOnAwake = _value; }
    [[nodiscard]] const SoundHandle& handle() const { return m_Handle; }

    void Play();
    void Stop();

    void OnEnable() override;
    void OnDisable() override;
    void Verify(VerifyArgs&) override {}

    std::shared_ptr<SoundCue> m_Cue;
    bool m_PlayOnAwake = false;

private:
    SoundHandle m_Handle;
};

} // namespace Veskor::Framework
