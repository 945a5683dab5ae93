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
// Walking: the animal walks from position to position of its box at
// moveSpeed, turning for rotationDuration at the start and the end of a walk
// (a walk too short for two turns turns all the way through), and plays the
// pose of the position it reaches. At an idle position (and at the ready
// position while it is not busy) it moves on after a countdown; elsewhere the
// end of the pose's animator state sends it on. While the player is in its
// box every decision sends it to the ready position, where it waits; it is
// busy (the item bar hidden) while it walks there or reacts to the player.
// Yaws are degrees about the vertical axis in (-180, 180], 0 facing +z.
//
// The animal's animator (on its own object) offers the triggers "feed",
// "wrong_item" and "touch", the booleans "stroke" and "moving" and the
// integers "action", "moveStyle" and "variation"; its states report back
// through AnimalAnimatorEvents (OnActionStarted / OnActionFinished). Its clips
// may carry the events "StartParticleEffect" (an effect's name), "OnPlaySound"
// (an AudioClipRef and its volume, played on the animal's AudioSource),
// "OnRotate" (degrees added to the start of the next walk), "OnHappy", and
// the silent "OnActionFinished" and "OnIdleFinished".
#pragma once

#include <any>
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
    float rotationDuration = 0.2f;                      // seconds of the turn at each end of a walk
    engine::Ref<engine::ParticleSystem> particlesOnHappy;   // the happy event, while the player watches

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
    void OnTap();                                   // a reaction ("touch", one of two variations); busy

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
    // Turns the shorter way: for a walk shorter than two turns straight from the
    // start yaw to the target's, else to the heading and from it to the target's.
    void OptimizeMoveAngles(float _duration);
    [[nodiscard]] bool IsWalking() const { return moveDuration_ > 0.0f; }
    [[nodiscard]] BoxPosition* target() const;
    [[nodiscard]] AnimalActionType targetAction() const { return targetAction_; }

    // Brings a yaw into (-180, 180].
    [[nodiscard]] static float LimitAngle(float _degrees);

    void Awake() override;
    void OnEnable() override;                       // with a box: back at the ready pose, then decides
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
    [[nodiscard]] float delayedRotation() const { return delayedRotation_; }   // added to the next walk's start
    [[nodiscard]] bool IsItemDragFeedbackOn() const { return dragFeedback_; }

private:
    void Init();
    void PlaceAt(const glm::vec3& _position, float _yaw);
    void Walk(float _frameTime);
    [[nodiscard]] float WalkYaw() const;
    // animation events
    void StartParticleEffect(const std::any& _event);
    void OnRotate(const std::any& _event);
    void OnHappy();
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
    glm::vec3 startPos_{0.0f};                      // where the walk began
    float startRot_ = 0.0f;
    glm::vec3 targetPos_{0.0f};                     // the target's pose
    float targetRot_ = 0.0f;
    float moveRot_ = 0.0f;                          // the heading from start to target
    float moveDuration_ = -1.0f;                    // seconds; -1 when not walking
    float moveCounter_ = 0.0f;                      // seconds walked
    float idleCounter_ = 0.0f;                      // seconds before moving on
    float delayedRotation_ = 0.0f;
    glm::vec3 stdPos_{0.0f};                        // the box's ready pose, taken when put into the box
    float stdRot_ = 0.0f;
};
