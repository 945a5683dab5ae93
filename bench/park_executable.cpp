// The shipped executable, headless, on preferences that a later start finds
// (the intro played once): `park --headless --frames N` runs the park's
// start screen. Each iteration is one process from start to exit:
// frames_per_second counts its frames over its whole run, max_rss_MB is its
// peak resident memory. Run at a hundredth of the frames too, so that memory
// that grows with the frames shows as a difference.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/prefs.h"

namespace {

// A temporary folder with the preferences of a player who has seen the intro.
class LaterStartPrefs {
public:
    LaterStartPrefs() {
        std::string folder = (std::filesystem::temp_directory_path() / "park-bench-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) return;
        dir_ = folder;
        path_ = (dir_ / "prefs.sqlite").string();
        if (!engine::Prefs::Open(path_)) return;
        engine::Prefs::SetInt("IntroPlayed", 1);
        engine::Prefs::SetInt("numStarts", 1);
        engine::Prefs::Save();
        engine::Prefs::Close();
        ready_ = true;
    }
    ~LaterStartPrefs() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    LaterStartPrefs(const LaterStartPrefs&) = delete;
    LaterStartPrefs& operator=(const LaterStartPrefs&) = delete;

    [[nodiscard]] bool Ready() const { return ready_; }
    [[nodiscard]] const std::filesystem::path& Folder() const { return dir_; }
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::string path_;
    bool ready_ = false;
};

// Runs the park to its end with its output and log to /dev/null; true when it exits 0.
// `_maxRssKb` is the process's peak resident memory.
bool RunPark(const LaterStartPrefs& _prefs, int _frames, long& _maxRssKb) {
    const std::string frames = std::to_string(_frames);
    const std::string dataHome = _prefs.Folder().string();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) ::_exit(127);
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);   // the shell's save folder stays in the temporary one
        ::execl(PARK_EXECUTABLE, "park", "--headless", "--frames", frames.c_str(), "--prefs", _prefs.Path().c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) return false;
    _maxRssKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ParkExecutableHeadless(benchmark::State& _state) {
    const LaterStartPrefs prefs;
    if (!prefs.Ready()) {
        _state.SkipWithError("the preferences could not be prepared");
        return;
    }
    const int frames = static_cast<int>(_state.range(0));
    double seconds = 0.0;
    long maxRssKb = 0;
    for (auto _ : _state) {
        const auto start = std::chrono::steady_clock::now();
        long rssKb = 0;
        if (!RunPark(prefs, frames, rssKb)) {
            _state.SkipWithError("park did not run to its end");
            return;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        _state.SetIterationTime(took.count());
        seconds += took.count();
        maxRssKb = std::max(maxRssKb, rssKb);
    }
    _state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(_state.iterations()) / seconds);
    _state.counters["max_rss_MB"] = benchmark::Counter(static_cast<double>(maxRssKb) / 1024.0);
}
BENCHMARK(BM_ParkExecutableHeadless)
    ->ArgName("frames")
    ->Arg(PARK_BENCH_LONG_RUN_FRAMES / 100)
    ->Arg(PARK_BENCH_LONG_RUN_FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
