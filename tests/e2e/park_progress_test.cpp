// The single sink of player actions in the shipped park scene, played
// headless with scripted touches: care dragged from the item bar is counted,
// pays experience with a flying number, is tested against the achievements
// and asks the day whether it may end; enough care raises the level; a
// delivery drives in, a tap on the vehicle brings the camera and the animal
// moves into a free box; once every box is cared for the day ends and the
// next begins. The HUD's buttons and popups are tapped as a player would:
// the home button, the animal stats popup, the level-up popup, the
// finish-day button and the clock-out popup.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "game/animals/animal_data.h"
#include "game/core/savegame.h"
#include "game/park/animal_delivery.h"
#include "game/park/day_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/progress.h"
#include "hud/gui/flying_xp.h"
#include "hud/hud/hud.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

class ParkProgress : public ParkSceneFixture {
protected:
    static int Count(ActionType _action, AnimalType _type) { return ActionCounter::GetCount(_action, _type); }
};

TEST_F(ParkProgress, CareByTouchFeedsTheSinkADeliveryMovesInAndTheDayEnds) {
    DayManager* day = DayManager::instance;
    ASSERT_NE(day, nullptr);
    ASSERT_TRUE(Savegame::loaded);
    EXPECT_EQ(DayManager::numDays, 1);
    EXPECT_EQ(DayManager::labelDay.get(), LocaManager::GetString("LABEL_DAY") + " 1");
    EXPECT_EQ(ActionCounter::numNew, 1);                // the starter animal reached the first rescue stage

    // Water dragged from the bar into the starter animal's empty bowl.
    AnimalBox* home = Home();
    TapBox(home);
    EXPECT_EQ(Count(ActionType::enterBox, AnimalType::squirrel), 1);
    DropItem("items/water", home->GetEquipment(BoxEquipmentType::water)->itemBox.Get());
    EXPECT_EQ(Count(ActionType::giveWater, AnimalType::squirrel), 1);
    EXPECT_EQ(Count(ActionType::giveWater, AnimalType::all), 1);
    EXPECT_EQ(Progress::xp, 5);
    const auto flying = engine::FindObjectsOfType<FlyingXP>();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying.front()->Text(), "5");
    EXPECT_FALSE(day->readyToFinish);                   // other care is missing and the day is young
    CareFor(home);
    EXPECT_EQ(Progress::level, 0);
    GoHome();

    // The arrival countdown runs out: a vehicle drives in with a kind never taken in.
    ASSERT_TRUE(host.RunUntil([] { return ParkManager::newAnimal.get() && ParkManager::newAnimal.get()->ready; },
                              60 * kSecond));
    EXPECT_EQ(ParkManager::newAnimal.get()->animalType, AnimalType::otter);   // the last house's kind comes first
    AnimalBox* newBox = TakeIn(true);
    ASSERT_NE(newBox, nullptr);
    EXPECT_EQ(newBox, park->GetHouse(AnimalType::otter)->boxes.front().Get());
    ASSERT_TRUE(newBox->animal);
    EXPECT_TRUE(newBox->animal->GetObject().ActiveInHierarchy());
    EXPECT_EQ(engine::Analytics::Count("AnimalAccommodation"), 1);
    EXPECT_EQ(ActionCounter::GetNumAnimalsOverall(AnimalType::otter), 1);

    // Care for the newcomer raises the level (25 + 20 for the arrival + its care).
    CareFor(newBox);
    EXPECT_EQ(Progress::level, 1);
    EXPECT_EQ(Count(ActionType::levelUp, AnimalType::none), 1);
    EXPECT_EQ(Count(ActionType::closeLevelup, AnimalType::none), 1);   // its popup was tapped away
    GoHome();
    ASSERT_TRUE(host.RunUntil([] { return !ParkManager::transporter.get(); }, 10 * kSecond));   // it drove off

    // Past the first minute, with every newcomer taken in and cared for, a
    // care action makes the day ready; the finish-day button ends it and the
    // clock-out popup's close starts day 2.
    CareUntilTheDayMayEnd(home);
    ASSERT_TRUE(day->ReadyToFinish());
    TapButton(kHudFinishDayButton);                     // pressed from inside the box
    EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
    EXPECT_EQ(CamControl::state.get(), CamState::free); // the camera flies back over the park
    EXPECT_TRUE(engine::Log::Contains("SAVE!!!"));
    EXPECT_EQ(Count(ActionType::finishedDay, AnimalType::none), 1);
    EXPECT_EQ(home->animal->days(), 1);
    EXPECT_EQ(HUD::GetActivePopup(), PopupType::clockout);
    EXPECT_EQ(DayManager::numDays, 1);
    TapButton(kPopupClockout);
    EXPECT_EQ(DayManager::numDays, 2);
    EXPECT_FALSE(park->IsEveryBoxCaredFor());           // the bowls were emptied overnight
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

} // namespace
