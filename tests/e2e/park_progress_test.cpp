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
#include "scenes/park_hud.h"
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
        TapButton(kHudHomeButton);
        EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
        EXPECT_EQ(Game::state.get(), Game::GameState::ingame);
        host.RunFrames(kSecond + 2);
    }

    // A level reached: its popup holds the park's touches until it is closed.
    void CloseLevelUp() {
        if (HUD::GetActivePopup() != PopupType::levelup) return;
        TapButton(kPopupOk);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, kSecond));
    }

    // Whatever care the box's animal still lacks, by finger.
    void CareFor(AnimalBox* _box) {
        const std::pair<BoxEquipmentType, const char*> bowls[] = {
            {BoxEquipmentType::water, "water"}, {BoxEquipmentType::food, "food"}, {BoxEquipmentType::litter, "litter"}};
        const ActionType care[] = {ActionType::giveWater, ActionType::giveFood, ActionType::giveLitter};
        for (size_t i = 0; i < 3; ++i) {
            if (_box->IsActionDone(care[i])) continue;
            CloseLevelUp();
            DropItem("items/" + std::string(bowls[i].second), _box->GetEquipment(bowls[i].first)->itemBox.Get());
            EXPECT_TRUE(_box->IsActionDone(care[i])) << _box->Name() << " " << bowls[i].second;
        }
        Animal* animal = _box->animal.Get();
        if (_box->IsActionDone(ActionType::giveMedication)) return;
        const ItemType cure =
            AnimalData::instance->afflictions.afflictionInfo[static_cast<size_t>(animal->affliction())].medicationItem;
        for (const ItemData& item : BuildItemTable()) {
            if (item.type != cure) continue;
            CloseLevelUp();
            TapDrawn("itembar/tab_med");
            DropItem(item.sprite, animal->itemBox.Get());
            TapDrawn("itembar/tab_std");
            break;
        }
        EXPECT_TRUE(_box->IsActionDone(ActionType::giveMedication)) << _box->Name();
        CloseLevelUp();
    }

    // The vehicle has arrived: a tap on it (or, when it is out of sight, on
    // the HUD's truck button) brings the camera, the doors open, and closing
    // the stats popup moves the animal into a free box.
    AnimalBox* TakeIn(bool _tapVehicle) {
        AnimalDelivery* vehicle = ParkManager::transporter.get().Get();
        EXPECT_NE(vehicle, nullptr);
        if (!vehicle) return nullptr;
        if (_tapVehicle) {
            input.Tap(1, OnScreen(vehicle->GetComponent<engine::Collider>()));
            host.RunFrames(3);
        } else {
            const int picture = ParkManager::newAnimal.get()->deliveryVar;
            TapButton(AnimalData::instance->transporterPics[static_cast<size_t>(picture)]);
        }
        EXPECT_EQ(CamControl::state.get(), CamState::transporter);
        host.RunFrames(kSecond + 2);                     // the flight, then the doors
        host.RunFrames(kSecond + 2);
        EXPECT_TRUE(ParkManager::newAnimal.get().has_value());   // in play the popup waits for the player
        EXPECT_EQ(HUD::GetActivePopup(), PopupType::animalStats);
        TapButton(kPopupClose);
        EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
        host.RunFrames(kSecond + 2);                     // into the new animal's box
        return ParkManager::actAnimalBox();
    }

    // The HUD's map: a tap on a house's button flies the camera in front of it.
    void GotoHouse(AnimalType _type) {
        TapButton(kHudMapButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::map);
        TapButton(std::string(kPopupMapHouse) + EnumToString(_type));
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup() && !CamControl::IsZooming(); }, 3 * kSecond));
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
    for (int frame = 0; frame < 300 * kSecond; ++frame) {
        if (ParkManager::newAnimal.get() && ParkManager::newAnimal.get()->ready) {
            AnimalBox* box = TakeIn(false);
            ASSERT_NE(box, nullptr);
            CareFor(box);
            GoHome();
        }
        if (day->dayTime >= 61.0f && !ParkManager::newAnimal.get()) break;
        host.RunFrame();
    }
    ASSERT_GE(day->dayTime, 61.0f);
    // The last care action makes the day ready once nothing is pending: a
    // newcomer is taken in and cared for, a request is answered, then the
    // squirrel's bowl, drunk dry, is filled again.
    day->animalCounter += 60.0f;                        // no arrival while the last care is done
    for (int attempt = 0; attempt < 4 && !day->ReadyToFinish(); ++attempt) {
        if (ParkManager::newAnimal.get()) {
            ASSERT_TRUE(host.RunUntil([] { return ParkManager::newAnimal.get()->ready; }, 60 * kSecond));
            AnimalBox* box = TakeIn(false);
            ASSERT_NE(box, nullptr);
            CareFor(box);
            GoHome();
        }
        if (park->IsRequestActive()) {
            TapButton(AnimalData::instance->adoptionPics[static_cast<size_t>(ParkManager::requestPic.get())].iconN);
            ASSERT_EQ(HUD::GetActivePopup(), PopupType::adoption);
            TapButton(kPopupNo);
            EXPECT_FALSE(park->IsRequestActive());
            GoHome();
        }
        home->GetEquipment(BoxEquipmentType::water)->SetCharge(0);
        GotoHouse(AnimalType::squirrel);
        TapBox(home);
        CareFor(home);
        if (!day->ReadyToFinish()) GoHome();
    }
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
