// The window's frame, unpaced: stepped, drawn and presented at 1024 x 768 as
// fast as the window takes frames, on the park's start screen and in play
// after the tutorial with every box occupied. renderer: 0 the fastest here
// (the host's choice), 1 the CPU, 2 the graphics driver; the label names the
// renderer that drew. Needs a display: run it on a private one with
//   tests/desktop/with_xvfb build/release/bench/bench_desktop_window
#include <benchmark/benchmark.h>

#include "bench/support/park_states.h"
#include "engine/core/log.h"
#include "engine/host/desktop_host.h"
#include "engine/host/headless_host.h"

namespace {

constexpr engine::DesktopRenderer kRenderers[] = {engine::DesktopRenderer::Fastest, engine::DesktopRenderer::Software,
                                                  engine::DesktopRenderer::Hardware};

// `_animals` < 0: the start screen.
void RunWindowFrames(benchmark::State& _state, int _animals) {
    engine::DesktopOptions options;
    options.fixedStep = 1.0f / 60.0f;     // no waiting for the real clock
    options.renderer = kRenderers[_state.range(0)];
    engine::DesktopHost window(options);
    bench::StartWorld();
    if (!window.Open()) {
        _state.SkipWithError("no window could open (no display?)");
        return;
    }
    engine::HeadlessHost host;
    if (_animals < 0 ? !bench::StartShippedGame(host) : !bench::StartParkInPlay(host, _animals, true)) {
        _state.SkipWithError("the park did not reach the state");
        return;
    }
    window.RunFrames(10);     // the caches of texts and pictures fill
    for (auto _ : _state) {
        window.RunFrame();
        engine::Log::Clear();
    }
    _state.SetLabel(window.RendererName());
}

void BM_WindowFrameStartScreen(benchmark::State& _state) { RunWindowFrames(_state, -1); }
BENCHMARK(BM_WindowFrameStartScreen)->ArgName("renderer")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_WindowFrameInPlay(benchmark::State& _state) { RunWindowFrames(_state, 48); }
BENCHMARK(BM_WindowFrameInPlay)->ArgName("renderer")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
