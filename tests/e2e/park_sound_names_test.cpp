// Every sound the game plays has its file: after the player's walk (the first
// start, the tutorial and the first day, the store screen, the decoration
// shop and the achievements), each clip name the audio log recorded must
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
#include "game/animals/item_data.h"
#include "game/core/savegame.h"
#include "tests/e2e/park_walk.h"

namespace {

class ParkSoundNamesTest : public ParkWalk {};

TEST_F(ParkSoundNamesTest, EveryClipPlayedOnTheWayHasItsSound) {
    runs.Start();
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstDay());
    ASSERT_NO_FATAL_FAILURE(VisitTheStore());
    ASSERT_NO_FATAL_FAILURE(VisitTheShop());
    ASSERT_NO_FATAL_FAILURE(VisitTheAchievements());
    TapButton(kHudHomeButton);   // the start screen, which saves
    ASSERT_EQ(Game::state.get(), Game::GameState::start);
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
