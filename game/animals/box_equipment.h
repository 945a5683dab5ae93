// game/animals/box_equipment.h - one equipment slot of a box: water place,
// food place, litter tray, sleeping place, decoration place, trash bucket.
//
// A slot holds at most one placed object (bowl, bed, decoration) made from an
// item's template, and an integer charge (how full it is):
//   water   0 empty, 1 filled            food    0 empty, 1..3 portions
//   litter  -1 swept tray, 0 used, 1 fresh
//   bucket  ParkManager::maxBucketCharge - litter piles, +1 per pile swept in
//   sleep, deco, hose  0
//
//   if (slot->OnItem(water, false)) { /* bowl filled, giveWater */ }
//   slot->RestoreCharge(savedCharge);   // a saved value, brought into range
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/animals/vocabulary.h"

class AnimalBox;
struct ItemData;

class BoxEquipment : public engine::Component {
public:
    // settings
    BoxEquipmentType type = BoxEquipmentType::undef;
    engine::Ref<engine::Object> decoObject;       // the placed object; may be preset in the scene
    std::string decoID;                           // item id of the placed object ("" = none)
    float healthBonus = 0.0f;                     // added to the animal every night while the slot is active
    float wellnessBonus = 0.0f;
    float weightBonusOverweight = 0.0f;           // nightly weight correction towards 0.5
    float weightBonusUnderweight = 0.0f;
    engine::Ref<engine::Component> itemBox;       // drop receiver; enabled only while an accepted item is dragged
    engine::Ref<engine::Object> objectOnItemDrag; // outline shown while an accepted decoration is dragged

    void Start() override;
    void OnEnable() override;

    // box
    void SetBox(AnimalBox* _box);                 // a bucket computes its starting charge here
    [[nodiscard]] AnimalBox* box() const;

    // charge
    bool SetCharge(int _value);                   // the fill rules; false when refused
    [[nodiscard]] int GetCharge() const;          // what the slot shows (active: the mirrored charge)
    [[nodiscard]] int charge() const { return charge_; }   // the stored value
    bool RestoreCharge(int _value);               // a saved value, clamped to the slot type's range
    [[nodiscard]] int MinCharge() const;
    [[nodiscard]] int MaxCharge() const;

    // items
    void OnItemDrag(const ItemData* _item);       // drag feedback; null when the drag ends
    bool OnItem(const ItemData* _item, bool _loading);
    [[nodiscard]] bool IsSuitableDeco(const ItemData* _item) const;
    [[nodiscard]] bool IsSuitableCharge(const ItemData* _item) const;
    [[nodiscard]] bool IsDragFeedbackOn() const { return dragFeedback_; }

    void Reset();                                 // back to the scene's start

private:
    [[nodiscard]] int BucketStart() const;
    bool Place(const ItemData& _item, bool _loading);

    engine::Ref<AnimalBox> box_;
    int charge_ = 0;
    int shownCharge_ = 0;                         // the charge as the slot's look shows it
    bool forceEmpty_ = false;
    bool dragFeedback_ = false;
};
