// A listener, the sound manager and small builders for configurations and cues.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/world.h"
#include "framework/foundation/sound/sound_config.h"
#include "framework/foundation/sound/sound_cue.h"
#include "framework/foundation/sound/sound_limit.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework::sound_test {

// Gives sound tests a world with a listener and a running manager, and advances it in fixed steps,
// so that results depend on the frame count and not on the speed of the machine. The builders
// return shared objects that a test may keep changing after they are in a cue or group. SoundScene
// must have run its SetUp before a test uses either of its pointers. All waiting goes through Run,
// one engine frame per step.
constexpr float kStep = 1.0f / 60.0f;

// An empty name leaves that clip null, so MakeConfig("", "hum") gives a voice with just a loop.
// All clips made by one call share the same length, and the other fields keep their defaults.
inline std::shared_ptr<SoundConfig> MakeConfig(const std::string& _in, const std::string& _loop = "",
                                               const std::string& _out = "", float _length = 0.5f) {
    auto config = std::make_shared<SoundConfig>();
    if (!_in.empty()) config->m_InClip = engine::LoadAudioClip(_in, _length);
    if (!_loop.empty()) config->m_LoopClip = engine::LoadAudioClip(_loop, _length);
    if (!_out.empty()) config->m_OutClip = engine::LoadAudioClip(_out, _length);
    return config;
}

// Entries may be configurations, other cues or null; they are stored in the order given, which
// Forward follows.
inline std::shared_ptr<SoundCue> MakeCue(std::vector<std::shared_ptr<AbstractSound>> _entries,
                                         SoundCue::Playmode _mode = SoundCue::Playmode::Forward) {
    auto cue = std::make_shared<SoundCue>();
    cue->m_Playmode = _mode;
    for (auto& entry : _entries) cue->m_Entries.push_back({std::move(entry)});
    return cue;
}

// A limit group capping its voices at _maxCount.
inline std::shared_ptr<SoundLimit> MaxCountGroup(int _maxCount, SoundLimit::MaxCountResolution _resolution) {
    auto group = std::make_shared<SoundLimit>();
    // The delay and volume rules are left as they are, so the maximum count is what a test sees at
    // work.
    group->m_MaxCountEnabled = true;
    group->m_MaxCount = _maxCount;
    group->m_MaxCountResolution = _resolution;
    return group;
}

// A configuration of one clip in a group.
inline std::shared_ptr<SoundConfig> MakeLimited(const std::shared_ptr<SoundLimit>& _group, const std::string& _in,
                                                const std::string& _loop = "") {
    auto config = MakeConfig(_in, _loop);
    // The group is shared, not copied: configurations given the same group draw on one common
    // count.
    config->m_InstanceLimitGroup = _group;
    return config;
}

class SoundScene : public testing::Test {
protected:
    void SetUp() override {
        listener = engine::CreateObject("Ear")->AddComponent<engine::AudioListener>();
        manager = SoundManager::instance();
        Run(1);   // the manager starts and finds the listener
    }
    static void Run(int _frames) {
        for (int i = 0; i < _frames; ++i) engine::StepFrame(kStep);
    }
    // Rounds to the nearest whole frame, so 0.2 s is 12 frames. A plain cast would cut a quotient
    // such as 11.9999 down to 11.
    static void RunSeconds(float _seconds) { Run(static_cast<int>(_seconds / kStep + 0.5f)); }

    engine::AudioListener* listener = nullptr;
    SoundManager::AudioManagerInternal* manager = nullptr;
};

} // namespace Veskor::Framework::sound_test
