// engine/core/reset.h - class-wide state that a test can reset.
//
// Every static that game, shell, hud or framework code keeps ("one live
// instance", class-wide fields) must come back to its initial value when
// engine::ResetWorld() runs, so that no test depends on another test's
// statics. Two ways to get that:
//
//   static inline engine::ClassStatic<Game*> instance{nullptr};   // resets itself
//   engine::RegisterReset([] { table.clear(); });                 // anything else
//
// ClassStatic is for static storage only (class or namespace scope): it
// registers itself once and is never unregistered.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Registers a function that ResetWorld() calls, in registration order.
void RegisterReset(std::function<void()> reset);

// Runs every registered reset (ResetWorld calls this after clearing the world).
void RunResets();

template <class T>
class ClassStatic {
public:
    explicit ClassStatic(T initial = T{}) : value_(initial), initial_(std::move(initial)) {
        RegisterReset([this] { value_ = initial_; });
    }
    ClassStatic(const ClassStatic&) = delete;             // registered by address
    ClassStatic& operator=(const ClassStatic&) = delete;

    ClassStatic& operator=(T value) { value_ = std::move(value); return *this; }
    operator const T&() const { return value_; }          // NOLINT: reads like the plain field
    T& get() { return value_; }
    const T& get() const { return value_; }
    T operator->() const requires std::is_pointer_v<T> { return value_; }

private:
    T value_;
    T initial_;
};

} // namespace engine
