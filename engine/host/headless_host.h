// engine/host/headless_host.h - drives the frame loop without a window.
//
// A fixed time step per frame, so the same seed and the same scripted input
// give the same run. Scripts run at the start of every frame (step 1 of the
// frame), before the engine's own work; input helpers use them to feed
// touches and keys.
//
//   engine::HeadlessHost host;                 // 1/60 s per frame
//   engine::LoadScene(2);
//   host.RunFrames(120);
//   bool ok = host.RunUntil([] { return Game::state == Game::GameState::ingame; }, 600);
#pragma once

#include <functional>
#include <vector>

namespace engine {

class HeadlessHost {
public:
    explicit HeadlessHost(float stepSeconds = 1.0f / 60.0f);

    [[nodiscard]] float Step() const { return step_; }
    void SetStep(float seconds) { step_ = seconds; }

    // A script runs at the start of every frame with the frame's number
    // (Time::FrameCount() of the frame about to run). Returns its index.
    int AddScript(std::function<void(int frame)> script);
    void ClearScripts();

    void RunFrame();
    void RunFrames(int count);
    // Runs until `done` is true after a frame, or maxFrames have run; true when done.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Runs frames for this much unscaled time.
    void RunSeconds(float seconds);

private:
    float step_;
    std::vector<std::function<void(int)>> scripts_;
};

} // namespace engine
