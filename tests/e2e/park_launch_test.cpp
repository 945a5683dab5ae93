// The game started the way the park executable starts it: the framework it
// ships with is present although no game code names it.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/physics/layers.h"
#include "game/core/game.h"
#include "scenes/game_scenes.h"

namespace {

TEST(ParkLaunch, ShippedStartHoldsTheFrameworkCompanions) {
    NameGameApplication();
    LaunchGame();
    engine::HeadlessHost host;
    host.RunFrames(3);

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
