// The frame: StepFrame, the engine modules' hooks at their places, the
// per-frame passes and the routines waiting for the next frame, for time, for
// a condition or for the end of the frame.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_internal.h"

namespace engine {
namespace {

// --- hooks ------------------------------------------------------------------------

constexpr size_t kFrameHookCount = static_cast<size_t>(FrameHook::Draw) + 1;

// Module wiring survives ResetWorld, so it lives apart from the world.
std::array<std::function<void()>, kFrameHookCount>& Hooks() {
    static std::array<std::function<void()>, kFrameHookCount> hooks;
    return hooks;
}

// Runs the hooks from `first` to `last`, in their order.
void RunHooks(FrameHook first, FrameHook last) {
    auto& hooks = Hooks();
    for (size_t i = static_cast<size_t>(first); i <= static_cast<size_t>(last); ++i) {
        if (hooks[i]) hooks[i]();
    }
}

// --- passes and waits ---------------------------------------------------------------

struct Wait {
    detail::WaitKind kind;
    Routine::Handle handle;
    std::shared_ptr<detail::RoutineState> state;
    int frame = 0;
    double target = 0.0;
    std::function<bool()> predicate;
};

struct FrameState {
    // per-frame lists, sorted by (order, sequence)
    std::vector<Component*> updateList, lateList, guiList;
    std::vector<Component*> unstarted;

    std::vector<Wait> frameWaits;
    std::vector<Wait> endWaits;
    uint64_t nextRoutineId = 1;
};

FrameState& F() {
    static FrameState state;
    return state;
}

void ResumeWaits(std::vector<Wait>& list, bool endOfFrame) {
    const int frame = Time::FrameCount();
    std::vector<Wait> pending = std::exchange(list, {});
    std::vector<Wait> kept;
    for (Wait& wait : pending) {
        if (wait.state->stopped || wait.state->done) continue;
        bool ready = true;
        switch (wait.kind) {
            case detail::WaitKind::NextFrame: ready = frame > wait.frame; break;
            case detail::WaitKind::Seconds: ready = Time::TimeSinceStart() >= wait.target; break;
            case detail::WaitKind::RealSeconds: ready = Time::RealtimeSinceStartup() >= wait.target; break;
            case detail::WaitKind::Until: ready = wait.predicate(); break;
            case detail::WaitKind::EndOfFrame: ready = endOfFrame; break;
        }
        if (!ready) {
            kept.push_back(std::move(wait));
            continue;
        }
        detail::ResumeRoutine(wait.handle, wait.state);
    }
    // Waits made while resuming come after the ones still waiting.
    for (Wait& w : list) kept.push_back(std::move(w));
    list = std::move(kept);
}

} // namespace

// --- the per-frame passes ---------------------------------------------------------------

bool FramePasses::Before(const Component* a, const Component* b) {
    if (a->order_ != b->order_) return a->order_ < b->order_;
    return a->sequence_ < b->sequence_;
}

void FramePasses::List(Component* c) {
    FrameState& f = F();
    auto insert = [c](std::vector<Component*>& list) {
        list.insert(std::upper_bound(list.begin(), list.end(), c, Before), c);
    };
    if (c->passes_ & detail::kPassUpdate) insert(f.updateList);
    if (c->passes_ & detail::kPassLateUpdate) insert(f.lateList);
    if (c->passes_ & detail::kPassGui) insert(f.guiList);
    insert(f.unstarted);
}

void FramePasses::Unlist(Component* c) {
    FrameState& f = F();
    for (auto* list : {&f.updateList, &f.lateList, &f.guiList, &f.unstarted}) {
        list->erase(std::remove(list->begin(), list->end(), c), list->end());
    }
}

void FramePasses::RunStarts() {
    FrameState& f = F();
    std::vector<Component*> pending = f.unstarted;
    for (Component* c : pending) {
        if (!c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    // Keep the ones that could not start yet and those added meanwhile.
    std::vector<Component*> next;
    for (Component* c : f.unstarted) {
        if (!c->started_ && !c->IsDestroyed()) next.push_back(c);
    }
    f.unstarted = std::move(next);
}

void FramePasses::Run(Pass pass) {
    FrameState& f = F();
    std::vector<Component*>& list = pass == Pass::Update ? f.updateList : pass == Pass::Late ? f.lateList : f.guiList;
    // Iterate a copy: hooks may add or destroy components.
    const std::vector<Component*> snapshot = list;
    for (Component* c : snapshot) {
        if (!c->started_ || !c->IsActiveAndEnabled()) continue;
        switch (pass) {
            case Pass::Update: c->Update(); break;
            case Pass::Late: c->LateUpdate(); break;
            case Pass::Gui: c->OnGUI(); break;
        }
    }
}

void FramePasses::Forget() { F() = FrameState{}; }

// --- waits ---------------------------------------------------------------------------------

namespace detail {

double ScaledNow() { return Time::TimeSinceStart(); }
double RealNow() { return Time::RealtimeSinceStartup(); }

void ScheduleWait(WaitKind kind, Routine::Handle h, double target, std::function<bool()> pred) {
    Wait wait{kind, h, h.promise().state, Time::FrameCount(), target, std::move(pred)};
    if (!wait.state) {
        Log::Error("Routine: a wait outside a started routine is ignored");
        return;
    }
    (kind == WaitKind::EndOfFrame ? F().endWaits : F().frameWaits).push_back(std::move(wait));
}

uint64_t NextRoutineId() { return F().nextRoutineId++; }

void StopWaits() {
    for (Wait& wait : F().frameWaits) wait.state->stopped = true;
    for (Wait& wait : F().endWaits) wait.state->stopped = true;
    F().frameWaits.clear();
    F().endWaits.clear();
}

} // namespace detail

// --- the frame ----------------------------------------------------------------------------

void StepFrame(float deltaTime) {
    FrameState& f = F();
    // 1. input has been handed over by the host; time advances; this frame's
    //    input, finished web requests, permission answers and video results
    //    become current
    Time::Advance(deltaTime);
    RunHooks(FrameHook::Input, FrameHook::Advertisements);
    // 2. scene loads requested in the previous frame
    detail::ProcessSceneRequests();
    // 3. Start
    FramePasses::RunStarts();
    // 4-5. Update (gesture recognisers first, by their execution order)
    FramePasses::Run(FramePasses::Pass::Update);
    // 6. routines waiting for the next frame, time or a condition
    ResumeWaits(f.frameWaits, false);
    // 7. LateUpdate
    FramePasses::Run(FramePasses::Pass::Late);
    // 8. the GUI pass: the display list opens, the retained UI goes in under
    //    the controls, OnGUI records the controls, the list closes
    RunHooks(FrameHook::GuiBegin, FrameHook::Canvases);
    FramePasses::Run(FramePasses::Pass::Gui);
    RunHooks(FrameHook::GuiEnd, FrameHook::GuiEnd);
    // 9. the host draws
    RunHooks(FrameHook::Draw, FrameHook::Draw);
    // 10. end of frame: EndOfFrame routines, then destroyed objects go
    ResumeWaits(f.endWaits, true);
    Lifecycle::SweepDestroyed();
}

std::function<void()> SetFrameHook(FrameHook place, std::function<void()> hook) {
    return std::exchange(Hooks()[static_cast<size_t>(place)], std::move(hook));
}

} // namespace engine
