/*
 * Runs one voice as a small state machine over a single audio source. SetUp copies the
 * configuration to the source and picks the first clip, Play starts it, and Update counts down the
 * delay, watches for the source to run out and moves from state to state. Stop mainly narrows
 * m_StopMode, whose flags tell Update whether the current clip may finish or must fade. A voice is
 * given up through ReleaseVoice, which clears m_Config; a null m_Config marks the voice as free,
 * and Stop and Update check it first.
 */
#include "framework/foundation/sound/sound_instance.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {
namespace {

using Mask = SoundConfig::StopModeMask;

float Clamp01(float _v) { return std::clamp(_v, 0.0f, 1.0f); }

float ClipLength(const engine::AudioClipRef& _clip) { return _clip ? std::max(0.0f, _clip->length) : 0.0f; }

} // namespace

engine::AudioSource* SoundInstance::audioSource() {
    if (!m_AudioSource) {
        engine::AudioSource* source = GetComponent<engine::AudioSource>();
        if (source == nullptr) source = GetObject().AddComponent<engine::AudioSource>();
        // Activating the object must not start the clip by itself; Play decides that, after any
        // delay.
        source->playOnAwake = false;
        m_AudioSource = source;
    }
    return m_AudioSource.Get();
}

void SoundInstance::Awake() { (void)audioSource(); }

glm::vec3 SoundInstance::position() const { return GetTransform().Position(); }

// SetUp already enters one of these states when there is a clip, so this is true before Play and
// during a delay.
bool SoundInstance::isPlaying() const {
    return m_Config && (m_State == State::In || m_State == State::Loop || m_State == State::Out);
}

bool SoundInstance::isLoop() const { return m_Config && m_Config->loopClip() != nullptr; }

void SoundInstance::setScriptingVolume(float _value) { m_ScriptingVolume = Clamp01(_value); }
void SoundInstance::setDampenVolume(float _value) { m_DampenVolume = Clamp01(_value); }

void SoundInstance::RefreshVolume() {
    if (engine::AudioSource* source = audioSource()) {
        source->volume = m_StopVolumeMultiplier * m_ClipVolumeMultiplier * m_DampenVolume * m_ScriptingVolume;
    }
}

// Leaves the source loaded but neither started nor at its new volume; callers that switch clips
// during play follow with RefreshVolume and Play.
void SoundInstance::StartClip(const engine::AudioClipRef& _clip, const FloatRange* _seek, bool _loop, float _volume,
                              State _state) {
    engine::AudioSource* source = audioSource();
    source->clip = _clip;
    const float length = ClipLength(_clip);
    // A seek starts within the first 90% of the clip, which leaves at least a tenth to play: for
    // 10 s and a draw of 0.95, 9.5 is held to 9. A null seek starts at 0.
    source->SetPlaybackTime(_seek != nullptr ? std::clamp(length * Clamp01(_seek->Random()), 0.0f, 0.9f * length) : 0.0f);
    source->loop = _loop;
    m_ClipVolumeMultiplier = _volume;
    m_State = _state;
}

void SoundInstance::SetUp(const std::shared_ptr<SoundConfig>& _config, const glm::vec3& _position) {
    m_Config = _config;
    _config->AddInstance(this);
    m_Age = 0.0f;
    m_Id = -1;
    m_DampenVolume = m_ScriptingVolume = m_StopVolumeMultiplier = m_ClipVolumeMultiplier = 1.0f;
    // With the full mask each clip plays to its end until Stop narrows it.
    m_StopMode = Mask::All;
    m_RemainingPlayDelay = _config->delay().Random();
    GetTransform().SetPosition(_position);

    engine::AudioSource* source = audioSource();
    source->outputAudioMixerGroup = _config->audioMixerOutput();
    source->bypassEffects = _config->bypassEffects();
    source->bypassListenerEffects = _config->bypassListenerEffects();
    source->bypassReverbZones = _config->bypassReverbZones();
    source->dopplerLevel = _config->dopplerLevel();
    source->ignoreListenerPause = _config->ignoreListenerPause();
    source->maxDistance = _config->maxDistance();
    source->minDistance = _config->minDistance();
    source->panStereo = _config->stereoPan();
    source->pitch = _config->pitch().Random();
    source->priority = _config->priority();
    source->reverbZoneMix = _config->reverbZoneMix();
    source->rolloffMode = _config->volumeRolloff();
    source->spread = _config->spread();
    source->spatialBlend = _config->spatialBlend();

    if (_config->inClip()) {
        StartClip(_config->inClip(), &_config->inSeek(), false, _config->inVolume(), State::In);
    } else if (_config->loopClip()) {
        StartClip(_config->loopClip(), &_config->loopSeek(), true, _config->loopVolume(), State::Loop);
    } else if (_config->outClip()) {
        StartClip(_config->outClip(), nullptr, false, _config->outVolume(), State::Out);
    } else {
        // Nothing to play: the voice ends in its first update instead of holding its place.
        source->clip = nullptr;
        m_State = State::Completed;
    }
}

