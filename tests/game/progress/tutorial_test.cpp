// The tutorial in the shipped park scene, with step tables of the tests' own:
// steps that pass on at once, the delayed tutor popup and its lock, resuming
// after a load or a return to play, the game events of the steps, the gates
// that the item bar, the box, the camera, the HUD and the day ask, the
// finish-day rule, the rare-animal tutor and the save block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/animals/animal_data.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/park/animal_delivery.h"
#include "game/park/day_manager.h"
#include "game/interaction/head_tracker.h"
#include "game/progress/action_counter.h"
#include "game/progress/tutorial.h"
#include "game/progress/tutorial_target_marker.h"
#include "hud/ads/video_ad_controller.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/store/ingame_store.h"
#include "hud/hud/hud.h"
#include "scenes/park_hud.h"
#include "scenes/park_tutorial.h"
#include "shell/focus/focus_manager.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

using A = ActionType;

// Builds a step that shows its popup without delay and leaves the player outside the tutorial box.
// Both fields are set here because they would otherwise add a wait or a change of box to every
// table; a test that wants either sets it on the returned step.
TutState Step(A _required, const char* _loca = "") {
    TutState step;
    step.requiredAction = _required;
    step.loca = _loca;
    step.popupDelay = 0.0f;
    step.inTutorialBox = false;
    return step;
}

// Runs the tutorial inside the loaded park scene, but with a step table that each test supplies.
// Tests drive it in two ways: through Begin, which goes through the game's own load, and through
// Tutorial::SetState, which enters a step directly.
class TutorialTest : public ParkSceneFixture {
protected:
    Tutorial* tutorial = nullptr;
    HUD* hud = nullptr;

    void SetUp() override {
        // Set before the park is loaded, since the tutorial must still be there when its instance
        // is fetched below.
        keepTutorial = true;
        LoadPark("en-US");
        tutorial = Tutorial::instance;
        hud = HUD::instance;
        ASSERT_TRUE(tutorial && hud);
        // The start logo has to run out first; the wait is counted in frames, with kSecond as the
        // frames of one second, and gives up after six seconds.
        ASSERT_TRUE(host.RunUntil([this] { return hud->startLogoCounter <= 0.0f; }, 6 * kSecond));
    }

    // A new game with this table: the load enters its first step.
    void Begin(std::vector<TutState> _steps) {
        // The table must be in place before the change to ingame, because the load that follows
        // enters step 0 at once. Two frames are enough for the state change and the load, which
        // the assertion confirms.
        tutorial->states = std::move(_steps);
        Game::SetNextState(Game::GameState::ingame);
        host.RunFrames(2);
        ASSERT_TRUE(Savegame::loaded);
    }

    // The count covers the whole game so far, so tests take it before an action and compare the
    // difference instead of expecting a fixed number.
    static int Done() { return ActionCounter::GetCount(A::tutorialDone, AnimalType::none); }
    static bool TutorShown() { return HUD::GetActivePopup() == PopupType::tutor; }
    static engine::ParticleSystem* Particles(const char* _name) {
        auto* system = engine::CreateObject(_name)->AddComponent<engine::ParticleSystem>();
        // Without this the system could be playing from the start, and IsPlaying would say nothing
        // about the step that owns it.
        system->playOnAwake = false;
        return system;
    }
};

