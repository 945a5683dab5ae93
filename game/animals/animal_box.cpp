/*
 * Keeps one box consistent while animals come and go. The animal handle, cleaned_ and the litter
 * charge together decide, in UpdateVisibilities, what is shown, so code that changes one of them
 * refreshes afterwards where the picture depends on it. Removing an animal leaves the box
 * uncleaned; OnLitterRemoved and OnCleaned then lead it back to an empty, cleaned box. Dragged
 * items are announced to the slots and the animal, and a drop finds its receiver by ray before
 * that feedback ends. At night the animal goes first, then each slot is used up and adds its
 * bonuses.
 */
#include "game/animals/animal_box.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "game/animals/animal.h"
#include "game/animals/animal_data.h"
#include "game/animals/babies.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_equipment.h"
#include "game/animals/box_position.h"
#include "game/animals/item_data.h"
#include "game/core/game.h"
#include "game/interaction/box_interaction.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/click_ray_cast.h"
#include "game/interaction/inventory.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"

void AnimalBox::Start() {
    // Destroying the component does not end this function, hence the return; started_ stays false
    // for such a box.
    if (equipments.empty()) {
        engine::Destroy(this);
        return;
    }
    cleaned_ = true;
    for (auto& slot : equipments) {
        if (!slot) continue;
        slot->SetBox(this);
        // With several litter slots the last one wins here, while GetEquipment returns the first.
        if (slot->type == BoxEquipmentType::litter) litter_ = slot.Get();
    }
    if (trashBucket) {
        trashBucket->SetBox(this);
        trashBucket->GetObject().SetActive(false);
    }
    if (clipboard && !animal) clipboard->SetActive(false);
    itemDropLayer = engine::Layers::MaskOf(engine::Layers::NameToLayer("item_reciever"));
    if (todoMarker) todoMarker->SetActive(false);
    started_ = true;
    // Comes last because it reads cleaned_ and litter_, both set above.
    UpdateVisibilities();
}

bool AnimalBox::IsPlayerInBox() const { return ParkManager::actAnimalBox() == this; }

BoxEquipment* AnimalBox::litter() const { return litter_.Get(); }

BoxEquipment* AnimalBox::GetEquipment(BoxEquipmentType _type) const {
    for (const auto& slot : equipments) {
        if (slot && slot->type == _type) return slot.Get();
    }
    return nullptr;
}

// A box without a tray reads 0, the same as a used tray, so IsActionDone tests litter_ itself
// before it trusts the charge.
int AnimalBox::GetLitterCharge() const { return litter_ ? litter_->charge() : 0; }

void AnimalBox::UpdateVisibilities() {
    const int c = GetLitterCharge();
    const bool occupied = static_cast<bool>(animal);
    for (auto& patch : dirt) {
        if (patch) patch->GetObject().SetActive(!occupied && !cleaned_);
    }
    // The charge tells whether sweeping is still due: 0 or more shows the bucket in an uncleaned
    // box, and the -1 set by OnLitterRemoved hides it although dirt may remain.
    if (trashBucket) trashBucket->GetObject().SetActive(!occupied && !cleaned_ && c >= 0);
    for (auto& slot : equipments) {
        if (!slot) continue;
        // The tray stays visible in every state because the sweeping happens there; the other
        // slots disappear while the box is empty and uncleaned.
        slot->GetObject().SetActive(slot.Get() == litter_.Get() || occupied || cleaned_);
    }
    if (IsPlayerInBox() && !occupied && cleaned_) Inventory::Show(true);
}

void AnimalBox::SetCleaned(bool _cleaned) {
    // An occupied box cannot become uncleaned: SetCleaned(false) with an animal present still
    // stores true. RemoveAnimal therefore has to clear the handle before it calls this.
    cleaned_ = _cleaned ? true : static_cast<bool>(animal);
    UpdateVisibilities();
}

