// game/animals/animal_box.h - one box of an animal house: its slots, its
// animal, the positions the animal walks to, the dirt and litter left when an
// animal goes, the trash bucket, the stats clipboard, the hose and the to-do marker.
//
// A box is occupied (it then counts as cleaned) or empty; an empty box is
// cleaned or not. When an animal leaves, the box becomes uncleaned: the
// player sweeps every litter pile into the bucket (litter charge -1) and hoses
// every dirt patch away, then the box is cleaned and ready for the next animal.
//
//   box->AddAnimal(info);                          // from a record
//   box->IsActionDone(ActionType::giveWater);      // the day-end care table
//   box->OnDayFinished();                          // the night for animal and slots
//
// The box starts (Start) by telling its slots and bucket who they belong to;
// build its settings before the first frame.
//
// A dropped item is routed by a ray from the main camera through the finger
// (ClickRayCast) against the layer "item_reciever": only the colliders of the
// slots and the animal that accept the dragged item are switched on there
// (OnItemDrag).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/animals/animal_info.h"
#include "game/animals/babies.h"
#include "game/core/vocabulary.h"
#include "game/interaction/camera_target.h"
#include "game/interaction/water_hose.h"

class Animal;
class BoxDirt;
class BoxEquipment;
class BoxPosition;
class LitterPile;
struct ItemData;

class AnimalBox : public engine::Component {
public:
    // settings
    engine::Ref<CameraTarget> camPosition;             // the camera while the player is in the box
    engine::Ref<CameraTarget> camStrokePosition;       // the close-up while the animal is stroked
    engine::Ref<CameraTarget> camPositionLeave;        // where the free camera goes when the player leaves
    engine::Ref<BoxPosition> readyPosition;            // where the animal waits for the player
    engine::Ref<engine::Object> posBabies;             // where newborns are placed
    AnimalType animalType = AnimalType::none;          // the house's kind; actions are recorded under it
    std::vector<engine::Ref<BoxEquipment>> equipments; // empty: the box removes its own component when it starts
    engine::Ref<BoxEquipment> trashBucket;
    std::vector<engine::Ref<BoxDirt>> dirt;
    std::vector<engine::Ref<LitterPile>> litterPiles;
    engine::Ref<engine::Object> clipboard;             // shown only while an animal lives here
    engine::Ref<WaterHose> waterHose;
    engine::Ref<engine::Object> todoMarker;

    // state
    engine::Ref<Animal> animal;
    std::vector<engine::Ref<BoxPosition>> boxPositions;
    int itemDropLayer = 0;                             // mask of the layer "item_reciever" (set when the box starts)

    void Start() override;

    // animals
    bool AddAnimal(const AnimalInfo& _data);           // creates the animal object; false (logged) when it cannot
    void AddAnimal(Animal* _animal);                   // installs an existing animal object
    void RemoveAnimal();                               // adoption: the box becomes uncleaned, every charge 0
    void Reset();                                      // before a load: no animal, slots back to their start

    // player
    void OnEnter();
    void OnLeave();

    // items
    void OnItemDrag(const ItemData* _item);            // every slot's and the animal's drag feedback
    void OnItemDrop();                                 // all drag feedback off
    // Routes a drop to the slot or the animal under the screen point (pixels, origin
    // bottom left); all feedback off afterwards. False when nothing there takes it.
    bool OnItemDrop(const ItemData* _item, const glm::vec2& _screenPosition);

    // cleanliness and care
    [[nodiscard]] bool cleaned() const { return cleaned_; }
    void SetCleaned(bool _cleaned);
    void SetTodo(bool _todo);
    [[nodiscard]] bool HasTodo() const;
    [[nodiscard]] bool IsActionDone(ActionType _action) const;
    [[nodiscard]] bool IsFoodAvailable() const;
    [[nodiscard]] bool IsWaterAvailable() const;
    void CleanLitter();                                // fresh litter (helper reward); nothing recorded
    bool OnLitterRemoved();                            // a pile dropped in the bucket; true once all are in
    bool OnCleaned();                                  // the hose's test; true once every patch is gone
    void SetLitterAnimatorActive(bool _active);        // held while the tray is swept
    [[nodiscard]] bool IsHoseVisible() const;          // shown (it may still be sliding out)
    [[nodiscard]] bool IsDecoPresent(const std::string& _itemId) const;
    [[nodiscard]] int GetLitterCharge() const;
    [[nodiscard]] BoxEquipment* litter() const;
    [[nodiscard]] BoxEquipment* GetEquipment(BoxEquipmentType _type) const;   // the first of that type

    // day
    void OnNewDay();
    void OnDayFinished();

    // positions and newborns
    void AddPosition(BoxPosition* _position);
    void RemovePosition(BoxPosition* _position);
    bool SetBabies(int _affliction);                   // newborns for a cured pregnancy (-6)
    [[nodiscard]] bool IsBabies(const engine::Object* _object) const;
    [[nodiscard]] Babies* babies() const { return babies_.Get(); }
    void OnTapBabies();                                // they play "watch"; the camera flies to them
    // Their watch animation ended: the player gets the interaction coins and,
    // while still in this box, the box camera and the item bar back.
    void OnWatchBabiesDone();

    [[nodiscard]] bool IsStarted() const { return started_; }
    // Dirt, bucket and slots shown as the box's state asks (a new game refreshes every box).
    void UpdateVisibilities();

private:
    [[nodiscard]] bool IsPlayerInBox() const;

    bool cleaned_ = true;
    bool started_ = false;
    engine::Ref<BoxEquipment> litter_;
    engine::Ref<Babies> babies_;
};
