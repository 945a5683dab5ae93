// The in-game day: the clock and the arrival countdown, the finish-day rule
// and the readiness after care actions, the end of a day, the next morning
// and the day's save block.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/core/world.h"
#include "game/animals/box_dirt.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/park/animal_delivery.h"
#include "game/park/day_manager.h"
#include "game/progress/tutorial.h"
#include "scenes/delivery_vehicle.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"
#include "tests/game/park_fixture.h"

namespace {

// Tests the in-game day on a DayManager set into a small test park, with time moved on by hand.
// Tests either step the clock in half-second frames or write its fields directly to reach a given
// moment. Care done in the boxes makes OnRelevantAction mark the day as ready, FinishDay then runs
// the night if nothing is missing, and StartNewDay resets the clock's state for the morning. The
// day number and its label are static, so they belong to no single instance. The last two tests
// feed save blocks in, good and damaged.
class DayManagerTest : public ParkFixture {
protected:
    void SetUp() override {
        // The base class comes first, because the park configured below is its work.
        ParkFixture::SetUp();
        // The locale is set before the language table is created, since the label tests compare
        // English text such as "Day 5".
        engine::Device::SetLocale("en-US");
        engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
        engine::CreateObject("FocusManager")->AddComponent<FocusManager>();
        RegisterDeliveryVehicle();
        park->transporterTemplate = std::string(kDeliveryVehiclePrefab);
        day = engine::CreateObject("DayManager")->AddComponent<DayManager>();
        // A known range, so that the arrival tests can check a random countdown against its
        // bounds.
        day->animalDelayMin = 20.0f;
        day->animalDelayMax = 40.0f;
        // One frame lets the new components start before play is switched on; the first test
        // counts on the clock still standing at 0.
        Frame();
        Game::state = Game::GameState::ingame;
    }

    // Every occupied box fed, watered, littered and medicated.
    void CareForEveryBox() const {
        for (AnimalBox* box : park->AllBoxes()) {
            Animal* animal = box->animal.Get();
            // Empty boxes are skipped; dirt or litter left in them is not dealt with here.
            if (!animal) continue;
            box->GetEquipment(BoxEquipmentType::food)->SetCharge(1);
            box->GetEquipment(BoxEquipmentType::water)->SetCharge(1);
            box->litter()->SetCharge(1);
            // A negative affliction means there is nothing to cure, so no medication is given.
            if (animal->affliction() >= 0) animal->numMedication(1);
        }
    }

    static void Seconds(float _seconds) {
        // Runs whole frames of 0.5 s, a step that floats hold exactly: 2 s are exactly four
        // frames. A length between steps is rounded up, so 0.7 s would run two.
        for (float t = 0.0f; t < _seconds; t += 0.5f) engine::StepFrame(0.5f);
    }

    DayManager* day = nullptr;
};

TEST_F(DayManagerTest, TheClockRunsInPlayOnlyAndStandsStillOnceTheDayIsUsedUp) {
    day->secondsPerDay = 10.0f;
    Game::state = Game::GameState::start;
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(day->dayTime, 0.0f);

    Game::state = Game::GameState::ingame;
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(day->dayTime, 2.0f);
    // 2 s of a 10 s day.
    EXPECT_FLOAT_EQ(day->GetRelDayTime(), 0.2f);
    day->ChangeDayTimeMultiplier(3.0f);
    Seconds(2.0f);
    // At triple speed 2 s add 6, and 2 + 6 = 8 is still short of the 10 s day.
    EXPECT_FLOAT_EQ(day->dayTime, 8.0f);
    EXPECT_FALSE(day->ReadyToFinish());
    Seconds(1.0f);
    // The first half second gives 9.5, the second 11. The clock stops once it is past the end and
    // is not cut back to 10.
    EXPECT_FLOAT_EQ(day->dayTime, 11.0f);
    EXPECT_TRUE(day->ReadyToFinish());                  // the finish-day button shows
    // Day 1 with 3 s left would count down if the day were not used up, so both values standing
    // still is down to that alone.
    day->animalCounter = 3.0f;
    day->numDays = 1;
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(day->dayTime, 11.0f);
    EXPECT_FLOAT_EQ(day->animalCounter, 3.0f);
}

TEST_F(DayManagerTest, TheCountdownRunsOnStartedDaysBeforeTheDayIsReadyAndStartsAnEvent) {
    struct Case {
        int numDays;
        bool ready;
        bool runs;
    };
    // The running case has to stay last: it leaves day 1, not ready, with 0.5 s on the countdown,
    // and the next half second uses exactly that up.
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{1, false, true}}) {
        day->numDays = c.numDays;
        day->readyToFinish = c.ready;
        day->animalCounter = 1.0f;
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(day->animalCounter, c.runs ? 0.5f : 1.0f) << c.numDays << c.ready;
    }
    // It runs out: a delivery for one of the free boxes, and the countdown starts again.
    Seconds(0.5f);
    EXPECT_TRUE(ParkManager::newAnimal.get().has_value());
    EXPECT_TRUE(ParkManager::transporter.get());
    EXPECT_GE(day->animalCounter, day->animalDelayMin);
    // While the delivery is pending, each run-out waits 5 s more.
    day->animalCounter = 0.5f;
    Seconds(0.5f);
    // The counter reaches 0 and gets 5 s added, instead of a new random wait of at least 20.
    EXPECT_FLOAT_EQ(day->animalCounter, 5.0f);
}

