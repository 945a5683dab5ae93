/*
 * Walks the player through a table of steps and tells the rest of the game what the current step
 * permits. A matching action goes from OnAction through SetState to Enter, which performs the
 * leaving and entering effects and runs on through steps that wait for nothing. Update finishes
 * what Enter postponed for a delayed popup. The gates read the class-wide step number and active
 * flag through Current, so the two have to change together. Only the step number is saved, and
 * loading enters that step again.
 */
#include "game/progress/tutorial.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/interaction/inventory.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/tutorial_target_marker.h"
#include "hud/hud/hud.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"

namespace {

// Catalogue special animals the tutorial's deliveries bring.
constexpr size_t kFirstSpecial = 0;
constexpr size_t kSecondSpecial = 1;
constexpr size_t kRareSpecial = 2;
// The rare-animal tutor: the last two steps of the table.
constexpr int kRareTutorSteps = 2;

void StartSpecialTransporter(size_t _special) {
    ParkManager* park = ParkManager::instance;
    const AnimalData* catalogue = AnimalData::instance;
    if (!park || !catalogue) return;
    if (_special >= catalogue->specialAnimals.size()) {
        engine::Log::Error("Tutorial: the catalogue has no special animal " + std::to_string(_special));
        return;
    }
    park->StartSpecialTransporter(catalogue->specialAnimals[_special]);
}

void ForceRequest(AnimalType _type) {
    if (ParkManager* park = ParkManager::instance) park->ForceRequest(_type);
}

} // namespace

Tutorial::Tutorial() { instance = this; }

Tutorial::~Tutorial() {
    if (instance.get() == this) instance = nullptr;
}

void Tutorial::Awake() { Savegame::AddClass(this); }

void Tutorial::Update() {
    // The countdown stands still outside play. Once the counter is below zero this test ends
    // further calls, so popup, unlock and marker come once per delay.
    if (Game::state != Game::GameState::ingame || !isActive || popupCounter <= 0.0f) return;
    popupCounter = popupCounter - engine::Time::DeltaTime();
    if (popupCounter >= 0.0f) return;
    HUD::ShowPopup(PopupType::tutor);
    FocusManager::Lock(false);
    if (const TutState* step = Current()) SetMarker(step->target);
}

// --- steps ----------------------------------------------------------------------

int Tutorial::NumSteps() {
    const Tutorial* self = instance;
    return self ? static_cast<int>(self->states.size()) : 0;
}

// The pointer leads into `states` and holds only until that vector changes. It is also null when
// the active flag is set but the number lies outside the table.
const TutState* Tutorial::Current() {
    const Tutorial* self = instance;
    if (!self || !isActive || !self->IsStep(actState)) return nullptr;
    return &self->states[static_cast<size_t>(actState.get())];
}

bool Tutorial::OnAction(ActionType _action, AnimalType /*_animal*/) {
    const TutState* step = Current();
    if (!step || step->requiredAction != _action) return false;
    SetState(actState + 1, false);
    return true;
}

void Tutorial::SetState(int _state, bool _loaded) {
    if (Tutorial* self = instance) self->Enter(_state, _loaded);
}

void Tutorial::ShowRareAnimalTutor() {
    const int n = NumSteps();
    if (n < kRareTutorSteps) {
        engine::Log::Warning("Tutorial: no rare-animal tutor in a table of " + FormatInt(n) + " steps");
        return;
    }
    SetState(n - kRareTutorSteps, false);
}

// With 12 steps this enters 13, while the ordinary end is 12. Enter treats both as finished, since
// neither lies inside the table.
void Tutorial::FinishTutorialAdhoc() { SetState(NumSteps() + 1, false); }

void Tutorial::Enter(int _state, bool _loaded) {
    const int n = static_cast<int>(states.size());
    // No step lies before the first.
    int state = std::max(_state, 0);
    bool loaded = _loaded;
    for (;;) {
        // Skips a single step: if step 4 is marked, resuming there enters step 5 even when 5 is
        // marked too.
        if (loaded && IsStep(state) && states[static_cast<size_t>(state)].skipOnLoad) state += 1;
        // Has to run before `actState` changes, because Current still answers with the step being
        // left. When the same step is entered again, its particles are stopped here and started
        // anew below.
        if (const TutState* leaving = Current(); leaving && leaving->particles) {
            leaving->particles->Stop();
            Inventory::ResetHighlight();
        }
        // Compares the old number with the new one, so moving between two finished numbers, such
        // as 12 to 13, counts nothing more.
        if (IsStep(actState) && !IsStep(state)) {
            if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::tutorialDone);
        }
        actState = state;
        isActive = state < n;
        if (!isActive && popupCounter > 0.0f) {
            // The delayed popup will never come, and only it would unlock the focus.
            popupCounter = 0.0f;
            FocusManager::Lock(false);
        }
        // Outside play only the step number and the flag are recorded; the effects follow when the
        // step is entered again on the return to play.
        if (!isActive || Game::state != Game::GameState::ingame) {
            Inventory::ResetHighlight();
            SetMarker(TutorialTarget::none);
            return;
        }

        // The step holds its place in `states`, which no call below changes.
        const TutState& step = states[static_cast<size_t>(state)];
        if (step.popupDelay <= 0.0f) SetMarker(step.target);
        actText = step.loca.empty() ? std::string() : LocaManager::GetString(step.loca);
        if (loaded || step.showPopup) {
            if (step.popupDelay > 0.0f) {
                popupCounter = step.popupDelay;
                FocusManager::Lock(true);
            } else {
                HUD::ShowPopup(PopupType::tutor);
            }
        }
        if (step.pretendInactive) {
            Inventory::ResetHighlight();
        } else {
            Inventory::SetHighlight(step.highlightedItem);
        }
        if (step.inventoryTab != ItemTab::undef) Inventory::Reload(step.inventoryTab);
        if (step.inTutorialBox && !ParkManager::actAnimalBox()) {
            if (ParkManager* park = ParkManager::instance) park->EnterTutorialBox();
        }
        if (step.particles) step.particles->Play();
        // Trigger can come back into Enter through SetState: endTutorial runs a nested call that
        // makes the tutorial inactive. The lines after this one therefore ask Current again and
        // count on from `actState` instead of relying on `step` and `state`.
        Trigger(step.tutorialAction);

        const TutState* current = Current();
        if (current && current->requiredAction == ActionType::animalAdopted) HUD::HideTutorialFinger();
        // After a nested end there is no current step, so the outer call stops too. If steps 3 and
        // 4 wait for nothing and 5 requires an action, entering 3 runs through all three and stops
        // at 5.
        if (!current || current->requiredAction != ActionType::undef) return;
        state = actState + 1;
        // Only the first step entered counts as resumed; those after it follow their own showPopup
        // and ignore skipOnLoad.
        loaded = false;
    }
}

