// engine/core/routine.h - routines: C++20 coroutines owned by a component.
//
// A routine is a member function returning engine::Routine, started with
// Component::StartRoutine. It waits with co_await on:
//   engine::NextFrame{}       resumes in the next frame's routine step
//   engine::Seconds{t}        scaled time (Time::TimeSinceStart) has advanced t
//   engine::RealSeconds{t}    real time has advanced t
//   engine::Until{pred}       pred() is true (checked once per frame)
//   engine::EndOfFrame{}      resumes at the end of this frame
//   another Routine           runs it to its end
//   an AsyncOperation         a scene load or web request is done
//
// Timing rules that code relies on:
//   - a routine runs up to its first wait inside the call that starts it;
//   - a wait that is already satisfied (Seconds{0}, a true Until, a finished
//     operation) costs no frame;
//   - a routine that awaits another resumes in the same frame in which the
//     inner one ends;
//   - a routine ends when it returns, when its component is destroyed, or
//     when it is stopped (StopRoutine, StopAllRoutines).
//
//   engine::Routine Game::FadeLater() {
//       co_await engine::Seconds{1.0f};
//       overlay->FadeOut(true);
//   }
//   ...  StartRoutine(FadeLater());
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

namespace detail {
struct RoutineState {
    uint64_t id = 0;
    InstanceId owner;            // the component that runs it
    bool stopped = false;
    bool done = false;
    int running = 0;             // > 0 while some frame of the chain executes
};
} // namespace detail

// Identifies a started routine, for StopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    [[nodiscard]] bool IsValid() const { return id != 0; }
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state;
        std::coroutine_handle<> continuation;      // the routine awaiting this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool IsDone() const { return !handle_ || handle_.done(); }

    // co_await on a routine runs it to its end; an exception it threw is rethrown.
    struct Awaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() const;
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    friend class Component;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// --- waits -------------------------------------------------------------------

namespace detail {
enum class WaitKind { NextFrame, Seconds, RealSeconds, Until, EndOfFrame };
void ScheduleWait(WaitKind kind, Routine::Handle h, double target, std::function<bool()> pred);
double ScaledNow();
double RealNow();
} // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::ScheduleWait(detail::WaitKind::NextFrame, h, 0, {}); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::ScheduleWait(detail::WaitKind::EndOfFrame, h, 0, {}); }
    void await_resume() const noexcept {}
};

struct Seconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    void await_suspend(Routine::Handle h) const {
        detail::ScheduleWait(detail::WaitKind::Seconds, h, detail::ScaledNow() + seconds, {});
    }
    void await_resume() const noexcept {}
};

struct RealSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    void await_suspend(Routine::Handle h) const {
        detail::ScheduleWait(detail::WaitKind::RealSeconds, h, detail::RealNow() + seconds, {});
    }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const { detail::ScheduleWait(detail::WaitKind::Until, h, 0, predicate); }
    void await_resume() const noexcept {}
};

// Base of everything a routine can wait for to finish (scene loads, web requests).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    [[nodiscard]] virtual bool IsDone() const { return done_; }
    [[nodiscard]] virtual float Progress() const { return done_ ? 1.0f : progress_; }

    Until operator co_await() const { return Until{[this] { return IsDone(); }}; }

    // for the producer
    void SetProgress(float progress) { progress_ = progress; }
    void Complete() { done_ = true; progress_ = 1.0f; }

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

// Waits on a shared operation and keeps it alive while waiting.
inline Until Await(std::shared_ptr<AsyncOperation> op) {
    return Until{[op = std::move(op)] { return !op || op->IsDone(); }};
}

} // namespace engine
