// framework/foundation/effects/effect_module_sound.h - a sound that plays with the effect.
//
// Late in the play step it acquires its cue, puts the voices under the effect
// root (at its origin) and plays them; in the stop step it detaches them where
// they are and stops them as authored only if they loop, so a one-off sound
// plays out after the effect.
#pragma once

#include <memory>

#include "framework/foundation/effects/effect_module.h"
#include "framework/foundation/sound/sound_cue.h"
#include "framework/foundation/sound/sound_handle.h"

namespace Veskor::Framework {

class EffectModuleSound : public EffectModule {
public:
    void InitializeEffect(InitializeArgs& _args) override;
    void PlayEffect() override;
    void StopEffect() override;

    std::shared_ptr<SoundCue> m_SoundCue;
    SoundHandle m_Handle;
};

} // namespace Veskor::Framework
