// A soak of the whole game: in-game day after day on the headless host, a
// seeded random player taps, drags and pinches anywhere on the screen, and a
// scripted keeper then closes what the player opened (the store screen, the
// cross-promotion wall, a helper dialog), settles what is pending
// (deliveries, requests, the tutor's texts, any popup), cares for every box
// by touch and ends the day.
// After each day the park is checked (values in range, every animal in
// exactly one box, coins never negative) and the app goes to the background
// and ends; the next run - a fresh world over the same preferences file -
// must find the same park.
//
//   PARK_SOAK_DAYS=100 PARK_SOAK_SEED=12345 build/release/tests/tests_e2e --gtest_filter='ParkSoak*'
//
// Without PARK_SOAK_DAYS the sanitizer build plays 3 days with a seed from
// the clock, and the optimised build (far faster) 30 days with each of two
// fixed seeds; PARK_SOAK_SEED plays that one seed instead. The seed is
// printed first and every day's end with the time played and the resident
// memory; run again with the seed to replay a failure. The first failure
// ends the soak.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/animals/animal_data.h"
#include "game/core/savegame.h"
#include "game/park/day_manager.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "hud/ads/ui_helper_reward.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_ui.h"
#include "scenes/park_hud.h"
#include "shell/crosspromo/crosspromo_ui.h"
#include "shell/focus/focus_manager.h"
#include "tests/e2e/app_runs.h"
#include "tests/e2e/park_snapshot.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

#ifdef NDEBUG
constexpr int kDefaultDays = 30;
// Each once met a fault within 30 days: a helper dialog left open, a level
// reached by sweeping whose popup held the hose.
constexpr uint32_t kFixedSeeds[] = {987654321u, 777u};
#else
constexpr int kDefaultDays = 3;
#endif
constexpr int kGesturesPerDay = 40;

unsigned long EnvNumber(const char* _name, unsigned long _fallback) {
    const char* text = std::getenv(_name);
    return text && *text ? std::strtoul(text, nullptr, 10) : _fallback;
}

// A soak's seed: given, or taken from the clock when the soak starts (so
// that the listing of the tests and their run name the same test).
struct SoakSeed {
    bool fromClock = false;
    uint32_t value = 0;

    [[nodiscard]] uint32_t Get() const {
        if (!fromClock) return value;
        const auto clock = static_cast<unsigned long>(std::chrono::system_clock::now().time_since_epoch().count());
        return static_cast<uint32_t>(clock & 0xffffffffUL);
    }
    friend void PrintTo(const SoakSeed& _seed, std::ostream* _out) {
        *_out << (_seed.fromClock ? std::string("clock") : std::to_string(_seed.value));
    }
};

std::vector<SoakSeed> SoakSeeds() {
    if (const char* seed = std::getenv("PARK_SOAK_SEED"); seed && *seed) {
        return {{false, static_cast<uint32_t>(std::strtoul(seed, nullptr, 10))}};
    }
#ifdef NDEBUG
    std::vector<SoakSeed> seeds;
    for (uint32_t seed : kFixedSeeds) seeds.push_back({false, seed});
    return seeds;
#else
    return {{true, 0}};
#endif
}

// The process's resident memory in MiB (0 where /proc cannot tell).
double ResidentMiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0.0;
    unsigned long size = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    std::fclose(statm);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                     : 0.0;
}

class ParkSoakTest : public ParkSceneFixture, public testing::WithParamInterface<SoakSeed> {
protected:
    void SetUp() override {
        runs.screenWidth = 1920;
        runs.screenHeight = 1080;
    }

