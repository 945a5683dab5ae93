// The action sink: statistics, experience with its rounding, the day's
// readiness test, staged achievements, the achievements window and its save block.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "game/animals/animal.h"
#include "game/animals/animal_data.h"
#include "game/core/save_values.h"
#include "hud/store/ingame_store.h"
#include "shell/crosspromo/crosspromo.h"
#include "shell/crosspromo/crosspromo_popup.h"
#include "shell/crosspromo/crosspromo_ui.h"
#include "shell/focus/focus_manager.h"
#include "tests/game/progress/progress_world.h"

namespace {

using Stages = std::vector<std::pair<int, int>>;

// Does not override SetUp: each test passes its own action rows and achievement stages to Build,
// and `counter` stays null until that call.
class ActionCounterTest : public testing::Test {
protected:
    // Both lists are moved into the world. One frame runs before `counter` is taken from it, so a
    // test starts with a counter that has already been through a frame.
    void Build(std::vector<ActionInfo> _actions, std::vector<AchievementInfo> _achievements = {}) {
        world = ProgressWorld::Build(std::move(_actions), std::move(_achievements));
        host.RunFrame();
        counter = world.counter;
    }

    // The statistics are static in ActionCounter, so a cell can be read without going through
    // `counter`.
    static int Cell(ActionType _action, AnimalType _type) { return ActionCounter::GetCount(_action, _type); }

