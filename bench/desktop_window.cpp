// The window's frame, unpaced: the park in play after the tutorial with every
// box occupied, stepped, drawn and presented at 1024 x 768, as fast as the
// window takes frames. Needs a display: run it on a private one with
//   tests/desktop/with_xvfb build/release/bench/bench_desktop_window
#include <benchmark/benchmark.h>

#include "bench/support/park_states.h"
#include "engine/core/log.h"
#include "engine/host/desktop_host.h"
#include "engine/host/headless_host.h"

namespace {

void BM_WindowFrame(benchmark::State& _state) {
    engine::DesktopOptions options;
    options.fixedStep = 1.0f / 60.0f;     // no waiting for the real clock
    engine::DesktopHost window(options);
    bench::StartWorld();
    if (!window.Open()) {
        _state.SkipWithError("no window could open (no display?)");
        return;
    }
    engine::HeadlessHost host;
    if (!bench::StartParkInPlay(host, 48, true)) {
        _state.SkipWithError("the park did not reach play after the tutorial with every animal");
        return;
    }
    window.RunFrames(10);     // the caches of texts and pictures fill
    for (auto _ : _state) {
        window.RunFrame();
        engine::Log::Clear();
    }
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

} // namespace
