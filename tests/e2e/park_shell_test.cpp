// The park started as shipped, for the app shell's parts: the remote log's
// start lines, the options button on the start screen, and the
// cross-promotion set up from the wrapper's config, all without a network.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/host/headless_host.h"
#include "engine/storage/prefs.h"
#include "engine/net/reachability.h"
#include "engine/ui/button.h"
#include "game/core/game.h"
#include "scenes/game_scenes.h"
#include "shell/crosspromo/crosspromo.h"
#include "shell/crosspromo/crosspromo_ui.h"
#include "shell/online/online_debug.h"
#include "shell/popups/options_menu.h"
#include "shell/popups/options_menu_ui.h"

namespace {

TEST(ParkShell, StartScreenHoldsTheShellServices) {
    engine::Network::SetInternetReachability(engine::Reachability::NotReachable);
    engine::Application::SetVersion("2.4.1");
    NameGameApplication();
    engine::Prefs::SetInt("IntroPlayed", 1);   // a later start: scene 0 goes on to the park
    LaunchGame();
    engine::HeadlessHost host;
    ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::start; }, 120));

    ASSERT_EQ(Game::state.get(), Game::GameState::start);
    // written when Game was created, after the remote log had woken
    const std::string collected = OnlineDebug::messages.get()[0] + OnlineDebug::messages.get()[1];
    EXPECT_EQ(collected, "AppStart - Google\nApplication Version : 2.4.1\n");

    ASSERT_TRUE(OptionsMenu::initialized);
    EXPECT_TRUE(engine::Log::Contains("Config: SetState - start"));
    OptionsMenuUI* options = OptionsMenu::instance->ui.Get();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->objStartButton->ActiveSelf());
    auto* start = options->objStartButton->GetComponent<engine::ui::Button>();
    ASSERT_NE(start, nullptr);
    start->onClick.Invoke();
    ASSERT_EQ(engine::Device::OpenedUrls().size(), 1u);

    EXPECT_TRUE(engine::Log::Contains("CrossPromoWrapper: Init()"));
    ASSERT_TRUE(CrossPromo::initialized);
    EXPECT_EQ(CrossPromo::options.get()->id, "shelterpark");
    EXPECT_TRUE(CrossPromo::parentalMode());
    // offline: the list waits, and the news button waits for the HUD to show it
    EXPECT_EQ(CrossPromo::state.get(), CrossPromo::LoadingState::loadingServerList);
    EXPECT_FALSE(CrossPromo::instance->ui->objStartButton->ActiveSelf());
}

} // namespace