TEST_F(TutorialTest, StepsWithoutARequiredActionPassOnInTheSameCall) {
    engine::ParticleSystem* first = Particles("FirstParticles");
    engine::ParticleSystem* second = Particles("SecondParticles");
    // The first two steps require no action, so entering step 0 runs through both and stops at the
    // third within one call. Each of them still has its full effect: the delivery and the box from
    // the first, the med tab from the second, which the third then changes back to std.
    TutState delivery = Step(A::undef, "TUT_WELCOME");
    delivery.tutorialAction = TutorialAction::startFirstTransporter;
    delivery.particles = first;
    delivery.inTutorialBox = true;
    TutState tab = Step(A::undef);
    tab.inventoryTab = ItemTab::med;
    tab.particles = second;
    TutState water = Step(A::giveWater, "TUT_WATER");
    water.highlightedItem = "water";
    water.inventoryTab = ItemTab::std;
    Begin({delivery, tab, water, Step(A::giveFood)});

    // All three were entered; the third waits for its action.
    EXPECT_EQ(Tutorial::actState.get(), 2);
    EXPECT_TRUE(Tutorial::isActive);
    EXPECT_EQ(ParkManager::actAnimalBox(), Home()) << "the first step put the player into the tutorial box";
    ASSERT_TRUE(ParkManager::newAnimal.get().has_value()) << "the first step's delivery";
    EXPECT_EQ(ParkManager::newAnimal.get()->name, LocaManager::GetString("NAME_SPECIAL_1"));
    EXPECT_TRUE(ParkManager::newAnimal.get()->ready) << "a special delivery is there at once";
    EXPECT_FALSE(first->IsPlaying()) << "a step's particles stop when it is left";
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_EQ(Tutorial::actText.get(), LocaManager::GetString("TUT_WATER"));
    EXPECT_TRUE(TutorShown());
    EXPECT_EQ(bar->activeTab, ItemTab::std);
    ASSERT_NE(Inventory::GetItemData("water"), nullptr);
    EXPECT_TRUE(Inventory::GetItemData("water")->highlight);
    EXPECT_TRUE(bar->isItemHighlighted);

    // Only the required action moves on, whatever the animal.
    EXPECT_FALSE(Tutorial::OnAction(A::giveFood, AnimalType::squirrel));
    EXPECT_EQ(Tutorial::actState.get(), 2);
    EXPECT_TRUE(Tutorial::OnAction(A::giveWater, AnimalType::wolf));
    EXPECT_EQ(Tutorial::actState.get(), 3);
    EXPECT_FALSE(Inventory::GetItemData("water")->highlight);

    // Past the last step: finished, recorded once.
    const int done = Done();
    // The table has four steps, 0 to 3. Completing step 3 moves the state to 4, the table's
    // length, and that is what a finished tutorial looks like.
    EXPECT_TRUE(Tutorial::OnAction(A::giveFood, AnimalType::none));
    EXPECT_FALSE(Tutorial::isActive);
    EXPECT_EQ(Tutorial::actState.get(), 4);
    EXPECT_EQ(Done(), done + 1);
    EXPECT_FALSE(bar->isItemHighlighted);
    EXPECT_FALSE(Tutorial::OnAction(A::giveFood, AnimalType::none)) << "an inactive tutorial takes no action";
}

TEST_F(TutorialTest, ADelayedPopupLocksTheFocusUntilItComesWithTheMarker) {
    // The popup of this step comes two seconds after the step is entered. Until then the focus is
    // locked, so the player cannot act on a step whose text is not yet visible.
    TutState wait = Step(A::closeTutor, "TUT_WELCOME");
    wait.popupDelay = 2.0f;
    wait.target = TutorialTarget::btnShop;
    TutState pointing = Step(A::giveWater);
    pointing.target = TutorialTarget::btnShop;
    // The second step has no popup of its own, so nothing covers the marker once the first popup
    // is closed.
    pointing.showPopup = false;
    Begin({wait, pointing, Step(A::giveFood)});
    TutorialTargetMarker* marker = tutorial->targetMarker.Get();
    ASSERT_NE(marker, nullptr);

    EXPECT_TRUE(FocusManager::IsLocked());
    EXPECT_FALSE(TutorShown());
    EXPECT_FALSE(marker->markerActive);
    // Stops ten frames short of the delay. The 12 frames that follow end two frames beyond it, so
    // the popup has to appear within that narrow window.
    host.RunFrames(2 * kSecond - 10);
    EXPECT_TRUE(FocusManager::IsLocked()) << "still waiting";
    EXPECT_FALSE(TutorShown());

    host.RunFrames(12);
    EXPECT_TRUE(TutorShown());
    EXPECT_FALSE(FocusManager::IsLocked());
    EXPECT_TRUE(marker->GetObject().ActiveSelf());
    EXPECT_TRUE(marker->markerActive);
    const glm::vec2 shop = HUD::GetButtonCenter(TutorialTarget::btnShop);
    EXPECT_EQ(marker->posMarker, shop);

    // The popup shows the step's text; closing it is the step's action.
    ASSERT_TRUE(host.RunUntil([this] { return hud->activPopups.front()->pos.IsReady(); }, 2 * kSecond));
    host.RunFrame();
    EXPECT_NE(engine::gui::LastFrame().FindText(LocaManager::GetString("TUT_WELCOME")), nullptr);
    EXPECT_EQ(engine::gui::LastFrame().FindTexture(std::string(kTutorialMarkerTexture)), nullptr)
        << "no marker over a popup";
    TapButton(kPopupOk);
    EXPECT_EQ(Tutorial::actState.get(), 1);

    // Once the popup is gone the marker pulses after one cycle, shrinking.
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));
    // The counter starts at -1, which gives the pause before the first pulse. The window from 0.1
    // to 0.2 catches the marker while it is visible but still inside the first quarter, so size
    // and fading can be checked on the same frame.
    ASSERT_TRUE(host.RunUntil([marker] { return marker->markerCounter >= 0.1f && marker->markerCounter < 0.2f; },
                              3 * kSecond));
    const engine::gui::DrawCommand* drawn = engine::gui::LastFrame().FindTexture(std::string(kTutorialMarkerTexture));
    ASSERT_NE(drawn, nullptr);
    const float f = GuiScaling::factor;
    // The marker shrinks in step with its counter: at 0.15 it is drawn at 85 percent of
    // markerSize. Size and position are kept in unscaled units, so both are multiplied by the GUI
    // factor before they are compared with the drawn rectangle.
    EXPECT_NEAR(drawn->rect.width, marker->markerSize * (1.0f - marker->markerCounter) * f, 2.0f * f);
    EXPECT_NEAR(drawn->rect.Center().x, shop.x * f, 1.0f);
    EXPECT_LT(drawn->tint.a, 1.0f) << "it fades in over the first quarter";
}

