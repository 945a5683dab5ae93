#include "engine/host/desktop_audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A clip's sound at the output's rate: interleaved frames of one or two channels.
struct Samples {
    std::vector<float> data;
    int channels = 1;
    size_t frames = 0;
};
using SamplesRef = std::shared_ptr<const Samples>;

struct Voice {
    uint64_t id = 0;
    SamplesRef samples;
    double position = 0.0;       // frames into the clip
    bool loop = false;
    float gain = 0.0f;           // where the last buffer ended
    float target = 0.0f;         // what the engine asks for now
    float pitch = 1.0f;
    float pan = 0.0f;
    bool ended = false;          // its file is over; kept, silent, while the engine still lists it
    bool leaving = false;        // the engine no longer lists it: fades out, then goes
};

// The WAV file of a clip at the output's format in floats; null when it cannot be read.
SamplesRef ReadClip(const std::string& name) {
    const std::string path = AudioClipPath(name);
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &bytes, &length) == nullptr) {
        Log::Warning("DesktopHost: no sound for the clip \"" + name + "\" at " + path + " (" + SDL_GetError() +
                     "), it plays silent");
        return nullptr;
    }
    auto samples = std::make_shared<Samples>();
    samples->channels = std::min<int>(spec.channels, DesktopAudio::kChannels);
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                        static_cast<Uint8>(samples->channels), DesktopAudio::kRate);
    if (built < 0) {
        Log::Warning("DesktopHost: the sound \"" + path + "\" cannot be converted (" + SDL_GetError() +
                     "), it plays silent");
        SDL_FreeWAV(bytes);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), bytes, length);
    SDL_FreeWAV(bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (built == 1 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("DesktopHost: the sound \"" + path + "\" cannot be converted (" + SDL_GetError() +
                     "), it plays silent");
        return nullptr;
    }
    const size_t floats = static_cast<size_t>(built == 1 ? cvt.len_cvt : cvt.len) / sizeof(float);
    samples->data.resize(floats);
    std::memcpy(samples->data.data(), work.data(), floats * sizeof(float));
    samples->frames = floats / static_cast<size_t>(samples->channels);
    return samples;
}

// Sends this process's stderr to /dev/null while it lives. The sound
// libraries SDL probes (ALSA) print their own diagnostics there; the one
// line the host writes says what matters.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

} // namespace

struct DesktopAudio::Device {
    SDL_AudioDeviceID id = 0;
    std::map<std::string, SamplesRef, std::less<>> clips;   // read once each; null: unreadable
    std::vector<Voice> voices;                              // the callback's: changed under the device's lock
    std::vector<float> mix;                                 // the callback's own
    std::atomic<int64_t> framesMixed{0};

    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(int16_t* out, int frames);
    SamplesRef Clip(const std::string& name);
};

SamplesRef DesktopAudio::Device::Clip(const std::string& name) {
    auto it = clips.find(name);
    if (it == clips.end()) it = clips.emplace(name, ReadClip(name)).first;
    return it->second;
}

void DesktopAudio::Device::Callback(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<Device*>(self);
    device->Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t) * kChannels));
}

// Runs on the device's thread, with the device locked.
void DesktopAudio::Device::Mix(int16_t* out, int frames) {
    mix.assign(static_cast<size_t>(frames) * kChannels, 0.0f);
    for (Voice& voice : voices) {
        const Samples& clip = *voice.samples;
        const float target = voice.leaving ? 0.0f : voice.target;
        // A held clip (pitch 0 or less) keeps its place and sounds nothing.
        const double step = voice.pitch > 0.0f ? static_cast<double>(voice.pitch) : 0.0;
        const float left = std::min(1.0f, 1.0f - voice.pan), right = std::min(1.0f, 1.0f + voice.pan);
        for (int i = 0; i < frames && step > 0.0 && !voice.ended; ++i) {
            // The gain moves across the buffer, so a change of volume makes no crack.
            const float gain = voice.gain + (target - voice.gain) * static_cast<float>(i + 1) / static_cast<float>(frames);
            const auto at = static_cast<size_t>(voice.position);
            const auto frac = static_cast<float>(voice.position - static_cast<double>(at));
            const size_t next = at + 1 < clip.frames ? at + 1 : (voice.loop ? 0 : at);
            for (int c = 0; c < kChannels; ++c) {
                const size_t channel = static_cast<size_t>(std::min(c, clip.channels - 1));
                const float a = clip.data[at * static_cast<size_t>(clip.channels) + channel];
                const float b = clip.data[next * static_cast<size_t>(clip.channels) + channel];
                mix[static_cast<size_t>(i) * kChannels + static_cast<size_t>(c)] +=
                    (a + (b - a) * frac) * gain * (c == 0 ? left : right);
            }
            voice.position += step;
            if (voice.position >= static_cast<double>(clip.frames)) {
                if (voice.loop) voice.position = std::fmod(voice.position, static_cast<double>(clip.frames));
                else voice.ended = true;
            }
        }
        voice.gain = target;
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.leaving; });
    for (size_t i = 0; i < mix.size(); ++i) {
        out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f));
    }
    framesMixed += frames;
}