TEST_F(DayManagerTest, TheCountdownIsShorterTheMoreEventsArePossible) {
    day->animalDelayMin = 10.0f;
    day->animalDelayMax = 200.0f;
    day->StartAnimalCounter();                          // an empty park: the shortest wait
    EXPECT_FLOAT_EQ(day->animalCounter, 10.0f);
    Occupied(AnimalType::wolf, 1, 0.2f);                // ill: not ready, its box not free
    // Each possible event takes 2.5 s off the longest wait: with 4 events it would be 200 - 10 =
    // 190. The shortest wait is not reduced.
    const float malus = 2.5f * static_cast<float>(park->GetNumPossibleAnimalEvents());
    float longest = 0.0f;
    // The wait is drawn at random, so many draws are checked against the bounds. The longest of
    // them must exceed 10, which tells this park from the empty one that gets the minimum.
    for (int draw = 0; draw < 50; ++draw) {
        day->StartAnimalCounter();
        EXPECT_GE(day->animalCounter, 10.0f);           // never below the minimum
        EXPECT_LE(day->animalCounter, 200.0f - malus);
        longest = std::max(longest, day->animalCounter);
    }
    EXPECT_GT(longest, 10.0f);
    const float before = day->animalCounter;
    day->ExtendAnimalCounter();
    EXPECT_FLOAT_EQ(day->animalCounter, before + 5.0f);
}

TEST_F(DayManagerTest, ACareActionMakesTheDayReadyOnlyWhenEverythingIsDone) {
    Animal* wolf = Occupied(AnimalType::wolf);
    CareForEveryBox();

    // The two times lie on either side of the first minute, with all care done in both, so the
    // time alone decides.
    day->dayTime = 59.0f;                               // too early outside the tutorial
    day->OnRelevantAction();
    EXPECT_FALSE(day->readyToFinish);
    day->dayTime = 61.0f;
    day->OnRelevantAction();
    EXPECT_TRUE(day->readyToFinish);

    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // Fetched while the wolf is there: the last case removes the animal, and the box is still
    // needed after that.
    AnimalBox* box = wolf->box();
    // Each pair takes away one condition and gives it back, so the next case starts from a day
    // with nothing missing. The emptied box must come last, as its animal does not return; once
    // swept and cleaned, a park without animals counts as cared for.
    const Case cases[] = {
        {"a request", [&] { park->requestedHouse = park->requestedBox = 0; },
         [&] { park->requestedHouse = park->requestedBox = -1; }},
        {"a delivery", [&] { ParkManager::newAnimal = Record(AnimalType::owl); },
         [&] { ParkManager::newAnimal = std::nullopt; }},
        {"water", [&] { box->GetEquipment(BoxEquipmentType::water)->SetCharge(0); },
         [&] { box->GetEquipment(BoxEquipmentType::water)->SetCharge(1); }},
        {"an emptied box", [&] { box->RemoveAnimal(); }, [&] {
             for (auto& pile : box->litterPiles) pile->FadeOut();
             box->OnLitterRemoved();
             for (auto& patch : box->dirt) patch->GetObject().SetActive(false);
             box->OnCleaned();
         }},
    };
    for (const Case& c : cases) {
        // The case before left this true, which would hide whether the action below sets it.
        day->readyToFinish = false;
        c.block();
        day->OnRelevantAction();
        EXPECT_FALSE(day->readyToFinish) << c.what;
        c.unblock();
        day->OnRelevantAction();
        EXPECT_TRUE(day->readyToFinish) << c.what;
    }
}

