// The HUD in the shipped park scene, played headless: what each game state
// shows, the timing of a press, the popup queue and each popup's outcome,
// the back key, the store's and the wall's lock, the music and the layout.
// The texts read come from the German table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/animals/animal_data.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/park/animal_delivery.h"
#include "game/park/day_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "hud/ads/ui_helper_reward.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_ui.h"
#include "scenes/park_hud.h"
#include "scenes/park_interaction.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "shell/focus/focus_manager.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

using engine::gui::CommandKind;
using engine::gui::DrawCommand;

// Fixture with the shipped park loaded in German. Its helpers step the headless host by frames and
// then read the last frame's draw commands, so a check on the picture needs a frame drawn after
// the change it looks for. The helpers return void because gtest's ASSERT macros require it; a
// failed ASSERT leaves the helper, not the test that called it.
class HudTest : public ParkSceneFixture {
protected:
    // Borrowed from the scene and not owned: it must not be followed once the HUD component has
    // been destroyed.
    HUD* hud = nullptr;

    void SetUp() override {
        LoadPark("de-DE");
        hud = HUD::instance;
        ASSERT_NE(hud, nullptr);
    }

    // The wait ends in the frame that brings the counter to zero or below. The further frame draws
    // the screen with the logo already done, which is what the button lookups in the tests read.
    void LogoRunsOut() {
        ASSERT_TRUE(host.RunUntil([this] { return hud->startLogoCounter <= 0.0f; }, 6 * kSecond));
        host.RunFrame();
    }
    // Past the logo, into play, with the groups at rest.
    void InPlay() {
        LogoRunsOut();
        Play();
        // Buttons of a sliding group are drawn as labels, so a test that looks for a button before
        // the groups rest would not find it.
        ASSERT_TRUE(host.RunUntil([this] { return hud->posBtnGroup.IsReady() && hud->posTime.IsReady(); }, 3 * kSecond));
        host.RunFrame();
    }
    // Queues the popup and waits until the head is at rest.
    void Show(PopupType _type) {
        // Expects an empty queue: the wait looks at the head, so with another popup in front it
        // would watch the wrong record.
        HUD::ShowPopup(_type);
        // A type without a record in the scene is dropped without a word, and front() on the empty
        // queue below would be undefined behaviour.
        ASSERT_FALSE(hud->activPopups.empty());
        ASSERT_TRUE(host.RunUntil([this] { return hud->activPopups.front()->pos.IsReady(); }, 2 * kSecond));
        host.RunFrame();
    }
    // Waits until the queue is empty.
    void AllClosed() {
        // The result is kept in a variable so that the message can name the popup left over. Gtest
        // evaluates the streamed part on failure alone, so front() is not reached with an empty
        // queue.
        const bool closed = host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond);
        ASSERT_TRUE(closed) << EnumToString(hud->activPopups.front()->type) << " of " << hud->activPopups.size();
    }

    // A rectangle of virtual units where the display list has it: in pixels.
    static engine::Rect InPixels(const engine::Rect& _virtual) {
        // One factor serves both axes and scales position and size alike: at a factor of 2, {10,
        // 20, 30, 40} becomes {20, 40, 60, 80}.
        const float f = GuiScaling::factor;
        return {_virtual.x * f, _virtual.y * f, _virtual.width * f, _virtual.height * f};
    }
    // Compares the four values separately, with a tolerance of under half a pixel for rounding: a
    // shift of 0.4 passes, one of 0.5 does not.
    static bool Near(const engine::Rect& _a, const engine::Rect& _b) {
        return std::abs(_a.x - _b.x) < 0.5f && std::abs(_a.y - _b.y) < 0.5f && std::abs(_a.width - _b.width) < 0.5f &&
               std::abs(_a.height - _b.height) < 0.5f;
    }
    // Counts lines, not occurrences: a line holding the text twice adds one. The log keeps growing
    // during a test, so callers compare with a known count or with one taken earlier.
    static int LinesWith(std::string_view _text) {
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Lines()) n += line.text.find(_text) != std::string::npos;
        return n;
    }
    // Every picture the HUD draws somewhere (for "draws nothing" checks).
    static bool AnyHudPicture() {
        for (const DrawCommand& c : engine::gui::LastFrame().commands) {
            // rfind with position 0 can match at the start alone, which makes this a test for the
            // prefix.
            if (c.texture.rfind("hud/", 0) == 0 || c.texture.rfind("popup/", 0) == 0) return true;
        }
        return false;
    }
};

TEST_F(HudTest, StartLogoAloneUntilItRunsOutThenThePlayButton) {
    // The logo fills the screen's centred square; nothing slides and no button shows.
    const DrawCommand* logo = Drawn(std::string(kHudLogo));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->kind, CommandKind::Label);
    EXPECT_TRUE(Near(logo->rect, InPixels(GuiScaling::scaledScreenSquare)));
    EXPECT_EQ(DrawnButton(kHudPlayButton), nullptr);
    host.RunFrames(4 * kSecond);
    // Checked late in the logo's time on purpose: a group that began its slide early would have
    // left its waiting value by now.
    EXPECT_FLOAT_EQ(hud->posProgress.fadeState, -2.0f);
    EXPECT_FLOAT_EQ(hud->posLogo.fadeState, 1.0f);
    // Then it shrinks towards its resting place, still alone.
    logo = Drawn(std::string(kHudLogo));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->kind, CommandKind::Texture);
    // A width strictly between the full square and the resting size shows that the logo is caught
    // in the middle of its way, not at either end.
    EXPECT_LT(logo->rect.width, InPixels(GuiScaling::scaledScreenSquare).width);
    EXPECT_GT(logo->rect.width, InPixels(hud->posLogo.rectOn).width);
    EXPECT_EQ(LinesWith("CrossPromoWrapper: Show True"), 0);
    // Such a line may already be in the log from loading, so the check below asks for one more
    // than this count instead of a fixed number.
    const int optionsStarts = LinesWith("Config: SetState - start");

    // In the frame it runs out the wall, and the options button appear.
    ASSERT_TRUE(host.RunUntil([this] { return hud->startLogoCounter <= 0.0f; }, kSecond));
    EXPECT_EQ(LinesWith("CrossPromoWrapper: Show True"), 1);
    EXPECT_EQ(LinesWith("Config: SetState - start"), optionsStarts + 1);
    // The two calls above show in the log at once, but the play button is looked up in the display
    // list and needs one more drawn frame.
    host.RunFrame();
    EXPECT_NE(DrawnButton(kHudPlayButton), nullptr);
    logo = Drawn(std::string(kHudLogo));
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(Near(logo->rect, InPixels(hud->posLogo.rectOn)));
}

