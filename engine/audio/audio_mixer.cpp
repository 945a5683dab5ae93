/*
 * Holds the mixers by name and turns their decibel parameters into the factor a group plays at.
 * The shared list owns the mixers and each mixer owns its groups, while a group points back
 * weakly, so clearing the list on reset can free a mixer even if a source still holds its group.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reset.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<AudioMixer>>& Mixers() {
    static std::vector<std::shared_ptr<AudioMixer>> mixers = [] {
        RegisterReset([] { Mixers().clear(); });
        return std::vector<std::shared_ptr<AudioMixer>>{};
    }();
    return mixers;
}

// An exposed volume in decibels as a factor; 1 where the mixer does not expose it.
float VolumeFactor(const AudioMixer& mixer, std::string_view parameter) {
    float decibels = 0.0f;
    if (!mixer.GetFloat(parameter, decibels)) return 1.0f;
    // 0 dB gives 1 and -6.02 dB about 0.5; the clamp makes a positive level count as 1, so a
    // parameter can only lower the sound.
    return std::clamp(std::pow(10.0f, decibels / 20.0f), 0.0f, 1.0f);
}

} // namespace

float AudioMixerGroup::Volume() const {
    // The locked pointer keeps the mixer alive while both parameters are read.
    const std::shared_ptr<AudioMixer> mixer = Mixer();
    if (!mixer) return 1.0f;
    return VolumeFactor(*mixer, "Master Volume") * VolumeFactor(*mixer, name_ + " Volume");
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
    // try_emplace leaves an existing entry alone, so exposing a name again changes neither its
    // value nor its default.
    parameters_.try_emplace(name, Parameter{defaultValue, defaultValue});
}

bool AudioMixer::HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || !std::isfinite(value)) return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.value = it->second.defaultValue;
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name) {
    if (auto existing = FindGroup(name)) return existing;
    // weak_from_this needs a mixer owned by a shared_ptr, as LoadAudioMixer makes it; otherwise
    // the group's link is empty and Volume gives 1.
    auto group = std::make_shared<AudioMixerGroup>(name, weak_from_this());
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) return group;
    }
    return nullptr;
}

// Returns a copy, so a caller can go through it while more mixers are loaded.
std::vector<std::shared_ptr<AudioMixer>> AudioMixer::LoadedMixers() { return Mixers(); }

std::shared_ptr<AudioMixer> LoadAudioMixer(const std::string& name) {
    for (const auto& mixer : Mixers()) {
        if (mixer->Name() == name) return mixer;
    }
    auto mixer = std::make_shared<AudioMixer>(name);
    Mixers().push_back(mixer);
    return mixer;
}

} // namespace engine