TEST_F(DayManagerTest, TheFinishDayButtonNamesAndMarksTheFirstMissingCareKind) {
    AnimalBox* thirsty = Occupied(AnimalType::wolf)->box();
    AnimalBox* unlittered = Occupied(AnimalType::owl)->box();
    CareForEveryBox();
    thirsty->GetEquipment(BoxEquipmentType::water)->SetCharge(0);
    unlittered->litter()->SetCharge(0);                 // missing too, but later in the order
    EXPECT_FALSE(Tutorial::CheckFinishDay());
    EXPECT_EQ(Tutorial::actText.get(), LocaManager::GetString("TODO_WATER"));
    // Water is missing in one box and litter in the other; the search goes by kind of care, not by
    // box, and water comes earlier.
    EXPECT_EQ(park->FirstUnfinishedCare(), ActionType::giveWater);
    EXPECT_EQ(DayManager::TodoTextId(park->FirstUnfinishedCare()), "TODO_WATER");

    day->FinishDay();
    EXPECT_TRUE(engine::Log::Contains("NO SAVE, CAUSE NOT LOADED!!!"));   // it saves (nothing loaded here)
    // With care missing, FinishDay marks the boxes that lack the first missing kind and stops
    // there. The box without litter stays unmarked until water is done.
    EXPECT_TRUE(thirsty->HasTodo());
    EXPECT_FALSE(unlittered->HasTodo());
    EXPECT_EQ(thirsty->animal->days(), 0);              // no night

    // Sweeping and cleaning share one text, so the message does not tell which of the two is left.
    const std::pair<ActionType, const char*> texts[] = {
        {ActionType::giveFood, "TODO_FOOD"},     {ActionType::giveMedication, "TODO_MED"},
        {ActionType::giveLitter, "TODO_LITTER"}, {ActionType::sweepBox, "TODO_CLEAN"},
        {ActionType::cleanBox, "TODO_CLEAN"},    {ActionType::giveSnack, ""},
    };
    for (const auto& [care, id] : texts) EXPECT_EQ(DayManager::TodoTextId(care), id) << EnumToString(care);
}

TEST_F(DayManagerTest, TheEndOfADayRunsTheNightAndTheNextDayStartsAfresh) {
    Animal* wolf = Occupied(AnimalType::wolf);
    CareForEveryBox();
    // Left pending on purpose: the night has to drop a delivery that was not taken in.
    ParkManager::newAnimal = Record(AnimalType::owl);
    day->numDays = 4;
    day->dayTime = 500.0f;
    day->readyToFinish = true;
    day->dayTimeMultiplier = 4.0f;
    // Checked first, because FinishDay only runs the night when no care is missing.
    ASSERT_TRUE(Tutorial::CheckFinishDay());
    day->FinishDay();
    EXPECT_EQ(wolf->days(), 1);
    EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
    EXPECT_FLOAT_EQ(day->dayTime, 0.0f);

    FocusManager::Lock(true);
    day->StartNewDay();
    EXPECT_EQ(DayManager::numDays, 5);
    EXPECT_EQ(DayManager::labelDay.get(), "Day 5");
    EXPECT_FALSE(day->readyToFinish);
    EXPECT_FLOAT_EQ(day->dayTimeMultiplier, 1.0f);
    // The first wait of a morning has its own range, 15 to 25 s, and does not use the 20 to 40 s
    // from SetUp.
    EXPECT_GE(day->animalCounter, 15.0f);
    EXPECT_LE(day->animalCounter, 25.0f);
    // The line ends with the number of the day that is over, 4, although numDays is 5 by now.
    EXPECT_TRUE(engine::Log::Contains("StartNewDay() 2026-06-17 12:00:00 4"));   // the test main's day
    // The focus lock is checked only after a frame has run, not straight after the new day starts.
    Frame();
    EXPECT_FALSE(FocusManager::IsLocked());
    EXPECT_FALSE(park->IsEveryBoxCaredFor());           // the bowls were emptied overnight
}

