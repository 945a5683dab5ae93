/*
 * Runs the clock of the in-game day and the countdown to the next animal event, and leads from one
 * day to the next. Update moves both timers, OnRelevantAction grants the permission to finish,
 * FinishDay closes the day and StartNewDay opens the next. The day number goes up in StartNewDay,
 * so a save made by FinishDay still holds the old one.
 */
#include "game/park/day_manager.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/clock.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/interaction/cam_control.h"
#include "game/park/animal_house.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/tutorial.h"
#include "hud/ads/ui_helper_reward.h"
#include "hud/hud/hud.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"

namespace {

// The first day's arrival comes after 15 to 25 seconds.
constexpr float kFirstArrivalMin = 15.0f;
constexpr float kFirstArrivalMax = 25.0f;

// The device's local date and time, as the day log line shows it.
std::string Now() {
    return FormatDateTime(std::chrono::sys_seconds{engine::Clock::Now().time_since_epoch()});
}

} // namespace

DayManager::DayManager() { instance = this; }

DayManager::~DayManager() {
    // A manager built later has taken over instance; destroying the older one must not clear it.
    if (instance.get() == this) instance = nullptr;
}

void DayManager::Awake() { Savegame::AddClass(this); }

void DayManager::Update() {
    if (Game::state != Game::GameState::ingame || Tutorial::isActive) return;
    if (dayTime >= secondsPerDay) return;
    const float d = engine::Time::DeltaTime() * dayTimeMultiplier;
    dayTime += d;
    // Fires once: the step that takes a positive counter to 0 or below starts the event, and later
    // frames skip it until it is raised again. With 0.01 left and d at 0.016 it ends at -0.006.
    if (animalCounter > 0.0f && numDays >= 1 && !readyToFinish) {
        animalCounter -= d;
        if (animalCounter <= 0.0f) {
            if (ParkManager* park = ParkManager::instance) park->StartAnimalEvent();
        }
    }
}

// --- the finish-day rule ----------------------------------------------------------

std::string_view DayManager::TodoTextId(ActionType _care) {
    switch (_care) {
    case ActionType::giveFood: return "TODO_FOOD";
    case ActionType::giveWater: return "TODO_WATER";
    case ActionType::giveMedication: return "TODO_MED";
    case ActionType::giveLitter: return "TODO_LITTER";
    case ActionType::sweepBox:
    case ActionType::cleanBox: return "TODO_CLEAN";
    default: return {};
    }
}

// --- the day's flow -----------------------------------------------------------------

void DayManager::OnRelevantAction() {
    if (readyToFinish) return;
    const ParkManager* park = ParkManager::instance;
    if (ParkManager::newAnimal.get() || (park && park->IsRequestActive()) || !Tutorial::CheckFinishDay()) return;
    // Update stops the clock during the tutorial, so the minimum is waived there. Outside it, an
    // action that comes too early grants nothing; a later one has to test again.
    if (!Tutorial::isActive && dayTime < clockoutSecondsMin) return;
    readyToFinish = true;
    Tutorial::OnAction(ActionType::clockoutAllowed, AnimalType::none);
}

void DayManager::FinishDay() {
    // The day can also be ready because its time ran out, so the care is tested here again. If
    // some is missing, the day stays open.
    if (Tutorial::CheckFinishDay()) {
        FinishDay(true, PopupType::clockout);
        return;
    }
    Savegame::Save();
    if (ParkManager* park = ParkManager::instance) park->MarkUnfinishedBoxes();
    HUD::ShowPopup(PopupType::finish_day);
}

void DayManager::FinishDay(bool saveData, PopupType popupType) {
    if (ParkManager* park = ParkManager::instance) park->OnDayFinished();
    CamControl::SetStartPosition();
    if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::finishedDay);
    // Reset before the save: a stored clock at secondsPerDay would make the day count as ready
    // right after loading.
    dayTime = 0.0f;
    if (saveData) Savegame::Save();
    if (popupType != PopupType::undef) HUD::ShowPopup(popupType);
}

void DayManager::FinishDayAdhoc() { FinishDay(true, PopupType::clockout); }

void DayManager::UpdateLabel() { labelDay = LocaManager::GetString("LABEL_DAY") + " " + FormatInt(numDays); }