    // Declared before `world`, so the host is constructed first and destroyed last, and outlives
    // the world that ran on it.
    engine::HeadlessHost host;
    ProgressWorld world;
    ActionCounter* counter = nullptr;
};

// A call for one animal type raises that type's cell and the `all` column, while a call for `none`
// stays out of `all`. With `all` itself both additions land in the same cell, so a single
// strokeAnimal gives 2.
TEST_F(ActionCounterTest, CountsPerTypeAndInTheAllColumn) {
    Build({});
    struct Case {
        ActionType action;
        AnimalType type;
        int forType, forAll, forNone;
    };
    const Case cases[] = {
        {ActionType::giveWater, AnimalType::squirrel, 1, 1, 0},
        {ActionType::startNewDay, AnimalType::none, 1, 0, 1},
        {ActionType::strokeAnimal, AnimalType::all, 2, 2, 0},   // `all` is a column like any other
    };
    for (const Case& c : cases) {
        counter->OnAction(c.action, c.type);
        EXPECT_EQ(Cell(c.action, c.type), c.forType) << EnumToString(c.action);
        EXPECT_EQ(Cell(c.action, AnimalType::all), c.forAll) << EnumToString(c.action);
        EXPECT_EQ(Cell(c.action, AnimalType::none), c.forNone) << EnumToString(c.action);
        EXPECT_TRUE(engine::Log::Contains("Action: " + EnumToString(c.action)));
    }
    // Without a type the call counts under `none`: the cell stood at 1 after the loop and goes to
    // 2.
    counter->OnAction(ActionType::startNewDay);
    EXPECT_EQ(Cell(ActionType::startNewDay, AnimalType::none), 2);

    // A value outside the table is refused, not written past it.
    counter->OnAction(ActionType::numActions, AnimalType::owl);
    counter->OnAction(ActionType::giveFood, AnimalType::numTypes);
    // One warning for the bad action and one for the bad type. The log is not cleared before, so
    // the total also shows that the valid calls above warned about nothing.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 2);
    // Reading outside the table gives 0, just as writing there is refused.
    EXPECT_EQ(Cell(ActionType::numActions, AnimalType::owl), 0);
}

TEST_F(ActionCounterTest, ExperienceRoundsHalvesToTheEvenNeighbour) {
    Build({{ActionType::giveSnack, 5}, {ActionType::giveSnack, 99}, {ActionType::heal, 3}, {ActionType::tapAnimal, -5},
           {ActionType::giveDeco, 4}});
    struct Case {
        ActionType action;
        float factor;
        int gain;
    };
    const Case cases[] = {
        {ActionType::giveSnack, 0.5f, 2},      // 2.5, and only the first row counts
        {ActionType::giveSnack, 0.7f, 4},      // 3.5
        {ActionType::giveSnack, 1.0f, 5},
        {ActionType::heal, 0.5f, 2},           // 1.5
        {ActionType::tapAnimal, 0.5f, -2},     // -2.5
        {ActionType::giveDeco, 0.125f, 0},     // 0.5
        {ActionType::giveDeco, 0.375f, 2},     // 1.5
        {ActionType::giveWater, 1.0f, 0},      // no row
    };
    for (const Case& c : cases) {
        // Reset for each case. Level 5 needs 235 points, so 100 plus the largest gain of 5 cannot
        // raise the level, which would take the threshold off xp and spoil the subtraction below.
        Progress::level = 5;
        Progress::xp = 100;
        counter->OnAction(c.action, AnimalType::owl, c.factor);
        EXPECT_EQ(Progress::xp - 100, c.gain) << EnumToString(c.action) << " x " << c.factor;
    }
    // Both values lie above INT_MAX (about 2.147e9), so they agree only if RoundXP limits them.
    // Converting such a float straight to int is undefined.
    EXPECT_EQ(ActionCounter::RoundXP(1e12f), ActionCounter::RoundXP(3e9f));   // within the int range
}

TEST_F(ActionCounterTest, OnlyCareActionsAskWhetherTheDayMayEnd) {
    Build({});
    world.day->dayTime = 120.0f;
    const std::pair<ActionType, bool> cases[] = {
        {ActionType::giveFood, true},   {ActionType::giveWater, true},  {ActionType::giveLitter, true},
        {ActionType::giveMedication, true}, {ActionType::cleanBox, true}, {ActionType::sweepBox, false},
        {ActionType::giveSnack, false}, {ActionType::heal, false},      {ActionType::giveDeco, false},
    };
    for (const auto& [action, asks] : cases) {
        // Cleared before each action, otherwise the true left by a care action would carry over
        // into the cases that expect false.
        world.day->readyToFinish = false;
        counter->OnAction(action, AnimalType::wolf);
        EXPECT_EQ(world.day->readyToFinish, asks) << EnumToString(action);
    }
}

// In each stage the first number is the threshold and the second the reward. The first call moves
// the count from 0 to 2 and so passes thresholds 1 and 2 at once: two new stages, one sound.
TEST_F(ActionCounterTest, StagesReachedTogetherSoundOnceAndCountAsNew) {
    Build({}, {ProgressWorld::Achievement(ActionType::giveWater, AnimalType::all, {{1, 5}, {2, 10}, {4, 20}})});
    counter->OnAction(ActionType::giveWater, AnimalType::all);   // adds 2 to the all column
    EXPECT_EQ(ActionCounter::numNew, 2);
    EXPECT_EQ(engine::AudioLog::CountOf("achievement"), 1);
    counter->OnAction(ActionType::giveFood, AnimalType::owl);    // nothing new: no sound
    EXPECT_EQ(ActionCounter::numNew, 2);
    EXPECT_EQ(engine::AudioLog::CountOf("achievement"), 1);
    // These two calls take the `all` column from 2 to 3 and then 4. Only the second reaches a
    // threshold, so one stage and one sound are added.
    counter->OnAction(ActionType::giveWater, AnimalType::owl);
    counter->OnAction(ActionType::giveWater, AnimalType::owl);
    EXPECT_EQ(ActionCounter::numNew, 3);
    EXPECT_EQ(engine::AudioLog::CountOf("achievement"), 2);
}

TEST_F(ActionCounterTest, ReachedStagesOfSomeStatisticsAreReportedWithTheirThreshold) {
    Build({}, {ProgressWorld::Achievement(ActionType::strokeAnimal, AnimalType::all, {{2, 5}}),
               ProgressWorld::Achievement(ActionType::giveFood, AnimalType::all, {{1, 5}})});
    // This reaches the giveFood stage at 1, yet no event follows: reaching a stage is not enough,
    // the statistic must be one that is reported. The first stroke is still 1 of 2.
    counter->OnAction(ActionType::giveFood, AnimalType::owl);
    counter->OnAction(ActionType::strokeAnimal, AnimalType::owl);
    EXPECT_EQ(engine::Analytics::Count("Achievement"), 0);
    counter->OnAction(ActionType::strokeAnimal, AnimalType::owl);
    ASSERT_EQ(engine::Analytics::Count("Achievement"), 1);
    const engine::AnalyticsEvent& event = engine::Analytics::Events().back();
    EXPECT_EQ(event.data.size(), 1u);
    // The threshold is sent as text. std::get throws if the event holds another type, so a number
    // here would fail the test too.
    EXPECT_EQ(std::get<std::string>(event.data.at("Achievement")), "2");
    counter->OnAction(ActionType::strokeAnimal, AnimalType::owl);   // reached once, reported once
    EXPECT_EQ(engine::Analytics::Count("Achievement"), 1);
}

TEST_F(ActionCounterTest, WindowListsCollectableThenHighestCollectedThenNextOpenStage) {
    Build({}, {ProgressWorld::Achievement(ActionType::giveFood, AnimalType::all, {{1, 5}, {2, 5}, {9, 5}}),
               ProgressWorld::Achievement(ActionType::giveWater, AnimalType::all, {{5, 5}}),
               ProgressWorld::Achievement(ActionType::cleanBox, AnimalType::all, {{1, 5}, {2, 5}})});
    // Achievements are separated by `|` and each stage flag ends with `-`. Here the first stage of
    // giveFood and both stages of cleanBox are already collected, and nothing of giveWater.
    counter->SetSaveData(50, "1-0-0-|0-|1-1-");
    for (int i = 0; i < 2; ++i) counter->OnAction(ActionType::giveFood, AnimalType::owl);
    for (int i = 0; i < 3; ++i) counter->OnAction(ActionType::cleanBox, AnimalType::owl);
    using E = ActionCounter::SortedEntry;
    // Entries are {achievement, stage}. With food at 2 and cleaning at 3, {0, 1} is reached but
    // uncollected and leads. Then come the highest collected stages {0, 0} and {2, 1}, which
    // leaves {2, 0} out, and last the open stages {0, 2} and {1, 0}.
    EXPECT_EQ(ActionCounter::sortedAchievements.get(), (std::vector<E>{{0, 1}, {0, 0}, {2, 1}, {0, 2}, {1, 0}}));
    // Stages already collected are not new, although their thresholds are reached again here; only
    // {0, 1} counts.
    EXPECT_EQ(ActionCounter::numNew, 1);
}

TEST_F(ActionCounterTest, MoneyLevelAdoptionsAndStorePurchasesAreCountedDirectly) {
    Build({{ActionType::animalAdopted, 30}, {ActionType::animalAccepted, 20}});
    // Two rows for the same animal: the first one decides, so an otter brings 12 and not 99.
    counter->adoptionGold = {{AnimalType::otter, 12}, {AnimalType::otter, 99}};
    auto* catalogue = engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
    catalogue->iapAnimalTypes = {{"pack_forest", {AnimalType::deer, AnimalType::owl}}};

    counter->OnMoney(7);
    counter->OnMoney(-5);
    // Income alone is counted. The -5 leaves the statistic at 7 instead of lowering it to 2.
    EXPECT_EQ(Cell(ActionType::earnMoney, AnimalType::none), 7);

    counter->SetLevel(3);
    EXPECT_EQ(Cell(ActionType::levelUp, AnimalType::none), 3);

    // Bought in the coin store, which tells the counter.
    engine::Object* storeObject = engine::CreateObject("IngameStore");
    // Kept inactive while its items are filled in, so that the store already has its stock when it
    // is activated.
    storeObject->SetActive(false);
    auto* store = storeObject->AddComponent<Store::IngameStore>();
    Store::IapItem forest;
    forest.id = "pack_forest";
    forest.coins = 10;
    forest.includedInPremiumVersion = false;
    store->items = {forest};
    storeObject->SetActive(true);
    // Exactly the price of the pack, the least with which the purchase can succeed.
    Store::IngameStore::coins = 10;
    ASSERT_TRUE(Store::IngameStore::OnBuy("pack_forest", true));
    counter->OnBuyStoreWithCoins("no_such_item");
    EXPECT_EQ(Cell(ActionType::buyStoreWithCoins, AnimalType::deer), 1);
    // The pack holds a deer and an owl, and each adds one to `all`. The unknown id adds nothing.
    EXPECT_EQ(Cell(ActionType::buyStoreWithCoins, AnimalType::all), 2);

    AnimalInfo info;
    info.animalType = AnimalType::horse;
    counter->OnAnimalAccommodation(info, true);            // starter and restored animals: counted only
    EXPECT_EQ(Progress::xp, 0);
    EXPECT_EQ(engine::Analytics::Count("AnimalAccommodation"), 0);
    counter->OnAnimalAccommodation(info, false);
    EXPECT_EQ(Progress::xp, 20);
    EXPECT_EQ(engine::Analytics::Count("AnimalAccommodation"), 1);
    // Both calls count the horse; the flag only keeps the experience and the analytics event away
    // from the first.
    EXPECT_EQ(ActionCounter::GetNumAnimalsOverall(AnimalType::horse), 2);
    EXPECT_EQ(Cell(ActionType::animalAccepted, AnimalType::all), 2);

    struct Case {
        AnimalType type;
        bool rare;
        int coins;
    };
    // A rare animal pays double, 2 x 12 = 24. The bear has no row in adoptionGold, so it earns
    // nothing and no coin sound plays.
    const Case adoptions[] = {{AnimalType::otter, false, 12}, {AnimalType::otter, true, 24}, {AnimalType::bear, false, 0}};
    for (const Case& c : adoptions) {
        auto* animal = engine::CreateObject("Adopted")->AddComponent<Animal>();
        animal->type = c.type;
        animal->rare = c.rare;
        // Sounds and earnings add up over the whole test (the 7 from OnMoney is already in), so
        // each case compares differences.
        const int coinSounds = engine::AudioLog::CountOf("coins");
        const int earned = Cell(ActionType::earnMoney, AnimalType::none);
        counter->OnAnimalAdoption(*animal);
        EXPECT_EQ(Cell(ActionType::earnMoney, AnimalType::none) - earned, c.coins) << EnumToString(c.type);
        EXPECT_EQ(engine::AudioLog::CountOf("coins") - coinSounds, c.coins > 0 ? 1 : 0);
        EXPECT_EQ(std::get<std::string>(engine::Analytics::Events().back().data.at("AnimalAdoption")),
                  EnumToString(c.type));
    }
    EXPECT_EQ(Cell(ActionType::animalAdopted, AnimalType::otter), 2);
    EXPECT_EQ(Cell(ActionType::animalAdopted, AnimalType::all), 3);
    EXPECT_EQ(Cell(ActionType::animalAdoptedRare, AnimalType::all), 1);
    // Level 0 needs 60 points: 20 + 30 = 50, then 80 raises the level and leaves 20, and the last
    // 30 make 50, below the 75 of level 1.
    EXPECT_EQ(Progress::level, 1);                          // 20 + 3 x 30 points
    EXPECT_EQ(Progress::xp, 50);
}

// The achievements popup as the HUD draws it: the window's contents on the virtual screen.
class PopupStandIn : public engine::Component {
public:
    // Drawn without a null check, so it has to be set before the next frame runs.
    ActionCounter* window = nullptr;
    void OnGUI() override {
        // Scaling is set before the window draws, so that its layout is in virtual screen units.
        GuiScaling::SetScaling(true);
        window->Draw(1.0f);
    }
};

// One achievement with a reached stage (threshold 1, reward 10) and an open one (threshold 50,
// reward 40), shown in a window that tests touch through the host's input.
class AchievementsWindowTest : public ActionCounterTest {
protected:
    // The order matters: styles and texts are in place before the window is first drawn, the first
    // stage is reached before OnShow, and the closing frame puts the buttons into LastFrame, where
    // Where looks them up.
    void SetUp() override {
        engine::Screen::SetSize(1024, 768);
        engine::CreateObject("FocusManager")->AddComponent<FocusManager>();
        Build({}, {ProgressWorld::Achievement(ActionType::giveFood, AnimalType::all, {{1, 10}, {50, 40}})});
        counter->stylesBG.fill(Styled(700, 90));
        counter->styleMoney = Styled(100, 40);
        counter->styleTitle = Styled(300, 30);
        counter->styleBanner = Styled(600, 120);
        counter->achievements[0].counts[0].text = "Feed once";
        counter->achievements[0].counts[1].text = "Feed fifty times";
        counter->OnAction(ActionType::giveFood, AnimalType::owl);
        counter->OnShow(true);
        engine::CreateObject("Popup")->AddComponent<PopupStandIn>()->window = counter;
        host.RunFrame();
    }