    // A run of the app into play; the random streams go on from the seed and the run's number.
    void StartRun(uint32_t _seed, int _run) {
        runs.Start();
        engine::Random::Seed(_seed + static_cast<uint32_t>(_run));
        player = engine::RandomGenerator(_seed * 7919u + static_cast<uint32_t>(_run));
        if (_run == 0) {
            ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindText("Erlauben") != nullptr; },
                                      2 * kSecond));
            input.Tap(1, engine::gui::LastFrame().FindText("Erlauben")->TouchPosition());
        }
        ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::start; }, 60 * kSecond));
        park = ParkManager::instance;
        bar = Inventory::instance;
        interaction = BoxInteraction::instance;
        ASSERT_TRUE(park && bar && interaction);
        TapButton(kHudPlayButton, 10 * kSecond);
        ASSERT_EQ(Game::state.get(), Game::GameState::ingame);
    }

    // --- the random player ---------------------------------------------------------

    glm::vec2 AnyPoint() {
        return {player.Range(0.0f, static_cast<float>(engine::Screen::Width())),
                player.Range(0.0f, static_cast<float>(engine::Screen::Height()))};
    }

    void RandomGesture() {
        const float kind = player.Value();
        const glm::vec2 at = AnyPoint();
        int frames = 2;
        if (kind < 0.55f) {
            input.Tap(1, at);
        } else if (kind < 0.85f) {
            const int steps = player.Range(3, 40);
            input.Drag(1, at, AnyPoint(), steps);
            frames = steps + 3;
        } else {
            // Two fingers moving apart or together.
            const glm::vec2 gap{player.Range(40.0f, 300.0f), 0.0f};
            const float change = player.Range(-0.6f, 0.6f);
            input.Down(1, at - gap, 0).Down(1, at + gap, 1);
            for (int i = 1; i <= 15; ++i) {
                const glm::vec2 g = gap * (1.0f + change * static_cast<float>(i) / 15.0f);
                input.Move(1 + i, at - g, 0).Move(1 + i, at + g, 1);
            }
            input.Up(17, 0).Up(17, 1);
            frames = 18;
        }
        host.RunFrames(frames + player.Range(1, 30));
        CheckCoins();
    }

    // --- the scripted keeper ------------------------------------------------------

    // Back in play with nothing on screen: what the random player opened (the
    // store screen, the cross-promotion wall, a helper dialog) closed by its
    // close button, the start screen's play button, every popup answered, the
    // focus free again.
    void Settle() {
        for (int guard = 0; guard < 40 && !HasFailure(); ++guard) {
            if (HUD::IsStoreVisible()) {
                CloseStoreOrWall();
                continue;
            }
            if (HUD::instance->helperVisible) {
                CloseHelperDialog();
                continue;
            }
            ASSERT_TRUE(host.RunUntil([] { return !FocusManager::IsLocked(); }, 5 * kSecond)) << "the focus stays locked";
            if (Game::state != Game::GameState::ingame) {
                TapButton(kHudPlayButton, 10 * kSecond);
                continue;
            }
            if (HUD::HasNoActivePopup()) return;
            const PopupInfo& head = *HUD::instance->activPopups.front();
            if (!head.pos.IsOn()) {
                host.RunFrame();
                continue;
            }
            TapButton(AnswerTo(head.type));
        }
        if (!HasFailure()) {
            FAIL() << "popups keep coming";
        }
    }

    // The store screen or the cross-promotion wall, which hide the HUD and lock the focus.
    void CloseStoreOrWall() {
        using Store::IngameStoreUI;
        const CrossPromoUI* wall = engine::FindObjectOfType<CrossPromoUI>();
        const IngameStoreUI* store = IngameStoreUI::instance;
        if (wall && wall->state == CrossPromo::State::full) {
            const engine::Object* exit = wall->objBtnExit.Get();
            ASSERT_TRUE(exit && exit->ActiveInHierarchy()) << "the cross-promotion wall shows no exit button";
            TapUi(*exit);
        } else if (store && IngameStoreUI::state == IngameStoreUI::StoreState::store) {
            // Too few coins for what the random player chose: that window is answered first.
            if (const engine::Object* noCoins = store->windowNoCoins.Get(); noCoins && noCoins->ActiveInHierarchy()) {
                TapUi(noCoins->GetTransform().Find("OkButton")->GetObject());
            }
            const engine::Object* close = store->btnClose.Get();
            ASSERT_TRUE(close && close->ActiveInHierarchy()) << "the store screen shows no close button";
            TapUi(*close);
        }
        // The HUD comes back once the closing has played.
        ASSERT_TRUE(host.RunUntil([] { return !HUD::IsStoreVisible(); }, 5 * kSecond))
            << "the store screen or the cross-promotion wall stays open";
    }

    void CloseHelperDialog() {
        const UIHelperReward* dialog = UIHelperReward::instance;
        ASSERT_NE(dialog, nullptr) << "the HUD hides for a helper dialog that does not exist";
        const engine::Transform* close = dialog->GetTransform().Find("Panel/CloseButton");
        ASSERT_TRUE(close && close->GetObject().ActiveInHierarchy()) << "the helper dialog shows no close button";
        TapUi(close->GetObject());
        ASSERT_FALSE(HUD::instance->helperVisible) << "the helper dialog's close button leaves it open";
    }

    std::string_view AnswerTo(PopupType _type) {
        switch (_type) {
        case PopupType::tutor:
        case PopupType::levelup:
        case PopupType::finish_day: return kPopupOk;
        case PopupType::clockout: return kPopupClockout;
        case PopupType::adoption:
            // The last animal stays; the tutorial's request is always granted.
            if (Tutorial::isActive) return kPopupYes;
            return park->GetNumAnimals() > 1 && player.Value() < 0.5f ? kPopupYes : kPopupNo;
        default: return kPopupClose;
        }
    }

    // Deliveries taken in, requests answered, until none is pending.
    void SettleEvents() {
        for (int guard = 0; guard < 10 && !HasFailure(); ++guard) {
            Settle();
            if (ParkManager::newAnimal.get()) {
                ASSERT_TRUE(host.RunUntil([] { return !ParkManager::newAnimal.get() || ParkManager::newAnimal.get()->ready; },
                                          60 * kSecond));
                if (!ParkManager::newAnimal.get()) continue;
                AnimalBox* box = TakeIn(false);
                ASSERT_NE(box, nullptr);
                continue;
            }
            if (park->IsRequestActive()) {
                TapButton(AnimalData::instance->adoptionPics[static_cast<size_t>(ParkManager::requestPic.get())].iconN);
                continue;
            }
            Settle();
            return;
        }
        if (!HasFailure()) {
            FAIL() << "events keep coming";
        }
    }

    static bool NeedsCare(const AnimalBox& _box) {
        for (ActionType care : ParkManager::kCareActions) {
            if (!_box.IsActionDone(care)) return true;
        }
        return false;
    }

    // Into the box by the map and a tap, from wherever the player is, and
    // still until the camera has arrived (a swipe of the random player may
    // have brought it here a moment ago).
    void Visit(AnimalBox* _box) {
        if (ParkManager::actAnimalBox() != _box) {
            if (ParkManager::actAnimalBox()) GoHome();
            GotoHouse(_box->animalType);
            TapBox(_box);
        }
        ASSERT_TRUE(host.RunUntil([] { return !CamControl::IsZooming(); }, 5 * kSecond)) << _box->Name();
    }

    void Care(AnimalBox* _box) {
        Visit(_box);
        if (_box->animal) {
            // The random player may have left another tab open.
            ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 20 * kSecond)) << _box->Name();
            if (bar->activeTab != ItemTab::std) TapButton("itembar/tab_std");
            CareFor(_box);
            return;
        }
        if (_box->GetLitterCharge() == 0) Sweep(*_box);
        CloseLevelUp();   // the sweep's experience may reach a level, whose popup holds the hose
        if (_box->IsHoseVisible()) Hose(*_box);
        EXPECT_TRUE(_box->cleaned()) << _box->Name();
    }

    void CareForEveryBox() {
        for (AnimalBox* box : park->AllBoxes()) {
            if (HasFailure()) return;
            if (!NeedsCare(*box)) continue;
            SettleEvents();
            Care(box);
        }
    }

    // Cares until the day may end: past its first minute, with nothing
    // pending, the last care done then.
    void PlayTheDay() {
        DayManager* day = DayManager::instance;
        for (int round = 0; round < 30 && !day->ReadyToFinish() && !HasFailure(); ++round) {
            SettleEvents();
            CareForEveryBox();
            if (Tutorial::isActive) continue;
            if (day->dayTime < 61.0f) {
                host.RunUntil([day] { return day->dayTime >= 61.0f; }, 90 * kSecond);
                continue;
            }
            // No arrival while the last care is done: a bowl drunk dry, filled again.
            day->animalCounter += 60.0f;
            SettleEvents();
            for (AnimalBox* box : park->AllBoxes()) {
                if (!box->animal || NeedsCare(*box)) continue;
                box->GetEquipment(BoxEquipmentType::water)->SetCharge(0);
                Care(box);
                break;
            }
        }
        if (!HasFailure()) {
            ASSERT_TRUE(day->ReadyToFinish()) << "day " << DayManager::numDays;
        }
    }

    // The finish-day button; when it finds care missing (the random player may
    // have answered a request since the day became ready), that is done first.
    void EndTheDay() {
        const int today = DayManager::numDays;
        for (int attempt = 0; attempt < 3 && DayManager::numDays == today && !HasFailure(); ++attempt) {
            SettleEvents();
            CareForEveryBox();
            TapButton(kHudFinishDayButton);
            Settle();
        }
        if (!HasFailure()) {
            ASSERT_GT(DayManager::numDays, today);
        }
    }

    // --- invariants ---------------------------------------------------------------

    static bool IsRareDelivery(int _step) {
        const Tutorial* tutorial = Tutorial::instance;
        return tutorial && _step >= 0 && _step < Tutorial::NumSteps() &&
               tutorial->states[static_cast<size_t>(_step)].tutorialAction == TutorialAction::startRareTransporter;
    }

    void CheckCoins() const { ASSERT_GE(Store::IngameStore::coins.get(), 0); }

    void CheckPark() const {
        CheckCoins();
        const DayManager* day = DayManager::instance;
        EXPECT_GE(day->dayTime, 0.0f);
        EXPECT_LE(day->dayTime, day->secondsPerDay);
        EXPECT_GE(Progress::level, 0);
        EXPECT_GE(Progress::xp, 0);
        std::set<const Animal*> housed;
        for (AnimalBox* box : park->AllBoxes()) {
            for (const auto& slot : box->equipments) {
                if (!slot) continue;
                EXPECT_GE(slot->charge(), slot->MinCharge()) << box->Name() << " " << slot->Name();
                EXPECT_LE(slot->charge(), slot->MaxCharge()) << box->Name() << " " << slot->Name();
            }
            const Animal* animal = box->animal.Get();
            if (!animal) continue;
            EXPECT_TRUE(housed.insert(animal).second) << animal->animalName() << " lives in two boxes";
            EXPECT_EQ(animal->box(), box) << animal->animalName();
            for (float value : {animal->weight(), animal->health(), animal->wellness()}) {
                EXPECT_TRUE(std::isfinite(value) && value >= 0.0f && value <= 1.0f) << animal->animalName() << " " << value;
            }
        }
        // No animal outside a box but the one on a delivery vehicle.
        for (const Animal* animal : engine::FindObjectsOfType<Animal>()) {
            const bool pending = ParkManager::newAnimal.get() && ParkManager::newAnimal.get()->instance.Get() == animal;
            EXPECT_TRUE(housed.contains(animal) || pending) << animal->animalName() << " lives in no box";
        }
    }

    AppRuns runs;
    engine::RandomGenerator player{0};
};

