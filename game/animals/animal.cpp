/*
 * Runs one park animal: its care values, its change from day to day and its walks between the
 * positions of its box. Items and nights change weight, health and wellness, and
 * CalculateCondition derives the condition and the dirty look from them. Walking is a cycle:
 * SetTarget plans a move, Update advances it through Walk, and OnActionFinished picks the next
 * position when an idle countdown or an action ends. A moveDuration_ above zero means a walk is
 * running; busy_ marks a watched animal that is not free for the player yet. SetBox has to come
 * first, since without a box no next position is chosen.
 */
#include "game/animals/animal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/animals/animal_renderer.h"
#include "game/animals/box_position.h"
#include "game/animals/item_data.h"
#include "game/core/game.h"
#include "game/interaction/animation_events.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/inventory.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"

namespace {

float Clamp01(float _v) { return std::clamp(_v, 0.0f, 1.0f); }

// NaN would survive clamping and spread through every later sum.
float SaneValue(float _v, float _fallback) { return std::isfinite(_v) ? Clamp01(_v) : _fallback; }

// _t is held to 0..1, so a counter past its end cannot turn the animal beyond _b.
float Lerp(float _a, float _b, float _t) { return _a + (_b - _a) * std::clamp(_t, 0.0f, 1.0f); }

// The animation events the animal's clips may carry.
constexpr const char* kStartParticleEffect = "StartParticleEffect";
constexpr const char* kOnPlaySound = "OnPlaySound";
constexpr const char* kOnRotate = "OnRotate";
constexpr const char* kOnHappy = "OnHappy";
constexpr const char* kOnActionFinished = "OnActionFinished";
constexpr const char* kOnIdleFinished = "OnIdleFinished";

} // namespace

void Animal::Awake() {
    Init();
    Receive(kStartParticleEffect, [this](const std::any& _e) { StartParticleEffect(_e); });
    Receive(kOnPlaySound, [this](const std::any& _e) { AnimationEvents::PlaySound(*this, _e); });
    Receive(kOnRotate, [this](const std::any& _e) { OnRotate(_e); });
    Receive(kOnHappy, [this] { OnHappy(); });
    // Markers in the clips that nothing acts on.
    Receive(kOnActionFinished, [] {});
    Receive(kOnIdleFinished, [] {});
}

// Reached from Awake and from SetBox, whichever comes first. The flag keeps the second call from
// resetting a walk that began in between.
void Animal::Init() {
    if (initialized_) return;
    animator_ = GetComponent<engine::Animator>();
    busy_ = false;
    moveDuration_ = -1.0f;
    targetAction_ = AnimalActionType::idle;
    OnItemDrag(nullptr);
    initialized_ = true;
}

// --- record -------------------------------------------------------------------

