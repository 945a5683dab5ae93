// The game started as the park executable starts it, over one preferences
// file: the first start goes from scene 0 through the permission gate and
// the intro to the park with the language table loaded; coins earned there
// are in the wallet after a restart, which goes from scene 0 straight to the
// park.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "hud/store/ingame_store.h"
#include "scenes/game_scenes.h"
#include "shell/loca/loca_manager.h"

namespace {

constexpr int kFirstStartFrames = 60 * 30;

class ParkStartupTest : public testing::Test {
protected:
    void SetUp() override {
        std::string folder = (std::filesystem::temp_directory_path() / "park-startup-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        dir = folder;
        prefsPath = (dir / "prefs.sqlite").string();
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // What app/park does before its frames run, with the scenes it loads recorded.
    void StartApp() {
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        engine::Device::SetLocale("de-DE");
        NameGameApplication();
        ASSERT_TRUE(engine::Prefs::Open(prefsPath));
        loaded.clear();
        engine::OnSceneLoaded([this](const engine::Scene& _scene, engine::LoadSceneMode) { loaded.push_back(_scene.buildIndex); });
        LaunchGame();
    }
    // What app/park does when its frames have run.
    static void QuitApp() {
        engine::Prefs::Save();
        engine::Prefs::Close();
    }

    static bool OnStartScreen() { return Game::state == Game::GameState::start; }

    std::filesystem::path dir;
    std::string prefsPath;
    std::vector<int> loaded;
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
        EXPECT_EQ(loaded, (std::vector<int>{kStartSceneIndex, kIntroSceneIndex}));
        const std::vector<std::string> dialogTexts = DrawnTexts();
        EXPECT_EQ(dialogTexts.size(), 3u);   // the request and the two buttons
        for (const std::string& text : dialogTexts) EXPECT_FALSE(IsUnknown(text)) << text;
        input.Tap(1, engine::gui::LastFrame().FindText(confirmText)->TouchPosition());

        ASSERT_TRUE(host.RunUntil(OnStartScreen, kFirstStartFrames));
        host.RunFrames(2);
        EXPECT_EQ(loaded, (std::vector<int>{kStartSceneIndex, kIntroSceneIndex, kParkSceneIndex}));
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
        EXPECT_EQ(loaded, (std::vector<int>{kStartSceneIndex, kParkSceneIndex}));
        EXPECT_EQ(engine::Prefs::GetInt("numStarts"), 1);
        EXPECT_EQ(Store::IngameStore::coins.get(), 20);
    }
    QuitApp();
}

} // namespace
