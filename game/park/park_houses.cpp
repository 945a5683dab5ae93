/*
 * Builds the park's object tree in code: templates are registered first, then houses with their
 * boxes are created under one root and handed to the park manager. Small helpers each make one
 * child at an offset from its parent, attach a component and return it, so the box builder can
 * store the results in the box's fields. Registration has to come first because equipment slots
 * instantiate their preset bowls and beds while a box is being built. Interiors are the parents of
 * the boxes, so switching off an interior takes its boxes along.
 */
#include "game/park/park_houses.h"

#include "engine/core/world.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_equipment.h"
#include "game/animals/box_position.h"
#include "game/animals/item_data.h"
#include "game/park/animal_house.h"
#include "game/park/park_manager.h"

namespace {

constexpr float kHouseSpacing = 30.0f;
constexpr float kBoxSpacing = 6.0f;

// Offsets are relative to the parent, so they add up down the tree. The second box (index 1) of
// the third house (index 2) stands at x = 2 * 30 + 1 * 6 = 66 from the "Houses" object.
engine::Object* Child(engine::Object* _parent, std::string _name, glm::vec3 _local) {
    engine::Object* o = engine::CreateObject(std::move(_name), &_parent->GetTransform());
    o->GetTransform().localPosition = _local;
    return o;
}

BoxPosition* AddPosition(engine::Object* _box, std::string _name, glm::vec3 _local, AnimalActionType _action) {
    auto* position = Child(_box, std::move(_name), _local)->AddComponent<BoxPosition>();
    position->action = _action;
    return position;
}

void RegisterAnimal(AnimalType _type, bool _rare, int _variation) {
    const std::string name = AnimalPrefabName(_type, _rare, _variation);
    if (engine::HasPrefab(name)) return;
    // The factory runs later, whenever a copy is requested, so it captures its values by copy and
    // not by reference to locals that are gone by then.
    engine::RegisterPrefab(name, [_type, _rare, name] {
        engine::Object* root = engine::CreateObject(name);
        root->SetLayer(kLayerPickable);
        auto* animal = root->AddComponent<Animal>();
        animal->type = _type;
        animal->rare = _rare;
        animal->picAnimalType = "animaltypes/" + std::string(ToString(_type));
        // The portrait path swaps the leading "animals/" for "portraits/" by cutting 8 characters,
        // so the prefab name must start with that prefix.
        animal->portrait = "portraits/" + name.substr(std::string("animals/").size());
        // Must match the name built in RegisterBabies, or the newborn template would not be found
        // under it.
        animal->babiesTemplate = "babies/" + std::string(ToString(_type));
        return root;
    });
}

void RegisterBabies(AnimalType _type) {
    const std::string name = "babies/" + std::string(ToString(_type));
    if (engine::HasPrefab(name)) return;
    engine::RegisterPrefab(name, [name] {
        engine::Object* root = engine::CreateObject(name);
        root->SetLayer(kLayerPickable);
        return root;
    });
}

void RegisterDeco(const ItemData& _item) {
    // Items may share a prefab. The first item registers it, and that item's type decides whether
    // it gets a BoxPosition.
    if (_item.prefab.empty() || engine::HasPrefab(_item.prefab)) return;
    // Copied out of the item because the table that holds it may be gone when the factory runs.
    const ItemType type = _item.type;
    const std::string name = _item.prefab;
    engine::RegisterPrefab(name, [type, name] {
        engine::Object* root = engine::CreateObject(name);
        // Beds and toys are places the animal walks to.
        if (type == ItemType::deco_sleep || type == ItemType::deco_std) {
            auto* position = root->AddComponent<BoxPosition>();
            position->action = type == ItemType::deco_sleep ? AnimalActionType::sleep : AnimalActionType::special1;
        }
        return root;
    });
}

BoxEquipment* AddSlot(engine::Object* _box, std::string _name, glm::vec3 _local, BoxEquipmentType _type,
                      const std::string& _presetPrefab, const std::string& _presetId) {
    engine::Object* o = Child(_box, std::move(_name), _local);
    auto* slot = o->AddComponent<BoxEquipment>();
    slot->type = _type;
    if (!_presetPrefab.empty()) {
        engine::Object* preset = engine::Instantiate(_presetPrefab, &o->GetTransform());
        // Without a preset object, decoObject and decoID both stay unset, so the slot never
        // carries an id for something that is not there.
        if (preset) {
            slot->decoObject = preset;
            slot->decoID = _presetId;
        }
    }
    return slot;
}

AnimalBox* BuildBox(engine::Object* _house, AnimalType _type, int _index) {
    // Boxes line up along x at 0, 6 and 12, which leaves 18 units before the next house begins at
    // 30.
    engine::Object* o = Child(_house, "Box_" + std::string(ToString(_type)) + "_" + std::to_string(_index),
                              {static_cast<float>(_index) * kBoxSpacing, 0.0f, 0.0f});
    o->SetLayer(kLayerPickable);
    auto* box = o->AddComponent<AnimalBox>();
    box->animalType = _type;

    box->readyPosition = AddPosition(o, "ReadyPosition", {0.0f, 0.0f, -1.5f}, AnimalActionType::ready);
    AddPosition(o, "PosIdle", {1.8f, 0.0f, 1.2f}, AnimalActionType::idle);
    AddPosition(o, "PosEat", {1.0f, 0.0f, -0.4f}, AnimalActionType::eat);
    AddPosition(o, "PosDrink", {-1.0f, 0.0f, -0.4f}, AnimalActionType::drink);
    AddPosition(o, "PosSleep", {-1.8f, 0.0f, 1.4f}, AnimalActionType::sleep);
    box->posBabies = Child(o, "PosBabies", {0.0f, 0.0f, 1.6f});

    box->equipments = {
        AddSlot(o, "SlotWater", {-1.2f, 0.0f, -0.9f}, BoxEquipmentType::water, "deco/bowl_water_std", "bowl_water_std"),
        AddSlot(o, "SlotFood", {1.2f, 0.0f, -0.9f}, BoxEquipmentType::food, "deco/bowl_food_std", "bowl_food_std"),
        AddSlot(o, "SlotLitter", {2.0f, 0.0f, 2.0f}, BoxEquipmentType::litter, "", ""),
        AddSlot(o, "SlotSleep", {-2.0f, 0.0f, 1.8f}, BoxEquipmentType::sleep, "deco/bed_straw", "bed_straw"),
        AddSlot(o, "SlotDeco", {0.0f, 0.0f, 2.0f}, BoxEquipmentType::deco, "", ""),
    };
    // Built like the other slots but kept out of `equipments`, so a loop over that list does not
    // reach the bucket.
    box->trashBucket = AddSlot(o, "TrashBucket", {2.4f, 0.0f, -2.0f}, BoxEquipmentType::bucket, "", "");

    for (int i = 0; i < kDirtPatchesPerBox; ++i) {
        // Patches lie at x = -1, 0 and 1, raised 0.01 above the box origin.
        engine::Object* patch = Child(o, "Dirt_" + std::to_string(i), {-1.0f + static_cast<float>(i), 0.01f, 0.5f});
        box->dirt.emplace_back(patch->AddComponent<BoxDirt>());
    }
    for (int i = 0; i < kLitterPilesPerBox; ++i) {
        engine::Object* pile =
            Child(o, "LitterPile_" + std::to_string(i), {1.6f + 0.3f * static_cast<float>(i), 0.0f, 1.8f});
        box->litterPiles.emplace_back(pile->AddComponent<LitterPile>());
    }
    box->clipboard = Child(o, "Clipboard", {2.6f, 1.0f, -2.4f});
    box->clipboard->SetLayer(kLayerPickable);
    box->waterHose = Child(o, "WaterHose", {-2.6f, 0.0f, -2.4f});
    box->waterHose->SetActive(false);
    box->todoMarker = Child(o, "TodoMarker", {0.0f, 3.0f, 0.0f});
    return box;
}

} // namespace

void RegisterParkPrefabs() {
    for (AnimalType type : DeliverableAnimalTypes()) {
        RegisterAnimal(type, false, 0);
        RegisterAnimal(type, false, 1);
        RegisterAnimal(type, true, 0);
        RegisterBabies(type);
    }
    for (const ItemData& item : BuildItemTable()) RegisterDeco(item);
}

void BuildParkHouses(ParkManager& _park) {
    RegisterParkPrefabs();
    engine::Object* root = engine::CreateObject("Houses");
    int index = 0;
    for (AnimalType type : DeliverableAnimalTypes()) {
        engine::Object* o = Child(root, "House_" + std::string(ToString(type)),
                                  {static_cast<float>(index) * kHouseSpacing, 0.0f, 0.0f});
        auto* house = o->AddComponent<AnimalHouse>();
        house->animalType = type;
        // Sits at the house's origin, so box offsets count from the house itself.
        house->contentObject = Child(o, "Interior", {0.0f, 0.0f, 0.0f});
        for (int b = 0; b < kBoxesPerHouse; ++b) {
            house->boxes.emplace_back(BuildBox(house->contentObject.Get(), type, b));
        }
        _park.houses.emplace_back(house);
        ++index;
    }
}
