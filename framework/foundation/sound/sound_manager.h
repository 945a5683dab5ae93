// framework/foundation/sound/sound_manager.h - pooled sound playback.
//
// The manager keeps a pool of sound instances (16 at first, growing by at
// most 10 per request, never shrinking) under a scene object
// "Zzz_SoundManager", made on first use and not kept across scene loads. A
// request asks the cue for its configurations, advances the cue, asks each
// configuration whether a voice may start, and sets up one instance per
// accepted configuration, three at most:
//
//   SoundHandle h = SoundManager::Acquire(cue, position);   // set up, silent
//   h.Play();
//   SoundManager::PlayOneShot(cue, position);               // no handle kept
//
// A one-shot of a positional configuration farther from the listener than
// 1.5 x maxDistance squared (squared distance) is skipped. Every acquired
// handle is meant to be played in the frame it was acquired: a voice still
// unplayed when the manager's next update runs goes back to the pool, as
// does one stopped before it was played, and when the manager goes away it
// returns every voice it set up, so no configuration or limit group keeps
// counting voices that can never end. A returned voice that a handle had put
// under another object is moved back under the manager in the manager's next
// update, or at once when it is handed out again. Without an audio listener
// (none found at start, or destroyed since) the last known listener position
// stays in use.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "framework/foundation/sound/sound_cue.h"
#include "framework/foundation/sound/sound_handle.h"

namespace Veskor::Framework {

class SoundManager {
public:
    SoundManager() = delete;

    class AudioManagerInternal : public engine::Component {
    public:
        static constexpr int k_InitialInstances = 16;
        static constexpr int k_MaxGrowthPerRequest = 10;

        AudioManagerInternal();

        SoundHandle Acquire(const std::shared_ptr<SoundCue>& _cue, const glm::vec3& _position, bool _asOneShot);
        void Return(SoundInstance* _instance);
        // Makes instances until _count are free (at most k_MaxGrowthPerRequest per call).
        void RequireInstanceCount(int _count);

        [[nodiscard]] int freeCount() const;
        [[nodiscard]] int instanceCount() const;                  // made so far
        [[nodiscard]] const glm::vec3& listenerPosition() const { return m_AudioListenerPosition; }

        void Awake() override;
        void Start() override;
        void Update() override;
        void OnDestroy() override;

    private:
        struct Unplayed {
            engine::Ref<SoundInstance> instance;
            int32_t id = 0;
            int frame = 0;
        };
        SoundInstance* TakeFree();

        std::vector<engine::Ref<SoundInstance>> m_Reparent;   // returned, to be put back under the manager
        std::vector<engine::Ref<SoundInstance>> m_Free;       // a stack: the last is taken first
        std::vector<std::shared_ptr<SoundConfig>> m_ConfigCache;
        int32_t m_HandleId = 1;
        engine::Ref<engine::AudioListener> m_AudioListener;
        glm::vec3 m_AudioListenerPosition{0.0f};
        std::vector<engine::Ref<SoundInstance>> m_Made;       // every instance of this manager
        std::vector<Unplayed> m_Unplayed;                     // set up and not yet played
    };

    // The manager in the loaded scenes, else a new one.
    static AudioManagerInternal* instance();
    // A null cue gives the empty handle.
    static SoundHandle Acquire(const std::shared_ptr<SoundCue>& _cue, const glm::vec3& _position);
    static void PlayOneShot(const std::shared_ptr<SoundCue>& _cue, const glm::vec3& _position);
    static void PlayOneShot(const std::shared_ptr<SoundCue>& _cue, const glm::vec3& _position, const glm::quat& _rotation);
    // An instance hands itself back; nothing when no manager exists.
    static void Return(SoundInstance* _instance);

private:
    static inline engine::ClassStatic<engine::Ref<AudioManagerInternal>> s_Instance{};
};

} // namespace Veskor::Framework
