// A whole day in the park, headless: the park scene's houses are built, a
// few animals move in, the player cares for every box through the boxes'
// and slots' own operations - items dropped by a ray from the camera through
// the finger, as the item bar drops them - and every box ends the day cared for.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_equipment.h"
#include "game/animals/item_data.h"
#include "game/core/savegame.h"
#include "game/park/animal_house.h"
#include "scenes/park_houses.h"
#include "game/park/park_manager.h"
#include "scenes/game_scenes.h"
#include "shell/loca/loca_manager.h"

namespace {

const ItemData& Find(const std::vector<ItemData>& _items, const std::string& _id) {
    for (const ItemData& item : _items) {
        if (item.id == _id) return item;
    }
    throw std::runtime_error("no item " + _id);
}

class Player {
public:
    explicit Player(const std::vector<ItemData>& _items) : items(_items) {}

    // What the player does in one box: fill the bowls and the tray, give the
    // right medication, or sweep and hose an emptied box.
    void CareFor(AnimalBox* _box) {
        ParkManager* park = ParkManager::instance;
        park->EnterBox(_box);
        // The camera flies into the box and shows only its house.
        ParkManager::CamStarts(CamState::free, CamState::box);
        LookInto(_box);
        ParkManager::CamAtTarget(CamState::box);
        if (Animal* animal = _box->animal.Get()) {
            for (const char* id : {"water", "food", "food", "litter"}) {
                const ItemData& item = Find(items, id);
                _box->OnItemDrag(&item);
                const engine::Collider* receiver = nullptr;
                for (auto& slot : _box->equipments) {
                    if (slot->itemBox && slot->itemBox->Enabled()) receiver = slot->itemBox.Get();
                }
                ASSERT_NE(receiver, nullptr) << id;
                EXPECT_TRUE(_box->OnItemDrop(&item, ScreenPoint(receiver))) << _box->Name() << " " << id;
            }
            if (animal->affliction() >= 0) {
                const ItemType cure = AnimalData::instance->afflictions.afflictionInfo[static_cast<size_t>(
                    animal->affliction())].medicationItem;
                for (const ItemData& item : items) {
                    if (item.type != cure) continue;
                    _box->OnItemDrag(&item);
                    EXPECT_TRUE(_box->OnItemDrop(&item, ScreenPoint(animal->itemBox.Get()))) << _box->Name();
                    break;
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
        park->OnLeaveBox();
        ParkManager::CamAtTarget(CamState::free);
    }

private:
    static engine::Camera& Eye() { return *engine::Camera::Main(); }

    static void LookInto(const AnimalBox* _box) {
        const glm::vec3 centre = _box->GetTransform().Position();
        Eye().GetTransform().SetPosition(centre + glm::vec3(0.0f, 7.0f, -6.0f));
        Eye().GetTransform().LookAt(centre);
    }

    static glm::vec2 ScreenPoint(const engine::Collider* _receiver) {
        glm::vec3 centre = _receiver->GetTransform().Position();
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(_receiver)) {
            centre = _receiver->GetTransform().TransformPoint(box->center);
        }
        const glm::vec3 screen = Eye().WorldToScreenPoint(centre);
        return {screen.x, screen.y};
    }

    const std::vector<ItemData>& items;
};

TEST(ParkDay, EveryBoxEndsTheDayCaredFor) {
    // The park scene with its houses; the language table is loaded as the
    // first scene would have done it.
    engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
    RegisterGameScenes();
    engine::LoadScene(kParkSceneIndex);
    for (int i = 0; i < 3; ++i) engine::StepFrame(1.0f / 30.0f);
    ParkManager* park = ParkManager::instance;
    AnimalData* catalogue = AnimalData::instance;
    ASSERT_NE(park, nullptr);
    ASSERT_NE(catalogue, nullptr);
    // Names for every box: the shipped table was counted when the catalogue was made.
    EXPECT_GT(AnimalData::numNamesMale(), static_cast<int>(park->AllBoxes().size()));
    EXPECT_GT(AnimalData::numNamesFemale(), static_cast<int>(park->AllBoxes().size()));
    const std::vector<ItemData> items = BuildItemTable();

    // A new game (nothing stored: the starter animal moves in), then a few
    // deliveries, one of them adopted again at once.
    ASSERT_TRUE(Savegame::StartGame());
    ASSERT_EQ(park->GetNumAnimals(), 1);
    for (AnimalType type : {AnimalType::wolf, AnimalType::owl, AnimalType::horse, AnimalType::otter}) {
        AnimalInfo info;
        info.animalType = type;
        info.sex = 1;
        info.affliction = catalogue->GetAffliction(type, info.sex);
        info.health = catalogue->afflictions.afflictionInfo[static_cast<size_t>(info.affliction)].GetRandomHealth();
        ASSERT_TRUE(park->AddAnimal(info, false)) << EnumToString(type);
    }
    park->GetHouse(AnimalType::otter)->boxes[0]->RemoveAnimal();
    engine::StepFrame(1.0f / 30.0f);

    park->OnNewDay();
    EXPECT_FALSE(park->IsEveryBoxCaredFor());
    park->MarkUnfinishedBoxes();
    for (int frame = 0; frame < 300; ++frame) engine::StepFrame(1.0f / 30.0f);   // the animals wander

    Player player(items);
    for (AnimalBox* box : park->AllBoxes()) player.CareFor(box);
    engine::StepFrame(1.0f / 30.0f);

    for (AnimalBox* box : park->AllBoxes()) {
        for (ActionType action : ParkManager::kCareActions) {
            EXPECT_TRUE(box->IsActionDone(action)) << box->Name() << " " << EnumToString(action);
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