TEST_F(TutorialTest, ATutorialThatEndsDuringTheDelayUnlocksTheFocus) {
    TutState wait = Step(A::closeTutor);
    wait.popupDelay = 2.0f;
    Begin({wait, Step(A::giveWater)});
    ASSERT_TRUE(FocusManager::IsLocked());
    // Ends the tutorial while the popup is still pending. The focus lock belongs to that wait, so
    // it has to go although the popup never comes.
    Tutorial::FinishTutorialAdhoc();
    EXPECT_FALSE(Tutorial::isActive);
    // The state is 3 for a table of two steps. It need not equal the table's length; a state at or
    // past the length counts as finished.
    EXPECT_EQ(Tutorial::actState.get(), 3);
    // Three seconds outlast the delay of two, so a popup that was still scheduled would have shown
    // by now.
    host.RunFrames(3 * kSecond);
    EXPECT_FALSE(FocusManager::IsLocked());
    EXPECT_FALSE(TutorShown());
}

TEST_F(TutorialTest, ResumingSkipsMarkedStepsAndAlwaysShowsThePopup) {
    // One step is left out when resuming, the other has its popup switched off. Together they
    // separate the two effects of the loaded flag: skipping marked steps and forcing the popup.
    TutState skipped = Step(A::giveWater, "TUT_WATER");
    skipped.skipOnLoad = true;
    TutState quiet = Step(A::giveFood, "TUT_FOOD");
    quiet.showPopup = false;
    Begin({skipped, quiet, Step(A::giveLitter)});
    // A new game starts at step 0 as if resumed: its skip applies.
    EXPECT_EQ(Tutorial::actState.get(), 1);
    EXPECT_TRUE(TutorShown());

    struct Case {
        int state;
        bool loaded;
        int expected;
        bool popup;
    };
    const Case cases[] = {
        {0, false, 0, true},    // entered in play: no skip
        {1, false, 1, false},   // a quiet step stays quiet in play
        {1, true, 1, true},     // resumed: shown
        {0, true, 1, true},
    };
    for (const Case& c : cases) {
        // Each case starts with no popup on screen. Otherwise TutorShown could report the one left
        // by the case before.
        HUD::ClosePopup(PopupType::tutor);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));
        Tutorial::SetState(c.state, c.loaded);
        EXPECT_EQ(Tutorial::actState.get(), c.expected) << c.state << " " << c.loaded;
        EXPECT_EQ(TutorShown(), c.popup) << c.state << " " << c.loaded;
    }

    // Every later entry into play resumes the current step.
    HUD::ClosePopup(PopupType::tutor);
    // Entered as in play, the quiet step opens no popup. The one seen at the end can therefore
    // only come from returning to ingame.
    Tutorial::SetState(1, false);
    Game::SetNextState(Game::GameState::start);
    host.RunFrames(2 * kSecond);
    // The start screen's store button counts as a store screen: wait for the popups alone.
    ASSERT_TRUE(host.RunUntil([] { return HUD::instance->activPopups.empty(); }, 3 * kSecond));
    Game::SetNextState(Game::GameState::ingame);
    host.RunFrames(2);
    EXPECT_EQ(Tutorial::actState.get(), 1);
    EXPECT_TRUE(TutorShown()) << "the quiet step shows its popup when resumed";
}

