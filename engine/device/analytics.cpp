/*
 * Keeps sent events and visited screens in two separate lists, created on first use and handed out
 * by reference rather than copied. Between resets they only grow at the end, so their order is the
 * order of sending; a reset empties both.
 */
#include "engine/device/analytics.h"

#include <algorithm>
#include <utility>

#include "engine/core/reset.h"

namespace engine {
namespace {

std::vector<AnalyticsEvent>& Sent() {
    static std::vector<AnalyticsEvent> events;
    // The static initialiser runs with the first call alone, so the clearing function is
    // registered once however often the list is used.
    static const bool registered = (RegisterReset([] { events.clear(); }), true);
    (void)registered;
    return events;
}

std::vector<std::string>& Visits() {
    static std::vector<std::string> screens;
    static const bool registered = (RegisterReset([] { screens.clear(); }), true);
    (void)registered;
    return screens;
}

} // namespace

void Analytics::CustomEvent(std::string name, std::map<std::string, AnalyticsValue> data) {
    Sent().push_back({std::move(name), std::move(data)});
}

void Analytics::ScreenVisit(std::string screen) { Visits().push_back(std::move(screen)); }

const std::vector<AnalyticsEvent>& Analytics::Events() { return Sent(); }

const std::vector<std::string>& Analytics::ScreenVisits() { return Visits(); }

int Analytics::Count(std::string_view name) {
    const auto& events = Sent();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [name](const AnalyticsEvent& e) { return e.name == name; }));
}

} // namespace engine
