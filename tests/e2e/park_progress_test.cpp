// The single sink of player actions in the shipped park scene, played
// headless with scripted touches: care dragged from the item bar is counted,
// pays experience with a flying number, is tested against the achievements
// and asks the day whether it may end; enough care raises the level; a
// delivery drives in, a tap on the vehicle brings the camera and the animal
// moves into a free box; once every box is cared for the day ends and the
// next begins.
//
// Where the HUD would act (its home button, the animal stats popup, the
// finish-day button and the clock-out popup) the test calls what those call.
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
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

class ParkProgress : public ParkSceneFixture {
protected:
    // Into the box by a tap on it; the camera flies in.
    void TapBox(AnimalBox* _box) {
        input.Tap(1, OnScreen(_box->GetTransform().Position() + glm::vec3(0.0f, 1.5f, 0.0f)));
        host.RunFrames(3);
        ASSERT_EQ(ParkManager::actAnimalBox(), _box);
        host.RunFrames(kSecond + 2);
    }

    // The HUD's home button: out of the box, the camera back over the park.
    void GoHome() {
        park->OnLeaveBox();
        CamControl::SetStartPosition();
        host.RunFrames(kSecond + 2);
    }

    // Whatever care the box's animal still lacks, by finger.
    void CareFor(AnimalBox* _box) {
        const std::pair<BoxEquipmentType, const char*> bowls[] = {
            {BoxEquipmentType::water, "water"}, {BoxEquipmentType::food, "food"}, {BoxEquipmentType::litter, "litter"}};
        const ActionType care[] = {ActionType::giveWater, ActionType::giveFood, ActionType::giveLitter};
        for (size_t i = 0; i < 3; ++i) {
            if (_box->IsActionDone(care[i])) continue;
            DropItem("items/" + std::string(bowls[i].second), _box->GetEquipment(bowls[i].first)->itemBox.Get());
            EXPECT_TRUE(_box->IsActionDone(care[i])) << _box->Name() << " " << bowls[i].second;
        }
        Animal* animal = _box->animal.Get();
        if (_box->IsActionDone(ActionType::giveMedication)) return;
        const ItemType cure =
            AnimalData::instance->afflictions.afflictionInfo[static_cast<size_t>(animal->affliction())].medicationItem;
        for (const ItemData& item : BuildItemTable()) {
            if (item.type != cure) continue;
            TapDrawn("itembar/tab_med");
            DropItem(item.sprite, animal->itemBox.Get());
            TapDrawn("itembar/tab_std");
            break;
        }
        EXPECT_TRUE(_box->IsActionDone(ActionType::giveMedication)) << _box->Name();
    }

    // The vehicle has arrived: a tap on it brings the camera, the doors open,
    // and the stats popup is closed: the animal moves into a free box.
    AnimalBox* TakeInByTap() {
        AnimalDelivery* vehicle = ParkManager::transporter.get().Get();
        EXPECT_NE(vehicle, nullptr);
        if (!vehicle) return nullptr;
        input.Tap(1, OnScreen(vehicle->GetComponent<engine::Collider>()));
        host.RunFrames(3);
        EXPECT_EQ(CamControl::state.get(), CamState::transporter);
        host.RunFrames(kSecond + 2);                     // the flight, then the doors
        host.RunFrames(kSecond + 2);
        EXPECT_TRUE(ParkManager::newAnimal.get().has_value());   // in play the popup waits for the player
        EXPECT_TRUE(park->OnAccommodationAccepted(true));
        host.RunFrames(kSecond + 2);                     // into the new animal's box
        return ParkManager::actAnimalBox();
    }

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
    AnimalBox* newBox = TakeInByTap();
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
    GoHome();
    ASSERT_TRUE(host.RunUntil([] { return !ParkManager::transporter.get(); }, 10 * kSecond));   // it drove off

    // Past the first minute, with every newcomer taken in and cared for, a
    // care action makes the day ready; the finish-day button ends it and the
    // clock-out popup's close starts day 2.
    for (int frame = 0; frame < 300 * kSecond; ++frame) {
        if (ParkManager::newAnimal.get() && ParkManager::newAnimal.get()->ready) {
            AnimalBox* box = TakeInByTap();
            ASSERT_NE(box, nullptr);
            CareFor(box);
            GoHome();
        }
        if (day->dayTime >= 61.0f && !ParkManager::newAnimal.get()) break;
        host.RunFrame();
    }
    ASSERT_GE(day->dayTime, 61.0f);
    day->animalCounter += 60.0f;                        // no arrival while the last care is done
    home->GetEquipment(BoxEquipmentType::water)->SetCharge(0);   // the squirrel drank its bowl dry
    TapBox(home);
    CareFor(home);
    EXPECT_TRUE(day->ReadyToFinish());
    GoHome();
    TapBox(home);                                       // the button is pressed from inside a box
    day->FinishDay();
    EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
    EXPECT_EQ(CamControl::state.get(), CamState::free); // the camera flies back over the park
    EXPECT_TRUE(engine::Log::Contains("SAVE!!!"));
    EXPECT_EQ(Count(ActionType::finishedDay, AnimalType::none), 1);
    EXPECT_EQ(home->animal->days(), 1);
    day->StartNewDay();
    EXPECT_EQ(DayManager::numDays, 2);
    EXPECT_FALSE(park->IsEveryBoxCaredFor());           // the bowls were emptied overnight
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

} // namespace
