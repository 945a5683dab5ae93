// The game started as the park executable starts it, over one preferences
// file: the first start goes from scene 0 through the permission gate and
// the intro to the park with the language table loaded; coins earned there
// are in the wallet after a restart, which goes from scene 0 straight to the
// park.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "hud/store/ingame_store.h"
#include "scenes/game_scenes.h"
#include "shell/loca/loca_manager.h"
#include "tests/e2e/app_runs.h"

namespace {

constexpr int kFirstStartFrames = 60 * 30;

class ParkStartupTest : public testing::Test {
protected:
    void StartApp() { runs.Start(); }
    static void QuitApp() { AppRuns::Quit(); }
    static bool OnStartScreen() { return Game::state == Game::GameState::start; }

    AppRuns runs;
};

bool IsUnknown(const std::string& _text) { return _text.rfind("UNKNOWN_LOCA_", 0) == 0; }

// Every text the last GUI pass drew.
std::vector<std::string> DrawnTexts() {
    std::vector<std::string> texts;
    for (const engine::gui::DrawCommand& command : engine::gui::LastFrame().commands) {
        if (!command.text.empty()) texts.push_back(command.text);
    }
    return texts;
}

TEST_F(ParkStartupTest, FirstStartThroughTheIntroAndCoinsKeptAcrossARestart) {
    StartApp();
    {
        engine::HeadlessHost host;
        engine::InputScript input(host);
        // The permission dialog of the intro: the player confirms, the phone says yes.
        const std::string confirmText = "Erlauben";
        ASSERT_TRUE(host.RunUntil([&] { return engine::gui::LastFrame().FindText(confirmText) != nullptr; }, 120));
        EXPECT_EQ(runs.loaded, (std::vector<int>{kStartSceneIndex, kIntroSceneIndex}));
        const std::vector<std::string> dialogTexts = DrawnTexts();
        EXPECT_EQ(dialogTexts.size(), 3u);   // the request and the two buttons
        for (const std::string& text : dialogTexts) EXPECT_FALSE(IsUnknown(text)) << text;
        input.Tap(1, engine::gui::LastFrame().FindText(confirmText)->TouchPosition());

        ASSERT_TRUE(host.RunUntil(OnStartScreen, kFirstStartFrames));
        host.RunFrames(2);
        EXPECT_EQ(runs.loaded, (std::vector<int>{kStartSceneIndex, kIntroSceneIndex, kParkSceneIndex}));
        EXPECT_EQ(engine::Prefs::GetInt("IntroPlayed"), 1);
        EXPECT_EQ(engine::Prefs::GetInt("numStarts"), 1);

        // The start screen's texts, drawn now or once their panels open, come from the table.
        EXPECT_EQ(LocaManager::activeLocale.get(), "de");
        for (const std::string& text : DrawnTexts()) EXPECT_FALSE(IsUnknown(text)) << text;
        const std::vector<engine::ui::Text*> retained = engine::FindObjectsOfType<engine::ui::Text>(true);
        EXPECT_FALSE(retained.empty());
        for (const engine::ui::Text* text : retained) EXPECT_FALSE(IsUnknown(text->text)) << text->text;
        for (const Store::IapItem& item : Store::IngameStore::instance->items) {
            EXPECT_EQ(item.title, LocaManager::GetString(item.locaIdTitle));
            EXPECT_FALSE(IsUnknown(item.title)) << item.title;
        }

        Game::instance->AddCoins(25);
        Game::instance->AddCoins(-5);
        EXPECT_EQ(Store::IngameStore::coins.get(), 20);
    }
    QuitApp();

    StartApp();
    {
        engine::HeadlessHost host;
        ASSERT_TRUE(host.RunUntil(OnStartScreen, 120));
        EXPECT_EQ(runs.loaded, (std::vector<int>{kStartSceneIndex, kParkSceneIndex}));
        EXPECT_EQ(engine::Prefs::GetInt("numStarts"), 1);
        EXPECT_EQ(Store::IngameStore::coins.get(), 20);
    }
    QuitApp();
}

} // namespace