TEST_F(HudTest, EachStateSlidesItsGroupsAndDrawsItsControls) {
    LogoRunsOut();
    // The absent pictures are looked up with Drawn, which also finds labels, so a control left
    // over in its sliding form fails the test too.
    struct Case {
        Game::GameState state;
        std::vector<std::string_view> buttons;     // drawn as buttons once the groups rest
        std::vector<std::string_view> absent;      // not drawn at all
    };
    // The order matters: the second case returns to the start screen from the play that the first
    // one entered, so it also covers the groups sliding out again.
    const Case cases[] = {
        {Game::GameState::ingame,
         {kHudHomeButton, kHudAchievementsButton, kHudShopButton, kHudMapButton},
         {kHudPlayButton, kHudLogo}},
        {Game::GameState::start, {kHudPlayButton}, {kHudHomeButton, kHudMapButton, "hud/clock_bg", "hud/xp_bg"}},
    };
    for (const Case& c : cases) {
        const std::string what(EnumToString(c.state));
        Game::SetNextState(c.state);
        host.RunFrames(2);
        const bool play = c.state == Game::GameState::ingame;
        // The new game's tutorial would grey the buttons out.
        if (play) Tutorial::FinishTutorialAdhoc();
        // IsOn tells where a group is heading, not where it stands, so it can be read right after
        // the state change while the slide is still under way.
        EXPECT_EQ(hud->posLogo.IsOn(), !play) << what;
        for (const UIpos* group : {&hud->posProgress, &hud->posBtnGroup, &hud->posBtnMap, &hud->posTime,
                                   &hud->posBtnTutor, &hud->posBtnHelper}) {
            EXPECT_EQ(group->IsOn(), play) << what;
        }
        if (play) {
            // While the group slides its buttons are labels.
            ASSERT_TRUE(host.RunUntil([this] { return hud->posBtnGroup.fadeState > 0.2f; }, 2 * kSecond));
            const DrawCommand* home = Drawn(std::string(kHudHomeButton));
            ASSERT_NE(home, nullptr) << what;
            EXPECT_EQ(home->kind, CommandKind::Label) << what;
        }
        // Gives the slides time to end, in either direction: controls coming in have become
        // buttons, and those going out are no longer drawn.
        host.RunFrames(2 * kSecond);
        for (std::string_view picture : c.buttons) EXPECT_NE(DrawnButton(picture), nullptr) << what << " " << picture;
        for (std::string_view picture : c.absent) EXPECT_EQ(Drawn(std::string(picture)), nullptr) << what << " " << picture;
    }
    EXPECT_FALSE(hud->posFinger.IsOn());   // only the tutorial moves the finger
}

// On the reference screen, with every control of play up at once: the video,
// truck, request and helper buttons, and the finish-day button under the
// sun wherever the day has taken it.
class HudReferenceSizeTest : public HudTest {
protected:
    // Replaces the base set-up instead of calling it, so that the park is loaded once, with a
    // screen of exactly the virtual size.
    void SetUp() override {
        LoadPark("de-DE", {static_cast<int>(GuiScaling::kVirtualWidth), static_cast<int>(GuiScaling::kVirtualHeight)});
        hud = HUD::instance;
        ASSERT_NE(hud, nullptr);
    }
};

