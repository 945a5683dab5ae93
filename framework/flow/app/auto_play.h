// framework/flow/app/auto_play.h - the switch of an automatic test run.
//
// "-AutoPlay <mode>" asks the application entry to load a test scene next
// to the first scene: mode 2 the scene-load test, mode 3 the performance
// test. The shipped configuration holds no switches, so `enabled` is false
// and `mode` -1.
//
//   if (AutoPlay::enabled() && AutoPlay::mode() == AutoPlay::k_ModeLoad) { ... }
#pragma once

#include <string_view>

namespace Veskor::Framework {

class AutoPlay {
public:
    AutoPlay() = delete;

    static constexpr std::string_view k_AutoPlayParamName = "-AutoPlay";
    static constexpr int k_ModePlay = 1;
    static constexpr int k_ModeLoad = 2;
    static constexpr int k_ModePerformance = 3;

    [[nodiscard]] static bool enabled();
    [[nodiscard]] static int mode();   // -1 without the switch
};

} // namespace Veskor::Framework