void Animal::SetData(const AnimalInfo& _data) {
    // Values no play makes (a damaged save's) are brought into range below, and said so.
    std::string corrected;
    const auto note = [&corrected](bool _bad, const char* _field, const std::string& _value) {
        if (_bad) corrected += std::string(corrected.empty() ? "" : ", ") + _field + " " + _value;
    };
    // Written as a negated range on purpose: NaN fails both comparisons and so counts as outside,
    // which a plain "below 0 or above 1" would miss.
    const auto outside01 = [](float _v) { return !(_v >= 0.0f && _v <= 1.0f); };
    note(outside01(_data.weight), "weight", std::to_string(_data.weight));
    note(outside01(_data.health), "health", std::to_string(_data.health));
    note(outside01(_data.wellness), "wellness", std::to_string(_data.wellness));
    note(_data.days < 0, "days", std::to_string(_data.days));
    note(_data.numSnacks < 0, "snacks", std::to_string(_data.numSnacks));
    note(_data.numMedication < 0, "medications", std::to_string(_data.numMedication));
    if (!corrected.empty()) {
        engine::Log::Warning("Animal: " + corrected + " of " + _data.name + " out of range, brought into range");
    }
    variation_ = _data.variation;
    animalName_ = _data.name;
    sex_ = _data.sex;
    days_ = std::max(0, _data.days);
    // NaN and the infinities take the fallback instead of the nearest bound: 0.5 is the best
    // weight in CalculateCondition, 1.0 is full health or wellness.
    weight_ = SaneValue(_data.weight, 0.5f);
    health_ = SaneValue(_data.health, 1.0f);
    wellness_ = SaneValue(_data.wellness, 1.0f);
    numSnacks_ = std::max(0, _data.numSnacks);
    numMedication_ = std::max(0, _data.numMedication);
    affliction_ = _data.affliction;
    const AnimalData* catalogue = AnimalData::instance;
    const int rows = catalogue ? catalogue->NumAfflictions() : 0;
    // Afflictions in force are the rows 0 to rows - 1; the healed ones lie below zero, down to the
    // healed form of the last row. Whatever falls outside that span on either side is unknown.
    // With no catalogue there is nothing to compare with, and the value stays as it came.
    if (catalogue && (affliction_ >= rows || affliction_ < HealedAffliction(rows - 1))) {
        // An affliction the table does not know could never be cured.
        engine::Log::Warning("Animal: affliction " + std::to_string(affliction_) + " of " + animalName_ +
                             " unknown, healed");
        affliction_ = HealedAffliction(0);
    }
    CalculateCondition();
}

// SetData does not read animalType and rare back, so whoever restores an animal must already have
// an object of the right kind. The condition is left out because SetData derives it again.
AnimalInfo Animal::GetData() const {
    AnimalInfo info;
    info.animalType = type;
    info.rare = rare;
    info.days = days_;
    info.variation = variation_;
    info.name = animalName_;
    info.weight = weight_;
    info.wellness = wellness_;
    info.health = health_;
    info.affliction = affliction_;
    info.numSnacks = numSnacks_;
    info.numMedication = numMedication_;
    info.sex = sex_;
    return info;
}

// --- care values --------------------------------------------------------------

void Animal::CalculateCondition() {
    // Weight counts as a tent that peaks at 0.5 and falls to 0 at both ends. Weight 0.25, health 1
    // and wellness 0.9 give (0.5 + 1 + 0.9) / 3 = 0.8.
    condition_ = Clamp01((1.0f - std::fabs((weight_ - 0.5f) * 2.0f) + health_ + wellness_) / 3.0f);
    ShowDirty(affliction_ == AnimalData::kAfflictionDirtyFur);
}

void Animal::ShowDirty(bool _dirty) {
    dirty_ = _dirty;
    // An AnimalRenderer takes care of the look itself; the plain material swap is only for animals
    // that have none.
    if (AnimalRenderer* look = animalRenderer.Get()) {
        look->SetMaterial(_dirty);
    } else if (engine::Renderer* r = _renderer.Get()) {
        r->sharedMaterial = _dirty ? matDirty : matClean;
    }
}

// Sets the condition directly to what CalculateCondition gives for these three values. The
// affliction, the dirty look and the day's counters stay as they are.
void Animal::SetOptimalCondition() {
    weight_ = 0.5f;
    health_ = 1.0f;
    wellness_ = 1.0f;
    condition_ = 1.0f;
}

void Animal::AddWeight(float _value) {
    weight_ = Clamp01(weight_ + _value);
    CalculateCondition();
}

void Animal::AddWellness(float _value) {
    wellness_ = Clamp01(wellness_ + _value);
    CalculateCondition();
}

// The result says that no affliction is in force, which is also true of an animal that was healed
// before this call.
bool Animal::AddHealth(float _value) {
    health_ += _value;
    // Float steps such as 0.2 can add up to a hair under 1, so 0.99 already counts as full health
    // and ends the affliction.
    if (health_ >= 0.99f) {
        health_ = 1.0f;
        if (affliction_ >= 0) {
            affliction_ = HealedAffliction(affliction_);
            if (AnimalBox* b = box()) b->SetBabies(affliction_);
        }
    }
    CalculateCondition();
    return affliction_ < 0;
}

