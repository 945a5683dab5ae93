/*
 * Runs the box side of the park: it tracks the box the player is in and answers lookups by walking
 * houses and boxes in list order. Entering a box first leaves the previous one, then moves the
 * camera, and the camera hooks switch interiors on before a move and off once the target is
 * reached. The current box is static state shared by the enter, leave and camera functions. Night
 * and morning work fans out over the flat box list, which skips empty references.
 */
#include "game/park/park_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/core/savegame.h"
#include "game/park/animal_delivery.h"
#include "game/interaction/box_interaction.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_house.h"
#include "game/progress/action_counter.h"
#include "shell/loca/loca_manager.h"

ParkManager::ParkManager() {
    instance = this;
    SetCurrent(this);
    // The array is static and outlives a manager, so each new one starts with no kind available.
    animalAvailable.get().fill(false);
}

ParkManager::~ParkManager() {
    // A newer manager may already have registered itself. The check keeps an old one's destruction
    // from clearing that registration.
    if (instance.get() == this) {
        instance = nullptr;
        SetCurrent(nullptr);
    }
}

void ParkManager::Awake() {
    audio_ = GetComponent<engine::AudioSource>();
    Savegame::AddClass(this);
}

void ParkManager::Start() { s_actAnimalBox = nullptr; }

// --- boxes and the player -----------------------------------------------------

AnimalBox* ParkManager::actAnimalBox() { return s_actAnimalBox.get().Get(); }

// Null just leaves the current box. Entering the box the player is already in leaves it first, so
// leave and enter actions are both counted.
void ParkManager::EnterBox(AnimalBox* _box) {
    if (actAnimalBox()) OnLeaveBox();
    // Set before the camera is told to move, because CamStarts and CamAtTarget read the current
    // box to pick the house.
    s_actAnimalBox = engine::Ref<AnimalBox>(_box);
    if (!_box) return;
    CamControl::SetState(CamState::box, _box->camPosition.Get());
    _box->OnEnter();
    if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::enterBox, _box->animalType);
    BoxInteraction::OnEnterBox(_box);
}

void ParkManager::OnLeaveBox() {
    AnimalBox* box = actAnimalBox();
    if (!box) return;
    if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::leaveBox, box->animalType);
    box->OnLeave();
    // Cleared only after OnLeave, so the box is still the current one while it handles the
    // departure.
    s_actAnimalBox = nullptr;
    Inventory::Show(false);
    BoxInteraction::OnEnterBox(nullptr);
}

void ParkManager::EnterTutorialBox() {
    AnimalHouse* house = GetHouse(AnimalType::squirrel);
    if (house && !house->boxes.empty()) EnterBox(house->boxes.front());
}

void ParkManager::GotoAnimalHouse(AnimalType _type) {
    AnimalHouse* house = GetHouse(_type);
    // An unknown house returns before OnLeaveBox, so the player stays where they are.
    if (!house) return;
    OnLeaveBox();
    CamControl::SetState(CamState::free, house->camPosition.Get());
}

AnimalHouse* ParkManager::GetHouse(AnimalType _type) const {
    for (const auto& house : houses) {
        if (house && house->animalType == _type) return house.Get();
    }
    return nullptr;
}

std::vector<AnimalBox*> ParkManager::AllBoxes() const {
    std::vector<AnimalBox*> boxes;
    for (const auto& house : houses) {
        if (!house) continue;
        for (const auto& box : house->boxes) {
            if (box) boxes.push_back(box.Get());
        }
    }
    return boxes;
}

AnimalBox* ParkManager::GetBox(int _index) const {
    if (_index < 0) return nullptr;
    int i = 0;
    for (const auto& house : houses) {
        if (!house) continue;
        for (const auto& box : house->boxes) {
            // Empty references use up an index here but are skipped by AllBoxes, so the two
            // numberings agree only while every listed box exists.
            if (i++ == _index) return box.Get();
        }
    }
    return nullptr;
}

AnimalBox* ParkManager::GetNeightbour(AnimalBox* _box, bool _left) const {
    if (!_box) return nullptr;
    const AnimalHouse* house = GetHouse(_box->animalType);
    if (!house) return nullptr;
    const auto& row = house->boxes;
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i].Get() != _box) continue;
        // Left means the higher index: from box 0, left gives box 1 and right gives null. The row
        // does not wrap around or continue into the next house.
        if (_left) return i + 1 < row.size() ? row[i + 1].Get() : nullptr;
        return i > 0 ? row[i - 1].Get() : nullptr;
    }
    return nullptr;
}

// Searches only the house of the animal's own type, which is where AddAnimal places it.
AnimalBox* ParkManager::FindBox(const Animal* _animal) const {
    if (!_animal) return nullptr;
    const AnimalHouse* house = GetHouse(_animal->type);
    if (!house) return nullptr;
    for (const auto& box : house->boxes) {
        if (box && box->animal.Get() == _animal) return box.Get();
    }
    return nullptr;
}

// --- questions ----------------------------------------------------------------

bool ParkManager::IsBoxFree(const AnimalBox* _box) const { return _box && !_box->animal && _box->cleaned(); }

bool ParkManager::IsAnyBoxFree(AnimalType _animal) const {
    for (const auto& house : houses) {
        if (!house || house->animalType != _animal) continue;
        for (const auto& box : house->boxes) {
            if (IsBoxFree(box.Get())) return true;
        }
    }
    return false;
}

bool ParkManager::AnimalReadyForAdoption(const Animal* _animal) const {
    // Health of exactly 0.99 is not enough, while the condition limit itself counts as reached.
    return _animal && _animal->condition() >= minAnimalConditionForOK && _animal->health() > 0.99f;
}