void DayManager::StartNewDay() {
    engine::Log::Info("StartNewDay() " + Now() + " " + FormatInt(numDays));
    numDays = numDays + 1;
    UpdateLabel();
    dayTime = 0.0f;
    dayTimeMultiplier = 1.0f;
    readyToFinish = false;
    // Drawn anew for each day, not just the first, replacing what was left of the countdown.
    animalCounter = engine::Random::Range(kFirstArrivalMin, kFirstArrivalMax);
    ParkManager* park = ParkManager::instance;
    // numDays is already raised, so day 3 is the earliest. Without a free squirrel box the unlock
    // waits for a later day's start.
    if (park && numDays > 2 && !park->rareUnlocked && park->IsAnyBoxFree(AnimalType::squirrel)) {
        Tutorial::ShowRareAnimalTutor();
        park->rareUnlocked = true;
    }
    if (park) park->OnNewDay();
    if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(ActionType::startNewDay);
    FocusManager::ReleaseFocus(nullptr);
    FocusManager::Lock(false);
    UIHelperReward::RefreshHelper();
}

// --- the animal events' countdown -----------------------------------------------------

void DayManager::StartAnimalCounter() {
    const ParkManager* park = ParkManager::instance;
    // An empty park starts from 0 and gets animalDelayMin, the shortest wait. With bounds 20 and
    // 40, a draw of 30 and 3 possible events give 22.5; 5 events give 17.5, raised to 20.
    float t = park && park->GetNumAnimals() > 0 ? engine::Random::Range(animalDelayMin, animalDelayMax) : 0.0f;
    if (park) t -= animalDelayMalusPerBox * static_cast<float>(park->GetNumPossibleAnimalEvents());
    if (t < animalDelayMin) t = animalDelayMin;
    animalCounter = t;
}

// --- save -----------------------------------------------------------------------------

std::string DayManager::GetSaveData() {
    const ParkManager* park = ParkManager::instance;
    return FormatFloat(dayTime) + "|" + FormatFloat(animalCounter) + "|" + FormatInt(numDays) + "|" +
           FormatFloat(totalPlayTime) + "|" + FormatFlag(readyToFinish) + "|" +
           FormatFlag(park && park->rareUnlocked);
}

void DayManager::SetSaveData(int _version, const std::string& _in) {
    ParkManager* park = ParkManager::instance;
    if (_version != 0 && !_in.empty()) {
        const std::vector<std::string_view> fields = SplitFields(_in, '|');
        // Five fields suffice: a block without the sixth loads with rare animals locked.
        if (fields.size() < 5) throw SaveFormatError("DayManager: block '" + _in + "' has fewer than 5 fields");
        const float storedDayTime = ReadFloat(fields[0]);
        const float storedCounter = ReadFloat(fields[1]);
        const int storedDays = ReadInt(fields[2]);
        const float storedPlayTime = ReadFloat(fields[3]);
        // Checking local copies first keeps a bad block from restoring half its values.
        std::string bad;
        if (!std::isfinite(storedDayTime) || storedDayTime < 0.0f) bad = "day time " + std::string(fields[0]);
        // A negative countdown is valid, as Update leaves one behind after an event.
        if (!std::isfinite(storedCounter)) bad = "arrival countdown " + std::string(fields[1]);
        // The largest int is refused because StartNewDay adds 1 and would overflow.
        if (storedDays < 0 || storedDays == std::numeric_limits<int>::max()) bad = "day " + std::string(fields[2]);
        if (!std::isfinite(storedPlayTime) || storedPlayTime < 0.0f) bad = "play time " + std::string(fields[3]);
        if (bad.empty()) {
            dayTime = storedDayTime;
            animalCounter = storedCounter;
            numDays = storedDays;
            totalPlayTime = storedPlayTime;
            readyToFinish = fields[4].starts_with("1");
            if (park) park->rareUnlocked = fields.size() > 5 && fields[5].starts_with("1");
            UpdateLabel();
            // The helpers were refreshed for day 0 when they were created.
            UIHelperReward::RefreshHelper();
            return;
        }
        engine::Log::Error("DayManager: " + bad + " out of range in " + Savegame::BlockText(saveId) +
                           "; the days start anew");
    }
    // A new game: the first day begins.
    numDays = 0;
    // Day 0 becomes 1 in StartNewDay, too early for the rare unlock.
    if (park) park->rareUnlocked = false;
    StartNewDay();
}
