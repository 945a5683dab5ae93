// The game started the way the park executable starts it: the framework it
// ships with is present although no game code names it.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/storage/prefs.h"
#include "engine/physics/layers.h"
#include "game/core/game.h"
#include "scenes/game_scenes.h"

namespace {

TEST(ParkLaunch, ShippedStartHoldsTheFrameworkCompanions) {
    NameGameApplication();
    engine::Prefs::SetInt("IntroPlayed", 1);   // a later start: scene 0 goes on to the park
    LaunchGame();
    engine::HeadlessHost host;
    ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::start; }, 120));

    EXPECT_EQ(engine::Application::ProductName(), kProductName);
    EXPECT_EQ(Game::state.get(), Game::GameState::start);
    for (const char* companion : {"Zzz_TimeManagerPre", "Zzz_TimeManagerPost"}) {
        engine::Object* object = engine::Find(companion);
        ASSERT_NE(object, nullptr) << companion;
        EXPECT_TRUE(object->ActiveInHierarchy()) << companion;
    }
    EXPECT_EQ(engine::Layers::NameToLayer("item_reciever"), 9);
}

} // namespace