bool AnimalBox::AddAnimal(const AnimalInfo& _data) {
    // A record that carries a live instance installs that object as it is, without SetData. It is
    // activated only after it has its box, since Animal::OnEnable goes to the ready pose only with
    // a box.
    if (Animal* existing = _data.instance.Get()) {
        AddAnimal(existing);
        existing->GetObject().SetActive(true);
        return true;
    }
    const std::string typeName(EnumToString(_data.animalType));
    std::string prefab = _data.prefab;
    // A prefab named in the record wins over the catalogue. Otherwise a rare animal takes the
    // first rare entry, ignoring its variation, and a common one uses the variation as an index:
    // with three entries 0 to 2 are valid, and 3 is logged and refused. Each failure returns
    // before the box is changed.
    if (prefab.empty()) {
        const AnimalData* catalogue = AnimalData::instance;
        if (!catalogue) {
            engine::Log::Error("AddAnimal: no " + typeName + " variation found");
            return false;
        }
        if (_data.rare) {
            const auto& rare = catalogue->GetRareVariation(_data.animalType);
            if (rare.empty()) {
                engine::Log::Error("AddAnimal: no " + typeName + " variation found");
                return false;
            }
            prefab = rare.front();
        } else {
            const auto& list = catalogue->GetVariations(_data.animalType);
            if (list.empty()) {
                engine::Log::Error("AddAnimal: no " + typeName + " variation found");
                return false;
            }
            if (_data.variation < 0 || _data.variation >= static_cast<int>(list.size())) {
                engine::Log::Error("AddAnimal: variation " + std::to_string(_data.variation) + " not found in " +
                                   typeName + "s");
                return false;
            }
            prefab = list[static_cast<size_t>(_data.variation)];
        }
    }
    engine::Object* created = engine::Instantiate(prefab);
    if (!created) {
        engine::Log::Error("AddAnimal: create instance failed");
        return false;
    }
    Animal* made = created->GetComponent<Animal>();
    if (!made) {
        engine::Log::Error("AddAnimal: component missing in " + created->Name());
        // The object was already created, so it must go again or it would stay in the world
        // without an owner.
        engine::Destroy(created);
        return false;
    }
    // The record goes in before the box takes the animal, because AddAnimal reads the affliction
    // to decide about newborns.
    made->SetData(_data);
    AddAnimal(made);
    return true;
}

void AnimalBox::AddAnimal(Animal* _animal) {
    // Set first, since SetCleaned and SetBabies below both look at this handle. _animal must not
    // be null.
    animal = _animal;
    _animal->SetBox(this);
    SetCleaned(true);
    if (clipboard) clipboard->SetActive(true);
    SetBabies(_animal->affliction());
    engine::Log::Info(EnumToString(_animal->type) + " added to box " + Name());
}

void AnimalBox::RemoveAnimal() {
    if (Animal* a = animal.Get()) {
        engine::Destroy(&a->GetObject());
        animal = nullptr;
        SetCleaned(false);
        for (auto& slot : equipments) {
            if (slot) slot->SetCharge(0);
        }
        if (IsPlayerInBox()) BoxInteraction::OnAnimalRemoved();
    }
    // Outside the branch above, so newborns and clipboard are cleared even when no animal is left.
    if (babies_) engine::Destroy(&babies_->GetObject());
    babies_ = nullptr;
    if (clipboard) clipboard->SetActive(false);
    // The charges changed after SetCleaned had refreshed the box, and an empty box has not been
    // refreshed at all.
    UpdateVisibilities();
}

void AnimalBox::Reset() {
    // Must precede the slots' own Reset, because it sets their charges to 0 and would overwrite
    // the starting values.
    RemoveAnimal();
    for (auto& slot : equipments) {
        if (slot) slot->Reset();
    }
}