// Returns true when the animal takes the item. An unsuitable item gets no reaction at all; a wrong
// medication, or a second one on the same day, ends in the "wrong_item" reaction.
bool Animal::OnItem(const ItemData& _item) {
    if (!_item.Suits(type)) return false;
    if (_item.type == ItemType::snack) {
        const int n = numSnacks_;
        // Stops at the largest int, because a signed overflow is undefined.
        numSnacks_ = n < std::numeric_limits<int>::max() ? n + 1 : n;
        // Uses the count from before this snack, so the day's snacks are worth 1, 0.5, 0.25 and so
        // on. With a wellness bonus of 0.2 the third adds 0.05, while the weight bonus is added in
        // full each time.
        const float factor = std::pow(0.5f, static_cast<float>(n));
        AddWeight(_item.weightBonus);
        AddWellness(factor * _item.wellnessBonus);
        if (animator_) animator_->SetTrigger("feed");
        if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::giveSnack, type, factor);
        SetBusy();
        return true;
    }
    if (_item.IsMedication() && numMedication_ == 0 && AnimalData::instance &&
        AnimalData::instance->IsRightMedication(affliction_, _item.type)) {
        numMedication_ += 1;
        const bool healed = AddHealth(_item.healthBonus);
        if (ActionCounter* counter = ActionCounter::instance) {
            if (healed) counter->OnAction(ActionType::heal, type);
            counter->OnAction(ActionType::giveMedication, type);
            if (rare) counter->OnAction(ActionType::giveMedicationRare, type);
        }
        if (particlesOnHeal) particlesOnHeal->Play();
        return true;
    }
    if (animator_) animator_->SetTrigger("wrong_item");
    SetBusy();
    return false;
}

// Null ends the feedback, which is also how Init switches the glow and itemBox off. Any snack or
// medication lights it up, whether or not it suits this animal; OnItem decides that.
void Animal::OnItemDrag(const ItemData* _item) {
    dragFeedback_ = _item && (_item->type == ItemType::snack || _item->IsMedication());
    if (engine::ParticleSystem* glow = particleOnItemDrag.Get()) {
        glow->emissionEnabled = dragFeedback_;
        if (dragFeedback_) glow->Play();
    }
    if (itemBox) itemBox->SetEnabled(dragFeedback_);
}

// Gives the day's one medication without an item: it shares numMedication_ with OnItem, so either
// of them blocks the other until OnDayFinished. The action counter hears nothing of it.
void Animal::GiveRightMedicine() {
    if (numMedication_ > 0) return;
    numMedication_ += 1;
    // Dirty fur is cured in one go, the others in steps of 0.2: from health 0.2 it takes four
    // doses, on four days, to reach 1.
    AddHealth(affliction_ == AnimalData::kAfflictionDirtyFur ? 1.0f : 0.2f);
    if (particlesOnHeal) particlesOnHeal->Play();
}

void Animal::OnTap() {
    if (animator_) {
        // The upper bound is excluded, so the variation is 0 or 1. It is set before the trigger so
        // that the touch animation can go by the new value.
        animator_->SetInteger("variation", engine::Random::Range(0, 2));
        animator_->SetTrigger("touch");
    }
    SetBusy();
}

void Animal::OnStroke(bool _strokeMode, bool _stroking) {
    // This flag also holds back OnActionFinished(bool), so the animal does not walk off while it
    // is being stroked.
    if (animator_) animator_->SetBool("stroke", _stroking);
    Inventory::Show(!_strokeMode);
    if (engine::ParticleSystem* sparkle = particlesOnStroke.Get()) {
        if (_strokeMode && _stroking) {
            sparkle->Play();
        } else {
            sparkle->Stop();
        }
    }
    const AnimalBox* b = box();
    if (_strokeMode) {
        SetBusy();
        // A paused stroke repeats this every frame; a new flight each time would never arrive.
        if (CamControl::state != CamState::stroke) {
            CamControl::SetState(CamState::stroke, b ? b->camStrokePosition.Get() : nullptr);
        }
    } else {
        busy_ = false;
        CamControl::SetState(CamState::box, b ? b->camPosition.Get() : nullptr);
    }
}