// One slot of the table, step 1, is rewritten for each case and entered directly. Step 0 only
// serves to start the game without triggering an event.
TEST_F(TutorialTest, EachStepTriggersItsGameEvent) {
    struct Case {
        TutorialAction action;
        const char* deliveredName;   // "" for no delivery
        AnimalType requested;        // none for no request
    };
    const Case cases[] = {
        {TutorialAction::startFirstTransporter, "NAME_SPECIAL_1", AnimalType::none},
        {TutorialAction::startSecondTransporter, "NAME_SPECIAL_2", AnimalType::none},
        {TutorialAction::startRareTransporter, "NAME_SPECIAL_3", AnimalType::none},
        {TutorialAction::forceRequestTutorialAnimal1, "", AnimalType::squirrel},
        {TutorialAction::forceRequestTutorialAnimal2, "", AnimalType::skunk},
    };
    Begin({Step(A::giveWater), Step(A::giveFood)});
    // The request for the second tutorial animal needs a skunk living in the park, so one is added
    // up front.
    ASSERT_TRUE(park->AddAnimal(AnimalData::instance->specialAnimals[0], true)) << "a skunk to ask for";
    for (const Case& c : cases) {
        const std::string what = EnumToString(c.action);
        // Clears the delivery and the request of the previous case, since either would make the
        // next case pass or fail for the wrong reason.
        ParkManager::newAnimal = std::nullopt;
        park->requestedBox = -1;
        TutState step = Step(A::giveFood);
        step.tutorialAction = c.action;
        tutorial->states[1] = step;
        Tutorial::SetState(1, false);
        // Tests the first character, so the empty string selects the branch that expects no
        // delivery.
        if (*c.deliveredName) {
            ASSERT_TRUE(ParkManager::newAnimal.get().has_value()) << what;
            EXPECT_EQ(ParkManager::newAnimal.get()->name, LocaManager::GetString(c.deliveredName)) << what;
        } else {
            EXPECT_FALSE(ParkManager::newAnimal.get().has_value()) << what;
        }
        if (c.requested != AnimalType::none) {
            ASSERT_TRUE(park->IsRequestActive()) << what;
            EXPECT_EQ(park->houses[static_cast<size_t>(park->requestedHouse)]->animalType, c.requested) << what;
        } else {
            EXPECT_FALSE(park->IsRequestActive()) << what;
        }
    }

    // The finger circles from its step until a step waits for an adoption.
    TutState finger = Step(A::closeTutor);
    finger.tutorialAction = TutorialAction::showTutorialFinger;
    // The finger step is followed by one that waits for an adoption, and entering that second step
    // is what switches the finger off.
    tutorial->states = {finger, Step(A::animalAdopted), Step(A::giveFood)};
    Tutorial::SetState(0, false);
    EXPECT_TRUE(hud->posFinger.IsOn());
    EXPECT_TRUE(Tutorial::OnAction(A::closeTutor, AnimalType::none));
    EXPECT_FALSE(hud->posFinger.IsOn());

    // The end: every later step is left out and tutorialDone recorded.
    TutState end = Step(A::undef);
    end.tutorialAction = TutorialAction::endTutorial;
    // With the ending step at 0 in a table of three, the state jumps straight to 3. Steps 1 and 2
    // are never waited for, and tutorialDone is recorded once for the jump.
    tutorial->states = {end, Step(A::giveFood), Step(A::giveWater)};
    const int done = Done();
    Tutorial::SetState(0, false);
    EXPECT_FALSE(Tutorial::isActive);
    EXPECT_EQ(Tutorial::actState.get(), 3);
    EXPECT_EQ(Done(), done + 1);
}