TEST_F(HudReferenceSizeTest, NoTwoControlsOfPlayOverlap) {
    InPlay();
    DayManager::numDays = 3;
    UIHelperReward::RefreshHelper();
    AnimalInfo coming;
    coming.animalType = AnimalType::skunk;
    coming.ready = true;
    // The animal is filled in completely before it is handed over, so the game does not see a
    // delivery that is half set.
    ParkManager::newAnimal = coming;
    park->requestedBox = 0;
    DayManager* day = DayManager::instance;
    // Set by hand, so the finish-day button shows at the early hours too and can be checked along
    // the whole path of the sun.
    day->readyToFinish = true;
    // Fractions of the day, both ends included, since the sun stands elsewhere at each of them.
    // With a day of 200 seconds, 0.25 would set the clock to 50.
    for (const float time : {0.0f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        SCOPED_TRACE("the day at " + std::to_string(time));
        day->dayTime = time * day->secondsPerDay;
        host.RunFrame();
        std::vector<const DrawCommand*> controls;
        for (const DrawCommand& c : engine::gui::LastFrame().commands) {
            // The sun is picked by its texture because it need not be a button, yet no button may
            // cover it.
            if (c.kind == CommandKind::Button || c.texture == "hud/sun") controls.push_back(&c);
        }
        for (std::string_view button : {kHudVideoButton, kHudFinishDayButton, kHudHelperCareButton, kHudHelperCleanButton}) {
            EXPECT_NE(DrawnButton(button), nullptr) << button;
        }
        // Guards the pair check below: a control that is missing from the frame overlaps nothing
        // and would otherwise pass unnoticed. Whoever adds a control to play has to raise this
        // number.
        EXPECT_EQ(controls.size(), 11u);
        // The experience bar shows whole beside the day clock.
        const DrawCommand* experience = Drawn("hud/xp_bg");
        const DrawCommand* clock = Drawn("hud/clock_bg");
        ASSERT_TRUE(experience != nullptr && clock != nullptr);
        EXPECT_TRUE(experience->rect.Intersect(clock->rect).IsEmpty());
        for (size_t i = 0; i < controls.size(); ++i) {
            // Starting at i + 1 takes each pair once and no control against itself; eleven
            // controls make 55 pairs for each time of day.
            for (size_t k = i + 1; k < controls.size(); ++k) {
                EXPECT_TRUE(controls[i]->rect.Intersect(controls[k]->rect).IsEmpty())
                    << controls[i]->texture << " over " << controls[k]->texture;
            }
        }
    }
}

TEST_F(HudTest, PlayShowsTheDayTheLevelAndTheCoinsFromTheGame) {
    InPlay();
    const engine::gui::DisplayList& list = engine::gui::LastFrame();
    EXPECT_NE(list.FindText("Tag 1"), nullptr);
    EXPECT_NE(list.FindText("1"), nullptr);   // level 0 shows as 1
    ASSERT_TRUE(Store::IngameStore::AddCoins(37));
    // Gathering exactly the first threshold is enough to rise from level 0 to level 1, which the
    // HUD shows as 2.
    Progress::instance->AddXP(Progress::Threshold(0));
    HUD::ClosePopup(HUD::ButtonID::close);
    host.RunFrames(kSecond);
    EXPECT_NE(engine::gui::LastFrame().FindText(FormatInt(Store::IngameStore::coins)), nullptr);
    EXPECT_NE(engine::gui::LastFrame().FindText("2"), nullptr);
    // The bar's fill is clipped to the experience gathered.
    Progress::instance->AddXP(Progress::Threshold(1) / 2);
    host.RunFrame();
    const DrawCommand* fill = Drawn("hud/xp_fill");
    ASSERT_NE(fill, nullptr);
    // The fill keeps its full width and the clip rectangle cuts it: a clip of 100 on a fill of 200
    // shows half, which must match the visible share of experience to within 0.02.
    EXPECT_NEAR(fill->clip.width / fill->rect.width, Progress::visibleXp, 0.02f);

    // The finish-day button takes the day label's place exactly while the day may end.
    EXPECT_EQ(DrawnButton(kHudFinishDayButton), nullptr);
    DayManager::instance->SetEvening();
    host.RunFrame();
    EXPECT_NE(DrawnButton(kHudFinishDayButton), nullptr);
    EXPECT_EQ(engine::gui::LastFrame().FindText("Tag 1"), nullptr);
}

TEST_F(HudTest, APressActsInTheLatePassAfterItsRelease) {
    LogoRunsOut();
    const DrawCommand* play = DrawnButton(kHudPlayButton);
    ASSERT_NE(play, nullptr);
    // The first argument counts frames from now: the press falls into the next frame and the
    // release into the one after, which is why two frames are run before looking.
    input.Tap(1, play->TouchPosition());
    host.RunFrames(2);   // pressed, released: the button answers in this GUI pass and bids
    // The button is recorded as soon as it answers, before its action has run; the log and the
    // next state must still be untouched here.
    EXPECT_EQ(HUD::lastButton.get(), HUD::ButtonID::play);
    EXPECT_EQ(Game::nextState.get(), Game::GameState::start);
    EXPECT_FALSE(engine::Log::Contains("PLAY"));
    host.RunFrame();     // the focus manager grants it: the action runs
    EXPECT_TRUE(engine::Log::Contains("PLAY"));
    // The action merely asks for the new state. The current one stays at start until Game takes
    // the request up in the following frame.
    EXPECT_EQ(Game::nextState.get(), Game::GameState::ingame);
    EXPECT_EQ(Game::state.get(), Game::GameState::start);
    // The press gives the focus back within the frame that granted it; if it were kept, the next
    // control could not get it.
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    EXPECT_EQ(LinesWith("CrossPromoWrapper: Show False"), 1);
    EXPECT_EQ(LinesWith("Config: SetState - hide"), 1);
    host.RunFrame();     // Game performs the change: the save is loaded
    EXPECT_EQ(Game::state.get(), Game::GameState::ingame);
    EXPECT_TRUE(Savegame::loaded);
}

TEST_F(HudTest, AControlPressedWhileAPopupComesUpOnlyFreesTheFocus) {
    InPlay();
    const DrawCommand* map = DrawnButton(kHudMapButton);
    ASSERT_NE(map, nullptr);
    input.Tap(1, map->TouchPosition());
    host.RunFrames(2);
    // After two frames the map button has made its bid but has not been granted the focus. Showing
    // the popup earlier or later would miss the case this test is about.
    HUD::ShowPopup(PopupType::levelup);   // between the press and its grant
    host.RunFrame();
    // One entry means that the granted press added nothing of its own to the queue behind the
    // level-up.
    ASSERT_EQ(hud->activPopups.size(), 1u);
    EXPECT_EQ(hud->activPopups.front()->type, PopupType::levelup);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    // While a popup is up, the controls of the groups are labels.
    const DrawCommand* label = Drawn(std::string(kHudMapButton));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, CommandKind::Label);
}