TEST_P(ParkSoakTest, DaysOfRandomTouchesAndCareKeepTheParkWhole) {
    const int days = static_cast<int>(EnvNumber("PARK_SOAK_DAYS", kDefaultDays));
    const uint32_t seed = GetParam().Get();
    std::printf("park soak: %d days, seed %u (replay with PARK_SOAK_SEED=%u)\n", days, seed, seed);
    SCOPED_TRACE("PARK_SOAK_SEED=" + std::to_string(seed));

    const auto start = std::chrono::steady_clock::now();
    StartRun(seed, 0);
    Tutorial::FinishTutorialAdhoc();   // the first day's tutorial has its own test
    for (int run = 1; DayManager::numDays <= days; ++run) {
        // A keeper that failed once would only fail on and on, seconds at a time.
        for (int i = 0; i < kGesturesPerDay; ++i) {
            RandomGesture();
            if (HasFailure()) return;
        }
        SettleEvents();
        if (HasFailure()) return;
        PlayTheDay();
        if (HasFailure()) return;
        EndTheDay();
        if (HasFailure()) return;
        CheckPark();
        const std::chrono::duration<double> played = std::chrono::steady_clock::now() - start;
        std::printf("park soak: day %d ended after %.1f s, resident %.1f MiB\n", DayManager::numDays - 1,
                    played.count(), ResidentMiB());
        std::fflush(stdout);

        // The app goes to the background and ends; the next run finds the same park.
        engine::SetApplicationPaused(true);
        ParkSnapshot kept = ParkSnapshot::Take();
        AppRuns::Quit();
        StartRun(seed, run);
        if (HasFatalFailure()) return;
        // Only the rare delivery's step is not resumed: the tutorial counts as finished.
        if (IsRareDelivery(kept.tutorialStep)) kept.tutorialStep = Tutorial::NumSteps();
        ASSERT_EQ(ParkSnapshot::Take(), kept) << "day " << DayManager::numDays;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << "day " << DayManager::numDays;
    }
    AppRuns::Quit();
}

INSTANTIATE_TEST_SUITE_P(ParkSoak, ParkSoakTest, testing::ValuesIn(SoakSeeds()));

} // namespace
