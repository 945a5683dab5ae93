// engine/host/desktop_audio.h - plays what the engine's audio sources sound, on the sound device.
//
// Once per frame Follow hands the device what sounds now
// (engine::SoundingVoices): a new voice starts at its place in its clip; a
// voice that goes on keeps playing where the device has got to, at the
// volume, pitch and pan its source has now; a voice the engine no longer
// lists (stopped, paused, over, or held by the listener's pause) fades out
// within one device buffer. Between frames the device plays on by itself, so
// a slow frame delays only the changes. A clip's sound is its WAV file
// (engine::AudioClipPath), read when the clip first plays; a looping clip
// repeats its file, whatever length the engine gives the clip. A clip with no
// readable file stays silent and gets one warning line.
//
// Without a sound device Open says so in one warning line; the host then runs
// silent. The desktop host owns one (DesktopHost::Audio).
//
//   engine::DesktopAudio audio;
//   audio.Open();                 // false: no sound device, and one line says so
//   engine::StepFrame(step);
//   audio.Follow();               // after every frame
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class DesktopAudio {
public:
    // The output: 16-bit stereo at this rate, mixed in buffers of this many frames (about 23 ms).
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 1024;

    DesktopAudio();
    ~DesktopAudio();                   // closes the device
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    // --- the device ---------------------------------------------------------------
    // Opens the system's sound device (SDL_AUDIODRIVER chooses another, as
    // "disk" writes the output to SDL_DISKAUDIOFILE). False, with one
    // "DesktopHost: no sound ..." warning line, when there is none.
    bool Open();
    void Close();
    [[nodiscard]] bool IsOpen() const;
    // Holds the output (the window is in the background) or lets it go on.
    void SetPaused(bool paused);

    // --- every frame --------------------------------------------------------------
    void Follow();

    // --- what the device got --------------------------------------------------------
    // Frames mixed for the device since it opened; the disk driver's file holds
    // them in order, kChannels 16-bit samples each.
    [[nodiscard]] int64_t FramesMixed() const;

private:
    struct Device;
    std::unique_ptr<Device> device_;   // null while closed
};

} // namespace engine