TEST_F(HudTest, ThePopupQueueShowsOneAtATimeInOrder) {
    InPlay();
    // A holder of the focus loses it to the first popup.
    engine::Object* world = engine::CreateObject("World");
    FocusManager::RequestFocus(world, FocusPriority::World);
    host.RunFrame();
    ASSERT_FALSE(FocusManager::IsFocusEmpty());
    EXPECT_FALSE(HUD::IsPopupActive());
    EXPECT_EQ(HUD::GetActivePopup(), PopupType::undef);

    HUD::ShowPopup(PopupType::levelup);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    HUD::ShowPopup(PopupType::levelup);     // the one on screen: ignored
    HUD::ShowPopup(PopupType::store);       // no record in the scene: nothing
    HUD::ShowPopup(PopupType::tutor);       // queued behind
    ASSERT_EQ(hud->activPopups.size(), 2u);
    // The queue holds pointers to records that belong to the HUD, so this pointer stays good when
    // the head is taken out and the queue shifts.
    PopupInfo* tutor = hud->activPopups[1];
    EXPECT_FALSE(tutor->pos.IsOn());
    // These queries differ once a head is sliding out: HasNoActivePopup follows the queue, while
    // GetActivePopup stops naming the head as soon as it is closed.
    EXPECT_TRUE(HUD::IsPopupActive());
    EXPECT_FALSE(HUD::HasNoActivePopup());
    EXPECT_EQ(HUD::GetActivePopup(), PopupType::levelup);
    host.RunFrames(kSecond);
    EXPECT_FLOAT_EQ(HUD::counterBgPopup, 1.0f);
    // The dimming lies over the whole screen at the head's strength.
    const DrawCommand* dim = Drawn("popup/dim");
    ASSERT_NE(dim, nullptr);
    // The dimming counter has reached 1, so the tint's alpha equals the head's own strength
    // without any further scaling.
    EXPECT_NEAR(dim->tint.a, hud->activPopups.front()->alphaBg, 1e-4f);
    EXPECT_FLOAT_EQ(dim->rect.width, GuiScaling::realWidth);

    // The head goes; the one behind comes in only once the head has slid out.
    HUD::ClosePopup(HUD::ButtonID::close);
    // The closed head is still in the queue, sliding out, but no longer counts as the active
    // popup, and the one behind has not taken over yet.
    EXPECT_EQ(HUD::GetActivePopup(), PopupType::undef);
    EXPECT_TRUE(HUD::IsPopupActive());       // another one waits
    host.RunFrame();
    EXPECT_FALSE(tutor->pos.IsOn());
    // The size drops to one when the slide has ended and the head is removed; the next record is
    // switched on in that same step.
    ASSERT_TRUE(host.RunUntil([this] { return hud->activPopups.size() == 1; }, kSecond));
    EXPECT_TRUE(tutor->pos.IsOn());
    EXPECT_EQ(HUD::GetActivePopup(), PopupType::tutor);

    // Closing by type: a record behind the head goes off, and still comes in at its turn.
    HUD::ShowPopup(PopupType::map);
    PopupInfo* map = hud->activPopups.back();
    // This overload takes a popup type and can reach a record behind the head; the one taking a
    // button ID closes the head with that answer.
    HUD::ClosePopup(PopupType::map);
    EXPECT_FALSE(map->pos.IsOn());
    EXPECT_EQ(HUD::GetActivePopup(), PopupType::tutor);
    HUD::ClosePopup(PopupType::tutor);
    ASSERT_TRUE(host.RunUntil([this] { return hud->activPopups.size() == 1; }, kSecond));
    EXPECT_EQ(HUD::GetActivePopup(), PopupType::map);
    HUD::ClosePopup(PopupType::map);
    AllClosed();
    EXPECT_FLOAT_EQ(HUD::counterBgPopup, 0.0f);
    EXPECT_FALSE(HUD::IsPopupActive());
}

TEST_F(HudTest, ClosingAPopupAppliesItsOutcome) {
    InPlay();
    AnimalBox* home = Home();
    ActionCounter* counter = ActionCounter::instance;
    // One row of the table: before prepares the game, then the popup is shown and closed with the
    // given button, and check reads the outcome while the popup is still sliding out.
    struct Case {
        const char* what;
        PopupType type;
        HUD::ButtonID button;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Taken before the cases run, so the refusal is checked as one more than this count. The
    // lambda captures it by value.
    const int requests = ActionCounter::GetCount(ActionType::adoptionDenied, AnimalType::squirrel);
    const Case cases[] = {
        {"a delivered animal moves in", PopupType::animalStats, HUD::ButtonID::close,
         [this] { park->StartSpecialTransporter(AnimalData::instance->specialAnimals[0]); },
         [this] {
             // Closing has emptied the delivery slot and put the player into the new animal's box.
             // That box has to be left again, or the cases after this one would start inside it.
             EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
             ASSERT_NE(ParkManager::actAnimalBox(), nullptr);
             EXPECT_EQ(ParkManager::actAnimalBox()->animalType, AnimalType::skunk);
             park->OnLeaveBox();
         }},
        {"an adoption closed unanswered", PopupType::adoption, HUD::ButtonID::close,
         [this] { park->ForceRequest(AnimalType::squirrel); }, [this] { EXPECT_TRUE(park->IsRequestActive()); }},
        {"an adoption refused", PopupType::adoption, HUD::ButtonID::no, [] {},
         [this, requests] {
             // This case prepares nothing itself: it answers the request that the case before it
             // left open, so the two must stay in this order.
             EXPECT_FALSE(park->IsRequestActive());
             EXPECT_EQ(ActionCounter::GetCount(ActionType::adoptionDenied, AnimalType::squirrel), requests + 1);
         }},
        {"an adoption granted", PopupType::adoption, HUD::ButtonID::yes,
         [this] { park->ForceRequest(AnimalType::squirrel); },
         [this, home] {
             // The request was for a squirrel, and granting it empties the home box. Later cases
             // cannot count on an animal living there.
             EXPECT_FALSE(park->IsRequestActive());
             EXPECT_FALSE(home->animal);
         }},
        {"the finish-day note opens the map", PopupType::finish_day, HUD::ButtonID::close, [] {},
         [this] {
             // Closing the note has queued the map behind it. The map must be closed here as well,
             // because the loop then waits for an empty queue and would run out of time.
             ASSERT_EQ(hud->activPopups.size(), 2u);
             EXPECT_EQ(hud->activPopups[1]->type, PopupType::map);
             ASSERT_TRUE(host.RunUntil([] { return HUD::GetActivePopup() == PopupType::map; }, 2 * kSecond));
             HUD::ClosePopup(HUD::ButtonID::close);
         }},
        {"the clock-out starts the next day", PopupType::clockout, HUD::ButtonID::close, [] {},
         [] { EXPECT_EQ(DayManager::numDays, 2); }},
        {"the map flies to a house", PopupType::map, HUD::ButtonID::mapAnimal,
         [] { HUD::lastMapAnimal = AnimalType::owl; },
         [this] {
             // The camera is already free when the popup closes, but it reaches the house's camera
             // position after about a second of flight, hence the frames run before the distance
             // is measured.
             EXPECT_EQ(CamControl::state.get(), CamState::free);
             host.RunFrames(kSecond + 2);
             EXPECT_LT(glm::distance(engine::Camera::Main()->GetTransform().Position(),
                                     park->GetHouse(AnimalType::owl)->camPosition->GetTransform().Position()),
                       1e-3f);
         }},
        {"the level-up counts its close", PopupType::levelup, HUD::ButtonID::close, [] {},
         [] { EXPECT_EQ(ActionCounter::GetCount(ActionType::closeLevelup, AnimalType::none), 1); }},
        {"the achievements window opens and closes with it", PopupType::achievements, HUD::ButtonID::close,
         [] {},
         [this, counter] {
             // The window is drawn by the counter component, so switching it off at the moment of
             // closing would make it vanish in the middle of its slide.
             EXPECT_TRUE(counter->Enabled());   // until the window has slid out
             ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 2 * kSecond));
             EXPECT_FALSE(counter->Enabled());
         }},
    };
    // The cases share one park and run in order. Several rely on that, such as the clock-out,
    // which expects day 2 because no earlier case has ended a day.
    for (const Case& c : cases) {
        c.before();
        Show(c.type);
        if (c.type == PopupType::achievements) {
            EXPECT_TRUE(counter->Enabled()) << c.what;
        }
        // No button is really pressed here, so the record a press would leave is written by hand
        // before the popup is closed.
        HUD::lastButton = c.button;
        HUD::ClosePopup(c.button);
        // front() is still valid although the popup has been closed: the record leaves the queue
        // when its slide has ended.
        EXPECT_FALSE(hud->activPopups.front()->pos.IsOn()) << c.what;
        c.check();
        AllClosed();
        // The count covers the whole log so far, so an error made by one case is reported again by
        // those after it; the first name listed is the one to look at.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << c.what;
    }
}