    // Fixed sizes give each element a known area to touch without any style textures.
    static engine::gui::GuiStyle Styled(float _width, float _height) {
        engine::gui::GuiStyle style;
        style.fixedWidth = _width;
        style.fixedHeight = _height;
        style.margin.top = style.margin.bottom = 10;
        return style;
    }

    // Reads the last drawn frame, so run a frame after anything that moves or adds a button. A
    // missing label records a failure and returns a point off the screen, so the touch that
    // follows hits nothing.
    static glm::vec2 Where(const std::string& _label) {
        const engine::gui::DrawCommand* b = engine::gui::LastFrame().FindButton(_label);
        EXPECT_TRUE(b) << _label;
        return b ? b->TouchPosition() : glm::vec2{-1.0f};
    }

    static constexpr const char* kLink = "https://store.example/apps/veskor.other";

    // A cross-promotion banner on top of the window.
    void ShowBanner() {
        ActionCounter::bannerTexture = engine::LoadTexture("banner_picture", 600, 120);
        ActionCounter::bannerLink = std::string(kLink);
        // The banner becomes a button only once a frame has drawn it; without this, Where would
        // not find it.
        host.RunFrame();
    }

    // A reference into the live table, so each call sees what the frames before it changed.
    const AchievementCount& Stage(int _i) const { return counter->achievements[0].counts[static_cast<size_t>(_i)]; }
    int Earned() const { return Cell(ActionType::earnMoney, AnimalType::none); }

