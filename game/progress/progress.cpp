/*
 * Adds gained points to a shared total and turns a full total into a level with its popup and
 * news. A gain runs from AddXP through the threshold test, then refreshes the bar's fill and
 * launches a flying number. Points and level are class-wide, while coins waiting for the wallet
 * belong to the instance. A load needs SetSaveData first and OnSaveLoaded afterwards, because the
 * coins go to the store.
 */
#include "game/progress/progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/progress/action_counter.h"
#include "game/progress/tutorial.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/gui/flying_xp.h"
#include "hud/hud/hud.h"
#include "hud/store/ingame_store.h"

Progress::Progress() { instance = this; }

Progress::~Progress() {
    if (instance.get() == this) instance = nullptr;
}

void Progress::Awake() {
    audio = GetComponent<engine::AudioSource>();
    Savegame::AddClass(this);
}

// --- experience -----------------------------------------------------------------

void Progress::UpdateVisibleXp() {
    // The cast comes before the division, which would otherwise drop the fraction: 20 of 75 points
    // give about 0.27. A negative total shows as 0.
    visibleXp = std::clamp(static_cast<float>(xp) / static_cast<float>(Threshold(level)), 0.0f, 1.0f);
}

void Progress::AddXP(int _xp) {
    if (_xp == 0) return;
    auto* flying = engine::CreateObject("FlyingXP")->AddComponent<FlyingXP>();
    // In 64 bits, kept within an int: a restored or long-gathered sum never wraps.
    xp = static_cast<int>(std::clamp<int64_t>(int64_t{xp} + _xp, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
    if (xp < Threshold(level)) {
        if (audio && soundXP) audio->PlayOneShot(soundXP);
    } else if (level < kMaxLevel) {
        // At level 0 the threshold is 60, so 55 points plus 25 make 80 and leave 20 at level 1.
        // Raising the level first would take off level 1's threshold of 75 instead.
        xp = xp - Threshold(level);
        level = level + 1;
        // `level` is already the new one here: 24 is shown as 25 and passes, 20 is shown as 21 and
        // does not.
        if (IsMilestone(level + 1)) {
            if (ActionCounter* counter = ActionCounter::instance) counter->SetLevel(level);
            Tutorial::OnAction(ActionType::levelUp, AnimalType::none);
            DecoShop::UpdateNew();
        }
        HUD::SetNewsItemIcons(DecoShop::GetNewItemsForLevel(level));
        HUD::ShowPopup(PopupType::levelup);
    }
    UpdateVisibleXp();
    // From the park's centre as the camera shows it.
    const glm::vec2 start = Game::WorldToScaledScreenPoint(glm::vec3(0.0f)) - glm::vec2(0.0f, offsetFlyingXP);
    flying->Setup(_xp, start, wayFlyingXP, timeFlyingXP, styleStar);
}

// --- save -----------------------------------------------------------------------

std::string Progress::GetSaveData() {
    std::string block = FormatInt(xp) + "|" + FormatInt(level);
    if (coinsForWallet > 0) block.append("|").append(FormatInt(coinsForWallet));
    return block;
}

void Progress::SetSaveData(int _version, const std::string& _in) {
    // Cleared first, so that version 0 or an empty block means a new game and a refused level
    // leaves no old points behind.
    xp = 0;
    level = 0;
    coinsForWallet = 0;
    if (_version != 0 && !_in.empty()) {
        const std::vector<std::string_view> fields = SplitFields(_in, '|');
        if (fields.size() < 2) throw SaveFormatError("Progress: block '" + _in + "' has fewer than 2 fields");
        const int storedXp = ReadInt(fields[0]);
        const int storedLevel = ReadInt(fields[1]);
        const int coins = fields.size() > 2 ? ReadInt(fields[2]) : 0;
        // The coins stand on their own: a bad level does not cost them.
        coinsForWallet = std::max(0, coins);
        if (storedLevel < 0 || storedLevel > kMaxLevel) {
            engine::Log::Error("Progress: level " + FormatInt(storedLevel) + " out of range in " +
                               Savegame::BlockText(saveId) + "; experience starts anew");
        } else {
            xp = storedXp;
            level = storedLevel;
        }
    }
    UpdateVisibleXp();
}

void Progress::OnSaveLoaded() {
    // Without a store to save them they stay in the block.
    if (coinsForWallet > 0 && Store::IngameStore::instance && Store::IngameStore::AddCoins(coinsForWallet)) {
        // Cleared only after AddCoins has answered true, so a repeated call cannot pay the same
        // coins twice.
        coinsForWallet = 0;
    }
}
