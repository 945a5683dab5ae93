// The helper dialog: each helper once per in-game day (also across a
// restart), what a finished, skipped or failed video does, and the double
// day speed once both are used.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/device/advertisement.h"
#include "engine/device/analytics.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/park/day_manager.h"
#include "game/progress/analytics_manager.h"
#include "hud/ads/ui_helper_reward.h"
#include "hud/ads/video_ad_controller.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"
#include "tests/game/park_fixture.h"

namespace {

using engine::Prefs;
using engine::ShowResult;
using Reward = UIHelperReward::RewardType;

// Builds the dialog with an animator and a text child. The object is made inactive before the
// dialog is added, and its fields are filled before SetActive(true), so the dialog is never active
// without its texts, animator and description. The world keeps the object; callers get a plain
// pointer that is valid until the object is destroyed.
UIHelperReward* MakeDialog() {
    engine::Object* object = engine::CreateObject("HelperReward");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("show");
    // The two triggers are the dialog's sign that a reward was given, and the tests read them back
    // with GetBool. The controller gets a single state and no transition that reacts to them.
    controller->AddTrigger("cleaned");
    controller->AddTrigger("cared");
    controller->AddState("idle", engine::MakeClip("idle", 1.0f, true));
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* description = engine::CreateObject("Description", &object->GetTransform())->AddComponent<engine::ui::Text>();
    object->SetActive(false);   // woken with its settings, as a scene builds it
    auto* dialog = object->AddComponent<UIHelperReward>();
    dialog->locaTextClean = "HELPER_CLEAN_DESC";
    dialog->locaTextCare = "HELPER_CARE_DESC";
    dialog->anim = animator;
    dialog->textDescription = description;
    object->SetActive(true);
    return dialog;
}

// The stored day is written for both helpers, so one expected value serves cleaning and caring
// alike.
struct DayCase {
    const char* name;
    int storedDay;            // -1: nothing stored
    int today;
    bool used;
};

// The cases pin the comparison: a helper is used while its stored day is not earlier than today.
// Stored 5 on day 5 is used, stored 5 on day 6 is free, and stored 7 on day 5 still counts as
// used. RefreshHelper is static and needs no dialog here.
TEST(UIHelperRewardDays, AHelperIsUsedUntilTheNextInGameDay) {
    const DayCase cases[] = {
        {"a fresh installation on day 1", -1, 1, false},
        {"used today", 5, 5, true},
        {"used yesterday", 5, 6, false},
        {"used on a later day of another save", 7, 5, true},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before it stored, so that a leftover day cannot decide this one.
        engine::ResetWorld();
        if (c.storedDay >= 0) Prefs::SetInt("lastDayCleaned", c.storedDay);
        if (c.storedDay >= 0) Prefs::SetInt("lastDayCared", c.storedDay);
        DayManager::numDays = c.today;
        UIHelperReward::RefreshHelper();
        EXPECT_EQ(UIHelperReward::cleaningUsed.get(), c.used);
        EXPECT_EQ(UIHelperReward::caringUsed.get(), c.used);
        // A missing day is stored as 0 when it is read.
        EXPECT_EQ(Prefs::GetInt("lastDayCleaned", -1), std::max(c.storedDay, 0));
    }
}

// Adds to the park what a helper video needs: focus, the game with its ad controller, the day
// manager and one open-ready dialog.
class UIHelperRewardTest : public ParkFixture {
protected:
    void SetUp() override {
        ParkFixture::SetUp();
        // A video of no length ends by the next frame, which lets UseHelper fetch the result with
        // a single Frame().
        engine::Advertisement::SetVideoSeconds(0.0f);
        engine::CreateObject("FocusManager")->AddComponent<FocusManager>();
        engine::Object* gameObject = engine::CreateObject("Game");
        gameObject->AddComponent<AnalyticsManager>();
        gameObject->AddComponent<Game>();
        day = engine::CreateObject("DayManager")->AddComponent<DayManager>();
        // The day that the tests expect under "lastDayCleaned" and "lastDayCared" after a finished
        // video.
        DayManager::numDays = 5;
        dialog = MakeDialog();
        Frame();
    }

    // Opens the dialog for the helper, presses its video button and lets the video play.
    void UseHelper(Reward _type, ShowResult _result) {
        // The result is chosen before the button is pressed, because the video already ends in the
        // frame that follows.
        engine::Advertisement::SetResult(_result);
        UIHelperReward::Show(_type);
        Frame();   // the bid is granted
        dialog->HandleVideoButton();
        Frame();   // the video's result
    }