    // Holds the host of the base class, which is constructed before this member and destroyed
    // after it.
    engine::InputScript input{host};
};

TEST_F(AchievementsWindowTest, ATappedStageIsCollectedOnceWhenTheFocusComes) {
    // Only the reached stage is a button; the open one shows its progress.
    EXPECT_EQ(engine::gui::LastFrame().FindButton("Feed fifty times"), nullptr);
    EXPECT_NE(engine::gui::LastFrame().FindText("Feed fifty times"), nullptr);
    input.Tap(1, Where("Feed once"));
    // The tap does not pay directly: the window first asks for the focus and collects when it is
    // granted, which takes some frames.
    host.RunFrames(4);
    EXPECT_TRUE(Stage(0).collected);
    EXPECT_EQ(Earned(), 10);
    EXPECT_EQ(ActionCounter::numNew, 0);
    EXPECT_EQ(engine::AudioLog::CountOf("collect"), 1);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());

    // Collected, the entry is no button any more; a focus for the same entry pays nothing again.
    EXPECT_EQ(engine::gui::LastFrame().FindButton("Feed once"), nullptr);
    // The selection may still point at the collected stage, so a second grant must not pay its 10
    // again.
    FocusManager::RequestFocus(&counter->GetObject(), FocusPriority::Popup);
    host.RunFrames(2);
    EXPECT_EQ(Earned(), 10);
}

