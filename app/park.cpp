// park - runs the game in a window, or on the headless host.
//
//   park [--headless] [--frames N] [--seed S] [--prefs PATH] [--size WxH] [--renderer software|hardware]
//
// Names the application and launches the game as shipped (scene 0, then the
// intro at the first start, then the park). In a window (the default; --size
// sets it, 1024x768 unless given; --renderer draws on the CPU or through the
// graphics driver, else whichever is faster here) it runs until the window
// closes, or for N frames when --frames is given; with --headless, or when
// no window can open, it runs N frames (default 600) on the headless host. Then it prints one
// summary line with the scene reached, saves the preferences and exits 0. Bad
// arguments: a usage line on stderr and exit 2.
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/host/desktop_host.h"
#include "engine/host/headless_host.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "scenes/game_scenes.h"

namespace {

constexpr const char* kUsage =
    "usage: park [--headless] [--frames N] [--seed S] [--prefs PATH] [--size WxH] [--renderer software|hardware]\n";

struct Options {
    int frames = 600;
    bool framesGiven = false;
    uint32_t seed = 0;
    bool seeded = false;
    std::string prefsPath;
    bool headless = false;
    int width = 1024;
    int height = 768;
    engine::DesktopRenderer renderer = engine::DesktopRenderer::Fastest;
};

template <class T>
bool ParseNumber(std::string_view _text, T& _out) {
    if (_text.empty()) return false;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), _out);
    return error == std::errc{} && end == _text.data() + _text.size();
}

bool ParseOptions(int _argc, char** _argv, Options& _options) {
    for (int i = 1; i < _argc; ++i) {
        const std::string_view arg = _argv[i];
        if (arg == "--headless") {
            _options.headless = true;
            continue;
        }
        if (i + 1 >= _argc) return false;
        const std::string_view value = _argv[++i];
        if (arg == "--frames") {
            if (!ParseNumber(value, _options.frames) || _options.frames < 0) return false;
            _options.framesGiven = true;
        } else if (arg == "--size") {
            const size_t x = value.find('x');
            if (x == std::string_view::npos || !ParseNumber(value.substr(0, x), _options.width) ||
                !ParseNumber(value.substr(x + 1), _options.height) || _options.width <= 0 || _options.height <= 0)
                return false;
        } else if (arg == "--seed") {
            if (!ParseNumber(value, _options.seed)) return false;
            _options.seeded = true;
        } else if (arg == "--prefs") {
            if (value.empty()) return false;
            _options.prefsPath = value;
        } else if (arg == "--renderer") {
            if (value == "software") _options.renderer = engine::DesktopRenderer::Software;
            else if (value == "hardware") _options.renderer = engine::DesktopRenderer::Hardware;
            else return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    NameGameApplication();
    if (options.prefsPath.empty()) options.prefsPath = engine::Prefs::DefaultPath();
    if (!engine::Prefs::Open(options.prefsPath)) {
        std::fprintf(stderr, "park: cannot open the preferences at %s\n", options.prefsPath.c_str());
        return 1;
    }
    if (options.seeded) engine::Random::Seed(options.seed);

    // On a desktop session the links the game opens go to the desktop's opener.
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
        engine::Device::SetDesktopOpener(true);
    }
    // The window sets the screen's size, which the scene reads as it loads.
    engine::DesktopOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.renderer = options.renderer;
    engine::DesktopHost window(windowOptions);
    const bool windowed = !options.headless && window.Open();
    if (!options.headless && !windowed) std::puts("park: no window could open, running the park headless");
    if (!windowed) engine::Screen::SetSize(options.width, options.height);
    LaunchGame();
    if (windowed) {
        if (options.framesGiven) window.RunFrames(options.frames);
        else window.Run();
    } else {
        engine::HeadlessHost host;
        host.RunFrames(options.frames);
    }

    // A first headless start waits in the intro for the player to answer the storage-permission dialog.
    std::printf("park: %d frames, scene %s, game state %s\n", engine::Time::FrameCount(),
                engine::ActiveScene().name.c_str(), EnumToString(Game::state.get()).c_str());
    engine::Prefs::Save();
    engine::Prefs::Close();
    return 0;
}
