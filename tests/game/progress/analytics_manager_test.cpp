// Usage-statistics events: names from AnalyticID members or free text, and
// the single value under the event's own name.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/analytics.h"
#include "game/progress/analytics_manager.h"

namespace {

// Sends one event through each form of Send and compares the recorded list in order; the second
// argument, such as "animal" or "level", does not turn up in the data, because the value is stored
// under the event's name.
TEST(AnalyticsManagerTest, EachSendIsOneEventWithAtMostOneValueUnderItsName) {
    auto* analytics = engine::CreateObject("Game")->AddComponent<AnalyticsManager>();
    analytics->Send(AnalyticID::ShopButton);
    analytics->Send(AnalyticID::AnimalAdoption, "animal", "otter");
    analytics->Send(AnalyticID::BuyDeco, "level", 7);
    analytics->Send(AnalyticID::CareAdReward, "paid", true);
    analytics->Send("Achievement", "count", "10");

    using Data = std::map<std::string, engine::AnalyticsValue>;
    // The values keep their types: 7 stays a number, true a bool and "10" a text.
    const std::vector<std::pair<std::string, Data>> expected = {
        {"ShopButton", {}},
        {"AnimalAdoption", {{"AnimalAdoption", std::string("otter")}}},
        {"BuyDeco", {{"BuyDeco", 7}}},
        {"CareAdReward", {{"CareAdReward", true}}},
        {"Achievement", {{"Achievement", std::string("10")}}},
    };
    const auto& events = engine::Analytics::Events();
    // Ends the test on a different length, since the loop indexes expected by the position in
    // events.
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, expected[i].first);
        EXPECT_EQ(events[i].data, expected[i].second) << events[i].name;
    }
}

} // namespace