TEST_F(TutorialTest, StepsGateActionsBoxesAndButtons) {
    TutState strict = Step(A::enterBox);
    TutState open = Step(A::giveWater);
    // pretendInactive lifts only the limit on actions. The buttons still follow their own flags,
    // and the boxes stay restricted, as the second case below shows.
    open.pretendInactive = true;
    open.btnBackActive = true;
    open.btnMapActive = true;
    Begin({strict, open, Step(A::giveFood)});
    AnimalBox* empty = Box(1);
    ASSERT_FALSE(empty->animal);

    const A actions[] = {A::enterBox, A::inventoryTabMed, A::inventoryTabDeco, A::giveWater, A::strokeAnimal};
    struct Case {
        int step;
        bool active;
        bool back, shop, achievements, map;
    };
    const Case cases[] = {
        {0, true, false, false, false, false},
        {1, true, true, false, false, true},
        {3, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        Tutorial::SetState(c.step, false);
        ASSERT_EQ(Tutorial::isActive.get(), c.active) << c.step;
        // The table is read only while the tutorial is active. For the finished case the index 3
        // would lie outside it, and the order of the two conditions prevents that access.
        const bool everything = !c.active || tutorial->states[static_cast<size_t>(c.step)].pretendInactive;
        for (A action : actions) {
            const bool required = c.active && tutorial->states[static_cast<size_t>(c.step)].requiredAction == action;
            EXPECT_EQ(Tutorial::IsAllowedAction(action), everything || required) << c.step << " " << EnumToString(action);
        }
        EXPECT_EQ(Tutorial::IsBackButtonActive(), c.back) << c.step;
        EXPECT_EQ(Tutorial::IsShopButtonActive(), c.shop) << c.step;
        EXPECT_EQ(Tutorial::IsAchievementsButtonActive(), c.achievements) << c.step;
        EXPECT_EQ(Tutorial::IsMapButtonActive(), c.map) << c.step;
        // The starter's box is allowed in each case. An empty box, or no box, is allowed only once
        // the tutorial is over.
        EXPECT_TRUE(Tutorial::IsBoxAllowed(Home()));
        EXPECT_EQ(Tutorial::IsBoxAllowed(empty), !c.active) << c.step;
        EXPECT_EQ(Tutorial::IsBoxAllowed(nullptr), !c.active) << c.step;
    }
}

TEST_F(TutorialTest, TheGatesHoldForTheFingerAndTheHud) {
    TutState enter = Step(A::enterBox);
    // Only the shop is enabled in this step, so the HUD has to draw one live button next to three
    // greyed ones.
    enter.btnShopActive = true;
    Begin({enter, Step(A::inventoryTabMed), Step(A::giveWater)});
    HUD::ClosePopup(PopupType::tutor);   // the step's text
    ASSERT_TRUE(host.RunUntil([this] { return hud->posBtnGroup.IsReady() && HUD::HasNoActivePopup(); }, 3 * kSecond));
    host.RunFrames(2);

    // Greyed where the step says no, a button where it says yes; the tutor button is there.
    for (std::string_view greyed : {kHudHomeButton, kHudAchievementsButton, kHudMapButton}) {
        const engine::gui::DrawCommand* drawn = Drawn(std::string(greyed));
        ASSERT_NE(drawn, nullptr) << greyed;
        // A greyed button is drawn as a plain label at half opacity, so it is visible but cannot
        // take a tap.
        EXPECT_EQ(drawn->kind, engine::gui::CommandKind::Label) << greyed;
        EXPECT_FLOAT_EQ(drawn->tint.a, 0.5f) << greyed;
    }
    EXPECT_NE(DrawnButton(kHudShopButton), nullptr);
    TapButton("hud/btn_tutor");
    EXPECT_TRUE(TutorShown());
    HUD::ClosePopup(HUD::ButtonID::close);
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));

    // A tap on an empty box does nothing; on the starter's box it enters and moves on.
    input.Tap(1, OnScreen(Box(1)->GetTransform().Position() + glm::vec3(0.0f, 1.5f, 0.0f)));
    host.RunFrames(3);
    EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
    TapBox(Home());
    EXPECT_EQ(Tutorial::actState.get(), 1);
    HUD::ClosePopup(PopupType::tutor);
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));

    // Now a swipe would enter the next box: not allowed.
    ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 20 * kSecond));
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // A swipe from 70 to 30 percent of the width, low on the screen. The current step requires
    // inventoryTabMed and not enterBox, so the player stays in the same box.
    Path({{0.7f * w, 0.85f * h}, {0.3f * w, 0.85f * h}}, 10);
    EXPECT_EQ(ParkManager::actAnimalBox(), Home());

    // Only the required tab is a button; choosing it is the step's action.
    host.RunFrame();
    EXPECT_EQ(DrawnButton("itembar/tab_deco"), nullptr);
    ASSERT_NE(Drawn("itembar/tab_deco"), nullptr) << "drawn as the unavailable picture";
    TapButton("itembar/tab_med");
    EXPECT_EQ(bar->activeTab, ItemTab::med);
    EXPECT_EQ(Tutorial::actState.get(), 2);
    // Choosing med completed the step, and the next one waits for giveWater. The std tab is
    // therefore no longer offered as a button.
    EXPECT_EQ(DrawnButton("itembar/tab_std"), nullptr);
}

