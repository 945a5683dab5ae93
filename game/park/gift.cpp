/*
 * Shows a yearly present and pays for it once. Start decides from the device's date and a stored
 * preference whether it appears and in which look; Update then waits for a tap. Both go through
 * SetGiftCollected, which switches the models and writes the preference, so m_ID must carry the
 * year before it is called.
 */
#include "game/park/gift.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/clock.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "game/core/savegame.h"
#include "game/interaction/click_ray_cast.h"

namespace {

constexpr float kMaxSparkleRate = 5.0f;

std::string YearKey(const std::string& _id, int _year) {
    // Pads the year to four digits: 2024 gives "GiftID2024", 987 gives "GiftID0987".
    std::string year = std::to_string(_year);
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return _id + year;
}

} // namespace

void Gift::Start() {
    p = GetComponentInChildren<engine::ParticleSystem>(true);
    engine::Object& object = GetObject();
    object.SetActive(false);
    const std::chrono::year_month_day today = engine::Clock::Today();
    const int year = static_cast<int>(today.year());
    const int month = static_cast<int>(static_cast<unsigned>(today.month()));
    const int day = static_cast<int>(static_cast<unsigned>(today.day()));
    if (month != m_GiftMonth) engine::Destroy(&object);
    // Even outside the gift's month: January is when last year's key goes.
    engine::Prefs::DeleteKey(YearKey(m_ID, year - 1));
    // From here m_ID includes the year, so last year's key has to be built from the bare id
    // beforehand.
    m_ID = YearKey(m_ID, year);
    m_Collected = engine::Prefs::HasKey(m_ID);
    if (month == m_GiftMonth && day >= m_GiftDayStart && day <= m_GiftDayEnd) object.SetActive(true);
    SetGiftCollected(m_Collected);
    // SetGiftCollected has just switched on and played the opening effects; they are hidden again
    // so that they do not show at the start.
    for (const auto& effect : m_OpenParticleEffect) {
        if (effect) effect->GetObject().SetActive(false);
    }
}

void Gift::SetGiftCollected(bool _collected) {
    if (engine::Object* normal = modelNormal.Get()) normal->SetActive(!_collected);
    if (engine::Object* opened = modelCollected.Get()) opened->SetActive(_collected);
    for (const auto& effect : m_OpenParticleEffect) {
        if (!effect) continue;
        effect->GetObject().SetActive(true);
        effect->Play();
    }
    if (_collected) engine::Prefs::SetInt(m_ID, 1);
    m_Collected = _collected;
}

void Gift::Update() {
    UpdateSparkles();
    if (!Savegame::loaded || m_Collected) return;
    if (!ClickRayCast::FirstTouchEndedOver(GetObject())) return;
    if (Game* game = Game::instance) game->AddCoins(m_Coins);
    // Sets m_Collected, which stops Update from paying again.
    SetGiftCollected(true);
}

void Gift::UpdateSparkles() {
    engine::ParticleSystem* sparkles = p.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!sparkles || !camera) return;
    const glm::vec3 view = camera->WorldToViewportPoint(GetTransform().Position());
    // The fourth power makes the sparkles fade quickly away from the centre: at x 0.5 and y 0.5
    // the rate is 5, at x 0.75 and y 0.5 it is 5 * 0.75^4, about 1.6.
    const float off = std::clamp(std::abs((view.x - 0.5f) + (view.y - 0.5f)), 0.0f, 1.0f);
    sparkles->rateOverTime = kMaxSparkleRate * std::pow(1.0f - off, 4.0f);
}
