// engine/audio/audio_mixer.h - audio mixers: named exposed float parameters and groups.
//
// A mixer is a named asset; every mixer loaded since the last ResetWorld is
// listed by AudioMixer::LoadedMixers. A mixer exposes float parameters by
// name (the framework writes its volumes in decibels, "Master Volume" etc.);
// SetFloat and GetFloat on a name the mixer does not expose return false.
// Groups are named outputs of a mixer that sources route to; a group plays
// at its mixer's "Master Volume" times its own "<group> Volume" ("Music
// Volume" for the group "Music"), where the mixer exposes them.
//
//   auto mixer = engine::LoadAudioMixer("Main");
//   mixer->ExposeParameter("Master Volume", 0.0f);
//   mixer->SetFloat("Master Volume", -6.02f);
//   source->outputAudioMixerGroup = mixer->AddGroup("Music");
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer)
        : name_(std::move(name)), mixer_(std::move(mixer)) {}
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] std::shared_ptr<AudioMixer> Mixer() const { return mixer_.lock(); }   // null once unloaded
    // How loud it plays, 0..1, from its mixer's volume parameters in decibels; 1 once the mixer is unloaded.
    [[nodiscard]] float Volume() const;

private:
    std::string name_;
    std::weak_ptr<AudioMixer> mixer_;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;                // one asset per name
    AudioMixer& operator=(const AudioMixer&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }

    // exposed parameters
    void ExposeParameter(const std::string& name, float defaultValue = 0.0f);   // again: keeps the value
    [[nodiscard]] bool HasParameter(std::string_view name) const;
    bool SetFloat(std::string_view name, float value);      // false: not exposed, or not a finite value
    bool GetFloat(std::string_view name, float& value) const;   // false (value untouched): not exposed
    bool ClearFloat(std::string_view name);                 // back to its default

    // groups
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name);   // again: the same group
    [[nodiscard]] std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;   // null when none
    [[nodiscard]] const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // every mixer loaded since the last reset, in load order
    [[nodiscard]] static std::vector<std::shared_ptr<AudioMixer>> LoadedMixers();

private:
    struct Parameter {
        float value = 0.0f;
        float defaultValue = 0.0f;
    };
    std::string name_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

// A named mixer asset (the same name gives the same mixer).
[[nodiscard]] std::shared_ptr<AudioMixer> LoadAudioMixer(const std::string& name);

} // namespace engine
