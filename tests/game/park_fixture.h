// A park with every house built and started, for tests of boxes, slots and animals.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/animals/box_equipment.h"
#include "game/animals/item_data.h"
#include "game/park/animal_house.h"
#include "scenes/park_houses.h"
#include "game/park/park_manager.h"

class ParkFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Object* parkObject = engine::CreateObject("ParkManager");
        parkObject->AddComponent<engine::AudioSource>();      // the park's own sounds
        park = parkObject->AddComponent<ParkManager>();
        catalogue = engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
        BuildParkHouses(*park);
        items = BuildItemTable();
        engine::Object* eye = engine::CreateObject("MainCamera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        Frame();
    }

    static void Frame() { engine::StepFrame(1.0f / 30.0f); }

    const ItemData& Item(const std::string& _id) const {
        for (const ItemData& item : items) {
            if (item.id == _id) return item;
        }
        ADD_FAILURE() << "no item " << _id;
        return items.front();
    }

    AnimalBox* Box(AnimalType _type, int _index = 0) const {
        return park->GetHouse(_type)->boxes[static_cast<size_t>(_index)].Get();
    }

    static AnimalInfo Record(AnimalType _type, int _affliction = -1, float _health = 1.0f) {
        AnimalInfo info;
        info.animalType = _type;
        info.name = "Tester";
        info.affliction = _affliction;
        info.health = _health;
        info.weight = 0.5f;
        info.wellness = 0.5f;
        return info;
    }

    // A box of `_type` with a fresh animal in it.
    Animal* Occupied(AnimalType _type, int _affliction = -1, float _health = 1.0f) {
        AnimalBox* box = Box(_type);
        EXPECT_TRUE(box->AddAnimal(Record(_type, _affliction, _health)));
        return box->animal.Get();
    }

    // The main camera above the box, looking in, as it stands while the player is in the box.
    void LookInto(const AnimalBox* _box) const {
        const glm::vec3 centre = _box->GetTransform().Position();
        camera->GetTransform().SetPosition(centre + glm::vec3(0.0f, 7.0f, -6.0f));
        camera->GetTransform().LookAt(centre);
    }

    // Where the middle of a drop receiver appears on screen.
    glm::vec2 ScreenPoint(const engine::Collider* _receiver) const {
        glm::vec3 centre = _receiver->GetTransform().Position();
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(_receiver)) {
            centre = _receiver->GetTransform().TransformPoint(box->center);
        }
        const glm::vec3 screen = camera->WorldToScreenPoint(centre);
        return {screen.x, screen.y};
    }

    // Drags `_item` in the box and lifts the finger over `_receiver`.
    bool DropOn(AnimalBox* _box, const ItemData& _item, const engine::Collider* _receiver) const {
        LookInto(_box);
        _box->OnItemDrag(&_item);
        return _box->OnItemDrop(&_item, ScreenPoint(_receiver));
    }

    ParkManager* park = nullptr;
    engine::Camera* camera = nullptr;
    AnimalData* catalogue = nullptr;
    std::vector<ItemData> items;
};