TEST_F(HudTest, ADoubleTapOnTheClockOutStartsOneDay) {
    InPlay();
    DayManager::instance->FinishDayAdhoc();
    ASSERT_EQ(HUD::GetActivePopup(), PopupType::clockout);
    ASSERT_TRUE(host.RunUntil([this] { return hud->activPopups.front()->pos.IsReady(); }, 2 * kSecond));
    host.RunFrame();
    const DrawCommand* night = DrawnButton(kPopupClockout);
    ASSERT_NE(night, nullptr);
    // Read before the taps, so the test asks for exactly one more day whatever number the game
    // starts with.
    const int day = DayManager::numDays;
    input.Tap(1, night->TouchPosition());
    input.Tap(4, night->TouchPosition());
    input.Tap(7, night->TouchPosition());
    // Enough for the last tap: pressed in frame 7, released in frame 8 and granted in frame 9. The
    // later two taps fall on a popup that is already on its way out.
    host.RunFrames(10);
    EXPECT_EQ(DayManager::numDays, day + 1);
    AllClosed();
    // The back key behind a queued popup does not close the sliding head again either.
    DayManager::instance->FinishDayAdhoc();
    HUD::ShowPopup(PopupType::levelup);
    host.RunFrames(kSecond);
    HUD::ClosePopup(HUD::ButtonID::close);
    // The key arrives in the frame after the close, while the clock-out is still sliding. Acting
    // on it again would start a third day; day + 2 is one day for each of the two clock-outs.
    input.Key(1, engine::KeyCode::Escape);
    host.RunFrames(2);
    EXPECT_EQ(DayManager::numDays, day + 2);
}

TEST_F(HudTest, TheBackKeyClosesLeavesGoesHomeOrQuits) {
    InPlay();
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> check;
    };
    // The rows form a chain and cannot be reordered: each starts where the one before ended, going
    // from play out of a box, back to the start screen and from there to quitting.
    const Case cases[] = {
        {"locked: nothing", [] { FocusManager::Lock(true); },
         [] {
             // The lock is released here, after the check, since the following cases need the key
             // to work.
             EXPECT_EQ(Game::nextState.get(), Game::GameState::ingame);
             FocusManager::Lock(false);
         }},
        {"a popup: it closes with the close sound", [] { HUD::ShowPopup(PopupType::tutor); },
         [] {
             EXPECT_EQ(HUD::GetActivePopup(), PopupType::undef);
             EXPECT_EQ(Plays("ui_close"), 1);
         }},
        {"in a box: out of it, still playing", [this] { Enter(Home(), false); },
         [] {
             EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
             EXPECT_EQ(CamControl::state.get(), CamState::free);
             EXPECT_EQ(Game::nextState.get(), Game::GameState::ingame);
         }},
        {"playing: to the start screen", [] {}, [] { EXPECT_EQ(Game::nextState.get(), Game::GameState::start); }},
        {"on the start screen: the application quits", [] {},
         [] { EXPECT_TRUE(engine::Application::QuitRequested()); }},
    };
    for (const Case& c : cases) {
        c.before();
        // Lets the preparation take effect before the key is pressed. The check after it makes
        // sure that an earlier press has not already asked the application to quit.
        host.RunFrames(3);
        EXPECT_FALSE(engine::Application::QuitRequested()) << c.what;
        input.Key(1, engine::KeyCode::Escape);
        host.RunFrames(2);
        c.check();
    }
}