void AnimalBox::OnEnter() {
    // Touches must reach what is inside the box.
    if (auto* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
    CamControl::EnableScrolling(false);
    if (animal) animal->OnEnter();
    // Also brings up the item bar in an empty, cleaned box, provided ParkManager::actAnimalBox is
    // already this box.
    UpdateVisibilities();
    if (todoMarker) todoMarker->SetActive(false);
}

void AnimalBox::OnLeave() {
    if (auto* own = GetComponent<engine::Collider>()) own->SetEnabled(true);
    if (waterHose) waterHose->Show(false, false);
    // Ends the feedback of a drag that is still under way when the player leaves.
    OnItemDrop();
    UpdateVisibilities();
}

void AnimalBox::OnItemDrag(const ItemData* _item) {
    for (auto& slot : equipments) {
        if (slot) slot->OnItemDrag(_item);
    }
    if (animal) animal->OnItemDrag(_item);
}

void AnimalBox::OnItemDrop() { OnItemDrag(nullptr); }

bool AnimalBox::OnItemDrop(const ItemData* _item, const glm::vec2& _screenPosition) {
    bool result = false;
    engine::Object* hit = nullptr;
    if (engine::Camera::Main()) {
        const glm::ivec2 pixel = ClickRayCast::WholePixels(_screenPosition);
        hit = ClickRayCast::GetObjectUnderPoint(pixel.x, pixel.y, itemDropLayer);
    } else {
        engine::Log::Error("AnimalBox: OnItemDrop without a main camera");
    }
    if (hit && _item) {
        // A slot is looked for first; if it refuses the item, the animal is not tried and the drop
        // fails.
        if (BoxEquipment* slot = hit->GetComponentInParent<BoxEquipment>()) {
            result = slot->OnItem(_item, false);
        } else if (Animal* target = hit->GetComponentInParent<Animal>()) {
            result = target->OnItem(*_item);
        }
    }
    // Must follow the ray: ending the drag switches the receiving colliders off, and an earlier
    // call would leave nothing to hit.
    OnItemDrop();
    return result;
}

void AnimalBox::SetTodo(bool _todo) {
    if (!todoMarker) return;
    if (!_todo) {
        todoMarker->SetActive(false);
    } else if (!IsPlayerInBox()) {
        // A request made while the player is in the box is dropped, not remembered for later.
        todoMarker->SetActive(true);
    }
}

bool AnimalBox::HasTodo() const { return todoMarker && todoMarker->ActiveSelf(); }

bool AnimalBox::IsFoodAvailable() const {
    const BoxEquipment* slot = GetEquipment(BoxEquipmentType::food);
    return slot && slot->charge() > 0;
}

bool AnimalBox::IsWaterAvailable() const {
    const BoxEquipment* slot = GetEquipment(BoxEquipmentType::water);
    return slot && slot->charge() > 0;
}

bool AnimalBox::IsActionDone(ActionType _action) const {
    const Animal* a = animal.Get();
    // Care counts as done when there is no animal, and sweeping or hosing counts as done when
    // there is one. An affliction of 5 is active and asks for medication; healed it is -1 - 5 = -6
    // and asks for none.
    switch (_action) {
    case ActionType::giveFood: return !a || IsFoodAvailable();
    case ActionType::giveWater: return !a || IsWaterAvailable();
    case ActionType::giveLitter: return !a || (litter_ && litter_->GetCharge() > 0);
    case ActionType::giveMedication: return !a || a->affliction() < 0 || a->numMedication() > 0;
    // Only charge 0 leaves sweeping open: -1 means swept and 1 means fresh litter.
    case ActionType::sweepBox: return a || !litter_ || litter_->GetCharge() != 0;
    case ActionType::cleanBox: return a || cleaned_;
    default: return true;
    }
}

void AnimalBox::CleanLitter() {
    if (litter_) litter_->SetCharge(1);
}

bool AnimalBox::OnLitterRemoved() {
    // Counted on each call, before the test, so the bucket fills pile by pile even while the
    // function still returns false.
    if (trashBucket) trashBucket->SetCharge(trashBucket->GetCharge() + 1);
    for (const auto& pile : litterPiles) {
        if (pile && !pile->fadeOut()) return false;
    }
    if (litter_) {
        litter_->SetCharge(-1);
        litter_->SetEnabled(false);
    }
    for (auto& pile : litterPiles) {
        if (pile) pile->Restore(false);
    }
    if (litter_) litter_->SetEnabled(true);
    // With the charge now at -1 this hides the bucket.
    UpdateVisibilities();
    if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::sweepBox, animalType);
    return true;
}

bool AnimalBox::OnCleaned() {
    for (const auto& patch : dirt) {
        if (patch && patch->GetObject().ActiveSelf()) return false;
    }
    for (auto& pile : litterPiles) {
        if (pile) pile->Restore(true);
    }
    // In the empty box this brings the slots back and, if the player is here, the item bar.
    SetCleaned(true);
    if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::cleanBox, animalType);
    return true;
}

void AnimalBox::SetLitterAnimatorActive(bool _active) {
    if (litter_) litter_->EnableAnimator(_active);
}

bool AnimalBox::IsHoseVisible() const { return waterHose && waterHose->IsVisible(); }

bool AnimalBox::IsDecoPresent(const std::string& _itemId) const {
    return std::any_of(equipments.begin(), equipments.end(), [&](const engine::Ref<BoxEquipment>& slot) {
        // Both are needed: a matching decoID without its object does not count.
        return slot && slot->decoObject && slot->decoID == _itemId;
    });
}

