// The park's placement markers: drop zones register their place, size, turn
// and weight with the one manager and leave play; the season manager only
// records itself.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "game/park/drop_zone.h"
#include "game/park/drop_zone_manager.h"
#include "game/park/season_manager.h"

namespace {

// Builds markers in an otherwise bare world, steps it, and reads what they left behind in the
// managers' static instances. Each DropZone passes its transform to the DropZoneManager and its
// object is then destroyed, so the manager's list is all that remains. Checks come after Frame
// because a component does its work once the world runs, not when it is added.
void Frame() { engine::StepFrame(1.0f / 30.0f); }

TEST(SceneMarkersTest, DropZonesRegisterWithTheOneManagerAndLeavePlay) {
    engine::Object* first = engine::CreateObject("DropZones");
    auto* manager = first->AddComponent<DropZoneManager>();
    struct Case {
        glm::vec3 position;
        glm::vec3 scale;
        float yaw;
        float weight;
    };
    // The weight is the ground area at ten units per unit of scale: 20 * 10 = 200, 15 * 15 = 225,
    // 10 * 5 = 50. The height scale of 3 in the last case does not count.
    const Case cases[] = {
        {{-20.0f, 0.0f, -12.0f}, {2.0f, 1.0f, 1.0f}, 0.0f, 200.0f},
        {{120.0f, 0.0f, -12.0f}, {1.5f, 1.0f, 1.5f}, 30.0f, 225.0f},
        {{60.0f, 0.0f, -25.0f}, {1.0f, 3.0f, 0.5f}, 90.0f, 50.0f},
    };
    // A Ref turns false once its object is destroyed, which is how the disappearance of the zones
    // is checked below.
    std::vector<engine::Ref<engine::Object>> zones;
    for (const Case& c : cases) {
        engine::Object* o = engine::CreateObject("Zone");
        o->GetTransform().localPosition = c.position;
        o->GetTransform().localScale = c.scale;
        o->GetTransform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        o->AddComponent<DropZone>()->id = "zone";
        zones.emplace_back(o);
    }
    // A second manager, as another scene would bring, goes away.
    engine::Ref<engine::Object> second = engine::CreateObject("MoreDropZones");
    second->AddComponent<DropZoneManager>();
    Frame();
    Frame();

    EXPECT_EQ(DropZoneManager::instance.get(), manager);
    EXPECT_TRUE(DropZoneManager::hideZones);
    EXPECT_FALSE(second) << "the second manager destroyed its object";
    ASSERT_EQ(manager->dropzones.size(), std::size(cases));
    float sum = 0.0f;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const DropZoneInfo& info = manager->dropzones[i];
        EXPECT_EQ(info.position, cases[i].position) << i;
        EXPECT_EQ(info.size, 10.0f * cases[i].scale) << i;
        EXPECT_NEAR(info.rotation, cases[i].yaw, 1e-3f) << i;
        EXPECT_FLOAT_EQ(info.weight, cases[i].weight) << i;
        EXPECT_FALSE(zones[i]) << "a zone does not appear in play";
        sum += cases[i].weight;
    }
    // randMax is the running total of the weights, 200 + 225 + 50 = 475.
    EXPECT_FLOAT_EQ(manager->randMax, sum);
}

TEST(SceneMarkersTest, TheSeasonManagerRecordsItselfWhenItStarts) {
    auto* seasons = engine::CreateObject("SeasonManager")->AddComponent<SeasonManager>();
    // Adding the component is not enough; the instance is set during the first frame.
    EXPECT_EQ(SeasonManager::instance.get(), nullptr);
    Frame();
    EXPECT_EQ(SeasonManager::instance.get(), seasons);
    EXPECT_EQ(seasons->seasonYear, 2013);
}

} // namespace