TEST_F(HudTest, TheStoreOrTheWallLocksThePlayAndHidesTheHud) {
    InPlay();
    // Both callers reach the HUD through their callbacks.
    ASSERT_TRUE(CrossPromoWrapper::onLockedHUD.get());
    ASSERT_TRUE(Store::IngameStore::storeVisibilityCallback.get());
    // Entering the box brings the inventory bar in, which gives the lock something to hide and
    // later to bring back.
    Enter(Home(), true);
    ASSERT_TRUE(bar->inventoryPos.IsOn());

    CrossPromoWrapper::onLockedHUD.get()(true);
    EXPECT_TRUE(engine::Log::Contains("OnStoreOrCrosspromoVisible(True)"));
    EXPECT_TRUE(FocusManager::IsLocked());
    EXPECT_TRUE(HUD::IsStoreVisible());
    EXPECT_FALSE(bar->inventoryPos.IsOn());
    // A popup may be queued while the HUD is hidden; it is accepted but not drawn.
    HUD::ShowPopup(PopupType::tutor);
    host.RunFrames(kSecond);
    EXPECT_FALSE(AnyHudPicture());             // popups included
    EXPECT_EQ(Drawn(std::string(kSpadeEmpty)), nullptr);
    Inventory::Show(true);                     // the bar stays away while the store is up
    EXPECT_FALSE(bar->inventoryPos.IsOn());

    // Locked through the wall's callback and released through the store's: both lead to the same
    // handler, which keeps one state and does not count who locked it.
    Store::IngameStore::storeVisibilityCallback.get()(false);
    EXPECT_TRUE(engine::Log::Contains("OnStoreOrCrosspromoVisible(False)"));
    EXPECT_FALSE(HUD::IsStoreVisible());
    EXPECT_TRUE(bar->inventoryPos.IsOn());     // back, as the player is in a box
    // The visibility and the bar change within the call, while the focus lock is checked after two
    // more frames, when a fresh picture has been drawn too.
    host.RunFrames(2);
    EXPECT_FALSE(FocusManager::IsLocked());
    EXPECT_TRUE(AnyHudPicture());

    // The helper dialog hides the HUD the same way.
    HUD::SetHelperVisible(true);
    host.RunFrame();
    EXPECT_FALSE(AnyHudPicture());
    HUD::SetHelperVisible(false);
}

TEST_F(HudTest, TheBackKeyClosesTheOpenStoreScreenAndNothingElse) {
    InPlay();
    Store::IngameStoreUI::Show();
    host.RunFrames(2);
    ASSERT_TRUE(HUD::IsStoreVisible());
    input.Key(1, engine::KeyCode::Escape);
    host.RunFrames(2);
    // The store's state is off at once, yet the HUD still counts it as visible until the panel is
    // gone. A test that waited for the state alone would look too early.
    EXPECT_EQ(Store::IngameStoreUI::state.get(), Store::IngameStoreUI::StoreState::off);
    EXPECT_TRUE(HUD::IsStoreVisible());        // until the panel's closing has played
    host.RunSeconds(1.2f);
    EXPECT_FALSE(HUD::IsStoreVisible());
    EXPECT_EQ(Game::state.get(), Game::GameState::ingame);
    EXPECT_FALSE(engine::Application::QuitRequested());

    // Under the wall's lock the key does nothing at all.
    CrossPromoWrapper::onLockedHUD.get()(true);
    input.Key(1, engine::KeyCode::Escape);
    host.RunFrames(2);
    EXPECT_EQ(Store::IngameStoreUI::state.get(), Store::IngameStoreUI::StoreState::off);
    EXPECT_EQ(Game::state.get(), Game::GameState::ingame);
}

TEST_F(HudTest, ASecondHudRemovesItselfAndLeavesTheCallbacks) {
    LogoRunsOut();
    engine::Object* other = engine::CreateObject("SecondHud");
    // The instance is already taken, so the new component has to remove itself. It must not clear
    // the shared callbacks on its way out, because they belong to the first HUD.
    other->AddComponent<HUD>();
    host.RunFrames(2);
    EXPECT_EQ(HUD::instance.get(), hud);
    EXPECT_EQ(other->GetComponent<HUD>(), nullptr);
    ASSERT_TRUE(CrossPromoWrapper::onLockedHUD.get());
    ASSERT_TRUE(Store::IngameStore::storeVisibilityCallback.get());
    // The live one still answers them.
    CrossPromoWrapper::onLockedHUD.get()(true);
    EXPECT_TRUE(HUD::IsStoreVisible());
    CrossPromoWrapper::onLockedHUD.get()(false);
    // When the live one goes, so do they.
    engine::Destroy(hud);
    host.RunFrame();
    EXPECT_EQ(HUD::instance.get(), nullptr);
    EXPECT_FALSE(CrossPromoWrapper::onLockedHUD.get());
    EXPECT_FALSE(Store::IngameStore::storeVisibilityCallback.get());
}

TEST_F(HudTest, TheLevelUpPopupLaysOutByItsNumberOfNewItems) {
    InPlay();
    PopupInfo* levelUp = nullptr;
    // Taken by reference, so that the changes below reach the record the HUD draws from and not a
    // copy.
    for (PopupInfo& popup : hud->popups) {
        if (popup.type == PopupType::levelup) levelUp = &popup;
    }
    ASSERT_NE(levelUp, nullptr);
    // The table below names elements up to index 8, so nine are the least it can work with.
    ASSERT_GE(levelUp->styles.size(), 9u);
    // Every element apart, to tell them by place.
    for (size_t i = 0; i < levelUp->styles.size(); ++i) {
        // Elements stand 10 units apart and are 8 wide, so none overlap and the x position alone
        // tells which one was used: element 5 begins at 50.
        levelUp->styles[i].rect = {10.0f * static_cast<float>(i), 0.0f, 8.0f, 8.0f};
        levelUp->styles[i].style.normal.background = "element_" + std::to_string(i);
    }
    // The numbers are indexes into the record's styles: the element that shows the level, the
    // close button, and the places of the icons in their order.
    struct Case {
        size_t icons;
        size_t level, close;
        std::vector<size_t> pictures;
    };
    // With no icons or with four, elements 1 and 3 carry the level and the close button and no
    // icon place is expected; one to three icons use elements 0 and 2 instead.
    const Case cases[] = {
        {0, 1, 3, {}}, {1, 0, 2, {5}}, {2, 0, 2, {7, 8}}, {3, 0, 2, {4, 5, 6}}, {4, 1, 3, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> icons;
        for (size_t i = 0; i < c.icons; ++i) icons.push_back("deco_icon_" + std::to_string(i));
        HUD::SetNewsItemIcons(icons);
        Show(PopupType::levelup);
        const engine::gui::DisplayList& list = engine::gui::LastFrame();
        const DrawCommand* level = nullptr;
        for (const DrawCommand& command : list.commands) {
            // The HUD may show the same digit in its own level display, so the texture's prefix is
            // needed to pick the popup's element.
            if (command.text == "1" && command.texture.rfind("element_", 0) == 0) level = &command;
        }
        ASSERT_NE(level, nullptr) << c.icons;
        EXPECT_EQ(level->texture, "element_" + std::to_string(c.level)) << c.icons;
        EXPECT_NE(DrawnButton("element_" + std::to_string(c.close)), nullptr) << c.icons;
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            const DrawCommand* picture = list.FindTexture(icons[i]);
            ASSERT_NE(picture, nullptr) << c.icons;
            // An element's place counts from the popup's left edge. For two icons the first goes
            // to element 7, at 70 units: with a factor of 2 that is 140 pixels right of the
            // popup's own position.
            EXPECT_FLOAT_EQ(picture->rect.x, 10.0f * static_cast<float>(c.pictures[i]) * GuiScaling::factor +
                                                 InPixels(hud->activPopups.front()->pos.rectCurrent).x)
                << c.icons;
        }
        // The popup must be out of the queue before the next case, because showing a type that is
        // already on screen is ignored.
        HUD::ClosePopup(HUD::ButtonID::close);
        AllClosed();
    }
}

