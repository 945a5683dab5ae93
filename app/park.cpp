// park - runs the game in a window, or on the headless host.
//
//   park [--headless] [--frames N] [--seed S] [--prefs PATH] [--size WxH] [--renderer software|hardware]
//        [--verbose] [--help]
//
// Names the application and launches the game as shipped (scene 0, then the
// intro at the first start, then the park). In a window (the default; --size
// sets it, 1024x768 unless given; --renderer draws on the CPU or through the
// graphics driver, else whichever is faster here) it runs until the window
// closes, or for N frames when --frames is given; with --headless, or when no window can open,
// it runs N frames (default 600) on the headless host. Then it prints one
// summary line with what it ran, saves the preferences and exits 0.
//
// The terminal shows the log's warnings and errors; --verbose shows every
// line. Each bad argument gets an error line of its own, then the usage line,
// and the exit code is 2; preferences that cannot be opened end it with one
// error line and exit code 1, before anything runs.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/host/desktop_host.h"
#include "engine/host/headless_host.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "scenes/game_scenes.h"

namespace {

constexpr const char* kUsage =
    "usage: park [--headless] [--frames N] [--seed S] [--prefs PATH] [--size WxH] [--renderer software|hardware] "
    "[--verbose] [--help]\n";

constexpr int kBadArguments = 2;
constexpr int kNoPreferences = 1;

struct Options {
    int frames = 600;
    bool framesGiven = false;
    uint32_t seed = 0;
    bool seeded = false;
    std::string prefsPath;
    bool headless = false;
    bool verbose = false;
    bool help = false;
    int width = 1024;
    int height = 768;
    engine::DesktopRenderer renderer = engine::DesktopRenderer::Fastest;
};

void PrintHelp() {
    std::fputs(kUsage, stdout);
    std::printf(
        "\n"
        "Runs the shelter park in a window, played with the mouse, or on the headless host.\n"
        "\n"
        "  --headless     no window: run on the headless host, which draws and plays nothing\n"
        "  --frames N     in a window: stop after N frames; headless: run N frames (default 600)\n"
        "  --seed S       seed the game's random numbers (0 to 4294967295)\n"
        "  --prefs PATH   the preferences database, in a folder that exists\n"
        "                 (default %s)\n"
        "  --size WxH     the window's size in pixels (default 1024x768)\n"
        "  --renderer R   the window draws on the CPU (software) or through the graphics\n"
        "                 driver (hardware); default: whichever is faster here\n"
        "  --verbose      print every log line, not only warnings and errors\n"
        "  --help         print this and exit\n",
        engine::Prefs::DefaultPath().c_str());
}

// Whether the whole text is a number of T; `_tooLarge` tells a number beyond T's range from none.
template <class T>
bool ParseNumber(std::string_view _text, T& _out, bool* _tooLarge = nullptr) {
    if (_text.empty()) return false;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), _out);
    const bool whole = end == _text.data() + _text.size();
    if (_tooLarge != nullptr) *_tooLarge = whole && error == std::errc::result_out_of_range;
    return error == std::errc{} && whole;
}

// What is wrong with the preferences path, or "" when it may be opened. Its
// folder must exist: a mistyped path must not leave folders behind.
std::string CheckPrefsPath(const std::string& _path) {
    if (_path.empty()) return "the path is empty";
    const std::filesystem::path folder = std::filesystem::path(_path).parent_path();
    if (folder.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return "the folder \"" + folder.string() + "\" does not exist";
    if (!std::filesystem::is_directory(folder, ec)) return "\"" + folder.string() + "\" is not a folder";
    return {};
}

// Reads the arguments into `_options`; one line per bad argument goes into `_errors`.
void ParseOptions(int _argc, char** _argv, Options& _options, std::vector<std::string>& _errors) {
    for (int i = 1; i < _argc; ++i) {
        const std::string arg = _argv[i];
        if (arg == "--headless") {
            _options.headless = true;
            continue;
        }
        if (arg == "--verbose") {
            _options.verbose = true;
            continue;
        }
        if (arg == "--help") {
            _options.help = true;
            continue;
        }
        const bool takesValue =
            arg == "--frames" || arg == "--size" || arg == "--seed" || arg == "--prefs" || arg == "--renderer";
        if (!takesValue) {
            _errors.push_back("unknown argument \"" + arg + "\"");
            continue;
        }
        // The next option is not this one's value: "--prefs --headless" lacks a path.
        if (i + 1 >= _argc || std::string_view(_argv[i + 1]).starts_with("--")) {
            _errors.push_back(arg + " needs a value");
            continue;
        }
        const std::string value = _argv[++i];
        const std::string quoted = "\"" + value + "\"";
        if (arg == "--frames") {
            bool tooLarge = false;
            if (!ParseNumber(value, _options.frames, &tooLarge)) {
                _errors.push_back("--frames: " + quoted +
                                  (tooLarge ? " is out of range (0 to 2147483647)" : " is not a number"));
            } else if (_options.frames < 0) {
                _errors.push_back("--frames: " + quoted + " is below 0");
            }
            _options.framesGiven = true;
        } else if (arg == "--size") {
            const size_t x = value.find('x');
            if (x == std::string::npos || !ParseNumber(std::string_view(value).substr(0, x), _options.width) ||
                !ParseNumber(std::string_view(value).substr(x + 1), _options.height) || _options.width <= 0 ||
                _options.height <= 0) {
                _errors.push_back("--size: " + quoted + " is not WIDTHxHEIGHT in pixels (for example 1024x768)");
            }
        } else if (arg == "--seed") {
            if (!ParseNumber(value, _options.seed)) {
                _errors.push_back("--seed: " + quoted + " is not a number from 0 to 4294967295");
            }
            _options.seeded = true;
        } else if (arg == "--renderer") {
            if (value == "software") {
                _options.renderer = engine::DesktopRenderer::Software;
            } else if (value == "hardware") {
                _options.renderer = engine::DesktopRenderer::Hardware;
            } else {
                _errors.push_back("--renderer: " + quoted + " is neither software nor hardware");
            }
        } else {
            if (std::string problem = CheckPrefsPath(value); !problem.empty()) _errors.push_back("--prefs: " + problem);
            _options.prefsPath = value;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<std::string> errors;
    ParseOptions(argc, argv, options, errors);
    NameGameApplication();
    if (!errors.empty()) {
        for (const std::string& error : errors) std::fprintf(stderr, "park: %s\n", error.c_str());
        std::fputs(kUsage, stderr);
        return kBadArguments;
    }
    if (options.help) {
        PrintHelp();
        return 0;
    }
    // The log keeps every line; a player's terminal shows what went wrong.
    engine::Log::SetEchoLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);

    if (options.prefsPath.empty()) options.prefsPath = engine::Prefs::DefaultPath();
    if (std::string reason; !engine::Prefs::Open(options.prefsPath, reason)) {
        std::fprintf(stderr, "park: cannot use the preferences at %s: %s; the file is left as it is\n",
                     options.prefsPath.c_str(), reason.c_str());
        return kNoPreferences;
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
    const char* where = windowed ? "in the window" : "headless";
    if (engine::Time::FrameCount() == 0) {
        std::printf("park: 0 frames %s, no scene loaded\n", where);
    } else {
        std::printf("park: %d frames %s, scene %s, game state %s\n", engine::Time::FrameCount(), where,
                    engine::ActiveScene().name.c_str(), EnumToString(Game::state.get()).c_str());
    }
    engine::Prefs::Save();
    engine::Prefs::Close();
    return 0;
}
