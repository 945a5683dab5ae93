/*
 * Keeps the charge and the placed object of one slot, and turns item drops into changes of the
 * slot and its animal. Drops and placements end in SetCharge, which applies the fill rules, stores
 * the charge and mirrors it to the animator. While the slot's object is inactive the charge is
 * only stored, and OnEnable passes it on later. Placing a decoration swaps object and animator but
 * carries the charge over.
 */
#include "game/animals/box_equipment.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_position.h"
#include "game/animals/item_data.h"
#include "game/park/park_tuning.h"
#include "game/progress/action_counter.h"
#include "game/progress/tutorial.h"

namespace {

// A food bowl holds three portions.
constexpr int kFullFoodBowl = 3;

engine::Animator* AnimatorOf(const engine::Object* _object) {
    return _object ? _object->GetComponent<engine::Animator>() : nullptr;
}

// A care action done in the box; nothing while a saved box is restored.
void Record(ActionType _action, AnimalType _type, bool _savegame) {
    if (_savegame) return;
    // Without a counter instance the action is simply dropped.
    if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(_action, _type);
}

} // namespace

// Except for the bucket, this overwrites whatever charge was stored before, so a saved charge has
// to be restored after it has run.
void BoxEquipment::Start() {
    animator_ = decoObject ? AnimatorOf(decoObject.Get()) : AnimatorOf(&GetObject());
    if (type == BoxEquipmentType::bucket) {
        MirrorCharge();   // its box may have set the starting charge before the animator was known
    } else {
        SetCharge(type == BoxEquipmentType::litter ? -1 : 0);
    }
    // A null item suits no slot, so this call starts with glow, outline and drop receiver off.
    OnItemDrag(nullptr);
}

void BoxEquipment::OnEnable() {
    if (engine::Animator* a = animator_.Get()) {
        a->SetInteger("charge", charge_);
        if (forceEmpty_ && charge_ == 0) a->SetTrigger("empty");
    }
    // Cleared even when there was no animator to trigger, so the request lasts for one activation
    // only.
    forceEmpty_ = false;
}

void BoxEquipment::SetBox(AnimalBox* _box) {
    box_ = _box;
    if (type == BoxEquipmentType::bucket) SetCharge(BucketStart());
}

AnimalBox* BoxEquipment::box() const { return box_.Get(); }

// Counts the piles listed at the moment of the call, so the box's list must be filled before. With
// a maximum of 10 and 3 piles the bucket starts at 7, and one step per swept pile brings it to
// exactly 10. Without a box it starts at the maximum.
int BoxEquipment::BucketStart() const {
    const int piles = box_ ? static_cast<int>(box_->litterPiles.size()) : 0;
    return ParkTuning::Current().maxBucketCharge - piles;
}

void BoxEquipment::MirrorCharge() {
    if (engine::Animator* a = animator_.Get()) a->SetInteger("charge", charge_);
}

bool BoxEquipment::SetCharge(int _value) {
    if (!GetObject().ActiveInHierarchy()) {
        // Stored for later; the animator catches up when the slot becomes active.
        charge_ = _value;
        // The last value stored while hidden decides: 0 and then 2 leaves no "empty" trigger
        // pending.
        forceEmpty_ = _value == 0;
        return true;
    }
    // Zero always passes, but a repeated 1, 2 or 3 is refused outside the bucket. That is how full
    // slots turn items away: water at 1 asks for 2, food at 3 asks for 4, and fresh litter asks
    // for 1 again.
    const bool accepted =
        type == BoxEquipmentType::bucket || _value == 0 ||
        (_value != charge_ && (_value == 1 || (type == BoxEquipmentType::food && _value >= 1 && _value <= kFullFoodBowl))) ||
        (_value == -1 && type == BoxEquipmentType::litter);
    if (!accepted) return false;
    charge_ = _value;
    MirrorCharge();
    return true;
}

// Can differ from charge(): an active slot without an animator gives 0 here, whatever is stored.
int BoxEquipment::GetCharge() const {
    if (!IsActiveAndEnabled()) return charge_;
    const engine::Animator* a = animator_.Get();
    return a ? a->GetInteger("charge") : 0;
}

int BoxEquipment::MinCharge() const {
    return type == BoxEquipmentType::litter ? -1 : 0;
}

int BoxEquipment::MaxCharge() const {
    switch (type) {
    case BoxEquipmentType::water:
    case BoxEquipmentType::litter:
        return 1;
    case BoxEquipmentType::food:
        return kFullFoodBowl;
    case BoxEquipmentType::bucket:
        return ParkTuning::Current().maxBucketCharge;
    default:
        return 0;
    }
}

// A saved 5 for a food bowl becomes 3 and is logged. Types without a charge have the range 0 to 0,
// so any saved value ends as 0.
bool BoxEquipment::RestoreCharge(int _value) {
    const int clamped = std::clamp(_value, MinCharge(), MaxCharge());
    if (clamped != _value) {
        engine::Log::Warning("BoxEquipment: charge " + std::to_string(_value) + " of " + Name() + " brought to " +
                             std::to_string(clamped));
    }
    // SetCharge would refuse a bowl already at 2 that is restored to 2, so an unchanged value only
    // refreshes the animator and counts as success.
    if (clamped == charge_ && GetObject().ActiveInHierarchy()) {
        MirrorCharge();
        return true;
    }
    return SetCharge(clamped);
}

void BoxEquipment::EnableAnimator(bool _enable) {
    if (engine::Animator* a = animator_.Get()) a->SetEnabled(_enable);
}

