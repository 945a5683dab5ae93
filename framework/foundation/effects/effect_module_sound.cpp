/*
 * Keeps one handle for the sound: the play step fills m_Handle and the stop step acts on it, so a
 * stop reaches the voices of the latest play.
 */
#include "framework/foundation/effects/effect_module_sound.h"

#include "engine/core/transform.h"
#include "framework/foundation/effects/effect_root.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {

void EffectModuleSound::InitializeEffect(InitializeArgs& _args) {
    _args.playOrder = CallOrder::Late;
    _args.stopOrder = CallOrder::Normal;
}

void EffectModuleSound::PlayEffect() {
    m_Handle = SoundManager::Acquire(m_SoundCue, glm::vec3(0.0f));
    // Without a root the sound still plays, just unparented.
    if (EffectRoot* root = effectRoot()) m_Handle.SetParent(&root->GetTransform(), false);
    m_Handle.Play();
}

void EffectModuleSound::StopEffect() {
    m_Handle.SetParent(nullptr, true);
    if (m_Handle.isLoop()) m_Handle.Stop(SoundStopMode::AsAuthored);
}

} // namespace Veskor::Framework