// --- day ----------------------------------------------------------------------

void Animal::OnDayFinished() {
    const ParkTuning& tuning = ParkTuning::Current();
    if (days_ < std::numeric_limits<int>::max()) days_ += 1;
    AddWeight(-tuning.animalWeightLossPerNight);
    AddWellness(-tuning.animalWellnessLossPerNight);
    // Both counters are per day: the reset brings the snack factor back to 1 and allows one
    // medication again. Health has no nightly loss.
    numSnacks_ = 0;
    numMedication_ = 0;
    CalculateCondition();
}

void Animal::OnNewDay() {
    busy_ = false;
    moveDuration_ = -1.0f;
    if (animator_) animator_->SetBool("moving", false);
    // Stays idle even when the ready position is drawn below. OnEnter goes by the position's
    // action and switches to ready when the player comes.
    targetAction_ = AnimalActionType::idle;
    AnimalBox* b = box();
    if (!b) return;
    BoxPosition* chosen = nullptr;
    const int n = static_cast<int>(b->boxPositions.size());
    // Draws until a position for standing about turns up, with a limit because the box may have
    // none. With 4 positions the draw gives 0 to 4, and 4 stands for the ready position; an empty
    // list leaves only that one.
    for (int draw = 0; draw < kMaxPositionDraws && !chosen; ++draw) {
        const int i = engine::Random::Range(0, n + 1);
        BoxPosition* p = i == n ? b->readyPosition.Get() : b->boxPositions[static_cast<size_t>(i)].Get();
        if (p && (p->action == AnimalActionType::ready || p->action == AnimalActionType::idle)) chosen = p;
    }
    if (!chosen) chosen = b->readyPosition.Get();
    if (!chosen) return;
    if (!chosen->GetObject().ActiveInHierarchy()) {
        engine::Log::Error("Animal: position " + chosen->Name() + " is not active in the scene");
    }
    target_ = chosen;
    PlaceAt(chosen->GetTransform().Position(), LimitAngle(chosen->GetTransform().EulerAngles().y));
    if (animator_) animator_->ResetState();
}

// --- box and positions --------------------------------------------------------

AnimalBox* Animal::box() const { return box_.Get(); }

BoxPosition* Animal::target() const { return target_.Get(); }

