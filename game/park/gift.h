// game/park/gift.h - the seasonal gift: a present in the park that pays a few
// coins once per calendar year, shown only in its window of days.
//
// When it starts the gift reads the device's calendar (engine::Clock): in a
// month other than `m_GiftMonth` its object is destroyed; on a day of that
// month inside [`m_GiftDayStart`, `m_GiftDayEnd`] it shows, in its collected
// look when this year's gift has been collected already. Last year's
// preference is deleted as it starts, whatever the month. A shown gift that
// is not collected pays `m_Coins` through Game::AddCoins when the first touch
// ends over it (popups do not stop it), once the save is loaded; then it
// takes its collected look and stores the year's preference.
//
//   gift->m_GiftDayStart = 20;            // scene data, before it starts
//   gift->SetGiftCollected(true);         // collected look, the year's key stored
//
// Preference: `m_ID` followed by the four-digit year ("GiftID2024") = 1 once
// that year's gift is collected. `m_ID` carries the year once it has started.
// The sparkles (`p`, the first particle system below the gift) are densest
// while the gift stands in the middle of the view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

class Gift : public engine::Component {
public:
    // scene data
    int m_GiftMonth = 12;
    int m_GiftDayStart = 24;
    int m_GiftDayEnd = 31;
    std::string m_ID = "GiftID";                     // the year is appended when it starts
    int m_Coins = 1;
    engine::Ref<engine::Object> modelNormal;         // the look before it is collected
    engine::Ref<engine::Object> modelCollected;      // the opened look
    std::vector<engine::Ref<engine::ParticleSystem>> m_OpenParticleEffect;  // played as it opens

    bool m_Collected = true;
    engine::Ref<engine::ParticleSystem> p;           // the sparkles, fetched when it starts

    // Its look: the opened one when `_collected`; plays the open effects and,
    // when collected, stores the year's preference.
    void SetGiftCollected(bool _collected);

    void Start() override;
    void Update() override;

private:
    void UpdateSparkles();
};