DesktopAudio::DesktopAudio() = default;

DesktopAudio::~DesktopAudio() { Close(); }

bool DesktopAudio::Open() {
    if (device_) return true;
    auto quiet = std::make_unique<QuietStderr>();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        quiet.reset();
        Log::Warning(std::string("DesktopHost: no sound (") + SDL_GetError() + "), the game runs silent");
        return false;
    }
    auto device = std::make_unique<Device>();
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &Device::Callback;
    wanted.userdata = device.get();
    SDL_AudioSpec got{};
    // No changes allowed: SDL converts to whatever the device plays.
    device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    quiet.reset();
    if (device->id == 0) {
        Log::Warning(std::string("DesktopHost: no sound (") + SDL_GetError() + "), the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device->id, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("DesktopHost: sound on ") + (driver ? driver : "?") + ", " + std::to_string(kRate) +
              " Hz stereo");
    device_ = std::move(device);
    return true;
}

void DesktopAudio::Close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_->id);
    device_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DesktopAudio::IsOpen() const { return device_ != nullptr; }

void DesktopAudio::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_->id, paused ? 1 : 0);
}

void DesktopAudio::Follow() {
    if (!device_) return;
    Device& d = *device_;
    // Files are read here, on the main thread, before the device is locked.
    struct Wanted {
        AudioVoice voice;
        SamplesRef samples;
    };
    std::vector<Wanted> wanted;
    for (AudioVoice& voice : SoundingVoices()) {
        if (!voice.clip) continue;
        SamplesRef samples = d.Clip(voice.clip->name);
        if (samples && samples->frames > 0) wanted.push_back({std::move(voice), std::move(samples)});
    }

    SDL_LockAudioDevice(d.id);
    for (Voice& playing : d.voices) playing.leaving = true;
    for (const Wanted& w : wanted) {
        const auto same = std::find_if(d.voices.begin(), d.voices.end(),
                                       [&w](const Voice& playing) { return playing.id == w.voice.id; });
        if (same != d.voices.end()) {
            same->leaving = false;
            same->target = w.voice.volume;
            same->pitch = w.voice.pitch;
            same->loop = w.voice.loop;
            same->pan = w.voice.panStereo;
            continue;
        }
        Voice voice;
        voice.id = w.voice.id;
        voice.samples = w.samples;
        voice.position = static_cast<double>(std::max(0.0f, w.voice.time)) * kRate;
        voice.loop = w.voice.loop;
        voice.target = w.voice.volume;
        // From its start a clip sounds at once (its file has its own attack); from within it fades in.
        voice.gain = voice.position > 0.0 ? 0.0f : voice.target;
        voice.pitch = w.voice.pitch;
        voice.pan = w.voice.panStereo;
        const auto frames = static_cast<double>(w.samples->frames);
        // The engine's clip may last longer than its file.
        if (voice.position >= frames) {
            if (voice.loop) voice.position = std::fmod(voice.position, frames);
            else voice.ended = true;
        }
        d.voices.push_back(std::move(voice));
    }
    SDL_UnlockAudioDevice(d.id);
}

int64_t DesktopAudio::FramesMixed() const { return device_ ? device_->framesMixed.load() : 0; }

} // namespace engine