    DayManager* day = nullptr;
    UIHelperReward* dialog = nullptr;
};

TEST_F(UIHelperRewardTest, AFinishedCleanVideoPutsFreshLitterIntoEveryOccupiedBox) {
    Occupied(AnimalType::squirrel);
    AnimalBox* box = Box(AnimalType::squirrel);
    // Both boxes start empty of litter, so a charge of 1 afterwards can only come from the reward.
    // The second box has no animal and must stay at 0.
    box->litter()->SetCharge(0);
    AnimalBox* empty = Box(AnimalType::squirrel, 1);
    empty->litter()->SetCharge(0);

    // The steps of UseHelper are written out here because the dialog is checked between them.
    UIHelperReward::Show(Reward::clean);
    EXPECT_EQ(dialog->textDescription->text, LocaManager::GetString("HELPER_CLEAN_DESC"));
    EXPECT_TRUE(dialog->anim->GetBool("show"));
    EXPECT_EQ(engine::Analytics::ScreenVisits().back(), "HelperRewardClean");
    Frame();
    EXPECT_FALSE(FocusManager::IsFocusEmpty());   // the dialog holds the focus while it is open
    dialog->HandleVideoButton();
    // Pressing the button closes the dialog and gives the focus back at once; the reward follows
    // only with the video's result, one frame later.
    EXPECT_FALSE(dialog->anim->GetBool("show"));
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    Frame();

    EXPECT_EQ(box->litter()->GetCharge(), 1);
    EXPECT_EQ(empty->litter()->GetCharge(), 0);
    EXPECT_TRUE(dialog->anim->GetBool("cleaned"));
    EXPECT_TRUE(UIHelperReward::cleaningUsed.get());
    EXPECT_FALSE(UIHelperReward::caringUsed.get());
    EXPECT_EQ(Prefs::GetInt("lastDayCleaned"), 5);
    EXPECT_EQ(engine::Analytics::Count("CleanAdReward"), 1);
    // A helper video counts towards the day's videos, not towards the coin videos.
    EXPECT_EQ(Prefs::GetInt("CurrentVideoCount"), 1);
    EXPECT_EQ(Prefs::GetInt("CurrentCoinVideoCount"), 0);
    EXPECT_EQ(Game::AdController()->_currentPlacement, Placements::none);
    // One helper alone leaves the day at its normal speed.
    EXPECT_EQ(day->dayTimeMultiplier, 1.0f);
}

TEST_F(UIHelperRewardTest, AFinishedCareVideoGivesEveryAnimalItsMedicine) {
    Animal* patient = Occupied(AnimalType::squirrel, 0, 0.4f);
    UseHelper(Reward::care, ShowResult::Finished);
    EXPECT_EQ(patient->numMedication(), 1);
    EXPECT_TRUE(dialog->anim->GetBool("cared"));
    EXPECT_TRUE(UIHelperReward::caringUsed.get());
    EXPECT_EQ(Prefs::GetInt("lastDayCared"), 5);
    EXPECT_EQ(engine::Analytics::Count("CareAdReward"), 1);
    EXPECT_EQ(engine::Analytics::ScreenVisits().back(), "HelperRewardCare");
}

// Both rounds share one dialog and one ad controller without a reset, so the failed round can only
// be asked for because the skipped one freed the placement.
TEST_F(UIHelperRewardTest, OnlyAFinishedVideoUsesTheHelperButEveryResultFreesTheVideos) {
    for (const ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
        SCOPED_TRACE(static_cast<int>(result));
        UseHelper(Reward::clean, result);
        EXPECT_FALSE(UIHelperReward::cleaningUsed.get());
        EXPECT_EQ(Prefs::GetInt("lastDayCleaned"), 0);
        EXPECT_EQ(Prefs::GetInt("CurrentVideoCount"), 0);
        VideoAdController* ads = Game::AdController();
        EXPECT_EQ(ads->_currentPlacement, Placements::none);
        EXPECT_TRUE(ads->isActive());
    }
}

TEST_F(UIHelperRewardTest, BothHelpersOnOneDayDoubleTheDaySpeedAlsoAfterALaterSkip) {
    UseHelper(Reward::clean, ShowResult::Finished);
    EXPECT_EQ(day->dayTimeMultiplier, 1.0f);
    UseHelper(Reward::care, ShowResult::Finished);
    EXPECT_EQ(day->dayTimeMultiplier, 2.0f);

    // Sets the speed back by hand. Both helpers still count as used from before, so even a skipped
    // video brings the speed back to 2: the doubling depends on the used flags and not on the last
    // result.
    day->ChangeDayTimeMultiplier(1.0f);
    UseHelper(Reward::care, ShowResult::Skipped);
    EXPECT_EQ(day->dayTimeMultiplier, 2.0f);
}

TEST_F(UIHelperRewardTest, ARestartKeepsTodaysHelpersUsedAndFreesEarlierOnes) {
    // An earlier day than the current day 5, so caring must come out free after the restart.
    Prefs::SetInt("lastDayCared", 3);
    UseHelper(Reward::clean, ShowResult::Finished);

    // The next start: the dialog comes before the save is read, then the day is restored.
    engine::Destroy(&dialog->GetObject());
    Frame();
    // On day 0 the stored days 5 and 3 would both count as used. The flags are right only if they
    // are worked out again once the save has brought back day 5: 5 is today, 3 is past.
    DayManager::numDays = 0;
    dialog = MakeDialog();
    day->SetSaveData(50, "120|20|5|300|0|0");
    EXPECT_TRUE(UIHelperReward::cleaningUsed.get());
    EXPECT_FALSE(UIHelperReward::caringUsed.get());

    // Day 6 is later than the stored 5, so cleaning is free again without the dialog being shown.
    day->StartNewDay();
    EXPECT_EQ(DayManager::numDays.get(), 6);
    EXPECT_FALSE(UIHelperReward::cleaningUsed.get());
}

} // namespace
