/*
 * Steps the engine by a fixed time per frame, running the registered scripts before each step so
 * their input counts in that frame; the longer runs repeat RunFrame and stop early on a quit
 * request.
 */
#include "engine/host/headless_host.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

HeadlessHost::HeadlessHost(float stepSeconds) : step_(stepSeconds) {}

int HeadlessHost::AddScript(std::function<void(int frame)> script) {
    scripts_.push_back(std::move(script));
    return static_cast<int>(scripts_.size()) - 1;
}

void HeadlessHost::ClearScripts() { scripts_.clear(); }

void HeadlessHost::RunFrame() {
    // Step 1 of the frame: hand over this frame's input.
    const int frame = Time::FrameCount() + 1;
    for (size_t i = 0; i < scripts_.size(); ++i) scripts_[i](frame);
    StepFrame(step_);
}

void HeadlessHost::RunFrames(int count) {
    for (int i = 0; i < count && !Application::QuitRequested(); ++i) RunFrame();
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // After a quit no frame runs, but the condition still decides the result.
        if (Application::QuitRequested()) return done();
        RunFrame();
        if (done()) return true;
    }
    return false;
}

void HeadlessHost::RunSeconds(float seconds) {
    // The 1e-9 tolerance keeps a rounding shortfall in the summed time from costing an extra
    // frame.
    const double end = Time::UnscaledTime() + seconds;
    while (Time::UnscaledTime() + 1e-9 < end && !Application::QuitRequested()) RunFrame();
}

} // namespace engine
