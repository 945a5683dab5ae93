// The sound device swapped for SDL's disk driver, for the window tests that
// listen: what the desktop host mixes lands in a file, which the test reads
// back sample by sample once the device has closed it.
//
//   desktop_test::DiskAudio disk;          // before the device opens
//   host.Open();
//   const int64_t mark = host.Audio()->FramesMixed();
//   ... a frame plays something ...
//   disk.Listen(*host.Audio(), 0.2);
//   host.Close();
//   EXPECT_GT(desktop_test::Peak(disk.Samples(), mark, mark + 4410), 300);
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/desktop_audio.h"
#include "engine/storage/files.h"
#include "tests/engine/support/temp_folder.h"

namespace desktop_test {

class DiskAudio {
public:
    DiskAudio() : driver_("SDL_AUDIODRIVER", "disk"), file_("SDL_DISKAUDIOFILE", folder_ / "sound.raw") {}

    // Waits, no frame running, until the device has mixed this much more output.
    static void Listen(const engine::DesktopAudio& _audio, double _seconds) {
        const int64_t until = _audio.FramesMixed() + static_cast<int64_t>(_seconds * engine::DesktopAudio::kRate);
        for (int i = 0; i < 500 && _audio.FramesMixed() < until; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The samples written so far, interleaved (kChannels per frame); whole
    // once the device is closed. With a name, the file is also kept under
    // the build's artefacts (16-bit little-endian stereo at 44100 Hz).
    [[nodiscard]] std::vector<int16_t> Samples(const std::string& _artefact = "") const {
        const std::string path = folder_ / "sound.raw";
        if (!_artefact.empty()) {
            std::error_code ignored;
            std::filesystem::create_directories(PARK_ARTEFACT_DIR, ignored);
            const std::string kept = std::string(PARK_ARTEFACT_DIR) + "/" + _artefact;
            std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing, ignored);
            std::printf("sound: %s\n", kept.c_str());
        }
        const std::vector<uint8_t> bytes = engine::Files::ReadAllBytes(path).value_or(std::vector<uint8_t>{});
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
        return samples;
    }

private:
    // An environment variable for the life of the object; the old value comes back.
    class ScopedEnv {
    public:
        ScopedEnv(const char* _name, const std::string& _value) : name_(_name) {
            if (const char* old = std::getenv(_name)) {
                old_ = old;
                had_ = true;
            }
            ::setenv(_name, _value.c_str(), 1);
        }
        ~ScopedEnv() {
            if (had_) ::setenv(name_, old_.c_str(), 1);
            else ::unsetenv(name_);
        }
        ScopedEnv(const ScopedEnv&) = delete;
        ScopedEnv& operator=(const ScopedEnv&) = delete;

    private:
        const char* name_;
        std::string old_;
        bool had_ = false;
    };

    testing_support::TempFolder folder_;
    ScopedEnv driver_;
    ScopedEnv file_;
};

// The loudest sample of output frames [_from, _to), of one channel or (-1) both.
inline int Peak(const std::vector<int16_t>& _samples, int64_t _from, int64_t _to, int _channel = -1) {
    constexpr int kChannels = engine::DesktopAudio::kChannels;
    int peak = 0;
    const int64_t frames = static_cast<int64_t>(_samples.size()) / kChannels;
    for (int64_t f = std::max<int64_t>(0, _from); f < std::min(_to, frames); ++f) {
        for (int c = 0; c < kChannels; ++c) {
            if (_channel >= 0 && c != _channel) continue;
            const int v = std::abs(static_cast<int>(_samples[static_cast<size_t>(f * kChannels + c)]));
            peak = std::max(peak, v);
        }
    }
    return peak;
}

} // namespace desktop_test
