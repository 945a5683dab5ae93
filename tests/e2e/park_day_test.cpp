// A whole day in the park, headless: the park scene's houses are built, a
// few animals move in, the player cares for every box through the boxes'
// and slots' own operations, and every box ends the day cared for.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_equipment.h"
#include "game/animals/item_data.h"
#include "game/park/animal_house.h"
#include "game/park/park_houses.h"
#include "game/park/park_manager.h"

namespace {

const ItemData& Find(const std::vector<ItemData>& _items, const std::string& _id) {
    for (const ItemData& item : _items) {
        if (item.id == _id) return item;
    }
    throw std::runtime_error("no item " + _id);
}

// What the player does in one box: fill the bowls and the tray, give the
// right medication, or sweep and hose an emptied box.
void CareFor(AnimalBox* _box, const std::vector<ItemData>& _items) {
    ParkManager::instance->EnterBox(_box);
    if (Animal* animal = _box->animal.Get()) {
        for (const char* id : {"water", "food", "food", "litter"}) {
            const ItemData& item = Find(_items, id);
            _box->OnItemDrag(&item);
            for (auto& slot : _box->equipments) {
                if (slot->IsDragFeedbackOn()) {
                    engine::Object* hit = slot->decoObject ? slot->decoObject.Get() : &slot->GetObject();
                    _box->OnItemDrop(&item, hit);
                    break;
                }
            }
        }
        if (animal->affliction() >= 0) {
            const ItemType cure = AnimalData::instance->afflictions.afflictionInfo[static_cast<size_t>(
                animal->affliction())].medicationItem;
            for (const ItemData& item : _items) {
                if (item.type == cure) {
                    _box->OnItemDrag(&item);
                    EXPECT_TRUE(_box->OnItemDrop(&item, &animal->GetObject()));
                    break;
                }
            }
        }
    } else if (!_box->cleaned()) {
        for (auto& pile : _box->litterPiles) {
            pile->FadeOut();
            _box->OnLitterRemoved();
        }
        for (auto& patch : _box->dirt) {
            while (patch->GetObject().ActiveSelf()) {
                patch->OnClean(0.2f);
                _box->OnCleaned();
            }
        }
    }
    ParkManager::instance->OnLeaveBox();
}

TEST(ParkDay, EveryBoxEndsTheDayCaredFor) {
    engine::RegisterScene(2, "park", [] {
        auto* park = engine::CreateObject("ParkManager")->AddComponent<ParkManager>();
        engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
        BuildParkHouses(*park);
    });
    engine::LoadScene(2);
    for (int i = 0; i < 3; ++i) engine::StepFrame(1.0f / 30.0f);
    ParkManager* park = ParkManager::instance;
    AnimalData* catalogue = AnimalData::instance;
    ASSERT_NE(park, nullptr);
    ASSERT_NE(catalogue, nullptr);
    const std::vector<ItemData> items = BuildItemTable();

    // A new game, then a few deliveries, one of them adopted again at once.
    park->SetSaveData(0, "");
    for (AnimalType type : {AnimalType::wolf, AnimalType::owl, AnimalType::horse, AnimalType::otter}) {
        AnimalInfo info;
        info.animalType = type;
        info.sex = 1;
        info.affliction = catalogue->GetAffliction(type, info.sex);
        info.health = catalogue->afflictions.afflictionInfo[static_cast<size_t>(info.affliction)].GetRandomHealth();
        ASSERT_TRUE(park->AddAnimal(info, false)) << ToString(type);
    }
    park->GetHouse(AnimalType::otter)->boxes[0]->RemoveAnimal();
    engine::StepFrame(1.0f / 30.0f);

    park->OnNewDay();
    EXPECT_FALSE(park->IsEveryBoxCaredFor());
    park->MarkUnfinishedBoxes();
    for (int frame = 0; frame < 60; ++frame) engine::StepFrame(1.0f / 30.0f);   // the animals wander

    for (AnimalBox* box : park->AllBoxes()) CareFor(box, items);
    engine::StepFrame(1.0f / 30.0f);

    for (AnimalBox* box : park->AllBoxes()) {
        for (ActionType action : ParkManager::kCareActions) {
            EXPECT_TRUE(box->IsActionDone(action)) << box->Name() << " action " << static_cast<int>(action);
        }
    }
    EXPECT_TRUE(park->IsEveryBoxCaredFor());
    EXPECT_EQ(park->GetNumAnimals(), 4);
    EXPECT_TRUE(park->IsBoxFree(park->GetHouse(AnimalType::otter)->boxes[0]));

    // The night, then the next morning asks for care again.
    park->OnDayFinished();
    park->OnNewDay();
    EXPECT_FALSE(park->IsEveryBoxCaredFor());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

} // namespace
