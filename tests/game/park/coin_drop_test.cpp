// The daily coins in the shipped park scene: a few of the placed coins show
// each new day, a tap collects one for the wallet, and nothing can be
// collected behind a popup or before the save is loaded.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/core/savegame.h"
#include "game/park/coin_drop.h"
#include "hud/hud/hud.h"
#include "hud/store/ingame_store.h"
#include "scenes/park_tutorial.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

// Plays the daily coins through the real park scene, with taps at the coins' places on the screen.
// SetUp loads the scene but does not start the game; a test calls Play when it needs a running
// one, and the save counts as not loaded until then. DropCoins stands for a new day, Shown reads
// the result from the active objects, and TapCoin sends a tap and lets it take effect. The wallet
// is a static of the store, so tests compare it with a value noted beforehand.
class CoinDropTest : public ParkSceneFixture {
protected:
    CoinDrop* drop = nullptr;

    void SetUp() override {
        LoadPark("en-US");
        drop = park->m_CoinDrop.Get();
        ASSERT_NE(drop, nullptr);
    }

    std::vector<Coin*> Shown() const {
        std::vector<Coin*> shown;
        for (const auto& coin : drop->m_Coins) {
            if (coin->GetObject().ActiveSelf()) shown.push_back(coin.Get());
        }
        return shown;
    }

    // Goes through the input and the camera, so whatever blocks a tap in the game blocks it here
    // too. The extra frames let the tap be handled before the caller checks.
    void TapCoin(const Coin& _coin) {
        input.Tap(1, OnScreen(_coin.GetTransform().Position()));
        host.RunFrames(3);
    }
};

TEST_F(CoinDropTest, EachNewDayShowsAFreshFewOfTheCoins) {
    ASSERT_EQ(drop->m_Coins.size(), 8u);
    EXPECT_TRUE(Shown().empty()) << "no coin shows before the first day";
    Play();
    ASSERT_EQ(Shown().size(), 3u) << "the new game's first day";
    std::set<const Coin*> seen;
    for (int day = 0; day < 12; ++day) {
        drop->DropCoins();
        const std::vector<Coin*> shown = Shown();
        ASSERT_EQ(shown.size(), 3u);
        for (const Coin* coin : shown) {
            EXPECT_FALSE(coin->m_Collected);
            seen.insert(coin);
        }
    }
    // Every day shows exactly three, so a fourth distinct coin proves that at least one day chose
    // differently.
    EXPECT_GT(seen.size(), 3u) << "the choice changes from day to day";
}

TEST_F(CoinDropTest, ATapCollectsAShownCoinOnce) {
    Play();
    std::vector<Coin*> shown = Shown();
    ASSERT_FALSE(shown.empty());
    Coin* coin = shown.front();
    ASSERT_NE(coin->m_Particle.Get(), nullptr);
    const int coins = Store::IngameStore::coins;
    const int sounds = CoinPlays();

    // Behind a popup the tap does nothing.
    HUD::ShowPopup(PopupType::tutor);
    TapCoin(*coin);
    EXPECT_FALSE(coin->m_Collected);
    EXPECT_EQ(Store::IngameStore::coins.get(), coins);
    HUD::ClosePopup(PopupType::tutor);
    // The popup has to be really gone, not just told to close, or the next tap would be swallowed
    // as well.
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 3 * kSecond));

    TapCoin(*coin);
    EXPECT_TRUE(coin->m_Collected);
    EXPECT_EQ(Store::IngameStore::coins.get(), coins + drop->m_CoinValue);
    EXPECT_EQ(CoinPlays(), sounds + 1);
    EXPECT_TRUE(coin->m_Particle->IsPlaying());
    EXPECT_TRUE(coin->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(Coin::kCollectState));
    // The collect animation's end puts it away.
    ASSERT_TRUE(host.RunUntil([coin] { return !coin->GetObject().ActiveSelf(); }, 2 * kSecond));
    // Taps the spot where the coin stood. The wallet stays at one coin's value, so a collected
    // coin does not pay twice.
    TapCoin(*coin);
    EXPECT_EQ(Store::IngameStore::coins.get(), coins + drop->m_CoinValue);

    // Shown again on a later day, it stands at rest and can be collected again.
    while (!coin->GetObject().ActiveSelf()) drop->DropCoins();
    // Gives the animator an update before its state is read.
    host.RunFrame();
    EXPECT_FALSE(coin->m_Collected);
    EXPECT_FALSE(coin->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(Coin::kCollectState));
}

TEST_F(CoinDropTest, NothingIsCollectedBeforeTheSaveIsLoaded) {
    ASSERT_FALSE(Savegame::loaded);
    // Dropped by hand, since the game has not started: without a visible coin the tap would prove
    // nothing.
    drop->DropCoins();
    host.RunFrame();
    const std::vector<Coin*> shown = Shown();
    ASSERT_FALSE(shown.empty());
    const int coins = Store::IngameStore::coins;
    TapCoin(*shown.front());
    EXPECT_FALSE(shown.front()->m_Collected);
    EXPECT_EQ(Store::IngameStore::coins.get(), coins);
}

TEST_F(CoinDropTest, FewerCoinsThanTheDailyNumberAllShowEveryDay) {
    engine::Object* root = engine::CreateObject("TwoCoins");
    // The coins are never assigned to the component, which finds them below its own object, so
    // they are created before it is added.
    for (int i = 0; i < 2; ++i) engine::CreateObject("Coin", &root->GetTransform())->AddComponent<Coin>();
    auto* two = root->AddComponent<CoinDrop>();
    // The daily number equals the two coins there are, so a draw never asks for more than exist.
    EXPECT_EQ(two->m_DailyCoinsDroped, 2);
    for (int day = 0; day < 3; ++day) {
        two->DropCoins();
        for (const auto& coin : two->m_Coins) EXPECT_TRUE(coin->GetObject().ActiveSelf());
    }
}

} // namespace