TEST_F(HudTest, PopupsArePlacedByTheirAnchorAndComeFromTheirSide) {
    const glm::vec2 parent{1000.0f, 600.0f};
    const engine::gui::RectOffset margins{10, 20, 30, 40};
    struct Case {
        engine::gui::TextAnchor anchor;
        float x, y;
    };
    using A = engine::gui::TextAnchor;
    // The size is 100 by 100. On the right, x is 1000 - 100 - 20 = 880; in the centre, 450 + 10 -
    // 20 = 440, so unequal margins shift a centred popup. The value 9 lies past the last anchor
    // and gives the origin.
    const Case cases[] = {
        {A::UpperLeft, 10, 30}, {A::UpperCenter, 440, 30}, {A::UpperRight, 880, 30},
        {A::MiddleLeft, 10, 240}, {A::MiddleCenter, 440, 240}, {A::LowerRight, 880, 460},
        {static_cast<A>(9), 0, 0},
    };
    for (const Case& c : cases) {
        const engine::Rect r = HUD::CreateRectPosition(parent, {100.0f, 100.0f}, margins, c.anchor);
        EXPECT_FLOAT_EQ(r.x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.y, c.y) << static_cast<int>(c.anchor);
    }
    // A size of 0 or less is the scaled screen's side.
    const engine::Rect full = HUD::CreateRectPosition(parent, {0.0f, -1.0f}, {}, A::UpperLeft);
    EXPECT_FLOAT_EQ(full.width, GuiScaling::scaledWidth);
    EXPECT_FLOAT_EQ(full.height, GuiScaling::scaledHeight);

    for (const PopupInfo& popup : hud->popups) {
        const engine::Rect& on = popup.pos.rectOn;
        const engine::Rect& off = popup.pos.rectOff;
        EXPECT_FALSE(popup.pos.IsOn()) << popup.id;
        // Off screen, a popup rests 20 units beyond the edge it comes from. From the top or left
        // its own size is added: one 300 high waits at y = -320, so its lower edge is at -20.
        switch (popup.fadeDirection) {
        case Direction::bottom:
            EXPECT_FLOAT_EQ(off.y, GuiScaling::scaledHeight + 20.0f) << popup.id;
            EXPECT_FLOAT_EQ(off.x, on.x) << popup.id;
            break;
        case Direction::top: EXPECT_FLOAT_EQ(off.y, -20.0f - popup.size.y) << popup.id; break;
        case Direction::right: EXPECT_FLOAT_EQ(off.x, GuiScaling::scaledWidth + 20.0f) << popup.id; break;
        case Direction::left: EXPECT_FLOAT_EQ(off.x, -20.0f - popup.size.x) << popup.id; break;
        // Such a popup fades where it stands, so both of its rectangles must be the same.
        case Direction::alpha: EXPECT_EQ(off, on) << popup.id; break;
        }
    }
    // The first record's day end covers the centred square; the others' elements lie inside them.
    ASSERT_EQ(hud->popups.front().type, PopupType::clockout);
    for (const PopupStyleInfo& e : hud->popups.front().styles) EXPECT_EQ(e.rect, GuiScaling::scaledScreenSquare.get());
    for (size_t i = 1; i < hud->popups.size(); ++i) {
        for (const PopupStyleInfo& e : hud->popups[i].styles) {
            EXPECT_GE(e.rect.x, 0.0f) << hud->popups[i].id << " " << e.hint;
            // The small allowance takes up float rounding in elements that reach exactly to the
            // popup's edge.
            EXPECT_LE(e.rect.x + e.rect.width, hud->popups[i].size.x + 0.01f) << hud->popups[i].id << " " << e.hint;
            EXPECT_FLOAT_EQ(e.style.fixedWidth, e.rect.width) << hud->popups[i].id << " " << e.hint;
        }
    }
}

