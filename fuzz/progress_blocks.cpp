// The save blocks of the day, the experience, the tutorial and the action
// statistics on outside data (a damaged or foreign save text).
//
// The first byte picks the block's reader: 0 the day, 1 the experience, 3 the
// tutorial with the park's step table, anything else the statistics and
// achievements. A read either raises the
// save format's error or leaves a component whose block reads back to
// itself: written, read and written again, it is the same text.
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_check.h"
#include "game/core/save_values.h"
#include "game/park/day_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "scenes/park_tutorial.h"
#include "scenes/progress_tables.h"

namespace {

void RoundTrip(ISavedata& _block, const std::string& _in) {
    try {
        _block.SetSaveData(50, _in);
    } catch (const SaveFormatError&) {
        return;
    }
    const std::string written = _block.GetSaveData();
    Check(written.find('\n') == std::string::npos);
    _block.SetSaveData(50, written);
    Check(_block.GetSaveData() == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    const int reader = size > 0 ? data[0] : 0;
    const std::string block = size > 1 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    if (reader == 0) {
        RoundTrip(*engine::CreateObject("DayManager")->AddComponent<DayManager>(), block);
    } else if (reader == 1) {
        RoundTrip(*engine::CreateObject("Progress")->AddComponent<Progress>(), block);
    } else if (reader == 3) {
        static const auto steps = BuildTutorialSteps();   // the shipped tables, built once
        auto* tutorial = engine::CreateObject("Tutorial")->AddComponent<Tutorial>();
        tutorial->states = steps;
        RoundTrip(*tutorial, block);
    } else {
        static const auto achievements = BuildAchievements();
        auto* counter = engine::CreateObject("ActionCounter")->AddComponent<ActionCounter>();
        counter->achievements = achievements;
        RoundTrip(*counter, block);
    }
    engine::ResetWorld();
    return 0;
}
