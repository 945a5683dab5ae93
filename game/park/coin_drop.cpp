/*
 * Shows a random selection of a drop's coins and pays for those the player taps. CoinDrop gathers
 * the coins below its object, hides them and later activates a shuffled few. A shown Coin spins,
 * pays its parent drop's value when tapped and plays a collect animation, whose end message
 * deactivates it.
 */
#include "game/park/coin_drop.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/core/game.h"
#include "game/core/savegame.h"
#include "game/interaction/click_ray_cast.h"
#include "hud/hud/hud.h"


// --- coin -----------------------------------------------------------------------

void Coin::Awake() { Receive(kAnimationEndedMessage, [this] { CoinAniEnded(); }); }

void Coin::Start() { m_Particle = GetComponentInChildren<engine::ParticleSystem>(true); }

void Coin::OnEnable() {
    // A coin shown again starts from its resting pose, not from its last collect.
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->ResetState();
}

void Coin::ShowCoin(bool _show) {
    GetObject().SetActive(_show);
    // Hidden coins count as collected; showing one clears the flag, so it can pay again.
    m_Collected = !_show;
}

void Coin::CoinAniEnded() { GetObject().SetActive(false); }

void Coin::Update() {
    engine::Transform& t = GetTransform();
    const float degrees = m_RotateSpeed * engine::Time::DeltaTime();
    t.localRotation = t.localRotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    if (!Savegame::loaded || m_Collected || !HUD::HasNoActivePopup()) return;
    if (ClickRayCast::FirstTouchEndedOver(GetObject())) Collect();
}

void Coin::Collect() {
    // Set first, because the coin stays active during its collect animation and further taps must
    // not pay again.
    m_Collected = true;
    const CoinDrop* drop = GetComponentInParent<CoinDrop>();
    if (Game* game = Game::instance; game && drop) game->AddCoins(drop->m_CoinValue);
    if (engine::ParticleSystem* particles = m_Particle.Get()) particles->Play();
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->Play(kCollectState);
}

// --- the drop -------------------------------------------------------------------

void CoinDrop::Awake() {
    if (!m_Random.get()) {
        m_Random = engine::RandomGenerator(static_cast<uint32_t>(engine::Time::RealtimeSinceStartup() * 1000.0));
    }
    m_Coins.clear();
    for (Coin* coin : GetObject().GetComponentsInChildren<Coin>(true)) m_Coins.emplace_back(coin);
    m_DailyCoinsDroped = std::min(m_DailyCoinsDroped, static_cast<int>(m_Coins.size()));
    for (const auto& coin : m_Coins) coin->ShowCoin(false);
}

void CoinDrop::DropCoins() {
    // Coins destroyed since Awake are removed, as the loops below use each reference unchecked.
    std::erase_if(m_Coins, [](const engine::Ref<Coin>& _coin) { return !_coin; });
    for (const auto& coin : m_Coins) coin->ShowCoin(false);
    engine::RandomGenerator& random = *m_Random.get();
    // Fisher-Yates shuffle from the back. Range must exclude its upper bound: with 5 coins the
    // first pass needs j in 0..4.
    for (size_t i = m_Coins.size(); i >= 2; --i) {
        const size_t j = static_cast<size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(m_Coins[j], m_Coins[i - 1]);
    }
    // Negative counts become 0 before the cast, which would otherwise turn -1 into a huge number
    // and show every coin.
    const size_t shown = std::min(m_Coins.size(), static_cast<size_t>(std::max(m_DailyCoinsDroped, 0)));
    for (size_t i = 0; i < shown; ++i) m_Coins[i]->ShowCoin(true);
}
