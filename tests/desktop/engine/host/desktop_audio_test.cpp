// The desktop host's sound, heard through SDL's disk driver: each source's
// clip mixed at the volume, pan and pitch it has, through its group and the
// listener, looped or ended with its file, and a clip without a file silent
// with one warning line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/host/desktop_audio.h"
#include "engine/storage/files.h"
#include "tests/desktop/disk_audio.h"
#include "tests/engine/support/temp_folder.h"

namespace {

using engine::DesktopAudio;

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr double kLevel = 0.5;     // every test clip holds this one value, at the output's rate

// A mono 16-bit WAV file holding `_seconds` of one value.
std::string FlatWav(double _seconds) {
    const auto frames = static_cast<uint32_t>(_seconds * DesktopAudio::kRate);
    std::string bytes;
    const auto put = [&bytes](uint32_t _v, int _size) {
        for (int i = 0; i < _size; ++i) bytes += static_cast<char>((_v >> (8 * i)) & 0xff);
    };
    bytes += "RIFF";
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);                                 // PCM
    put(1, 2);                                 // mono
    put(DesktopAudio::kRate, 4);
    put(DesktopAudio::kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) put(static_cast<uint16_t>(std::lround(kLevel * 32767.0)), 2);
    return bytes;
}

class DesktopAudioTest : public testing::Test {
protected:
    void SetUp() override {
        savedRoot = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot(content.Path());
        ASSERT_TRUE(engine::Files::CreateDirectory(content / "sounds"));
        ASSERT_TRUE(engine::Files::WriteAllText(engine::AudioClipPath("flat"), FlatWav(0.5)));
        ASSERT_TRUE(engine::Files::WriteAllText(engine::AudioClipPath("short"), FlatWav(0.2)));
        ASSERT_TRUE(audio.Open());
    }
    void TearDown() override { engine::Resources::SetContentRoot(savedRoot); }

    engine::AudioSource* Source(const char* _clip, float _length = 10.0f) {
        auto* source = engine::CreateObject(_clip)->AddComponent<engine::AudioSource>();
        source->clip = engine::LoadAudioClip(_clip, _length);
        return source;
    }
    // One engine frame, handed to the device; then the device plays on for
    // `_seconds` by itself. The output frames from the frame on.
    struct Heard {
        int64_t from = 0;
        int64_t to = 0;
    };
    Heard Frame(double _seconds = 0.1) {
        engine::StepFrame(1.0f / 60.0f);
        const int64_t from = audio.FramesMixed();
        audio.Follow();
        desktop_test::DiskAudio::Listen(audio, _seconds);
        return {from, audio.FramesMixed()};
    }
    // The level of a channel in the middle of what was heard, 0..1.
    double Level(const std::vector<int16_t>& _samples, const Heard& _heard, int _channel) const {
        const int64_t middle = (_heard.from + _heard.to) / 2;
        return desktop_test::Peak(_samples, middle, middle + 1, _channel) / 32767.0;
    }

    desktop_test::DiskAudio disk;
    testing_support::TempFolder content;
    std::string savedRoot;
    DesktopAudio audio;
};

TEST_F(DesktopAudioTest, EachSourceIsHeardAtItsVolumeThroughItsGroupAndTheListener) {
    auto mixer = engine::LoadAudioMixer("Main");
    mixer->ExposeParameter("Master Volume", 0.0f);
    mixer->ExposeParameter("Music Volume", -6.0206f);
    struct Case {
        const char* what;
        std::function<void(engine::AudioSource&)> set;
        double left, right;                       // as heard, times the clip's level
    };
    const Case cases[] = {
        {"full", [](engine::AudioSource&) {}, 1.0, 1.0},
        {"half its volume", [](engine::AudioSource& s) { s.volume = 0.5f; }, 0.5, 0.5},
        {"muted", [](engine::AudioSource& s) { s.mute = true; }, 0.0, 0.0},
        {"panned right", [](engine::AudioSource& s) { s.panStereo = 1.0f; }, 0.0, 1.0},
        {"the music group at -6 dB", [&](engine::AudioSource& s) { s.outputAudioMixerGroup = mixer->AddGroup("Music"); },
         0.5, 0.5},
        {"a listener at half", [](engine::AudioSource&) { engine::AudioListener::SetVolume(0.5f); }, 0.5, 0.5},
        {"paused", [](engine::AudioSource& s) { s.Pause(); }, 0.0, 0.0},
        {"with the listener paused", [](engine::AudioSource&) { engine::AudioListener::SetPause(true); }, 0.0, 0.0},
    };
    std::vector<Heard> heard;
    for (const Case& c : cases) {
        engine::AudioSource* source = Source("flat");
        source->loop = true;
        source->Play();
        c.set(*source);
        heard.push_back(Frame());
        engine::Destroy(&source->GetObject());
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
        Frame(0.05);
    }
    audio.Close();
    const std::vector<int16_t> samples = disk.Samples();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_NEAR(Level(samples, heard[i], kLeft), cases[i].left * kLevel, 0.01);
        EXPECT_NEAR(Level(samples, heard[i], kRight), cases[i].right * kLevel, 0.01);
    }
}

TEST_F(DesktopAudioTest, ClipsEndWithTheirFileOrLoopItAndSoundTogether) {
    // Twice the speed: the 0.2 s file is over after 0.1 s.
    engine::AudioSource* fast = Source("short");
    fast->pitch = 2.0f;
    fast->Play();
    const Heard once = Frame(0.3);
    // Looped, it goes on past its file; two sources add up.
    fast->Stop();
    engine::AudioSource* looped = Source("short");
    looped->loop = true;
    looped->volume = 0.5f;
    looped->Play();
    Source("flat")->PlayOneShot(engine::LoadAudioClip("flat"), 0.5f);
    const Heard both = Frame(0.3);
    audio.Close();

    const std::vector<int16_t> samples = disk.Samples();
    const int64_t tenth = DesktopAudio::kRate / 10;
    const int64_t buffer = DesktopAudio::kBufferFrames;
    EXPECT_NEAR(desktop_test::Peak(samples, once.from + buffer, once.from + tenth) / 32767.0, kLevel, 0.01);
    EXPECT_EQ(desktop_test::Peak(samples, once.from + tenth + 2 * buffer, once.to), 0);
    EXPECT_NEAR(desktop_test::Peak(samples, both.to - tenth, both.to) / 32767.0, kLevel, 0.01);
}

TEST_F(DesktopAudioTest, AClipWithoutAFileIsSilentAndSaidOnce) {
    engine::AudioSource* source = Source("nowhere");
    source->loop = true;
    source->Play();
    const Heard heard = Frame();
    Frame();
    audio.Close();
    EXPECT_EQ(desktop_test::Peak(disk.Samples(), heard.from, heard.to), 0);
    int lines = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        lines += line.level == engine::LogLevel::Warning && line.text.find("\"nowhere\"") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
}

} // namespace
