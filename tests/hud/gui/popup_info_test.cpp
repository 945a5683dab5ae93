// A popup slides in and plays its own sound through the game's audio source.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "game/core/game.h"
#include "scenes/game_scenes.h"
#include "hud/gui/popup_info.h"

namespace {

TEST(PopupInfoTest, ShowSlidesInAndPlaysItsSoundOnTheGameObject) {
    RegisterGameScenes();
    engine::LoadScene(kParkSceneIndex);
    engine::StepFrame(1.0f / 60.0f);
    ASSERT_NE(Game::instance.get(), nullptr);

    PopupInfo popup;
    popup.sound = engine::LoadAudioClip("popup_levelup");
    engine::AudioLog::Clear();
    popup.Show(false);
    EXPECT_TRUE(engine::AudioLog::Plays().empty());

    popup.Show(true);
    ASSERT_EQ(engine::AudioLog::Plays().size(), 1u);
    EXPECT_EQ(engine::AudioLog::Plays().back().clip, "popup_levelup");
    EXPECT_EQ(engine::AudioLog::Plays().back().object, "Game");

    // A popup without a sound only slides.
    popup.sound = nullptr;
    popup.Show(true);
    EXPECT_EQ(engine::AudioLog::Plays().size(), 1u);
}

} // namespace
