/*
 * Plays the part of an advertisement service without showing a video: the setters choose the
 * device's answers, and Show turns them into a result for later. Show never calls back itself. It
 * either queues a refusal or starts the one video that can play at a time, and the frame hook,
 * Deliver, reports both in a later step.
 */
#include "engine/device/advertisement.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Playing {
    ShowResult result = ShowResult::Finished;
    double endsAt = 0.0;                       // unscaled time
    Advertisement::ResultCallback callback;
};

struct AdState {
    // the device's answers
    bool supported = true;
    bool ready = true;
    ShowResult result = ShowResult::Finished;
    float videoSeconds = 3.0f;

    // the service
    bool initialized = false;
    std::string gameId;
    bool testMode = false;
    bool playing = false;
    Playing video;
    std::vector<Advertisement::ResultCallback> refused;   // answered Failed in the next frame
    std::vector<std::string> shown;
};

AdState& State() {
    static AdState state;
    // Registered once, on first use. The reset restores the defaults and drops a playing video and
    // queued refusals without calling their callbacks.
    static const bool registered = (RegisterReset([] { state = AdState{}; }), true);
    (void)registered;
    return state;
}

void Deliver() {
    AdState& s = State();
    // Callbacks may ask for the next video, so the state is settled before they run.
    std::vector<Advertisement::ResultCallback> refused = std::exchange(s.refused, {});
    Advertisement::ResultCallback finished;
    ShowResult result = ShowResult::Finished;
    // Measured in unscaled time, so a video also ends while the time scale is 0.
    if (s.playing && Time::UnscaledTime() >= s.video.endsAt) {
        s.playing = false;
        finished = std::exchange(s.video.callback, {});
        result = s.video.result;
    }
    for (auto& callback : refused) {
        if (callback) callback(ShowResult::Failed);
    }
    if (finished) finished(result);
}

void EnsureFrameHook() {
    // Frame hooks survive ResetWorld, so this one is added once per process.
    static const bool hooked = (SetFrameHook(FrameHook::Advertisements, Deliver), true);
    (void)hooked;
}

} // namespace

void Advertisement::Initialize(std::string gameId, bool testMode) {
    AdState& s = State();
    // Without support the service stays uninitialized, so IsReady is false and Show refuses.
    if (!s.supported) return;
    s.initialized = true;
    s.gameId = std::move(gameId);
    s.testMode = testMode;
}

bool Advertisement::IsSupported() { return State().supported; }
bool Advertisement::IsInitialized() { return State().initialized; }
bool Advertisement::IsShowing() { return State().playing; }

bool Advertisement::IsReady(std::string_view /*placement*/) {
    const AdState& s = State();
    return s.initialized && s.ready;
}

void Advertisement::Show(std::string placement, ResultCallback callback) {
    EnsureFrameHook();
    AdState& s = State();
    if (!IsReady(placement) || s.playing) {
        Log::Warning("Advertisement: placement '" + placement + "' cannot be shown now");
        s.refused.push_back(std::move(callback));
        return;
    }
    s.playing = true;
    // Result and end time are fixed here: a 3 second video begun at 10 ends at 13, and later
    // setter calls affect only the next one.
    s.video = {s.result, Time::UnscaledTime() + s.videoSeconds, std::move(callback)};
    s.shown.push_back(std::move(placement));
}

void Advertisement::SetSupported(bool supported) { State().supported = supported; }
void Advertisement::SetReady(bool ready) { State().ready = ready; }
void Advertisement::SetResult(ShowResult result) { State().result = result; }
void Advertisement::SetVideoSeconds(float seconds) { State().videoSeconds = seconds < 0.0f ? 0.0f : seconds; }

const std::string& Advertisement::GameId() { return State().gameId; }
bool Advertisement::TestMode() { return State().testMode; }
const std::vector<std::string>& Advertisement::ShownPlacements() { return State().shown; }

} // namespace engine
