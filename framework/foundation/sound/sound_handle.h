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
#include "framework/foundation/core/pooled_handle.h"
#include "framework/foundation/sound/sound_instance.h"

namespace engine {
class Transform;
}

namespace Veskor::Framework {

struct SoundHandle : PooledHandle<SoundInstance> {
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

    // TryGetInstance, AddInstance: see PooledHandle.

    friend bool operator==(const SoundHandle&, const SoundHandle&) = default;
};

} // namespace Veskor::Framework
