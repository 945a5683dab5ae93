// The game played as the park executable starts it (scene 0, the intro, the
// park) over one preferences file on disk, by scripted touches on what the
// display list shows: the start screen's play button enters play and loads
// the save; the player cares for the starter's box and a newcomer's, strokes
// for coins (the counter shows them), ends the day, and the home button takes
// the game back to the start screen, which saves. A second run of the game -
// a fresh world over the same file, as a second process would find it -
// starts at scene 0, goes straight to the park, and after its play button
// the same animals live in the same boxes with their days, at the same
// level, experience and coins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/park/day_manager.h"
#include "game/progress/progress.h"
#include "hud/store/ingame_store.h"
#include "tests/e2e/app_runs.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

// One animal as a player would check it: where it lives and who it is.
struct Resident {
    int box = 0;
    AnimalType type = AnimalType::none;
    std::string name;
    int days = 0;
    friend bool operator==(const Resident&, const Resident&) = default;
};

struct Park {
    std::vector<Resident> residents;
    int level = 0;
    int xp = 0;
    int coins = 0;
    int day = 0;
    friend bool operator==(const Park&, const Park&) = default;
};

void PrintTo(const Park& _park, std::ostream* _out) {
    *_out << "level " << _park.level << ", xp " << _park.xp << ", coins " << _park.coins << ", day " << _park.day;
    for (const Resident& r : _park.residents) {
        *_out << "; box " << r.box << " " << EnumToString(r.type) << " " << r.name << " (" << r.days << " days)";
    }
}

class ParkPlayRestartTest : public ParkSceneFixture {
protected:
    // Each run starts anew; the fixture's park is not loaded.
    void SetUp() override {
        runs.screenWidth = 1920;
        runs.screenHeight = 1080;
    }

    static Park Snapshot() {
        Park now;
        const std::vector<AnimalBox*> boxes = ParkManager::instance->AllBoxes();
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (const Animal* animal = boxes[i]->animal.Get()) {
                now.residents.push_back({static_cast<int>(i), animal->type, animal->animalName(), animal->days()});
            }
        }
        now.level = Progress::level;
        now.xp = Progress::xp;
        now.coins = Store::IngameStore::coins;
        now.day = DayManager::numDays;
        return now;
    }

    AppRuns runs;
};

// The text drawn at the coin counter's place in the last GUI pass ("" when none).
std::string CoinCounterText() {
    const HUD* hud = HUD::instance;
    if (!hud) return {};
    const engine::Rect group = hud->posProgress.rectCurrent;
    const float f = GuiScaling::factor;
    const float x = (group.x + hud->rectMoney.x) * f;
    const float y = (group.y + hud->rectMoney.y) * f;
    for (const engine::gui::DrawCommand& c : engine::gui::LastFrame().commands) {
        if (c.kind == engine::gui::CommandKind::Label && std::abs(c.rect.x - x) < 0.5f && std::abs(c.rect.y - y) < 0.5f) {
            return c.text;
        }
    }
    return {};
}

bool IsUnknown(const std::string& _text) { return _text.rfind("UNKNOWN_LOCA_", 0) == 0; }

TEST_F(ParkPlayRestartTest, APlayedParkIsFoundAsItWasAtTheNextStart) {
    Park played;
    runs.Start();
    {
        // The intro's permission dialog: the player allows, the phone says yes.
        ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindText("Erlauben") != nullptr; }, 2 * kSecond));
        input.Tap(1, engine::gui::LastFrame().FindText("Erlauben")->TouchPosition());
        OnStartScreen();
        EXPECT_EQ(runs.loaded, (std::vector<int>{kStartSceneIndex, kIntroSceneIndex, kParkSceneIndex}));
        EXPECT_FALSE(Savegame::loaded);

        // The play button: into play, the save (none yet) is loaded and a new game begins.
        TapButton(kHudPlayButton);
        ASSERT_EQ(Game::state.get(), Game::GameState::ingame);
        EXPECT_TRUE(Savegame::loaded);
        AnimalBox* home = Home();
        ASSERT_TRUE(home->animal);

        // Care for the starter's box by touch: experience.
        TapBox(home);
        CareFor(home);
        EXPECT_GT(Progress::xp + Progress::level, 0);
        // A long stroke pays a coin, and the counter shows the wallet.
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition() && !CamControl::IsZooming(); }, 10 * kSecond));
        const int last = StrokeMotion(*home->animal, 320 + 36);
        input.Up(last + 1);
        host.RunFrames(last + 3);
        EXPECT_EQ(Store::IngameStore::coins.get(), 1);
        host.RunFrames(kSecond);
        EXPECT_EQ(CoinCounterText(), "1");
        GoHome();

        // A newcomer is taken in and cared for; the day is brought to its end.
        CareUntilTheDayMayEnd(home);
        TapButton(kHudFinishDayButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::clockout);
        TapButton(kPopupClockout);
        ASSERT_EQ(DayManager::numDays, 2);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 2 * kSecond));

        // The home button goes back to the start screen, which writes the save.
        engine::Log::Clear();
        TapButton(kHudHomeButton);
        EXPECT_EQ(Game::state.get(), Game::GameState::start);
        EXPECT_TRUE(engine::Log::Contains("SAVE!!!"));
        played = Snapshot();
        EXPECT_GE(played.residents.size(), 2u);
        EXPECT_EQ(played.residents.front().days, 1);
        EXPECT_EQ(played.day, 2);
    }
    AppRuns::Quit();

    runs.Start();
    {
        OnStartScreen();
        EXPECT_EQ(runs.loaded, (std::vector<int>{kStartSceneIndex, kParkSceneIndex}));   // the intro is not seen again
        TapButton(kHudPlayButton, 10 * kSecond);
        ASSERT_EQ(Game::state.get(), Game::GameState::ingame);
        EXPECT_TRUE(Savegame::loaded);
        EXPECT_EQ(Snapshot(), played);
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->posProgress.IsReady(); }, 3 * kSecond));
        host.RunFrame();
        EXPECT_EQ(CoinCounterText(), FormatInt(played.coins));
        EXPECT_NE(engine::gui::LastFrame().FindText("Tag 2"), nullptr);
        for (const engine::gui::DrawCommand& c : engine::gui::LastFrame().commands) EXPECT_FALSE(IsUnknown(c.text)) << c.text;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
    }
    AppRuns::Quit();
}

} // namespace
