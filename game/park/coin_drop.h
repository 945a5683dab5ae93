// game/park/coin_drop.h - the daily coins: a few coins of a fixed set placed
// in the park show each new in-game day; a tap collects one.
//
// `CoinDrop` sits on the parent of the coin objects; each coin carries a
// `Coin` and a collider. At every new day (ParkManager::OnNewDay) the drop
// hides every coin and shows `m_DailyCoinsDroped` of them, chosen at random.
// A shown coin spins about the vertical axis; when the first touch ends over
// it while the save is loaded and no popup or store screen is shown, it pays
// `m_CoinValue` through Game::AddCoins, plays its particles and its collect
// animation, whose end event ("CoinAniEnded") switches it off. Coins are not
// saved: after a restart none shows until the next new day.
//
//   drop->DropCoins();                     // the new day
//   coin->ShowCoin(false);                 // hidden; counts as collected
//
// A coin's collect animation is the "collect" state of an Animator on its
// object (optional); its particles are the first particle system below it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/core/reset.h"
#include "engine/render/particle_system.h"

class CoinDrop;

class Coin : public engine::Component {
public:
    static constexpr const char* kCollectState = "collect";
    static constexpr const char* kAnimationEndedMessage = "CoinAniEnded";

    float m_RotateSpeed = 120.0f;                    // degrees per second
    engine::Ref<engine::ParticleSystem> m_Particle;  // fetched when it starts
    bool m_Collected = false;

    void ShowCoin(bool _show);                       // on or off; hidden counts as collected
    void CoinAniEnded();                             // the collect animation's end: off

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Collect();
};

class CoinDrop : public engine::Component {
public:
    std::vector<engine::Ref<Coin>> m_Coins;          // the coins below it, gathered when created
    int m_CoinValue = 1;                             // coins paid per collected coin
    int m_DailyCoinsDroped = 3;                      // coins shown per day; at most the number of coins

    // One generator for the run, seeded from the host's clock when the first drop is created.
    static inline engine::ClassStatic<std::optional<engine::RandomGenerator>> m_Random{};

    void DropCoins();                                // hides every coin and shows a new random few

    void Awake() override;
};
