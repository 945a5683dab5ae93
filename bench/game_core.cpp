// The park's per-frame cost and the cost of writing and reading a large save.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "game/core/savedata.h"
#include "game/core/savegame.h"
#include "scenes/game_scenes.h"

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

void StartWorld() {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
}

void BM_ParkFrame(benchmark::State& _state) {
    StartWorld();
    RegisterGameScenes();
    engine::LoadScene(kParkSceneIndex);
    engine::HeadlessHost host;
    host.RunFrames(2);
    for (auto _ : _state) {
        host.RunFrame();
        engine::Log::Clear();
    }
}
BENCHMARK(BM_ParkFrame);

constexpr int kBlocks = 64;
constexpr size_t kBlockBytes = 4096;

// 64 blocks of 4 KiB of block-like text, registered and loaded.
void MakeLargePark() {
    StartWorld();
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