TEST_F(AchievementsWindowTest, AFocusThatTheWindowDidNotAskForCollectsNothing) {
    // The selection names a stage that is reached and uncollected, so the one thing missing is the
    // window's own request for the focus.
    ActionCounter::selectedAchievement = 0;
    ActionCounter::selectedIndex = 0;
    FocusManager::RequestFocus(&counter->GetObject(), FocusPriority::Popup);   // another bid of the object
    host.RunFrames(2);
    EXPECT_FALSE(Stage(0).collected);
    EXPECT_EQ(Earned(), 0);
}

TEST_F(AchievementsWindowTest, ADragThatEndsOnAStageOrTheBannerIsNoClick) {
    counter->rectGroup.height = 2000.0f;             // long enough to scroll
    counter->dampingFactor = 60.0f;                  // no glide: the content stops with the finger
    ShowBanner();
    // Pressed and released on the same moving entry, both times.
    for (const char* label : {"", "Feed once"}) {
        // Looked up again on each pass, because the first drag has scrolled the content. The
        // content follows the finger, so press and release meet the same entry and only the
        // movement tells this from a tap.
        const glm::vec2 from = Where(label);
        input.Drag(1, from, from + glm::vec2(0, 24), 3);
        host.RunFrames(10);
    }
    EXPECT_FALSE(Stage(0).collected);
    EXPECT_EQ(engine::AudioLog::CountOf("button"), 0);
    EXPECT_TRUE(engine::Device::OpenedUrls().empty());

    input.Tap(1, Where(""));                          // a tap on the banner is a click
    host.RunFrames(4);
    EXPECT_EQ(engine::AudioLog::CountOf("button"), 1);
    EXPECT_EQ(engine::Device::OpenedUrls(), std::vector<std::string>{kLink});
    EXPECT_FALSE(Stage(0).collected);

    // Hiding disables the component and lets go of the banner texture, so a later OnShow starts
    // without the old banner.
    counter->OnShow(false);
    EXPECT_FALSE(counter->Enabled());
    EXPECT_FALSE(ActionCounter::bannerTexture.get());
}

