/*
 * Answers the local time from one optional override: while it holds a value, that value is
 * returned unchanged; otherwise the system clock is read and converted at each call. Today is
 * derived from Now, so a set clock moves both.
 */
#include "engine/device/clock.h"

#include <ctime>
#include <optional>

#include "engine/core/reset.h"

namespace engine {
namespace {

std::optional<std::chrono::local_seconds>& SetTime() {
    static std::optional<std::chrono::local_seconds> time;
    static const bool registered = (RegisterReset([] { time.reset(); }), true);
    (void)registered;
    return time;
}

std::chrono::local_seconds SystemLocalNow() {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and December.
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

} // namespace

std::chrono::local_seconds Clock::Now() {
    const auto& set = SetTime();
    return set ? *set : SystemLocalNow();
}

std::chrono::year_month_day Clock::Today() {
    // Flooring drops the time of day: 23:00 on 31 December gives 31 December.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(Now())};
}

void Clock::Set(std::chrono::local_seconds now) { SetTime() = now; }

void Clock::FollowSystem() { SetTime().reset(); }

} // namespace engine
