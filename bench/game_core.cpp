// The park's per-frame cost (in play, per animal count; the headless frame
// rate) and the cost of writing and reading a large save.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/storage/prefs.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/core/game.h"
#include "game/core/savedata.h"
#include "game/core/savegame.h"
#include "game/park/park_manager.h"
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

// The shipped start of a later run (the intro played before), up to the
// park's start screen.
bool StartShippedGame(engine::HeadlessHost& _host) {
    StartWorld();
    engine::Prefs::SetInt("IntroPlayed", 1);
    LaunchGame();
    return _host.RunUntil([] { return Game::state == Game::GameState::start; }, 120);
}

// The park in play, as the shipped game starts it, with the first `_animals`
// boxes occupied (house order) and every other box empty and clean.
bool StartParkInPlay(engine::HeadlessHost& _host, int _animals) {
    if (!StartShippedGame(_host)) return false;
    Game::SetNextState(Game::GameState::ingame);
    if (!_host.RunUntil([] { return Game::state == Game::GameState::ingame; }, 10)) return false;
    ParkManager* park = ParkManager::instance;
    const std::vector<AnimalBox*> boxes = park->AllBoxes();
    for (AnimalBox* box : boxes) {
        if (box->animal) box->RemoveAnimal();
        box->SetCleaned(true);
    }
    for (int i = 0; i < _animals && i < static_cast<int>(boxes.size()); ++i) {
        AnimalInfo info;
        info.animalType = boxes[static_cast<size_t>(i)]->animalType;
        info.sex = i % 2;
        info.affliction = AnimalData::instance->GetAffliction(info.animalType, info.sex);
        info.health = 0.5f;
        boxes[static_cast<size_t>(i)]->AddAnimal(info);
    }
    // Destroyed animals go, new ones start and the first walks begin.
    _host.RunFrames(30);
    return park->GetNumAnimals() == _animals;
}

// One frame of the park in play with 0, 12 and 48 (every box) animals.
void BM_ParkFrame(benchmark::State& _state) {
    engine::HeadlessHost host;
    if (!StartParkInPlay(host, static_cast<int>(_state.range(0)))) {
        _state.SkipWithError("the park did not start in play with every animal");
        return;
    }
    for (auto _ : _state) {
        host.RunFrame();
        engine::Log::Clear();
    }
}
BENCHMARK(BM_ParkFrame)->ArgName("animals")->Arg(0)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);

// The headless frame loop as app/park runs it on a later run: the park's
// start screen. items_per_second is the frame rate.
void BM_HeadlessParkFrames(benchmark::State& _state) {
    engine::HeadlessHost host;
    if (!StartShippedGame(host)) {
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
