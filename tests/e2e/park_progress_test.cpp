// A first day in the shipped park scene, headless: a new game starts on day
// 1, care goes through the single action sink (statistics, experience with a
// flying number, achievements, the day's readiness), enough care raises the
// level, a delivery drives in and its animal moves into a free box, and the
// day ends and the next begins.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/host/headless_host.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/animals/box_equipment.h"
#include "game/animals/item_data.h"
#include "game/core/game.h"
#include "game/core/savegame.h"
#include "game/park/animal_delivery.h"
#include "game/park/animal_house.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/progress.h"
#include "hud/gui/flying_xp.h"
#include "scenes/game_scenes.h"
#include "shell/loca/loca_manager.h"

namespace {

class ParkProgressTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetLocale("en-US");
        engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
        RegisterGameScenes();
        engine::LoadScene(kParkSceneIndex);
        host.SetStep(1.0f / 30.0f);
        host.RunFrames(2);
        items = BuildItemTable();
        park = ParkManager::instance;
        ASSERT_NE(park, nullptr);
    }

    const ItemData& Item(const std::string& _id) const {
        for (const ItemData& item : items) {
            if (item.id == _id) return item;
        }
        throw std::runtime_error("no item " + _id);
    }

    // The camera in the box, as it stands while the player is inside.
    static void LookInto(const AnimalBox* _box) {
        const glm::vec3 centre = _box->GetTransform().Position();
        engine::Camera::Main()->GetTransform().SetPosition(centre + glm::vec3(0.0f, 7.0f, -6.0f));
        engine::Camera::Main()->GetTransform().LookAt(centre);
    }

    static glm::vec2 OnScreen(const engine::Collider* _receiver) {
        glm::vec3 centre = _receiver->GetTransform().Position();
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(_receiver)) {
            centre = _receiver->GetTransform().TransformPoint(box->center);
        }
        const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(centre);
        return {screen.x, screen.y};
    }

    // Drags the item in the box and lifts the finger over the slot or the animal
    // that lights up for it, as the item bar does.
    bool Drop(AnimalBox* _box, const ItemData& _item) const {
        LookInto(_box);
        _box->OnItemDrag(&_item);
        const engine::Collider* receiver = nullptr;
        for (auto& slot : _box->equipments) {
            if (slot->itemBox && slot->itemBox->Enabled()) receiver = slot->itemBox.Get();
        }
        if (!receiver && _box->animal && _box->animal->itemBox->Enabled()) receiver = _box->animal->itemBox.Get();
        EXPECT_NE(receiver, nullptr) << _item.id;
        return receiver && _box->OnItemDrop(&_item, OnScreen(receiver));
    }

    // Into the box, with the camera's hooks as the camera calls them.
    void Enter(AnimalBox* _box) const {
        park->EnterBox(_box);
        ParkManager::CamStarts(CamState::free, CamState::box);
        ParkManager::CamAtTarget(CamState::box);
    }
    void Leave() const {
        park->OnLeaveBox();
        ParkManager::CamStarts(CamState::box, CamState::free);
        ParkManager::CamAtTarget(CamState::free);
    }

    // Whatever care the box still lacks: water, food, litter, the right medication.
    void CareFor(AnimalBox* _box) const {
        Enter(_box);
        const std::pair<ActionType, const char*> bowls[] = {
            {ActionType::giveWater, "water"}, {ActionType::giveFood, "food"}, {ActionType::giveLitter, "litter"}};
        for (const auto& [care, id] : bowls) {
            if (!_box->IsActionDone(care)) {
                EXPECT_TRUE(Drop(_box, Item(id))) << _box->Name() << " " << id;
            }
        }
        const Animal* animal = _box->animal.Get();
        if (!_box->IsActionDone(ActionType::giveMedication)) {
            const ItemType cure =
                AnimalData::instance->afflictions.afflictionInfo[static_cast<size_t>(animal->affliction())].medicationItem;
            for (const ItemData& item : items) {
                if (item.type == cure) {
                    EXPECT_TRUE(Drop(_box, item)) << item.id;
                    break;
                }
            }
        }
        Leave();
    }

    // A delivered animal that has arrived is taken in (its stats popup closed
    // outside a box) and cared for.
    void TakeInArrivedAnimal() const {
        if (!ParkManager::newAnimal.get() || !ParkManager::newAnimal.get()->ready) return;
        ASSERT_TRUE(park->OnAccommodationAccepted(false));
        CareFor(park->newAnimalBox.Get());
    }

    static int Count(ActionType _action, AnimalType _type) { return ActionCounter::GetCount(_action, _type); }

    engine::HeadlessHost host;
    std::vector<ItemData> items;
    ParkManager* park = nullptr;
};