TEST_F(AchievementsWindowTest, InParentalModeTheBannerLinkWaitsBehindTheGate) {
    CrossPromo::Options options;
    options.parentalMode = true;
    CrossPromo::options = options;
    ShowBanner();
    input.Tap(1, Where(""));
    host.RunFrames(4);
    EXPECT_TRUE(engine::Device::OpenedUrls().empty());   // no gate in the scene: nothing opens
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "parental gate cannot be shown"));

    auto* promo = engine::CreateObject("CrossPromo")->AddComponent<CrossPromo>();
    promo->ui = engine::CreateObject("Wall")->AddComponent<CrossPromoUI>();
    engine::Object* gateObject = engine::CreateObject("ParentalGate");
    // Starts inactive, so that IsActive below can only be true because the tap opened the gate.
    gateObject->SetActive(false);
    promo->ui->popup = gateObject->AddComponent<CrossPromoPopup>();
    host.RunFrame();
    input.Tap(1, Where(""));
    host.RunFrames(4);
    EXPECT_TRUE(engine::Device::OpenedUrls().empty());
    EXPECT_TRUE(promo->ui->popup->IsActive());
    // The gate keeps the link, and the URL list is still empty: opening is left to what happens at
    // the gate.
    EXPECT_EQ(promo->ui->popup->link, kLink);
}

TEST_F(ActionCounterTest, SaveBlockRoundTripsTheCollectedFlagsAndEveryCounter) {
    Build({}, {ProgressWorld::Achievement(ActionType::giveFood, AnimalType::all, {{1, 5}, {2, 5}, {3, 5}}),
               ProgressWorld::Achievement(ActionType::giveWater, AnimalType::all, {{1, 5}, {2, 5}})});
    // The second giveWater stage is marked collected although its count is 0. The flag is stored
    // by itself and must survive without support from the counters.
    counter->SetSaveData(50, "1-0-0-|0-1-");
    counter->OnAction(ActionType::giveFood, AnimalType::owl);
    counter->OnAction(ActionType::earnMoney);
    const std::string block = counter->GetSaveData();
    EXPECT_TRUE(block.starts_with("1-0-0-|0-1-&")) << block;
    const std::vector<std::string_view> rows = SplitFields(block, '&');
    // One piece for the flags and one row for each of the 42 actions.
    ASSERT_EQ(rows.size(), 43u);
    // Column 0 is `none`, 1 is `all` and 8 is `owl`, so one feeding of an owl shows up twice.
    // Zeros at the end of a row are written out too, 18 fields in all.
    EXPECT_EQ(rows[1 + static_cast<int>(ActionType::giveFood)], "0|1|0|0|0|0|0|0|1|0|0|0|0|0|0|0|0|0");

    // Cleared so that the counts checked below can only come from the block.
    ActionCounter::count = ActionCounter::Statistics{};
    counter->SetSaveData(50, block);
    EXPECT_EQ(Cell(ActionType::giveFood, AnimalType::owl), 1);
    EXPECT_EQ(Cell(ActionType::earnMoney, AnimalType::none), 1);
    EXPECT_TRUE(counter->achievements[1].counts[1].collected);
    EXPECT_TRUE(counter->achievements[0].counts[0].done);   // recomputed from the counters
    EXPECT_EQ(counter->GetSaveData(), block);
}