TEST_F(DayManagerTest, RareAnimalsUnlockFromDayThreeWhenASquirrelBoxIsFree) {
    struct Case {
        int dayBefore;
        bool squirrelBoxFree;
        bool unlocked;
    };
    // The number goes up as the new day starts, so 1 leads to day 2, too early, and 2 to day 3.
    // The last case reaches day 3 with every squirrel box taken, so the day alone is not enough.
    for (const Case c : {Case{1, true, false}, Case{2, true, true}, Case{2, false, false}}) {
        park->rareUnlocked = false;
        for (auto& box : park->GetHouse(AnimalType::squirrel)->boxes) {
            if (box->animal) box->RemoveAnimal();
            // A box that has just lost its animal is not free until it is cleaned. Marking it here
            // also undoes what the case before left.
            box->SetCleaned(true);
            if (!c.squirrelBoxFree) {
                ASSERT_TRUE(box->AddAnimal(Record(AnimalType::squirrel)));
            }
        }
        day->numDays = c.dayBefore;
        day->StartNewDay();
        EXPECT_EQ(park->rareUnlocked, c.unlocked) << "day " << DayManager::numDays;
    }
}

TEST_F(DayManagerTest, SaveBlockRoundTripsAndANewGameStartsOnDayOne) {
    day->SetSaveData(0, "");
    EXPECT_EQ(DayManager::numDays, 1);
    EXPECT_EQ(DayManager::labelDay.get(), "Day 1");

    struct Case {
        std::string block;
        float dayTime, counter;
        int days;
        bool ready, rare;
    };
    // The fields are day time, countdown, day number, total play time, ready and rare. A negative
    // countdown is accepted as it stands, and a block of five fields reads as rare animals locked.
    const Case cases[] = {
        {"120.5|7.25|3|900|1|1", 120.5f, 7.25f, 3, true, true},
        {"0|-1.5|12|0|0|0", 0.0f, -1.5f, 12, false, false},
        {"60|3|2|10|1", 60.0f, 3.0f, 2, true, false},          // before the rare flag was saved
    };
    for (const Case& c : cases) {
        // Set to the opposite first, so the load has to write the flag, even when the block does
        // not contain it.
        park->rareUnlocked = !c.rare;
        day->SetSaveData(50, c.block);
        EXPECT_FLOAT_EQ(day->dayTime, c.dayTime) << c.block;
        EXPECT_FLOAT_EQ(day->animalCounter, c.counter) << c.block;
        EXPECT_EQ(DayManager::numDays, c.days) << c.block;
        EXPECT_EQ(day->readyToFinish, c.ready) << c.block;
        EXPECT_EQ(park->rareUnlocked, c.rare) << c.block;
        EXPECT_EQ(DayManager::labelDay.get(), "Day " + std::to_string(c.days)) << c.block;
        // The written text may differ from the block read, as a five-field block gains its sixth
        // field. So the round trip compares what is written before and after reading it back.
        const std::string written = day->GetSaveData();
        day->SetSaveData(50, written);
        EXPECT_EQ(day->GetSaveData(), written) << c.block;
    }
    DayManager::totalPlayTime = 33.5f;
    EXPECT_EQ(SplitFields(day->GetSaveData(), '|')[3], "33.5");
}

TEST_F(DayManagerTest, DamagedBlocksFailOrStartTheDaysAnew) {
    // These fail because a field is missing or does not read as its type: four fields are too few,
    // the day number must be whole, and a decimal comma is no number.
    for (const char* block : {"1|2|3|4", "x|2|3|4|1", "1|2|3.5|4|1", "1|2|3|4,5|1"}) {
        EXPECT_THROW(day->SetSaveData(50, block), SaveFormatError) << block;
    }
    // These fields can be read but make no sense as values: not finite, negative, or a day number
    // that is the largest 32-bit int and could not be counted up by another day. Instead of
    // throwing, the days start again at 1.
    for (const char* block : {"nan|2|3|4|1", "-5|2|3|4|1", "1|inf|3|4|1", "1|2|-3|4|1", "1|2|2147483647|4|1",
                              "1|2|3|-4|1"}) {
        // Cleared for each block, so the count of one error below belongs to this block only.
        engine::Log::Clear();
        day->SetSaveData(50, block);
        EXPECT_EQ(DayManager::numDays, 1) << block;
        EXPECT_FLOAT_EQ(day->dayTime, 0.0f) << block;
        EXPECT_FALSE(day->readyToFinish) << block;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1) << block;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "DayManager:")) << block;
        // SetUp gives the day no save id, so the message names block 0.
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "out of range in block 0 of \"saveData\"")) << block;
    }
}

} // namespace
