// game/animals/animal.h - one animal living in a box: its identity, its care
// values and afflictions, and its walks between the box's positions.
//
// The box makes the animal from a catalogue template and hands it its record
// (SetData); the care operations below change the values; the park reads
// them back for the save block, adoption and the stats popup.
//
//   Animal* a = box->animal;
//   a->OnItem(snack);                  // true when the snack was eaten
//   a->OnDayFinished();                // the night: weight and wellness drop
//
// Values: weight 0..1 (0.5 ideal), health 0..1 (1 healthy), wellness 0..1,
// condition = clamp((1 - |weight - 0.5| * 2 + health + wellness) / 3).
// Affliction: row index while active, -1 - index once healed (animal_info.h).
//
// The animal's animator (on its own object) offers the triggers "feed",
// "wrong_item" and "touch", the booleans "stroke" and "moving" and the
// integers "action", "moveStyle" and "variation"; its states report back
// through AnimalAnimatorEvents (OnActionStarted / OnActionFinished).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/animals/animal_info.h"
#include "game/core/vocabulary.h"

class AnimalBox;
class AnimalRenderer;
class BoxPosition;
struct ItemData;

class Animal : public engine::Component {
public:
    static constexpr AnimalType TutorialAnimal1 = AnimalType::squirrel;
    static constexpr AnimalType TutorialAnimal2 = AnimalType::skunk;
    // Draws of a next position before the animal gives up and stays where it is.
    static constexpr int kMaxPositionDraws = 32;

    // settings (template)
    AnimalType type = AnimalType::none;
    bool rare = false;
    engine::MaterialRef matClean;                       // the single renderer's normal and dirty-fur look
    engine::MaterialRef matDirty;
    engine::Ref<engine::Renderer> _renderer;            // used when there is no animalRenderer
    engine::Ref<AnimalRenderer> animalRenderer;         // several renderers; takes precedence
    engine::Ref<engine::Collider> itemBox;              // receives dropped snacks and medication
    engine::Ref<engine::ParticleSystem> particleOnItemDrag;
    engine::Ref<engine::ParticleSystem> particlesOnStroke;
    engine::Ref<engine::ParticleSystem> particlesOnHeal;
    std::string picAnimalType;                          // texture names for the stats popup
    std::string portrait;
    std::string babiesTemplate;                         // newborns' prefab ("" = none)
    engine::MaterialRef matBabies;
    float moveSpeed = 1.0f;                             // world units per second

    // record
    void SetData(const AnimalInfo& _data);          // values out of range are brought back into range
    [[nodiscard]] AnimalInfo GetData() const;       // the values the park keeps (no instance)

    // care values
    void AddWeight(float _value);                   // clamped to 0..1
    void AddWellness(float _value);                 // clamped to 0..1
    bool AddHealth(float _value);                   // may cure; true when no affliction is active afterwards
    bool OnItem(const ItemData& _item);             // a snack or a medication dropped on the animal
    void OnItemDrag(const ItemData* _item);         // drag started (item) or ended (null)
    void GiveRightMedicine();                       // the helper reward's medication
    void CalculateCondition();                      // also switches the dirty-fur look
    void SetOptimalCondition();
    // Stroke begins (true, true), pauses (true, false) and ends (false, false).
    void OnStroke(bool _strokeMode, bool _stroking);

    // day
    void OnDayFinished();                           // the night
    void OnNewDay();                                // the morning: placed at a drawn idle or ready position

    // box and positions
    void SetBox(AnimalBox* _box);                   // becomes a child of the box at its ready position
    [[nodiscard]] AnimalBox* box() const;
    bool OnEnter();                                 // the player entered the box; true when ready at once
    void SetBusy();                                 // only while the player is in this box
    void SetTarget(BoxPosition* _position);         // walk there
    // A position other than the current target: drawn among the box's positions
    // and the ready position, at least sqrt(0.1) away; null after
    // kMaxPositionDraws draws without one (the animal stays).
    [[nodiscard]] BoxPosition* ChooseNextPosition() const;
    void OnActionFinished(bool _idle);              // decide the next move
    // An animator state began or ended (reported by AnimalAnimatorEvents).
    void OnActionStarted(AnimalState _state);
    void OnActionFinished(AnimalState _state);
    [[nodiscard]] bool IsWalking() const { return moveDuration_ > 0.0f; }
    [[nodiscard]] BoxPosition* target() const;

    void Update() override;

    // properties
    [[nodiscard]] const std::string& animalName() const { return animalName_; }
    void animalName(std::string _name) { animalName_ = std::move(_name); }
    [[nodiscard]] int sex() const { return sex_; }
    void sex(int _sex) { sex_ = _sex; }
    [[nodiscard]] int days() const { return days_; }
    void days(int _days) { days_ = _days; }
    [[nodiscard]] int variation() const { return variation_; }
    void variation(int _variation) { variation_ = _variation; }
    [[nodiscard]] int affliction() const { return affliction_; }
    void affliction(int _affliction) { affliction_ = _affliction; }
    [[nodiscard]] float weight() const { return weight_; }
    void weight(float _weight) { weight_ = _weight; }
    [[nodiscard]] float health() const { return health_; }
    void health(float _health) { health_ = _health; }
    [[nodiscard]] float wellness() const { return wellness_; }
    void wellness(float _wellness) { wellness_ = _wellness; }
    [[nodiscard]] float condition() const { return condition_; }
    [[nodiscard]] int numSnacks() const { return numSnacks_; }
    void numSnacks(int _n) { numSnacks_ = _n; }
    [[nodiscard]] int numMedication() const { return numMedication_; }
    void numMedication(int _n) { numMedication_ = _n; }
    [[nodiscard]] bool busy() const { return busy_; }
    void busy(bool _busy) { busy_ = _busy; }
    [[nodiscard]] bool IsDirty() const { return dirty_; }   // the dirty-fur look is shown
    [[nodiscard]] engine::Animator* animator() const { return animator_.Get(); }
    [[nodiscard]] float idleCounter() const { return idleCounter_; }   // seconds before the animal moves on
    [[nodiscard]] bool IsItemDragFeedbackOn() const { return dragFeedback_; }

private:
    void Init();
    void PlaceAt(const glm::vec3& _position, float _yaw);
    void ShowDirty(bool _dirty);
    [[nodiscard]] int DrawIdleAction() const;
    [[nodiscard]] bool IsPlayerInBox() const;

    std::string animalName_;
    int sex_ = 0;
    int days_ = 0;
    int variation_ = 0;
    int affliction_ = -1;
    float weight_ = 0.5f;
    float health_ = 1.0f;
    float wellness_ = 1.0f;
    float condition_ = 1.0f;
    int numSnacks_ = 0;
    int numMedication_ = 0;
    bool busy_ = false;
    bool dirty_ = false;
    bool dragFeedback_ = false;
    bool initialized_ = false;

    engine::Ref<AnimalBox> box_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<BoxPosition> target_;               // null: the box's ready position
    AnimalActionType targetAction_ = AnimalActionType::idle;
    glm::vec3 startPos_{0.0f};
    glm::vec3 targetPos_{0.0f};
    float targetRot_ = 0.0f;
    float moveDuration_ = -1.0f;                    // -1 when not walking
    float moveCounter_ = 0.0f;
    float idleCounter_ = 0.0f;
};