TEST_F(ActionCounterTest, ACountAtTheLargestIntStaysThere) {
    Build({}, {});
    const std::string largest = std::to_string(INT_MAX);
    std::string block = "&";
    // A row may stop early, so one 0 is enough for each action before giveWater; these rows only
    // bring the next one to its place.
    for (int r = 0; r < static_cast<int>(ActionType::giveWater); ++r) block += "0&";
    block += "0|" + largest;                                   // giveWater: all
    // Starts at 2 because `none` and `all` are already written. With `owl` at column 8 this adds
    // six zeros.
    for (int c = 2; c < static_cast<int>(AnimalType::owl); ++c) block += "|0";
    block += "|" + largest;                                    // giveWater: owl
    counter->SetSaveData(50, block);
    // Makes sure the hand-built block hit the intended cell before the overflow is tried.
    ASSERT_EQ(Cell(ActionType::giveWater, AnimalType::owl), INT_MAX);
    // Raises both the owl and the `all` cell. Each already stands at INT_MAX, where a plain
    // increment would be signed overflow, which is undefined.
    counter->OnAction(ActionType::giveWater, AnimalType::owl);
    EXPECT_EQ(Cell(ActionType::giveWater, AnimalType::owl), INT_MAX);
    EXPECT_EQ(Cell(ActionType::giveWater, AnimalType::all), INT_MAX);
}

TEST_F(ActionCounterTest, OlderAndShorterBlocksFillWhatTheyHold) {
    Build({}, {ProgressWorld::Achievement(ActionType::giveFood, AnimalType::all, {{1, 5}, {2, 5}})});
    struct Case {
        std::string block;
        bool firstCollected;
        int owlFood;
    };
    const Case cases[] = {
        {"1-0-", true, 0},                               // no statistics rows: every counter stays 0
        {"|1-", false, 0},                               // pieces beyond the table are ignored
        {"1-0-0-0-&0&0&0&0&0&0|0|0|0|0|0|0|0|3", true, 3},   // six rows, a longer stage list
        {"", false, 0},
    };
    for (const Case& c : cases) {
        // Loading fills in only what a block holds, so counts and flag are reset by hand or they
        // would leak from one case into the next.
        ActionCounter::count = ActionCounter::Statistics{};
        counter->achievements[0].counts[0].collected = false;
        counter->SetSaveData(50, c.block);
        EXPECT_EQ(counter->achievements[0].counts[0].collected, c.firstCollected) << c.block;
        EXPECT_EQ(Cell(ActionType::giveFood, AnimalType::owl), c.owlFood) << c.block;
    }
}

TEST_F(ActionCounterTest, DamagedBlocksFailOrAreDropped) {
    Build({}, {ProgressWorld::Achievement(ActionType::giveFood, AnimalType::all, {{1, 5}})});
    // Neither a letter nor an empty field between two bars passes as a number; an empty field is
    // not read as 0.
    EXPECT_THROW(counter->SetSaveData(50, "1-&0|x"), SaveFormatError);
    EXPECT_THROW(counter->SetSaveData(50, "1-&0||1"), SaveFormatError);

    // A table larger than this one is another game's: not read in part.
    std::string tooManyRows = "1-";
    for (int r = 0; r < 43; ++r) tooManyRows += "&0";   // one more than the 42 actions
    for (const std::string& block : {tooManyRows, std::string("1-&0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0")}) {
        // Both blocks start with a set flag and a 0 for the first cell. A flag still false and a
        // cell still 5 afterwards show that the size is checked before anything is written.
        counter->achievements[0].counts[0].collected = false;
        ActionCounter::count.get()[0][0] = 5;
        EXPECT_THROW(counter->SetSaveData(50, block), SaveFormatError) << block;
        EXPECT_FALSE(counter->achievements[0].counts[0].collected) << block;
        EXPECT_EQ(Cell(ActionType::undef, AnimalType::none), 5) << block;
    }

    // A negative count: the block starts anew, in one error line naming it.
    for (const std::string& block : {std::string("1-&0|-4"), std::string("1-&0&0|3|-1|-2")}) {
        // Cleared for each block, since the error count below must cover this block alone.
        engine::Log::Clear();
        counter->achievements[0].counts[0].collected = false;
        ActionCounter::count.get()[0][0] = 5;
        // Unlike an oversized table this does not throw, so loading can go on; the block's flags
        // and counts are dropped together.
        counter->SetSaveData(50, block);
        EXPECT_FALSE(counter->achievements[0].counts[0].collected) << block;
        EXPECT_EQ(Cell(ActionType::undef, AnimalType::none), 5) << block;
        // The second block holds two negative counts, -1 and -2, and still logs a single error.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1) << block;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "ActionCounter: count -")) << block;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "out of range in block 6 of \"saveData\"")) << block;
    }
}

} // namespace