bool BoxEquipment::IsSuitableDeco(const ItemData* _item) const {
    if (!_item) return false;
    switch (_item->type) {
    case ItemType::deco_food: return type == BoxEquipmentType::food;
    case ItemType::deco_water: return type == BoxEquipmentType::water;
    case ItemType::deco_sleep: return type == BoxEquipmentType::sleep;
    case ItemType::deco_std: return type == BoxEquipmentType::deco;
    default: return false;
    }
}

bool BoxEquipment::IsSuitableCharge(const ItemData* _item) const {
    if (!_item) return false;
    return (_item->type == ItemType::water && type == BoxEquipmentType::water) ||
           (_item->type == ItemType::food && type == BoxEquipmentType::food) ||
           (_item->type == ItemType::litter && type == BoxEquipmentType::litter);
}

void BoxEquipment::OnItemDrag(const ItemData* _item) {
    if (type == BoxEquipmentType::bucket) return;
    engine::ParticleSystem* glow = particleOnItemDrag.Get();
    bool accepted = false;
    bool glowing = false;
    // Looks at the types only, not at the charge: a full bowl still opens its receiver, and OnItem
    // then refuses the drop. The glow additionally needs a placed object.
    if (IsSuitableCharge(_item)) {
        glowing = glow && decoObject;
        if (objectOnItemDrag) objectOnItemDrag->SetActive(false);
        accepted = true;
    } else if (IsSuitableDeco(_item)) {
        if (objectOnItemDrag) objectOnItemDrag->SetActive(true);
        accepted = true;
    } else if (objectOnItemDrag) {
        objectOnItemDrag->SetActive(false);
    }
    if (glow) {
        glow->emissionEnabled = glowing;
        if (glowing) glow->Play();
    }
    dragFeedback_ = accepted;
    if (itemBox) itemBox->SetEnabled(accepted);
}

bool BoxEquipment::OnItem(const ItemData* _item, bool _savegame) {
    if (!_item) return false;
    const ParkTuning& tuning = ParkTuning::Current();
    Animal* animal = box_ ? box_->animal.Get() : nullptr;
    if (_item->type == ItemType::water && type == BoxEquipmentType::water) {
        // Water and food need a placed bowl; the litter branch below does without one.
        if (!decoObject || !SetCharge(charge_ + 1)) return false;
        if (animal && charge_ == 1) {
            animal->AddWellness(tuning.wellnessOnWater);
            Record(ActionType::giveWater, animal->type, _savegame);
        }
        return true;
    }
    if (_item->type == ItemType::litter && type == BoxEquipmentType::litter) {
        if (!SetCharge(1)) return false;
        if (animal && charge_ == 1) {
            animal->AddWellness(tuning.wellnessOnLitter);
            Record(ActionType::giveLitter, animal->type, _savegame);
        }
        return true;
    }
    if (_item->type == ItemType::food && type == BoxEquipmentType::food) {
        if (!decoObject || !SetCharge(charge_ + 1)) return false;
        // Every portion adds weight, but only the one that brings the charge to 1 adds wellness
        // and is recorded. Filling an empty bowl with three portions gives weight three times,
        // wellness once and one giveFood, and the third portion reports give3food. Without an
        // animal the bowl still fills.
        if (animal) {
            animal->AddWeight(tuning.weightOnFood);
            if (charge_ == kFullFoodBowl && !_savegame) Tutorial::OnAction(ActionType::give3food, box_->animalType);
            if (charge_ == 1) {
                animal->AddWellness(tuning.wellnessOnFood);
                Record(ActionType::giveFood, animal->type, _savegame);
            }
        }
        return true;
    }
    if (_item->prefab.empty() || !IsSuitableDeco(_item)) return false;
    return Place(*_item, _savegame);
}

bool BoxEquipment::Place(const ItemData& _item, bool _savegame) {
    // The new object is built first: when it cannot be built, the old one stays.
    engine::Object* placed = engine::Instantiate(_item.prefab);
    if (!placed) {
        engine::Log::Error("Instantiate " + _item.prefab + "failed");
        return false;
    }
    const int kept = charge_;
    if (decoObject) engine::Destroy(decoObject.Get());
    BoxPosition* position = placed->GetComponent<BoxPosition>();
    placed->GetTransform().SetParent(&GetTransform(), false);
    if (!position || !position->useTemplatePosition) {
        placed->GetTransform().localPosition = glm::vec3(0.0f);
        placed->GetTransform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    decoObject = placed;
    decoID = _item.id;
    animator_ = AnimatorOf(placed);
    // Zeroed first because SetCharge refuses an unchanged value: a kept 2 would otherwise never
    // reach the new object's animator.
    charge_ = 0;
    SetCharge(kept);
    if (position) {
        // Registration looks for the box above the object, so it has to follow SetParent.
        position->Register();
        if (!_savegame) position->OnPlaced();
    }
    // Uses the box's animal type rather than the animal, so decorating a box without an animal is
    // recorded too.
    Record(ActionType::giveDeco, box_ ? box_->animalType : AnimalType::none, _savegame);
    return true;
}

void BoxEquipment::Reset() {
    if (type == BoxEquipmentType::litter) {
        SetCharge(-1);
    } else if (type == BoxEquipmentType::bucket) {
        SetCharge(BucketStart());
    } else {
        // The charge is cleared directly, not through SetCharge, since the animator may belong to
        // the object just destroyed.
        if (decoObject) engine::Destroy(decoObject.Get());
        charge_ = 0;
        animator_ = nullptr;
        decoObject = nullptr;
        decoID.clear();
    }
}