TEST_F(ParkProgressTest, AFirstDayOfCareDeliveryAndLevelUp) {
    // Play: the new game's first day with the starter animal.
    Game::SetNextState(Game::GameState::ingame);
    host.RunFrames(2);
    ASSERT_TRUE(Savegame::loaded);
    EXPECT_EQ(DayManager::numDays, 1);
    EXPECT_EQ(DayManager::labelDay.get(), "Day 1");
    ASSERT_EQ(park->GetNumAnimals(), 1);
    AnimalBox* starterBox = park->GetHouse(AnimalType::squirrel)->boxes.front().Get();
    ASSERT_TRUE(starterBox->animal);

    // One water bowl: the sink counts it, pays its experience with a flying
    // number and asks the day whether it may end (not yet).
    Enter(starterBox);
    ASSERT_TRUE(Drop(starterBox, Item("water")));
    EXPECT_EQ(Count(ActionType::giveWater, AnimalType::squirrel), 1);
    EXPECT_EQ(Count(ActionType::giveWater, AnimalType::all), 1);
    EXPECT_EQ(Progress::xp, 5);
    ASSERT_EQ(engine::FindObjectsOfType<FlyingXP>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<FlyingXP>().front()->Text(), "5");
    EXPECT_FALSE(DayManager::instance->readyToFinish);
    EXPECT_EQ(ActionCounter::numNew, 1);                // the starter animal reached the first rescue stage
    Leave();
    CareFor(starterBox);

    // The arrival countdown runs out: a vehicle drives in with a kind never taken in.
    ASSERT_TRUE(host.RunUntil([] { return ParkManager::transporter.get(); }, 60 * 30));
    ASSERT_TRUE(ParkManager::newAnimal.get().has_value());
    const AnimalType delivered = ParkManager::newAnimal.get()->animalType;
    EXPECT_EQ(delivered, AnimalType::otter);            // the last house's kind comes first
    ASSERT_TRUE(host.RunUntil([] { return ParkManager::newAnimal.get() && ParkManager::newAnimal.get()->ready; }, 60 * 10));

    // The camera reaches the vehicle, the doors open and the stats popup is
    // closed outside a box: the animal moves into the first free box of its house.
    ParkManager::CamAtTarget(CamState::transporter);
    host.RunSeconds(1.5f);
    ParkManager::CamStarts(CamState::transporter, CamState::free);
    ParkManager::CamAtTarget(CamState::free);
    ASSERT_TRUE(park->OnAccommodationAccepted(false));
    AnimalBox* newBox = park->GetHouse(delivered)->boxes.front().Get();
    EXPECT_EQ(park->newAnimalBox.Get(), newBox);
    ASSERT_TRUE(newBox->animal);
    EXPECT_TRUE(newBox->animal->GetObject().ActiveInHierarchy());
    EXPECT_EQ(engine::Analytics::Count("AnimalAccommodation"), 1);
    ASSERT_TRUE(host.RunUntil([] { return !ParkManager::transporter.get(); }, 60 * 10));

    // Care for the newcomer raises the level.
    const int levelBefore = Progress::level;
    CareFor(newBox);
    EXPECT_EQ(Progress::level, levelBefore + 1);
    EXPECT_EQ(Count(ActionType::levelUp, AnimalType::none), Progress::level.get());

    // Past the first minute, with every newcomer taken in and cared for, the
    // next care action makes the day ready; the finish-day button ends it
    // (night, save) and the clock-out popup's close starts day 2.
    for (int frame = 0; frame < 60 * 300; ++frame) {
        TakeInArrivedAnimal();
        if (DayManager::instance->dayTime >= 61.0f && !ParkManager::newAnimal.get()) break;
        host.RunFrame();
    }
    ASSERT_GE(DayManager::instance->dayTime, 61.0f);
    ASSERT_FALSE(ParkManager::newAnimal.get().has_value());
    starterBox->GetEquipment(BoxEquipmentType::water)->SetCharge(0);   // the squirrel drank
    CareFor(starterBox);
    EXPECT_TRUE(DayManager::instance->ReadyToFinish());
    DayManager::instance->FinishDay();
    EXPECT_TRUE(engine::Log::Contains("SAVE!!!"));
    EXPECT_EQ(Count(ActionType::finishedDay, AnimalType::none), 1);
    EXPECT_EQ(starterBox->animal->days(), 1);
    DayManager::instance->StartNewDay();
    EXPECT_EQ(DayManager::labelDay.get(), "Day 2");
    EXPECT_FALSE(park->IsEveryBoxCaredFor());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

} // namespace
