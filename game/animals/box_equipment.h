// game/animals/box_equipment.h - one equipment slot of a box: water place,
// food place, litter tray, sleeping place, decoration place, trash bucket.
//
// A slot holds at most one placed object (bowl, bed, decoration) made from an
// item's template, and an integer charge (how full it is):
//   water   0 empty, 1 filled            food    0 empty, 1..3 portions
//   litter  -1 swept tray, 0 used, 1 fresh
//   bucket  ParkTuning::maxBucketCharge - litter piles, +1 per pile swept in
//   sleep, deco, hose  0
// While the slot is active its animator (the placed object's, else the
// slot's own) mirrors the charge in its integer "charge"; the trigger
// "empty" resets a slot that was emptied while hidden to the empty look.
//
//   if (slot->OnItem(water, false)) { /* bowl filled, giveWater */ }
//   slot->RestoreCharge(savedCharge);   // a saved value, brought into range
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/vocabulary.h"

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
    engine::Ref<engine::Collider> itemBox;        // drop receiver; enabled only while an accepted item is dragged
    engine::Ref<engine::ParticleSystem> particleOnItemDrag;   // glows while an accepted charge item is dragged
    engine::Ref<engine::Object> objectOnItemDrag; // outline shown while an accepted decoration is dragged

    void Start() override;
    void OnEnable() override;

    // box
    void SetBox(AnimalBox* _box);                 // a bucket computes its starting charge here
    [[nodiscard]] AnimalBox* box() const;

    // charge
    bool SetCharge(int _value);                   // the fill rules; false when refused
    // Inactive slot: the stored charge; active: the animator's "charge" (0 without an animator).
    [[nodiscard]] int GetCharge() const;
    [[nodiscard]] int charge() const { return charge_; }   // the stored value
    bool RestoreCharge(int _value);               // a saved value, clamped to the slot type's range
    [[nodiscard]] int MinCharge() const;
    [[nodiscard]] int MaxCharge() const;

    // animator
    [[nodiscard]] engine::Animator* animator() const { return animator_.Get(); }
    void EnableAnimator(bool _enable);            // the litter tray's is held while it is swept

    // items
    void OnItemDrag(const ItemData* _item);       // drag feedback; null when the drag ends
    // A dropped item, or with `_savegame` a placement restored from the park
    // save (nothing recorded, no placement particles); false when refused.
    bool OnItem(const ItemData* _item, bool _savegame);
    [[nodiscard]] bool IsSuitableDeco(const ItemData* _item) const;
    [[nodiscard]] bool IsSuitableCharge(const ItemData* _item) const;
    [[nodiscard]] bool IsDragFeedbackOn() const { return dragFeedback_; }

    void Reset();                                 // back to the scene's start

private:
    [[nodiscard]] int BucketStart() const;
    bool Place(const ItemData& _item, bool _savegame);
    void MirrorCharge();

    engine::Ref<AnimalBox> box_;
    engine::Ref<engine::Animator> animator_;
    int charge_ = 0;
    bool forceEmpty_ = false;
    bool dragFeedback_ = false;
};
