// Every sound the game plays has its file: a player's walk through the first
// start, the store screen, the first day (care, a stroke, the clipboard, a
// newcomer, a box swept and hosed, the day's end), the decoration shop and
// the achievements, after which each clip name the audio log recorded must
// have its WAV file in content/sounds. The same walk shows that the terminal
// gets no save: no warning or error line holds the stored save or its text
// (a second run loads it), and no line at all holds the save's key.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/animals/item_data.h"
#include "game/core/savegame.h"
#include "game/park/day_manager.h"
#include "game/progress/action_counter.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_ui.h"
#include "tests/e2e/app_runs.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

class ParkSoundNamesTest : public ParkSceneFixture {
protected:
    void SetUp() override {
        runs.screenWidth = 1920;
        runs.screenHeight = 1080;
    }


    // The player's walk, from the first start to the achievements.
    void Walk() {
        runs.Start();
        ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindText("Erlauben") != nullptr; }, 2 * kSecond));
        input.Tap(1, engine::gui::LastFrame().FindText("Erlauben")->TouchPosition());
        OnStartScreen();

        // The store screen, as its buttons open it (the shipped catalogue owns
        // every item, so neither the start screen's nor the HUD's shows), and closed.
        Store::IngameStoreUI::Show();
        ASSERT_EQ(Store::IngameStoreUI::state.get(), Store::IngameStoreUI::StoreState::store);
        host.RunFrames(kSecond);
        TapUi(*Store::IngameStoreUI::instance->btnClose);
        ASSERT_TRUE(host.RunUntil([] { return !HUD::IsStoreVisible(); }, 3 * kSecond));

        // The first day: care, a stroke, the clipboard, a newcomer, a box cleaned, the day's end.
        TapButton(kHudPlayButton);
        ASSERT_EQ(Game::state.get(), Game::GameState::ingame);
        EndTutorial();
        AnimalBox* home = Home();
        TapBox(home);
        CareFor(home);
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition() && !CamControl::IsZooming(); }, 10 * kSecond));
        const int last = StrokeMotion(*home->animal, 320 + 36);
        input.Up(last + 1);
        host.RunFrames(last + 3);
        input.Tap(1, OnScreen(home->clipboard->GetComponent<engine::Collider>()));
        host.RunFrames(4);
        TapButton(kPopupClose);
        GoHome();
        CareUntilTheDayMayEnd(home);
        TapButton(kHudFinishDayButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::clockout);
        TapButton(kPopupClockout);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));
        AnimalBox* emptied = Emptied();
        Enter(emptied, false);
        Sweep(*emptied);
        Hose(*emptied);
        ASSERT_TRUE(emptied->cleaned());
        GoHome();

        // The decoration shop: a tab, an item chosen and bought, closed.
        Store::IngameStore::AddCoins(200);
        TapButton(kHudShopButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::decoShop);
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->activPopups.front()->pos.IsReady(); }, 3 * kSecond));
        host.RunFrame();
        TapDrawn("items/bowl_food_wood");
        TapButton("decoshop/btn_yes");
        TapButton(kPopupClose);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));

        // The achievements: a reached stage collected, then closed.
        TapButton(kHudAchievementsButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::achievements);
        ASSERT_TRUE(host.RunUntil([] { return HUD::instance->activPopups.front()->pos.IsReady(); }, 3 * kSecond));
        host.RunFrame();
        const int collected = Plays("achievement_collect");
        for (const AchievementInfo& achievement : ActionCounter::instance->achievements) {
            for (const AchievementCount& stage : achievement.counts) {
                const engine::gui::DrawCommand* button = engine::gui::LastFrame().FindButton(stage.text);
                if (Plays("achievement_collect") > collected || !button || stage.collected) continue;
                input.Tap(1, button->TouchPosition());
                host.RunFrames(4);
            }
        }
        EXPECT_GT(Plays("achievement_collect"), collected) << "no stage was reached to collect";
        TapButton(kPopupClose);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));

        // Back to the start screen, which saves.
        TapButton(kHudHomeButton);
        ASSERT_EQ(Game::state.get(), Game::GameState::start);
    }

    AppRuns runs;
};

TEST_F(ParkSoundNamesTest, EveryClipPlayedOnTheWayHasItsSound) {
    Walk();
    std::set<std::string> clips;
    for (const engine::AudioPlay& play : engine::AudioLog::Plays()) clips.insert(play.clip);
    for (const std::string& clip : clips) {
        const std::string path = engine::AudioClipPath(clip);
        const std::string bytes = engine::Files::ReadAllText(path).value_or("");
        EXPECT_TRUE(bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") << clip << " has no sound at " << path;
    }
    std::string heard;
    for (const std::string& clip : clips) heard += " " + clip;
    std::printf("clips heard:%s\n", heard.c_str());

    AppRuns::Quit();

    // A second run loads the save, which the log (not the terminal) shows whole.
    runs.Start();
    OnStartScreen();
    TapButton(kHudPlayButton, 10 * kSecond);
    ASSERT_TRUE(Savegame::loaded);
    const std::string stored = engine::Prefs::GetString(Savegame::prefsKey);
    std::string text;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.text.starts_with("Savegame ParseSaveData: ")) text = line.text.substr(24);
    }
    ASSERT_GT(stored.size(), 100u);
    ASSERT_GT(text.size(), 100u);
    const std::string key = Savegame::instance->savegameKey;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        EXPECT_EQ(line.text.find(key), std::string::npos) << "the save's key is logged: " << line.text;
        // What a player's terminal shows: warnings and errors.
        if (line.level == engine::LogLevel::Info) continue;
        EXPECT_EQ(line.text.find(stored.substr(0, 40)), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(text.substr(0, 40)), std::string::npos) << line.text;
    }
    AppRuns::Quit();
}

// Items bring sounds of their own, whether or not a walk uses them.
TEST(ParkSoundNames, EveryItemsDropHasItsSound) {
    for (const ItemData& item : BuildItemTable()) {
        if (item.soundDrop.empty()) continue;
        EXPECT_TRUE(engine::Files::Exists(engine::AudioClipPath(item.soundDrop))) << item.id << ": " << item.soundDrop;
    }
}

} // namespace