void Tutorial::Trigger(TutorialAction _action) {
    switch (_action) {
    case TutorialAction::none:
        break;
    case TutorialAction::startFirstTransporter:
        StartSpecialTransporter(kFirstSpecial);
        break;
    case TutorialAction::startSecondTransporter:
        StartSpecialTransporter(kSecondSpecial);
        break;
    case TutorialAction::forceRequestTutorialAnimal1:
        ForceRequest(Animal::TutorialAnimal1);
        break;
    case TutorialAction::endTutorial:
        SetState(static_cast<int>(states.size()), false);
        break;
    case TutorialAction::forceRequestTutorialAnimal2:
        ForceRequest(Animal::TutorialAnimal2);
        break;
    case TutorialAction::showTutorialFinger:
        HUD::ShowTutorialFinger();
        break;
    case TutorialAction::startRareTransporter:
        StartSpecialTransporter(kRareSpecial);
        break;
    }
}

void Tutorial::SetMarker(TutorialTarget _target) const {
    if (TutorialTargetMarker* marker = targetMarker.Get()) marker->SetTarget(_target);
}

// --- gates ----------------------------------------------------------------------

bool Tutorial::IsBoxAllowed(const AnimalBox* _box) {
    // With no current step even a null box passes; during a step both null and empty boxes are
    // refused.
    if (!Current()) return true;
    return _box && _box->animal;
}

bool Tutorial::IsAllowedAction(ActionType _action) {
    const TutState* step = Current();
    // pretendInactive opens this gate for every action, yet OnAction still advances only on the
    // required one.
    return !step || step->pretendInactive || step->requiredAction == _action;
}

bool Tutorial::IsBackButtonActive() {
    const TutState* step = Current();
    return !step || step->btnBackActive;
}

bool Tutorial::IsShopButtonActive() {
    const TutState* step = Current();
    return !step || step->btnShopActive;
}

bool Tutorial::IsAchievementsButtonActive() {
    const TutState* step = Current();
    return !step || step->btnAchievementsActive;
}

bool Tutorial::IsMapButtonActive() {
    const TutState* step = Current();
    return !step || step->btnMapActive;
}

bool Tutorial::CheckFinishDay() {
    if (isActive) {
        const TutState* step = Current();
        // This refusal leaves actText as it is; only a missing care kind, tested below, replaces
        // the text with a reminder.
        if (!step || !step->btnClockoutActive) return false;
    }
    const ParkManager* park = ParkManager::instance;
    const ActionType missing = park ? park->FirstUnfinishedCare() : ActionType::undef;
    if (missing == ActionType::undef) return true;
    actText = LocaManager::GetString(DayManager::TodoTextId(missing));
    return false;
}

// --- save -----------------------------------------------------------------------

std::string Tutorial::GetSaveData() { return FormatInt(actState); }

void Tutorial::SetSaveData(int _version, const std::string& _in) {
    // With the flag off, Current gives null, so Enter does not treat the step held before the load
    // as one being left.
    isActive = false;
    if (_version == 0 || _in.empty()) {
        SetState(0, true);
        return;
    }
    const int n = static_cast<int>(states.size());
    const int stored = ReadInt(_in);
    // Every step past the table means finished and stays as it is; before the
    // first there is nothing to resume.
    const int step = std::max(stored, 0);
    if (stored < 0) {
        engine::Log::Error("Tutorial: saved step " + FormatInt(stored) + " in " + Savegame::BlockText(saveId) +
                           " lies before the table; the tutorial starts anew at step " + FormatInt(step));
    }
    // The end is set directly and not through SetState, so no tutorialDone is counted and no
    // effects run: in a table of 12 steps whose step 10 starts the rare delivery, a saved 10
    // becomes 12. A saved 11 resumes in the usual way.
    if (IsStep(step) && states[static_cast<size_t>(step)].tutorialAction == TutorialAction::startRareTransporter) {
        // The rare delivery of that step is not saved; the rare-animal tutor counts as done.
        actState = n;
        isActive = false;
        return;
    }
    SetState(step, true);
}
