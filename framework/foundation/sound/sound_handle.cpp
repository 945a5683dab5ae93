/*
 * Each operation runs a small function over the handle's live voices, so with a stale or empty
 * handle the commands do nothing and the queries return 0 or false. The methods can be const
 * because they change the voices, not the handle.
 */
#include "framework/foundation/sound/sound_handle.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/foundation/core/zzz_transform.h"

namespace Veskor::Framework {

void SoundHandle::Play(float _delay) const {
    ForEachLive([_delay](SoundInstance& _voice) {
        // The delay must be set before Play, which returns at once while one is pending and leaves
        // the start to the voice's Update. Activation comes first too, since the voice starts its
        // source only when that is active and enabled.
        if (_delay > 0.001f) _voice.setDelay(_delay);
        if (!_voice.GetObject().ActiveSelf()) _voice.GetObject().SetActive(true);
        _voice.Play();
    });
}

void SoundHandle::Stop(SoundStopMode _mode) const {
    ForEachLive([_mode](SoundInstance& _voice) { _voice.Stop(_mode); });
}

void SoundHandle::SetPosition(const glm::vec3& _position) const {
    ForEachLive([&](SoundInstance& _voice) { _voice.GetTransform().SetPosition(_position); });
}

void SoundHandle::SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation) const {
    ForEachLive([&](SoundInstance& _voice) {
        _voice.GetTransform().SetPosition(_position);
        _voice.GetTransform().SetRotation(_rotation);
    });
}

void SoundHandle::SetParent(engine::Transform* _parent, bool _worldPositionStays) const {
    ForEachLive([&](SoundInstance& _voice) {
        _voice.GetTransform().SetParent(_parent, _worldPositionStays);
        if (!_worldPositionStays) ZzzTransform::MakeLocalIdentity(&_voice.GetTransform());
    });
}

void SoundHandle::SetVolume(float _volume) const {
    const float volume = std::clamp(_volume, 0.0f, 1.0f);
    // Only stored here; the source gets it at the voice's next volume refresh.
    ForEachLive([volume](SoundInstance& _voice) { _voice.setScriptingVolume(volume); });
}

float SoundHandle::GetVolume() const {
    float volume = 0.0f;
    // Voices at 0.3 and 0.7 give 0.7.
    ForEachLive([&volume](SoundInstance& _voice) { volume = std::max(volume, _voice.scriptingVolume()); });
    return volume;
}

bool SoundHandle::isPlaying() const { return AnyLive([](const SoundInstance& _voice) { return _voice.isPlaying(); }); }

bool SoundHandle::isLoop() const { return AnyLive([](const SoundInstance& _voice) { return _voice.isLoop(); }); }

} // namespace Veskor::Framework