// Without the first test, an animal that has no box would count as watched whenever actAnimalBox
// is null too.
bool Animal::IsPlayerInBox() const { return box_ && ParkManager::actAnimalBox() == box_.Get(); }

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180. OptimizeMoveAngles relies on angles in this range.
float Animal::LimitAngle(float _degrees) {
    float a = std::fmod(_degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// Moves the walk's start and target along with the transform. SetTarget starts the next walk from
// targetPos_, so moving the transform alone would make the animal jump back.
void Animal::PlaceAt(const glm::vec3& _position, float _yaw) {
    startPos_ = targetPos_ = _position;
    startRot_ = targetRot_ = _yaw;
    GetTransform().SetPosition(_position);
    GetTransform().SetEulerAngles({0.0f, _yaw, 0.0f});
}

// _box must not be null. The place stored in stdPos_ and stdRot_ is the one OnEnable returns to,
// so activation comes last, after the box and that place are set.
void Animal::SetBox(AnimalBox* _box) {
    Init();
    box_ = _box;
    GetTransform().SetParent(&_box->GetTransform(), true);
    target_ = _box->readyPosition;
    if (BoxPosition* ready = _box->readyPosition.Get()) {
        stdPos_ = ready->TargetPosition();
        stdRot_ = ready->TargetYaw();
    } else {
        stdPos_ = _box->GetTransform().Position();
        stdRot_ = 0.0f;
    }
    PlaceAt(stdPos_, stdRot_);
    GetObject().SetActive(true);
}

void Animal::OnEnable() {
    if (!box_) return;
    // Has to precede OnActionFinished, which can start a walk at once from the place set here.
    PlaceAt(stdPos_, stdRot_);
    busy_ = false;
    OnActionFinished(false);
}

// Does nothing for an animal the player is not with; otherwise any animal walking in another box
// would hide the item bar.
void Animal::SetBusy() {
    if (!IsPlayerInBox()) return;
    busy_ = true;
    Inventory::Show(false);
}

// True means that the animal stands at its ready position and can be used at once. A walking
// animal is sent there first; one resting elsewhere goes there at its next OnActionFinished.
bool Animal::OnEnter() {
    if (box_.Get() != ParkManager::actAnimalBox()) engine::Log::Error("box != ParkManager.actAnimalBox");
    if (!GetObject().ActiveInHierarchy()) engine::Log::Error("Animal: " + Name() + " is not active in the scene");
    AnimalBox* b = box();
    if (IsWalking()) {
        if (b) SetTarget(b->readyPosition.Get());
        SetBusy();
        return false;
    }
    // The position counts, not the idling the animal does there while nobody watches.
    if (!target_ || target_->action != AnimalActionType::ready) return false;
    // SetTarget turns ready into idle while nobody watches. With the player here it becomes ready
    // again, so OnActionFinished shows the item bar instead of starting a walk.
    targetAction_ = AnimalActionType::ready;
    busy_ = false;
    return true;
}

BoxPosition* Animal::ChooseNextPosition() const {
    const AnimalBox* b = box();
    if (!b) return nullptr;
    const glm::vec3 current = targetPos_;
    const int n = static_cast<int>(b->boxPositions.size());
    for (int draw = 0; draw < kMaxPositionDraws; ++draw) {
        const int i = engine::Random::Range(0, n + 1);
        BoxPosition* p = i == n ? b->readyPosition.Get() : b->boxPositions[static_cast<size_t>(i)].Get();
        if (!p) continue;
        const glm::vec3 d = p->TargetPosition() - current;
        // Compares the squared distance, so places closer than about 0.32 count as the current
        // one: 0.3 away gives 0.09 and is passed over, 0.4 gives 0.16 and is taken. When the draws
        // run out the result is null, and the caller lets the animal wait.
        if (glm::dot(d, d) >= 0.1f) return p;
    }
    return nullptr;
}

// _idle is true for the end of a ready or idle state or of the countdown, and false for the end of
// an action such as eating. A watched animal goes to its ready position and stays; an unwatched
// one wanders on.
void Animal::OnActionFinished(bool _idle) {
    AnimalBox* b = box();
    if (!b) return;
    if (animator_ && animator_->GetBool("stroke")) return;
    // A busy animal at its ready position is still in a reaction, such as to a tap. The end of an
    // idle must not free it early; the reaction's own end arrives with _idle false and gets past
    // this line.
    if (busy_ && _idle && target_ && target_.Get() == b->readyPosition.Get()) return;
    if (IsPlayerInBox()) {
        if (targetAction_ == AnimalActionType::ready) {
            Inventory::Show(true);
            busy_ = false;
        } else {
            SetTarget(b->readyPosition.Get());
        }
        return;
    }
    busy_ = false;
    if (BoxPosition* next = ChooseNextPosition()) {
        SetTarget(next);
    } else {
        idleCounter_ = engine::Random::Range(4.0f, 7.0f);
    }
}

// The upper bound is excluded, so this gives one of the three idle actions 1 to 3; 0 is the ready
// stance.
int Animal::DrawIdleAction() const { return engine::Random::Range(1, 4); }

void Animal::OnActionStarted(AnimalState _state) {
    if (_state != AnimalState::idle1 && _state != AnimalState::idle2 && _state != AnimalState::idle3) return;
    float m = 3.0f;
    if (animator_) {
        // The state being entered is the next one while a cross-fade runs.
        const auto clips = animator_->IsInTransition() ? animator_->GetNextAnimatorClipInfo()
                                                       : animator_->GetCurrentAnimatorClipInfo();
        for (const auto& clip : clips) {
            if (clip) m = std::max(m, clip->length);
        }
    }
    // The countdown outlasts the longest clip, so an idle is not cut short. A clip of 2 gives 3.1
    // to 10; a clip of 12 gives 12.1 for both bounds, where a fixed 10 would put the upper bound
    // below the lower.
    idleCounter_ = engine::Random::Range(m + 0.1f, std::max(m + 0.1f, 10.0f));
}

void Animal::OnActionFinished(AnimalState _state) {
    switch (_state) {
    case AnimalState::ready:
    case AnimalState::idle1:
    case AnimalState::idle2:
    case AnimalState::idle3:
        OnActionFinished(true);
        break;
    // The end of a walk is handled by Walk when the counter runs out; acting on the animation
    // state as well would choose a new target in mid-walk.
    case AnimalState::move:
    case AnimalState::moveIn:
    case AnimalState::undef:
        break;
    default:
        OnActionFinished(false);
        break;
    }
}

// --- walking ------------------------------------------------------------------

void Animal::SetTarget(BoxPosition* _position) {
    if (!_position) return;
    target_ = _position;
    targetAction_ = _position->action;
    if (targetAction_ == AnimalActionType::ready && !IsPlayerInBox()) targetAction_ = AnimalActionType::idle;
    // Beside an empty bowl the animal only idles, and its idle ends by the countdown as anywhere else.
    const AnimalBox* home = box();
    if ((targetAction_ == AnimalActionType::eat && !(home && home->IsFoodAvailable())) ||
        (targetAction_ == AnimalActionType::drink && !(home && home->IsWaterAvailable()))) {
        targetAction_ = AnimalActionType::idle;
    }
    if (animator_) {
        const AnimalBox* b = box();
        int action = 0;
        switch (targetAction_) {
        case AnimalActionType::ready: action = 0; break;
        case AnimalActionType::idle: action = DrawIdleAction(); break;
        case AnimalActionType::sleep: action = 4; break;
        case AnimalActionType::eat: action = b && b->IsFoodAvailable() ? 5 : DrawIdleAction(); break;
        case AnimalActionType::drink: action = b && b->IsWaterAvailable() ? 6 : DrawIdleAction(); break;
        case AnimalActionType::special1: action = 7; break;
        case AnimalActionType::special2: action = 8; break;
        case AnimalActionType::special3: action = 9; break;
        }
        animator_->SetInteger("action", action);
    }
    startPos_ = targetPos_;
    // Adds the turn that OnRotate noted, then clears it so that it counts for one walk only. A yaw
    // of 170 with a turn of 90 starts at -100.
    startRot_ = LimitAngle(GetTransform().EulerAngles().y + delayedRotation_);
    delayedRotation_ = 0.0f;
    targetPos_ = _position->TargetPosition();
    targetRot_ = _position->TargetYaw();
    // atan2 measures from the x axis, a yaw from the z axis, hence the 90 minus: a walk along +x
    // gives 90, along +z 0 and along -x -90.
    moveRot_ = LimitAngle(90.0f - glm::degrees(std::atan2(targetPos_.z - startPos_.z, targetPos_.x - startPos_.x)));
    const float distance = glm::length(targetPos_ - startPos_);
    moveDuration_ = moveSpeed > 0.0f ? distance / moveSpeed : 0.0f;
    OptimizeMoveAngles(moveDuration_);
    SetBusy();
    // Update takes a duration of 0 for no walk at all, and the arrival steps in Walk would never
    // run. The floor of 0.1 also keeps WalkYaw from dividing by zero.
    if (moveDuration_ < 0.1f) {
        // Arrives on the next frame.
        moveDuration_ = 0.1f;
        moveCounter_ = 0.1f;
    } else {
        moveCounter_ = 0.0f;
    }
    if (animator_) {
        animator_->SetInteger("moveStyle", _position->moveStyle == MoveStyle::short1 ? 1 : 0);
        animator_->SetBool("moving", true);
    }
}

// Shifts angles by a full turn so that the plain interpolation in WalkYaw goes the short way
// round. They may leave the -180 to 180 range here; Walk limits the final one again on arrival.
void Animal::OptimizeMoveAngles(float _duration) {
    if (_duration < 2.0f * rotationDuration) {
        // From -170 to 170 the start becomes 190, a turn of 20 degrees instead of 340.
        if (targetRot_ > 90.0f && startRot_ < -90.0f) startRot_ += 360.0f;
        if (targetRot_ < -90.0f && startRot_ > 90.0f) startRot_ -= 360.0f;
        return;
    }
    const auto closer = [this](float& _yaw) {
        // With a walking direction of 170, a yaw of -100 lies below -10 and becomes 260: a turn of
        // 90 degrees instead of 270.
        if (moveRot_ > 0.0f && _yaw < moveRot_ - 180.0f) _yaw += 360.0f;
        if (moveRot_ < 0.0f && _yaw > moveRot_ + 180.0f) _yaw -= 360.0f;
    };
    closer(startRot_);
    closer(targetRot_);
}

// A walk too short for two turns blends straight from start to target yaw. A longer one turns into
// the walking direction, holds it and turns again at the end: with a duration of 3 and a
// rotationDuration of 0.5, the turns run from 0 to 0.5 and from 2.5 to 3.
float Animal::WalkYaw() const {
    if (moveDuration_ < 2.0f * rotationDuration) return Lerp(startRot_, targetRot_, moveCounter_ / moveDuration_);
    if (moveCounter_ < rotationDuration) return Lerp(startRot_, moveRot_, moveCounter_ / rotationDuration);
    const float turnIn = moveDuration_ - rotationDuration;
    if (moveCounter_ > turnIn) return Lerp(moveRot_, targetRot_, (moveCounter_ - turnIn) / rotationDuration);
    return moveRot_;
}

void Animal::Walk(float _frameTime) {
    moveCounter_ += _frameTime;
    if (moveCounter_ < moveDuration_) {
        GetTransform().SetPosition(startPos_ + (targetPos_ - startPos_) * (moveCounter_ / moveDuration_));
        GetTransform().SetEulerAngles({0.0f, WalkYaw(), 0.0f});
        return;
    }
    moveDuration_ = -1.0f;
    PlaceAt(targetPos_, LimitAngle(targetRot_));
    if (animator_) animator_->SetBool("moving", false);
    idleCounter_ = engine::Random::Range(4.0f, 7.0f);
    if (targetAction_ == AnimalActionType::ready) {
        busy_ = false;
        // The player may have left during the walk, so the bar is shown only if this animal is
        // still the watched one.
        if (IsPlayerInBox()) Inventory::Show(true);
    }
}

void Animal::Update() {
    const float dt = engine::Time::DeltaTime();
    if (moveDuration_ > 0.0f) {
        Walk(dt);
        return;
    }
    // Only standing about is timed here. Eating, drinking, sleeping and the specials end through
    // OnActionFinished(AnimalState), and a busy animal at the ready position waits for its
    // reaction to end.
    if (targetAction_ == AnimalActionType::idle || (targetAction_ == AnimalActionType::ready && !busy_)) {
        idleCounter_ -= dt;
        if (idleCounter_ < 0.0f) OnActionFinished(true);
    }
}

// --- animation events ---------------------------------------------------------

void Animal::StartParticleEffect(const std::any& _event) {
    const engine::AnimationEvent* event = AnimationEvents::EventOf(_event);
    if (!event || event->stringParameter.empty()) return;
    if (Game* game = Game::instance) game->InstantiateParticleEffect(event->stringParameter);
}

void Animal::OnRotate(const std::any& _event) {
    const engine::AnimationEvent* event = AnimationEvents::EventOf(_event);
    if (!event) return;
    // Nothing turns yet: the angle waits for the next SetTarget. A second event before that
    // replaces the first instead of adding to it.
    delayedRotation_ = event->floatParameter;
    AnimationEvents::LogRotate();
}

void Animal::OnHappy() {
    if (particlesOnHappy && IsPlayerInBox()) particlesOnHappy->Play();
}