void SoundInstance::Play() {
    if (m_RemainingPlayDelay > 0.0f) return;
    RefreshVolume();
    engine::AudioSource* source = audioSource();
    if (source->clip && source->IsActiveAndEnabled()) source->Play();
}

void SoundInstance::Stop(SoundStopMode _mode) {
    if (!m_Config) return;
    m_StopMode = _mode == SoundStopMode::Hard ? Mask::None : m_Config->stopMode();
    // With looping off the current pass is the last, and Update sees the source stop at its end.
    if (m_State == State::Loop) audioSource()->loop = false;
    // A stop in the start clip skips the loop and end clips; FinishIn alone decides whether the
    // start clip finishes or fades.
    if (m_State == State::In) m_StopMode = Without(m_StopMode, Mask::FinishLoop | Mask::FinishOut);
    if (m_RemainingPlayDelay > 0.0f) {
        m_RemainingPlayDelay = -1.0f;
        m_State = State::Completed;
    }
    // A voice that was never played has no update to end it in.
    if (!GetObject().ActiveSelf()) ReturnToPool();
}

// At 5 per second, a frame of 0.02 s takes off 0.1, so full volume is gone after ten such frames,
// 0.2 s.
void SoundInstance::Fade(float _dt) { m_StopVolumeMultiplier = Clamp01(m_StopVolumeMultiplier - k_FadeSpeed * _dt); }

// Goes on to the end clip if the stop mode allows it and there is one, else completes. A loop that
// is faded out completes in Update without coming here, so it plays no end clip.
void SoundInstance::EndStep() {
    const engine::AudioClipRef& out = m_Config->outClip();
    if (HasFlag(m_StopMode, Mask::FinishOut) && out) {
        StartClip(out, nullptr, false, m_Config->outVolume(), State::Out);
        RefreshVolume();
        audioSource()->Play();
    } else {
        m_State = State::Completed;
    }
}

void SoundInstance::Update() {
    if (!m_Config) {
        GetObject().SetActive(false);
        return;
    }
    const bool ignorePause = m_Config->ignoreListenerPause();
    if (engine::AudioListener::IsPaused() && !ignorePause) return;
    const float dt = ignorePause ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    m_Age += dt;

    if (m_RemainingPlayDelay > 0.0f) {
        m_RemainingPlayDelay -= dt;
        if (m_RemainingPlayDelay > 0.0f) return;
        // The delay must be off before Play, which returns while one is left. Play must come
        // before the switch below, which takes a silent source for a finished clip.
        m_RemainingPlayDelay = -1.0f;
        Play();
    }

    engine::AudioSource* source = audioSource();
    switch (m_State) {
    case State::In:
        if (!HasFlag(m_StopMode, Mask::FinishIn)) {
            Fade(dt);
        } else if (!source->IsPlaying()) {
            if (HasFlag(m_StopMode, Mask::FinishLoop) && m_Config->loopClip()) {
                StartClip(m_Config->loopClip(), &m_Config->loopSeek(), true, m_Config->loopVolume(), State::Loop);
                RefreshVolume();
                source->Play();
            } else {
                EndStep();
            }
        }
        break;
    case State::Loop:
        if (!HasFlag(m_StopMode, Mask::FinishLoop)) {
            Fade(dt);
        } else if (!source->IsPlaying()) {
            EndStep();
        }
        break;
    case State::Out:
        if (!HasFlag(m_StopMode, Mask::FinishOut)) {
            Fade(dt);
        } else if (!source->IsPlaying()) {
            m_State = State::Completed;
        }
        break;
    case State::Completed:
        // Deactivating leads through OnDisable to ReturnToPool, which clears m_Config, so nothing
        // after it may use the configuration.
        GetObject().SetActive(false);
        return;
    case State::None:
        break;
    }

    RefreshVolume();
    if (m_StopVolumeMultiplier <= k_SilentVolume || m_DampenVolume <= k_SilentVolume) m_State = State::Completed;
}

void SoundInstance::ReleaseVoice() {
    if (!m_Config) return;
    // m_Config is emptied before the calls out, so a nested release returns at the top, and the
    // local pointer keeps the configuration alive until both calls have run. Release gives back
    // what TryAlloc counted when the voice was acquired.
    std::shared_ptr<SoundConfig> config = std::move(m_Config);
    m_Config = nullptr;
    config->RemoveInstance(this);
    config->Release();
    m_Id = -1;
    m_State = State::None;
}

void SoundInstance::ReturnToPool() {
    if (!m_Config) return;
    ReleaseVoice();
    SoundManager::Return(this);
}

void SoundInstance::OnDisable() { ReturnToPool(); }

void SoundInstance::OnDestroy() { ReleaseVoice(); }

} // namespace Veskor::Framework
