/*
 * Implements what a component does for itself: its enabled state, its named message handlers and
 * the coroutines it runs. Handlers and routines sit in a lazily made Extras block, so every path
 * that only reads them first copes with its absence. StartRoutine runs a routine at once up to its
 * first suspension; later resumes go through detail::ResumeRoutine. All frames of a chain share
 * one RoutineState, whose flags and running count decide when the owner may destroy the chain.
 */
#include "engine/core/component.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world_internal.h"

namespace engine {


Component::Component() : object_(detail::ConstructingObject()) {
    assert(object_ && "components are made with Object::AddComponent<T>()");
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }
const std::string& Component::Name() const { return object_->Name(); }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again must stay a no-op; only a real change refreshes the
    // component.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    detail::RefreshComponent(this);
}

bool Component::IsActiveAndEnabled() const {
    // FramePasses::Track lists a component by this result, so one that has not had Awake yet is on
    // no pass list.
    return enabled_ && !destroyPending_ && awoken_ && object_->ActiveInHierarchy();
}

// --- messages ---------------------------------------------------------------------

Component::Extras& Component::MadeExtras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void Component::Receive(std::string name, std::function<void(const std::any&)> handler) {
    auto& receivers = MadeExtras().receivers;
    for (auto& r : receivers) {
        if (r.first == name) {
            // One handler per name: a second registration replaces the first and keeps its place.
            r.second = std::move(handler);
            return;
        }
    }
    receivers.emplace_back(std::move(name), std::move(handler));
}

void Component::Receive(std::string name, std::function<void()> handler) {
    Receive(std::move(name), [h = std::move(handler)](const std::any&) { h(); });
}

bool Component::Receives(std::string_view name) const {
    if (!extras_) return false;
    const auto& receivers = extras_->receivers;
    return std::any_of(receivers.begin(), receivers.end(), [&](const auto& r) { return r.first == name; });
}

bool Component::Deliver(std::string_view name, const std::any& argument) {
    if (destroyPending_ || !extras_) return false;
    for (auto& r : extras_->receivers) {
        if (r.first == name) {
            // Calling a copy also covers a handler that registers another name, which may
            // reallocate the vector under r.
            auto handler = r.second;    // the handler may replace itself
            handler(argument);
            return true;
        }
    }
    return false;
}

// --- routines ---------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // An awaited routine hands control straight to its awaiter, whose await_resume rethrows any
    // stored error; nothing is logged here.
    if (p.continuation) return p.continuation;
    // The outermost routine of a chain ended.
    if (p.state) p.state->done = true;
    if (p.error && p.state) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine: ended by an exception: ") + e.what());
        } catch (...) {
            Log::Error("Routine: ended by an exception");
        }
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle outer) noexcept {
    // Sharing the state lets waits made by the inner routine be scheduled, and one stop flag then
    // covers the whole chain.
    inner.promise().state = outer.promise().state;
    inner.promise().continuation = outer;
    return inner;
}

void Routine::Awaiter::await_resume() const {
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.IsValid() || routine.IsDone()) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->id = detail::NextRoutineId();
    state->owner = id_;
    // Must precede the first resume: ScheduleWait ignores a wait whose promise has no state.
    routine.handle_.promise().state = state;
    auto running = std::make_unique<Running>(Running{std::move(routine), state});
    Running* raw = running.get();
    // Listed before it runs, so the routine can be stopped or counted during its first step and
    // pruned if it ends there.
    MadeExtras().routines.push_back(std::move(running));
    ResumeTop(*raw);
    return RoutineHandle{state->id};
}

void Component::ResumeTop(Running& running) {
    // This copy keeps the state alive when pruning destroys the Running entry during the call.
    std::shared_ptr<detail::RoutineState> state = running.state;
    detail::ResumeRoutine(running.routine.handle_, state);
}

void Component::PruneRoutines() {
    if (!extras_) return;
    std::erase_if(extras_->routines, [](const std::unique_ptr<Running>& r) {
        // A routine that stops itself has a running count of 1 here, so it stays; ResumeRoutine
        // drops the count to 0 and prunes again.
        return r->state->running == 0 && (r->state->done || r->state->stopped);
    });
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!extras_) return;
    for (auto& r : extras_->routines) {
        if (r->state->id == handle.id) r->state->stopped = true;
    }
    PruneRoutines();
}

void Component::StopAllRoutines() {
    if (!extras_) return;
    for (auto& r : extras_->routines) r->state->stopped = true;
    PruneRoutines();
}

int Component::RunningRoutineCount() const {
    if (!extras_) return 0;
    const auto& routines = extras_->routines;
    return static_cast<int>(std::count_if(routines.begin(), routines.end(), [](const std::unique_ptr<Running>& r) {
        return !r->state->done && !r->state->stopped;
    }));
}

namespace detail {

// Resumes one frame of a routine chain; afterwards the owner drops the chain
// if it ended or was stopped meanwhile (never while a frame of it executes).
void ResumeRoutine(Routine::Handle handle, const std::shared_ptr<RoutineState>& state) {
    if (state->stopped || state->done) return;
    ++state->running;
    handle.resume();
    --state->running;
    if (state->running == 0 && (state->done || state->stopped)) {
        // The owner is looked up by id because the resumed code may have outlived it.
        if (Component* owner = ResolveComponent(state->owner)) owner->PruneRoutines();
    }
}

} // namespace detail

} // namespace engine
