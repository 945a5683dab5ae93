// A steady frame of the park searches no part of the world: what it looks up
// every frame (the current event system, the park's managers, the camera) is
// held where it was registered. Checked in the states a player spends the
// most time in, as the shipped game starts a later run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "game/interaction/cam_control.h"
#include "game/park/park_manager.h"
#include "game/progress/tutorial.h"
#include "scenes/game_scenes.h"

namespace {

constexpr int kSecond = 60;

enum class State { startScreen, tutorialRunning, tutorialFinished };

struct Case {
    State state;
    const char* what;
};

TEST(ParkFrame, ASteadyFrameSearchesNoPartOfTheWorld) {
    const Case cases[] = {
        {State::startScreen, "the start screen"},
        {State::tutorialRunning, "play, the tutorial holding the player in the starter's box"},
        {State::tutorialFinished, "play after the tutorial, out of the box, the camera at its start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ResetWorld();
        engine::Prefs::SetInt("IntroPlayed", 1);   // a later start: scene 0 goes on to the park
        LaunchGame();
        engine::HeadlessHost host;
        ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::start; }, 2 * kSecond));
        if (c.state != State::startScreen) {
            Game::SetNextState(Game::GameState::ingame);
            ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::ingame; }, 10));
        }
        if (c.state == State::tutorialFinished) {
            Tutorial::FinishTutorialAdhoc();
            ParkManager::instance->OnLeaveBox();
            CamControl::SetStartPosition();
        }
        host.RunFrames(2 * kSecond);
        ASSERT_EQ(Tutorial::isActive.get(), c.state == State::tutorialRunning);

        for (int frame = 0; frame < kSecond; ++frame) {
            const uint64_t before = engine::WorldSearchCount();
            host.RunFrame();
            ASSERT_EQ(engine::WorldSearchCount(), before) << "frame " << frame << " of the steady second";
        }
    }
}

} // namespace