int ParkManager::GetNumAnimals() const {
    const auto boxes = AllBoxes();
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [](const AnimalBox* b) { return b->animal; }));
}

int ParkManager::GetNumPossibleAnimalEvents() const {
    int n = 0;
    for (const AnimalBox* box : AllBoxes()) {
        // A free box holds no animal and a ready one needs one, so no box is counted twice.
        if (IsBoxFree(box) || AnimalReadyForAdoption(box->animal.Get())) ++n;
    }
    return n;
}

bool ParkManager::IsAnimalAvailable(AnimalType /*_type*/) const { return true; }

bool ParkManager::IsEveryBoxCaredFor() const { return FirstUnfinishedCare() == ActionType::undef; }

ActionType ParkManager::FirstUnfinishedCare() const {
    const auto boxes = AllBoxes();
    // The outer loop runs over care kinds, so an earlier kind missing in the last box wins over a
    // later kind missing in the first. With no boxes the result is undef, meaning all done.
    for (ActionType action : kCareActions) {
        if (std::any_of(boxes.begin(), boxes.end(), [action](const AnimalBox* b) { return !b->IsActionDone(action); })) {
            return action;
        }
    }
    return ActionType::undef;
}

// --- adding animals -----------------------------------------------------------

bool ParkManager::AddAnimal(const AnimalInfo& _data, bool _silent) {
    for (const auto& house : houses) {
        if (!house || house->animalType != _data.animalType) continue;
        for (const auto& box : house->boxes) {
            if (!IsBoxFree(box.Get())) continue;
            // A refusal by the first free box ends the attempt; later free boxes are not tried.
            if (!box->AddAnimal(_data)) return false;
            newAnimalBox = box.Get();
            if (ActionCounter* counter = ActionCounter::instance) counter->OnAnimalAccommodation(_data, _silent);
            return true;
        }
    }
    engine::Log::Error("ParkManager- AddAnimal: no free box found for " + EnumToString(_data.animalType));
    return false;
}

// --- park-wide work -----------------------------------------------------------

void ParkManager::OnDayFinished() {
    // Leaving comes first, so the player is out of the box before its night work runs.
    OnLeaveBox();
    for (AnimalBox* box : AllBoxes()) box->OnDayFinished();
    DropPendingAnimal();
    // A requestedBox of -1 is what makes IsRequestActive false again.
    requestedHouse = -1;
    requestedBox = -1;
    if (AnimalDelivery* vehicle = transporter.get().Get()) vehicle->Leave();
}

void ParkManager::OnNewDay() {
    for (AnimalBox* box : AllBoxes()) box->OnNewDay();
}

// Marks one care kind at a time. If box 2 lacks water and box 4 lacks food, only box 4 is marked,
// since food comes first in kCareActions.
void ParkManager::MarkUnfinishedBoxes() {
    const ActionType missing = FirstUnfinishedCare();
    if (missing == ActionType::undef) return;
    for (AnimalBox* box : AllBoxes()) {
        if (!box->IsActionDone(missing)) box->SetTodo(true);
    }
}

void ParkManager::CleanAllBoxes() {
    for (AnimalBox* box : AllBoxes()) {
        if (box->animal) box->CleanLitter();
    }
}

void ParkManager::GiveAllAnimalsMed() {
    for (AnimalBox* box : AllBoxes()) {
        if (Animal* animal = box->animal.Get()) animal->GiveRightMedicine();
    }
}

// --- camera hooks -------------------------------------------------------------

void ParkManager::SetInteriors(bool _on, AnimalType _except) {
    for (const auto& house : houses) {
        if (!house || !house->contentObject) continue;
        // Passing none as the exception applies the switch to every house.
        if (_except != AnimalType::none && house->animalType == _except) continue;
        house->contentObject->SetActive(_on);
    }
}

void ParkManager::CamStarts(CamState /*_stateOld*/, CamState _stateNew) {
    ParkManager* park = instance;
    if (!park) return;
    if (_stateNew == CamState::box) {
        const AnimalBox* box = actAnimalBox();
        AnimalHouse* house = box ? park->GetHouse(box->animalType) : nullptr;
        // Other interiors are left as they are during the move; CamAtTarget hides them on arrival.
        if (house && house->contentObject) house->contentObject->SetActive(true);
    } else {
        park->SetInteriors(true, AnimalType::none);
    }
}

void ParkManager::CamAtTarget(CamState _state) {
    ParkManager* park = instance;
    if (!park) return;
    if (_state == CamState::box) {
        const AnimalBox* box = actAnimalBox();
        if (box) park->SetInteriors(false, box->animalType);
    } else if (_state == CamState::transporter) {
        if (AnimalDelivery* vehicle = transporter.get().Get()) vehicle->Open();
        // At the vehicle no house is exempt, so all interiors go off until another camera move
        // turns them on.
        park->SetInteriors(false, AnimalType::none);
    } else {
        park->SetInteriors(true, AnimalType::none);
    }
}

// --- tutorial -----------------------------------------------------------------

engine::Collider* ParkManager::GetTutorialTarget(TutorialTarget _target) const {
    if (_target == TutorialTarget::box) {
        const AnimalHouse* house = GetHouse(AnimalType::skunk);
        if (house && !house->boxes.empty() && house->boxes.front()) {
            return house->boxes.front()->GetComponent<engine::Collider>();
        }
    }
    engine::Log::Error("ParkManager: GetTutorialTarget(" + EnumToString(_target) + " not found!");
    return nullptr;
}
