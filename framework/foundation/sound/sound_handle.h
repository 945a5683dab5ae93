// framework/foundation/sound/sound_handle.h - a value naming up to three playing voices.
//
// The sound manager hands one out per request. Every operation applies to
// the handle's live voices only: a voice is live while its instance exists
// and still carries the handle's id, so once a voice has been returned (or
// reused for another sound) the handle no longer reaches it. The empty
// handle (id 0) addresses nothing. Copies address the same voices.
//
//   SoundHandle hum = SoundManager::Acquire(engineHum, position);
//   hum.SetParent(&car->GetTransform(), false);
//   hum.Play();
//   ...
//   if (hum.isPlaying()) hum.Stop(SoundStopMode::AsAuthored);
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"
#include "framework/foundation/sound/sound_instance.h"

namespace engine {
class Transform;
}

namespace Veskor::Framework {

struct SoundHandle {
    static constexpr int32_t k_MaxInstances = 3;

    int32_t m_Id = 0;                       // 0: the empty handle
    int32_t m_Count = 0;                    // instances added, 0..3
    engine::Ref<SoundInstance> m_E0, m_E1, m_E2, m_E3;   // m_E3 is never filled

    // playing; a delay above 0.001 s replaces the configuration's drawn delay
    void Play(float _delay = 0.0f) const;
    void Stop(SoundStopMode _mode = SoundStopMode::AsAuthored) const;

    // placing; without worldPositionStays the voices sit at the parent's origin
    void SetPosition(const glm::vec3& _position) const;
    void SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation) const;
    void SetParent(engine::Transform* _parent, bool _worldPositionStays) const;

    // volume of the owner's choosing, 0..1; GetVolume: the largest, 0 with no live voice
    void SetVolume(float _volume) const;
    [[nodiscard]] float GetVolume() const;

    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isLoop() const;

    // The live voice in a slot 0..3; false for the empty handle, a bad index or a stale slot.
    bool TryGetInstance(int _index, SoundInstance*& _instance) const;
    // Stores a voice (the voice takes the handle's id); false when three are held
    // already, else whether there is still room.
    bool AddInstance(SoundInstance* _instance);

    friend bool operator==(const SoundHandle&, const SoundHandle&) = default;

private:
    [[nodiscard]] SoundInstance* Live(int _index) const;
};

} // namespace Veskor::Framework
