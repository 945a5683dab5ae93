// What the window host works out for the park's world each frame, before any
// pixel is drawn: every collider and renderer projected through the camera.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/host/world_sketch.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "scenes/game_scenes.h"

namespace {

void BM_SketchPark(benchmark::State& _state) {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
    RegisterGameScenes();
    engine::LoadScene(kParkSceneIndex);
    engine::HeadlessHost host;
    host.RunFrames(2);
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        _state.SkipWithError("the park has no main camera");
        return;
    }
    for (auto _ : _state) {
        engine::WorldSketch sketch = engine::SketchWorld(*camera);
        benchmark::DoNotOptimize(sketch.shapes.data());
    }
}
BENCHMARK(BM_SketchPark);

} // namespace
