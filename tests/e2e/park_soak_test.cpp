// A soak of the whole game: in-game day after day on the headless host, a
// seeded random player taps, drags and pinches anywhere on the screen, and a
// scripted keeper then settles what is pending (deliveries, requests, the
// tutor's texts, any popup), cares for every box by touch and ends the day.
// After each day the park is checked (values in range, every animal in
// exactly one box, coins never negative) and the app goes to the background
// and ends; the next run - a fresh world over the same preferences file -
// must find the same park.
//
//   PARK_SOAK_DAYS=100 PARK_SOAK_SEED=12345 build/ci/tests/tests_e2e --gtest_filter='ParkSoak*'
//
// Without PARK_SOAK_DAYS the test plays 3 days; without PARK_SOAK_SEED it
// takes a seed from the clock. The seed is printed first: run again with it
// to replay a failure.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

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
#include "scenes/park_hud.h"
#include "shell/focus/focus_manager.h"
#include "tests/e2e/app_runs.h"
#include "tests/e2e/park_snapshot.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

constexpr int kDefaultDays = 3;
constexpr int kGesturesPerDay = 40;

unsigned long EnvNumber(const char* _name, unsigned long _fallback) {
    const char* text = std::getenv(_name);
    return text && *text ? std::strtoul(text, nullptr, 10) : _fallback;
}

class ParkSoakTest : public ParkSceneFixture {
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

    // Back in play with nothing on screen: the start screen's play button,
    // every popup answered, the focus free again.
    void Settle() {
        for (int guard = 0; guard < 40; ++guard) {
            ASSERT_TRUE(host.RunUntil([] { return !FocusManager::IsLocked(); }, 5 * kSecond)) << "the focus stays locked";
            if (Game::state != Game::GameState::ingame) {
                TapButton(kHudPlayButton, 10 * kSecond);
                continue;
            }
            // A helper button the player hit opens the helper dialog, under which the HUD draws nothing.
            if (HUD::instance->helperVisible) {
                const engine::Transform* close = UIHelperReward::instance.get()->GetTransform().Find("Panel/CloseButton");
                ASSERT_NE(close, nullptr);
                if (close->GetObject().ActiveInHierarchy()) TapUi(close->GetObject());
                host.RunFrame();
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
        FAIL() << "popups keep coming";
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
        for (int guard = 0; guard < 10; ++guard) {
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
        FAIL() << "events keep coming";
    }

    static bool NeedsCare(const AnimalBox& _box) {
        for (ActionType care : ParkManager::kCareActions) {
            if (!_box.IsActionDone(care)) return true;
        }
        return false;
    }

    // Into the box by the map and a tap, from wherever the player is.
    void Visit(AnimalBox* _box) {
        if (ParkManager::actAnimalBox() == _box) return;
        if (ParkManager::actAnimalBox()) GoHome();
        GotoHouse(_box->animalType);
        TapBox(_box);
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
        if (_box->IsHoseVisible()) Hose(*_box);
        EXPECT_TRUE(_box->cleaned()) << _box->Name();
    }

    void CareForEveryBox() {
        for (AnimalBox* box : park->AllBoxes()) {
            if (!NeedsCare(*box)) continue;
            SettleEvents();
            Care(box);
        }
    }

    // Cares until the day may end: past its first minute, with nothing
    // pending, the last care done then.
    void PlayTheDay() {
        DayManager* day = DayManager::instance;
        for (int round = 0; round < 30 && !day->ReadyToFinish(); ++round) {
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
        ASSERT_TRUE(day->ReadyToFinish()) << "day " << DayManager::numDays;
    }

    // The finish-day button; when it finds care missing (the random player may
    // have answered a request since the day became ready), that is done first.
    void EndTheDay() {
        const int today = DayManager::numDays;
        for (int attempt = 0; attempt < 3 && DayManager::numDays == today; ++attempt) {
            SettleEvents();
            CareForEveryBox();
            TapButton(kHudFinishDayButton);
            Settle();
        }
        ASSERT_GT(DayManager::numDays, today);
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

TEST_F(ParkSoakTest, DaysOfRandomTouchesAndCareKeepTheParkWhole) {
    const int days = static_cast<int>(EnvNumber("PARK_SOAK_DAYS", kDefaultDays));
    const auto clock = static_cast<unsigned long>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto seed = static_cast<uint32_t>(EnvNumber("PARK_SOAK_SEED", clock & 0xffffffffUL));
    std::printf("park soak: %d days, seed %u (replay with PARK_SOAK_SEED=%u)\n", days, seed, seed);
    SCOPED_TRACE("PARK_SOAK_SEED=" + std::to_string(seed));

    StartRun(seed, 0);
    Tutorial::FinishTutorialAdhoc();   // the first day's tutorial has its own test
    for (int run = 1; DayManager::numDays <= days; ++run) {
        for (int i = 0; i < kGesturesPerDay; ++i) {
            RandomGesture();
            if (HasFatalFailure()) return;
        }
        SettleEvents();
        PlayTheDay();
        EndTheDay();
        if (HasFatalFailure()) return;
        CheckPark();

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

} // namespace