void AnimalBox::OnNewDay() {
    if (animal) animal->OnNewDay();
}

void AnimalBox::OnDayFinished() {
    Animal* a = animal.Get();
    // Runs while the slots still hold the day's charges, so the bonuses below act on the values
    // the night has left.
    if (a) a->OnDayFinished();
    for (auto& slot : equipments) {
        if (!slot) continue;
        if (slot->type == BoxEquipmentType::water || slot->type == BoxEquipmentType::food) {
            slot->SetCharge(0);
        } else if (slot->type == BoxEquipmentType::litter && a && slot->GetCharge() > 0) {
            slot->SetCharge(0);
        }
        // The slot's own flag: a box in a house hidden from the camera still has its bed.
        if (a && slot->GetObject().ActiveSelf()) {
            if (slot->healthBonus > 0.0f) a->AddHealth(slot->healthBonus);
            if (slot->wellnessBonus > 0.0f) a->AddWellness(slot->wellnessBonus);
            // A weight bonus applies only if it stays short of the ideal 0.5. With a bonus of 0.1,
            // weight 0.8 becomes 0.7, but 0.55 would end at 0.45 and is left alone. The weight is
            // read afresh for each slot, so several bonuses cannot overshoot together.
            if (slot->weightBonusOverweight > 0.0f && a->weight() - slot->weightBonusOverweight > 0.5f) {
                a->AddWeight(-slot->weightBonusOverweight);
            }
            if (slot->weightBonusUnderweight > 0.0f && a->weight() + slot->weightBonusUnderweight < 0.5f) {
                a->AddWeight(slot->weightBonusUnderweight);
            }
        }
    }
    if (todoMarker) todoMarker->SetActive(false);
}

void AnimalBox::AddPosition(BoxPosition* _position) {
    if (std::find(boxPositions.begin(), boxPositions.end(), engine::Ref<BoxPosition>(_position)) == boxPositions.end()) {
        boxPositions.emplace_back(_position);
    }
}

void AnimalBox::RemovePosition(BoxPosition* _position) {
    // Handles whose position no longer exists are removed as well.
    std::erase_if(boxPositions, [_position](const engine::Ref<BoxPosition>& p) { return p.Get() == _position || !p; });
}

bool AnimalBox::SetBabies(int _affliction) {
    Animal* a = animal.Get();
    if (_affliction != HealedAffliction(AnimalData::kAfflictionPregnancy) || !a || a->babiesTemplate.empty() ||
        !posBabies) {
        return false;
    }
    // Newborns already present are kept, so repeated calls do not create a second set.
    if (babies_) return true;
    engine::Object* made = engine::Instantiate(a->babiesTemplate);
    if (!made) return false;
    Babies* newborns = made->GetComponent<Babies>();
    if (!newborns) {
        engine::Log::Error("AnimalBox: no Babies component in " + made->Name());
        engine::Destroy(made);
        return false;
    }
    newborns->Init(this, a->matBabies);
    made->GetTransform().SetParent(&GetTransform(), false);
    // A local position is copied, so posBabies has to be placed relative to the box itself for the
    // newborns to land on it.
    made->GetTransform().localPosition = posBabies->GetTransform().localPosition;
    made->GetTransform().SetRotation(posBabies->GetTransform().Rotation());
    made->SetActive(true);
    babies_ = newborns;
    return true;
}

bool AnimalBox::IsBabies(const engine::Object* _object) const {
    return babies_ && _object && &babies_->GetObject() == _object;
}

void AnimalBox::OnTapBabies() {
    Babies* newborns = babies_.Get();
    if (!newborns) return;
    newborns->OnTap();
    // Hidden until OnWatchBabiesDone shows it again.
    Inventory::Show(false);
    CamControl::SetState(CamState::babies, newborns->camPosition.Get());
}

void AnimalBox::OnWatchBabiesDone() {
    // The player may have left the box while watching; a flight into it would
    // strand the camera there.
    if (IsPlayerInBox()) {
        Inventory::Show(true);
        CamControl::SetState(CamState::box, camPosition.Get());
    }
    if (Game* game = Game::instance) game->AddCoins(BoxInteraction::GetInteractionRewardCoins());
}
