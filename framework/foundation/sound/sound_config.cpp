/*
 * Answers a voice's settings through the template chain and decides whether another voice may
 * start. Settings come from whichever configuration owns them, but the voice count, the last frame
 * and the list of instances belong to the configuration that is asked. A granted TryAlloc takes a
 * slot that Release gives back when the voice ends. AddInstance and RemoveInstance keep the list
 * that TryAlloc searches and turns down.
 */
#include "framework/foundation/sound/sound_config.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "framework/foundation/sound/sound_instance.h"
#include "framework/foundation/sound/sound_limit.h"

namespace Veskor::Framework {

// The walk ends only at a set bit or at a configuration without a template, so templates must not
// form a ring. With just InVolume overridden the mask is 1 << 9 = 512: a read of InVolume stops
// here, while MaxDistance, bit 18, moves on to the template.
const SoundConfig& SoundConfig::Owner(Override _property) const {
    const SoundConfig* config = this;
    while (config->m_Template && (config->m_OverrideMask & MaskOf(_property)) == 0) config = config->m_Template.get();
    return *config;
}

// Each getter must name the Override value of the field it returns, or the field would follow
// another property's bit. The mask has 32 bits and the highest in use is 27.
const std::shared_ptr<engine::AudioMixerGroup>& SoundConfig::audioMixerOutput() const { return Owner(Override::Output).m_Output; }
const engine::AudioClipRef& SoundConfig::inClip() const { return Owner(Override::InClip).m_InClip; }
const engine::AudioClipRef& SoundConfig::loopClip() const { return Owner(Override::LoopClip).m_LoopClip; }
const engine::AudioClipRef& SoundConfig::outClip() const { return Owner(Override::OutClip).m_OutClip; }
SoundConfig::StopModeMask SoundConfig::stopMode() const { return Owner(Override::StopMode).m_StopMode; }
bool SoundConfig::bypassEffects() const { return Owner(Override::BypassEffects).m_BypassEffects; }
bool SoundConfig::bypassListenerEffects() const { return Owner(Override::BypassListenerEffects).m_BypassListenerEffects; }
bool SoundConfig::ignoreListenerPause() const { return Owner(Override::IgnoreListenerPause).m_IgnoreListenerPause; }
bool SoundConfig::bypassReverbZones() const { return Owner(Override::BypassReverbZones).m_BypassReverbZones; }
int32_t SoundConfig::priority() const { return Owner(Override::Priority).m_Priority; }
float SoundConfig::inVolume() const { return Owner(Override::InVolume).m_InVolume; }
float SoundConfig::loopVolume() const { return Owner(Override::LoopVolume).m_LoopVolume; }
float SoundConfig::outVolume() const { return Owner(Override::OutVolume).m_OutVolume; }
const FloatRange& SoundConfig::pitch() const { return Owner(Override::Pitch).m_Pitch; }
float SoundConfig::stereoPan() const { return Owner(Override::StereoPan).m_StereoPan; }
float SoundConfig::spatialBlend() const { return Owner(Override::SpatialBlend).m_SpatialBlend; }
float SoundConfig::reverbZoneMix() const { return Owner(Override::ReverbZoneMix).m_ReverbZoneMix; }
float SoundConfig::dopplerLevel() const { return Owner(Override::DopplerLevel).m_DopplerLevel; }
float SoundConfig::spread() const { return static_cast<float>(Owner(Override::Spread).m_Spread); }
engine::AudioRolloffMode SoundConfig::volumeRolloff() const { return Owner(Override::VolumeRolloff).m_VolumeRolloff; }
float SoundConfig::minDistance() const { return Owner(Override::MinDistance).m_MinDistance; }
float SoundConfig::maxDistance() const { return Owner(Override::MaxDistance).m_MaxDistance; }
const FloatRange& SoundConfig::inSeek() const { return Owner(Override::InSeek).m_InSeek; }
const FloatRange& SoundConfig::loopSeek() const { return Owner(Override::LoopSeek).m_LoopSeek; }
const FloatRange& SoundConfig::delay() const { return Owner(Override::Delay).m_Delay; }
int32_t SoundConfig::instanceLimit() const { return Owner(Override::InstanceLimit).m_InstanceLimit; }
const std::shared_ptr<SoundLimit>& SoundConfig::instanceLimitGroup() const {
    return Owner(Override::InstanceLimitGroup).m_InstanceLimitGroup;
}

void SoundConfig::GetSoundConfigs(std::vector<std::shared_ptr<SoundConfig>>& _list) {
    // For an object that no shared_ptr owns, weak_from_this gives an empty pointer and nothing is
    // appended; shared_from_this would throw.
    if (auto self = std::static_pointer_cast<SoundConfig>(weak_from_this().lock())) _list.push_back(std::move(self));
}

bool SoundConfig::TryAlloc(const glm::vec3& _listenerPosition) {
    const int frame = engine::Time::FrameCount();
    // m_AllocFrame is set only when a voice is accepted, so a refused request does not use up the
    // frame.
    if (spatialBlend() <= 0.0f && m_AllocFrame == frame) return false;

    const std::shared_ptr<SoundLimit>& group = instanceLimitGroup();
    const int32_t limit = instanceLimit();
    if (!group) {
        // With a limit of 2 and two live voices a third is refused; 0 or less sets no cap.
        if (limit > 0 && m_AllocCount >= limit) return false;
    } else {
        // Both loops below dereference the entries, so empty handles must go first.
        std::erase_if(m_Instances, [](const engine::Ref<SoundInstance>& _i) { return !_i; });
        if (group->maxCountEnabled()) {
            // Only this configuration's own voices; ties go to the later entry.
            SoundInstance* victim = nullptr;
            float best = 0.0f;
            for (auto it = m_Instances.rbegin(); it != m_Instances.rend(); ++it) {
                SoundInstance* instance = it->Get();
                float score = 0.0f;
                if (group->maxCountResolution() == SoundLimit::MaxCountResolution::StopOldest) {
                    score = instance->age();
                } else if (group->maxCountResolution() == SoundLimit::MaxCountResolution::StopFarthest) {
                    const glm::vec3 d = instance->position() - _listenerPosition;
                    // Squared distance ranks voices as the distance itself would: at 3 and 4 units
                    // the scores are 9 and 16, and the second voice is picked.
                    score = glm::dot(d, d);
                } else {
                    continue;
                }
                if (victim == nullptr || score > best) {
                    victim = instance;
                    best = score;
                }
            }
            // Dampening frees no slot of this configuration; its count falls only in Release.
            if (victim != nullptr) victim->setDampenVolume(0.0f);
        }
        if (!group->TryAlloc()) return false;
        if (group->volumeScaleEnabled()) {
            // A scale of 0.8 gives a step of 0.2, which is subtracted, not multiplied: a voice at
            // 1 goes to 0.8, then to 0.6 at the next start. The new voice is not in the list yet
            // and keeps its volume.
            const float step = std::clamp(1.0f - group->volumeScale(), 0.0f, 1.0f);
            for (const engine::Ref<SoundInstance>& ref : m_Instances) {
                ref->setDampenVolume(std::clamp(ref->dampenVolume() - step, 0.0f, 1.0f));
            }
        }
    }
    ++m_AllocCount;
    m_AllocFrame = frame;
    return true;
}

void SoundConfig::Release() {
    // Stopping at 0 keeps a surplus call from pushing the count below zero, which would let the
    // limit admit extra voices.
    m_AllocCount = std::max(0, m_AllocCount - 1);
    // The group is looked up again here, so it must stay the same while voices live, or another
    // group's count would drop.
    if (const std::shared_ptr<SoundLimit>& group = instanceLimitGroup()) --group->m_AllocCount;
}

void SoundConfig::AddInstance(SoundInstance* _instance) { m_Instances.emplace_back(_instance); }

void SoundConfig::RemoveInstance(SoundInstance* _instance) {
    auto it = std::find_if(m_Instances.begin(), m_Instances.end(),
                           [_instance](const engine::Ref<SoundInstance>& _i) { return _i.Get() == _instance; });
    // Erasing keeps the order of the remaining entries, which decides ties in TryAlloc. An
    // instance that is not listed changes nothing.
    if (it != m_Instances.end()) m_Instances.erase(it);
}

} // namespace Veskor::Framework