TEST_F(TutorialTest, NoVideoStoreOrHelperWhileTheTutorialRunsAndTheShopOpensOnItsTab) {
    Begin({Step(A::enterBox), Step(A::closeShop), Step(A::giveFood)});
    HUD::ClosePopup(PopupType::tutor);
    ASSERT_TRUE(host.RunUntil([this] { return hud->posBtnGroup.IsReady() && HUD::HasNoActivePopup(); }, 3 * kSecond));
    VideoAdController* ads = Game::AdController();
    ASSERT_NE(ads, nullptr);
    // The day and the store items are fixed before the cases, so that what changes between them is
    // the tutorial step and whether the video state was refreshed.
    DayManager::numDays = 3;
    Store::IngameStore::numItemsAvailable = 2;
    const int steps = static_cast<int>(tutorial->states.size());

    enum class Shown { absent, greyed, button };
    const auto shown = [](std::string_view _texture) {
        // The live button is looked for first, because the second search finds the texture in
        // whatever form it is drawn. What it finds after the first has failed is the greyed
        // picture.
        if (DrawnButton(_texture)) return Shown::button;
        return Drawn(std::string(_texture)) ? Shown::greyed : Shown::absent;
    };
    struct Case {
        const char* what;
        int step;            // the tutorial's step; the table's length: finished
        bool refreshed;      // the video counts looked at again since
        bool videos;
        Shown helpers, store;
        int shopTab;
    };
    // The tutor that starts over an open day finds the helpers out and greys them.
    const Case cases[] = {
        {"finished", steps, true, true, Shown::button, Shown::button, 0},
        {"a tutor starts", 0, false, true, Shown::greyed, Shown::greyed, 1},
        {"the tutor runs", 0, true, false, Shown::absent, Shown::greyed, 1},
        {"finished again", steps, true, true, Shown::button, Shown::button, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tutorial::SetState(c.step, false);
        if (c.refreshed) ads->SetActivation();
        EXPECT_EQ(ads->isActive(), c.videos);
        HUD::ClosePopup(PopupType::tutor);   // the step's text
        ASSERT_TRUE(host.RunUntil([this] { return hud->activPopups.empty(); }, 3 * kSecond));
        host.RunFrames(2);
        EXPECT_EQ(shown(kHudHelperCareButton), c.helpers);
        EXPECT_EQ(shown(kHudHelperCleanButton), c.helpers);
        EXPECT_EQ(shown("hud/btn_store"), c.store);
        // The shop's show handler is called directly, since only the tab it picks matters here,
        // and called again with false to leave it closed for the next case.
        DecoShop::OnShow(true);
        EXPECT_EQ(DecoShop::selectedTab.get(), c.shopTab);
        DecoShop::OnShow(false);
    }

    // The shop's closing is a step of its own; a video asked for meanwhile is refused.
    Tutorial::SetState(1, false);
    HUD::ClosePopup(PopupType::tutor);
    ASSERT_TRUE(host.RunUntil([this] { return hud->activPopups.empty(); }, 3 * kSecond));
    const int coins = Store::IngameStore::coins;
    ads->StartAd(Placements::rewardedVideo);
    // The reward would have to arrive within these two seconds. Unchanged coins show that the
    // request was dropped and not merely delayed.
    host.RunSeconds(2.0f);
    EXPECT_EQ(Store::IngameStore::coins.get(), coins);
    HUD::ShowPopup(PopupType::decoShop);
    ASSERT_TRUE(host.RunUntil([] { return HUD::instance->activPopups.front()->pos.IsReady(); }, 3 * kSecond));
    HUD::ClosePopup(HUD::ButtonID::close);
    EXPECT_EQ(Tutorial::actState.get(), 2);
}

TEST_F(TutorialTest, TheDayWaitsForTheTutorialAndEndsOnlyWhereItAllows) {
    TutState care = Step(A::clockoutAllowed);
    TutState clockout = Step(A::clockoutAllowed);
    // Both steps wait for clockoutAllowed and differ only in this flag, so the different outcomes
    // below are due to it alone.
    clockout.btnClockoutActive = true;
    Begin({care, clockout, Step(A::finishedDay)});
    DayManager* day = DayManager::instance;
    const float dayTime = day->dayTime;
    const float countdown = day->animalCounter;
    host.RunFrames(3 * kSecond);
    EXPECT_FLOAT_EQ(day->dayTime, dayTime) << "the clock stands still";
    EXPECT_FLOAT_EQ(day->animalCounter, countdown);

    // Everything cared for, but the step does not allow clock-out; the text is left alone.
    AnimalBox* home = Home();
    // One charge in each of the three slots and the right medicine are enough for the park to
    // count as cared for. That leaves the step's flag as the only thing that can still refuse the
    // clock-out.
    for (BoxEquipmentType slot : {BoxEquipmentType::water, BoxEquipmentType::food, BoxEquipmentType::litter}) {
        ASSERT_TRUE(home->GetEquipment(slot)->SetCharge(1));
    }
    home->animal->GiveRightMedicine();
    ASSERT_TRUE(park->IsEveryBoxCaredFor());
    // A marker text: if the refused check wrote any message of its own, the comparison after it
    // would fail.
    Tutorial::actText = "unchanged";
    EXPECT_FALSE(Tutorial::CheckFinishDay());
    EXPECT_EQ(Tutorial::actText.get(), "unchanged");
    day->OnRelevantAction();
    EXPECT_FALSE(day->readyToFinish);

    // Where it does, the first minute is not waited for and the tutorial hears of it.
    Tutorial::SetState(1, false);
    // Makes sure the minimum time has not passed yet. Without this the next check could succeed
    // simply because the day was old enough.
    ASSERT_LT(day->dayTime, day->clockoutSecondsMin);
    day->OnRelevantAction();
    EXPECT_TRUE(day->readyToFinish);
    EXPECT_EQ(Tutorial::actState.get(), 2);

    // A missing care kind is named in the text.
    home->GetEquipment(BoxEquipmentType::water)->SetCharge(0);
    // The flag is changed in the table after the step was entered and still takes effect, so the
    // check reads the table afresh and not a copy from entry. With the flag on, the missing water
    // is what makes it return false.
    tutorial->states[2].btnClockoutActive = true;
    EXPECT_FALSE(Tutorial::CheckFinishDay());
    EXPECT_EQ(Tutorial::actText.get(), LocaManager::GetString("TODO_WATER"));
}

TEST_F(TutorialTest, TheRareAnimalTutorStartsOnTheThirdDay) {
    TutState end = Step(A::undef);
    end.tutorialAction = TutorialAction::endTutorial;
    TutState rare = Step(A::closeAnimalStats, "TUT_RARE");
    rare.tutorialAction = TutorialAction::startRareTransporter;
    // The table ends with the two steps of the rare-animal tutor. Its start is the second step
    // from the end, which is index 1 in this table of three.
    Begin({end, rare, Step(A::closeTutor, "TUT_RARE_CARE")});
    ASSERT_FALSE(Tutorial::isActive) << "the first step ended the tutorial";
    DayManager* day = DayManager::instance;
    // Removes any waiting delivery, so the one found on day 3 must come from the tutor.
    ParkManager::newAnimal = std::nullopt;
    // Starts days until day 2 is reached, which is one call when the game stands at day 1. The
    // tutor must still be silent then, and the next call brings the third day.
    for (int d = DayManager::numDays; d < 2; ++d) day->StartNewDay();
    EXPECT_FALSE(Tutorial::isActive);
    day->StartNewDay();
    ASSERT_EQ(DayManager::numDays, 3);
    EXPECT_TRUE(park->rareUnlocked);
    EXPECT_TRUE(Tutorial::isActive);
    EXPECT_EQ(Tutorial::actState.get(), 1);
    ASSERT_TRUE(ParkManager::newAnimal.get().has_value());
    EXPECT_TRUE(ParkManager::newAnimal.get()->rare);

    // A table too short for it: nothing but a log line.
    tutorial->states = {Step(A::giveWater)};
    Tutorial::SetState(1, false);
    Tutorial::ShowRareAnimalTutor();
    EXPECT_FALSE(Tutorial::isActive);
    EXPECT_TRUE(engine::Log::Contains("Tutorial: no rare-animal tutor in a table of 1 steps"));
}

TEST_F(TutorialTest, TheSaveBlockResumesTheStoredStep) {
    TutState rare = Step(A::closeAnimalStats);
    rare.tutorialAction = TutorialAction::startRareTransporter;
    Begin({Step(A::giveWater), Step(A::giveFood), rare, Step(A::closeTutor)});
    Tutorial::SetState(1, false);
    EXPECT_EQ(tutorial->GetSaveData(), "1");

    struct Case {
        int version;
        const char* block;
        int state;
        bool active;
        bool done;       // tutorialDone recorded once more
        const char* warning;
    };
    const Case cases[] = {
        {0, "", 0, true, false, nullptr},              // a new game
        {50, "", 0, true, false, nullptr},
        {50, "1", 1, true, false, nullptr},
        {50, "-4", 0, true, false, "Tutorial: saved step -4 in block 5 of \"saveData\" lies before the table"},
        {50, "4", 4, false, true, nullptr},            // finished
        {50, "99", 99, false, true, nullptr},
        {50, "2", 4, false, false, nullptr},           // the rare delivery is not resumed: finished
    };
    for (const Case& c : cases) {
        const std::string what = std::string("'") + c.block + "'";
        ParkManager::newAnimal = std::nullopt;
        // Every case starts from an active tutorial at step 0. The count is taken after this call
        // and the log is cleared, so that only what SetSaveData does is measured.
        Tutorial::SetState(0, false);
        const int done = Done();
        engine::Log::Clear();
        tutorial->SetSaveData(c.version, c.block);
        EXPECT_EQ(Tutorial::actState.get(), c.state) << what;
        EXPECT_EQ(Tutorial::isActive.get(), c.active) << what;
        EXPECT_EQ(Done(), done + (c.done ? 1 : 0)) << what;
        EXPECT_FALSE(ParkManager::newAnimal.get().has_value()) << what;
        if (c.warning) {
            EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.warning)) << what;
        }
        EXPECT_EQ(tutorial->GetSaveData(), FormatInt(c.state)) << what;
    }
    // Text that is not a number is an error of format, not of range. It is thrown to the caller
    // instead of being replaced by a default.
    EXPECT_THROW(tutorial->SetSaveData(50, "two"), SaveFormatError);
}

