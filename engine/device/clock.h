// engine/device/clock.h - the device's calendar clock: local date and time.
//
// Follows the machine's clock in its local time zone unless a test (or a
// player changing the phone's settings, which a test plays) sets it; a set
// clock stands still at that moment until it is set again or follows the
// machine once more. Resets with ResetWorld.
//
//   using namespace std::chrono;
//   engine::Clock::Set(local_days{2026y / December / 31} + 23h);
//   const year_month_day today{floor<days>(engine::Clock::Now())};
//   engine::Clock::FollowSystem();
#pragma once

#include <chrono>

namespace engine {

class Clock {
public:
    [[nodiscard]] static std::chrono::local_seconds Now();   // local date and time
    [[nodiscard]] static std::chrono::year_month_day Today();
    static void Set(std::chrono::local_seconds now);         // stands at `now` from here on
    static void FollowSystem();                              // the machine's clock again (the default)
};

} // namespace engine