TEST_F(HudTest, ButtonCentresForTheTutorialMarker) {
    // Button rectangles inside a group count from the group's corner, so this offset has to be
    // added to get a place on the screen.
    const glm::vec2 group{hud->posBtnGroup.rectOn.x, hud->posBtnGroup.rectOn.y};
    // For a group at (900, 100), a button {10, 20, 60, 40} has its own centre at (40, 40) and thus
    // lies at (940, 140) on the screen.
    const auto centre = [](const engine::Rect& _r) { return glm::vec2(_r.x + _r.width / 2, _r.y + _r.height / 2); };
    struct Case {
        TutorialTarget target;
        glm::vec2 expected;
    };
    // The zoo button and the map button's group already hold screen positions and take no offset.
    // The box is not a HUD button and yields zero.
    const Case cases[] = {
        {TutorialTarget::btnShop, group + centre(hud->rectBtnShop)},
        {TutorialTarget::btnBack, group + centre(hud->rectBtnBack)},
        {TutorialTarget::btnClockout,
         glm::vec2(hud->posTime.rectOn.x, hud->posTime.rectOn.y) + centre(hud->rectBtnFinishDay)},
        {TutorialTarget::btnZoo, centre(hud->rectBtnZoo)},
        {TutorialTarget::btnMap, centre(hud->posBtnMap.rectOn)},
        {TutorialTarget::box, glm::vec2(0.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HUD::GetButtonCenter(c.target), c.expected) << EnumToString(c.target);
    }
    // The group stands at the right edge; the shop button is inside it.
    EXPECT_FLOAT_EQ(hud->posBtnGroup.rectOn.x + hud->posBtnGroup.rectOn.width, GuiScaling::scaledWidth);
}

TEST_F(HudTest, TheStartMusicRisesAndFadesOutInPlay) {
    engine::AudioSource* music = hud->musicSource.Get();
    ASSERT_NE(music, nullptr);
    // The start music must have a source of its own: fading and stopping it would otherwise act on
    // the sound that Game plays.
    EXPECT_NE(music, Game::instance->GetAudio());
    host.RunFrame();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->loop);
    host.RunFrames(kSecond);
    // Half volume after a second means a rise of about two seconds; the tolerance takes in the few
    // frames run before.
    EXPECT_NEAR(music->volume, 0.5f, 0.03f);
    host.RunFrames(2 * kSecond);
    // Three seconds are longer than the rise, so this also shows that the volume stops at 1
    // instead of growing further.
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    Play();
    host.RunFrames(10);
    EXPECT_FALSE(music->IsPlaying());   // two seconds of fade have passed
    // The volume is back at full although the music has faded out and stopped, so the fade leaves
    // no lowered value behind.
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
}

TEST_F(HudTest, TheAnimalStatsShowTheAnimalWithItsAffliction) {
    InPlay();
    // The box animal: the starter with its cold, not yet medicated.
    Enter(Home(), true);
    Show(PopupType::animalStats);
    const engine::gui::DisplayList& list = engine::gui::LastFrame();
    EXPECT_NE(list.FindText("Nussi"), nullptr);
    EXPECT_NE(list.FindText("Erkältung"), nullptr);
    EXPECT_NE(list.FindText("Braucht Medizin"), nullptr);
    EXPECT_EQ(list.All(CommandKind::Slider).size(), 4u);
    EXPECT_NE(list.FindTexture(Home()->animal->portrait), nullptr);
    HUD::ClosePopup(HUD::ButtonID::close);
    AllClosed();
    EXPECT_EQ(ParkManager::actAnimalBox(), Home());   // in a box the close takes no one in
    // The medicine changes the status line from needing it to having been given it. The popup is
    // built afresh from the animal when it is shown again.
    Home()->animal->GiveRightMedicine();
    Show(PopupType::animalStats);
    EXPECT_NE(engine::gui::LastFrame().FindText("Medizin gegeben"), nullptr);
    HUD::ClosePopup(HUD::ButtonID::close);
    AllClosed();
    // The box has to be left first: while the player is in one, the popup shows that box's animal
    // and closing it takes no delivery in.
    park->OnLeaveBox();

    // The delivered animal, outside a box.
    park->StartSpecialTransporter(AnimalData::instance->specialAnimals[0]);
    Show(PopupType::animalStats);
    EXPECT_NE(engine::gui::LastFrame().FindText(LocaManager::GetString("NAME_SPECIAL_1")), nullptr);
    EXPECT_NE(engine::gui::LastFrame().FindText("Wunde"), nullptr);
    // While any popup is queued the truck button is away.
    EXPECT_EQ(Drawn(AnimalData::instance->transporterPics[0]), nullptr);
    HUD::ClosePopup(HUD::ButtonID::close);
    AllClosed();
    // Outside a box, closing the popup does take the delivered animal in, which empties the slot.
    EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
}

TEST_F(HudTest, TheMapMarksHousesWithOpenCareAndKnowsOnlyItsAnimals) {
    InPlay();
    Box(1, AnimalType::owl)->SetTodo(true);
    Show(PopupType::map);
    const PopupInfo& map = *hud->activPopups.front();
    // A copy, not a reference: the HUD's list is cut short further down, and the name of its third
    // animal is still needed after that.
    const std::vector<AnimalType> houses = hud->mapAnimalTypes;
    const size_t owl = static_cast<size_t>(std::find(houses.begin(), houses.end(), AnimalType::owl) - houses.begin());
    // find returns the end for a missing animal, which makes the index equal to the size; this
    // stops the test in that case.
    ASSERT_LT(owl, houses.size());
    const engine::gui::DisplayList& list = engine::gui::LastFrame();
    std::vector<const DrawCommand*> marks;
    for (const DrawCommand& c : list.commands) {
        if (c.text == "!") marks.push_back(&c);
    }
    // A single mark, although the map shows several houses: the owl's box is the one whose care
    // was opened.
    ASSERT_EQ(marks.size(), 1u);
    const DrawCommand* owlButton = DrawnButton(std::string(kPopupMapHouse) + "owl");
    ASSERT_NE(owlButton, nullptr);
    // The mark starts at the left edge of its house's button and takes its width from the map's
    // last style, which is why that style must stay at the end of the record.
    EXPECT_FLOAT_EQ(marks[0]->rect.x, owlButton->rect.x);
    EXPECT_FLOAT_EQ(marks[0]->rect.width, map.styles.back().rect.width * GuiScaling::factor);

    // A button beyond the list of map animals: logged, and the map closes without a flight.
    hud->mapAnimalTypes.resize(2);
    const CamState camera = CamControl::state;
    TapButton(std::string(kPopupMapHouse) + EnumToString(houses[2]));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "HUD: unknown map animal button!"));
    // The chosen animal is reset rather than left at an old value, so closing the map finds no
    // house to fly to and the camera keeps its state.
    EXPECT_EQ(HUD::lastMapAnimal.get(), AnimalType::none);
    EXPECT_EQ(HUD::GetActivePopup(), PopupType::undef);
    EXPECT_EQ(CamControl::state.get(), camera);
    EXPECT_FALSE(CamControl::IsZooming());
}

} // namespace