TEST_F(TutorialTest, TheMarkerPointsAtTabsTheClipboardAndTheBox) {
    Begin({Step(A::giveWater), Step(A::giveFood)});
    TutorialTargetMarker* marker = tutorial->targetMarker.Get();
    ASSERT_NE(marker, nullptr);

    marker->SetTarget(TutorialTarget::tabFood);
    EXPECT_EQ(marker->posMarker, Inventory::GetButtonCenter(TutorialTarget::tabFood));
    EXPECT_TRUE(marker->markerActive);
    EXPECT_FLOAT_EQ(marker->markerCounter, -1.0f);

    // The clipboard only inside a box.
    const glm::vec2 before = marker->posMarker;
    marker->SetTarget(TutorialTarget::clipboard);
    EXPECT_EQ(marker->posMarker, before);
    Enter(Home(), false);
    marker->SetTarget(TutorialTarget::clipboard);
    EXPECT_EQ(marker->posMarker, Game::WorldToScaledScreenPoint(Home()->clipboard->GetTransform().Position()));
    // Back to the overview with the camera at its start position; the frames let the movement end,
    // because the next part depends on the box being out of view.
    park->OnLeaveBox();
    CamControl::SetStartPosition();
    host.RunFrames(kSecond + 2);

    // The box: particles fly towards it while it is out of sight, and stop once it shows.
    marker->SetTarget(TutorialTarget::box);
    // The box is pointed at by particles and not by the marker picture, so the two active flags
    // swap roles compared with the tab above.
    EXPECT_FALSE(marker->markerActive);
    EXPECT_TRUE(marker->particlesActive);
    engine::ParticleSystem* particles = marker->particles.Get();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->IsPlaying());
    const engine::Collider* target = park->GetTutorialTarget(TutorialTarget::box);
    ASSERT_NE(target, nullptr);
    // The particles aim at a point two units above the box's origin.
    EXPECT_EQ(marker->particlesTarget, target->GetTransform().Position() + glm::vec3(0.0f, 2.0f, 0.0f));
    // The box lies beyond the right edge of the overview: after a pause the
    // particles leave the look-at point along the line.
    const glm::vec3 ground = target->GetTransform().Position() * glm::vec3(1.0f, 0.0f, 1.0f) + glm::vec3(0, 1, 0);
    ASSERT_FALSE(GuiScaling::realScreenRect.get().Contains(OnScreen(ground)));
    host.RunFrames(kSecond + 20);
    EXPECT_TRUE(particles->IsPlaying());
    const glm::vec3 at = particles->GetTransform().Position();
    EXPECT_GT(glm::distance(at, HeadTracker::GetLookatPosition()), 0.1f) << "moved along the line";
    // Over the box: on screen, so they stop.
    const glm::vec3 box = target->GetTransform().Position();
    // Puts the camera 14 units above and 16 in front of the box, looking at it. Coming into view
    // is what stops the particles, with the factor along their line at its end, 1.
    engine::Camera::Main()->GetTransform().SetPosition(box + glm::vec3(0.0f, 14.0f, -16.0f));
    engine::Camera::Main()->GetTransform().LookAt(box);
    ASSERT_TRUE(host.RunUntil([particles] { return !particles->IsPlaying(); }, 10 * kSecond));
    EXPECT_FLOAT_EQ(marker->particlesFactor, 1.0f);

    marker->SetTarget(TutorialTarget::none);
    EXPECT_FALSE(marker->GetObject().ActiveSelf());
    EXPECT_FALSE(marker->markerActive);
    EXPECT_FALSE(marker->particlesActive);
}

TEST_F(TutorialTest, TheParkSceneStepsAreTextedAndEndWithTheRareAnimalTutor) {
    const std::vector<TutState> steps = BuildTutorialSteps();
    // Guards the index of size minus 2 below, which would wrap around to a huge number in a table
    // of fewer than two steps.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[steps.size() - 2].tutorialAction, TutorialAction::startRareTransporter);
    for (const TutState& step : steps) {
        EXPECT_TRUE(step.loca.empty() || LocaManager::Exists(step.loca)) << step.loca;
        // A step that passes on at once must not leave the focus locked behind it.
        if (step.requiredAction == A::undef) {
            EXPECT_LE(step.popupDelay, 0.0f) << step.loca;
        }
        if (!step.highlightedItem.empty()) {
            EXPECT_NE(Inventory::GetItemData(step.highlightedItem), nullptr) << step.highlightedItem;
        }
    }
}

} // namespace
