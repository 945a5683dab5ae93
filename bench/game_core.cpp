// The park's per-frame cost in the states a player meets (the start screen;
// play with the tutorial running and with it finished, per animal count) and
// the cost of writing and reading a large save.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "bench/support/park_states.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "game/core/savedata.h"
#include "game/core/savegame.h"

namespace {

// A savable component holding one fixed block.
class FixedBlock : public ISavedata {
public:
    FixedBlock(int _id, std::string _data) : data_(std::move(_data)) { saveId = _id; }
    void Awake() override { Savegame::AddClass(this); }
    std::string GetSaveData() override { return data_; }
    void SetSaveData(int /*_version*/, const std::string& _in) override { benchmark::DoNotOptimize(_in.size()); }

private:
    std::string data_;
};

// Frames of the park in play with range(0) animals (0, 12, 48: every box).
void RunParkInPlay(benchmark::State& _state, bool _finishTutorial) {
    engine::HeadlessHost host;
    bench::StartWorld();
    if (!bench::StartParkInPlay(host, static_cast<int>(_state.range(0)), _finishTutorial)) {
        _state.SkipWithError("the park did not reach play with every animal");
        return;
    }
    for (auto _ : _state) {
        host.RunFrame();
        engine::Log::Clear();
    }
}

// One frame of a new game's park, the tutorial holding the player in the starter's box.
void BM_ParkFrame(benchmark::State& _state) { RunParkInPlay(_state, false); }
BENCHMARK(BM_ParkFrame)->ArgName("animals")->Arg(0)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);

// One frame of the park in play once the tutorial is over: the player out of
// the box, the camera at its start.
void BM_ParkFrameTutorialFinished(benchmark::State& _state) { RunParkInPlay(_state, true); }
BENCHMARK(BM_ParkFrameTutorialFinished)->ArgName("animals")->Arg(0)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);

// Resident memory of this process, in MB (0 where /proc cannot be read).
double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The whole park in play after the tutorial, every box occupied, run for
// many frames: the resident memory once it has started and after the frames.
// Run it alone (--benchmark_filter=ParkMemory) for the process's own figure.
void BM_ParkMemory(benchmark::State& _state) {
    engine::HeadlessHost host;
    bench::StartWorld();
    if (!bench::StartParkInPlay(host, 48, true)) {
        _state.SkipWithError("the park did not reach play after the tutorial with every animal");
        return;
    }
    const double started = ResidentMB();
    for (auto _ : _state) {
        for (int i = 0; i < PARK_BENCH_LONG_RUN_FRAMES; ++i) {
            host.RunFrame();
            engine::Log::Clear();
        }
    }
    _state.counters["rss_started_MB"] = started;
    _state.counters["rss_after_MB"] = ResidentMB();
    _state.counters["frames"] = static_cast<double>(PARK_BENCH_LONG_RUN_FRAMES) * static_cast<double>(_state.iterations());
}
BENCHMARK(BM_ParkMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The headless frame loop as app/park runs it on a later run: the park's
// start screen. items_per_second is the frame rate.
void BM_HeadlessParkFrames(benchmark::State& _state) {
    engine::HeadlessHost host;
    bench::StartWorld();
    if (!bench::StartShippedGame(host)) {
        _state.SkipWithError("the shipped start did not reach the start screen");
        return;
    }
    for (auto _ : _state) {
        host.RunFrame();
        engine::Log::Clear();
    }
    _state.SetItemsProcessed(_state.iterations());
}
BENCHMARK(BM_HeadlessParkFrames)->Unit(benchmark::kMicrosecond);

constexpr int kBlocks = 64;
constexpr size_t kBlockBytes = 4096;

// 64 blocks of 4 KiB of block-like text, registered and loaded.
void MakeLargePark() {
    bench::StartWorld();
    engine::CreateObject("Savegame")->AddComponent<Savegame>();
    std::string block;
    while (block.size() < kBlockBytes) block += "bowl_a\xC2\xA7" "2&\xC2\xA7" "0&1$Bo&1&3&0.5&0.75&1&-1&0&0&False!";
    block.resize(kBlockBytes);
    for (int id = 0; id < kBlocks; ++id) {
        engine::CreateObject("Block")->AddComponent<FixedBlock>(id, block);
    }
    Savegame::StartGame();
}

void BM_SaveLargeText(benchmark::State& _state) {
    MakeLargePark();
    for (auto _ : _state) {
        Savegame::Save();
        engine::Log::Clear();
    }
    _state.SetBytesProcessed(static_cast<int64_t>(_state.iterations()) * kBlocks * static_cast<int64_t>(kBlockBytes));
}
BENCHMARK(BM_SaveLargeText);

void BM_LoadLargeText(benchmark::State& _state) {
    MakeLargePark();
    Savegame::Save();
    for (auto _ : _state) {
        Savegame::Load();
        engine::Log::Clear();
    }
    _state.SetBytesProcessed(static_cast<int64_t>(_state.iterations()) * kBlocks * static_cast<int64_t>(kBlockBytes));
}
BENCHMARK(BM_LoadLargeText);

} // namespace
