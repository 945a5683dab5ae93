// engine/device/analytics.h - a stand-in for the phone's usage-statistics
// service: custom events with a name and an optional dictionary of values,
// and visits of named screens.
//
// Nothing leaves the machine. Every event is recorded in the order it was
// sent; tests read them back. As on the phone, sending never fails for the
// caller and answers nothing. Everything here resets with ResetWorld.
//
//   engine::Analytics::CustomEvent("AnimalAdoption", {{"AnimalAdoption", std::string("otter")}});
//   const auto& events = engine::Analytics::Events();
//   events.back().name;                             // "AnimalAdoption"
//   engine::Analytics::ScreenVisit("HelperRewardCare");
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One value of an event's dictionary: text, integer or flag.
using AnalyticsValue = std::variant<std::string, int, bool>;

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, AnalyticsValue> data;     // empty: an event without values
};

class Analytics {
public:
    // sending
    static void CustomEvent(std::string name, std::map<std::string, AnalyticsValue> data = {});
    static void ScreenVisit(std::string screen);

    // what was sent (oldest first)
    [[nodiscard]] static const std::vector<AnalyticsEvent>& Events();
    [[nodiscard]] static int Count(std::string_view name);    // events of that name
    [[nodiscard]] static const std::vector<std::string>& ScreenVisits();
};

} // namespace engine
