// game/progress/progress.h - the player's experience points and level.
//
// One live instance (`Progress::instance`), savable. Experience comes only
// from the action sink (ActionCounter), which turns actions into whole
// points. Each gain shows a flying number, starting `offsetFlyingXP` above
// the world origin's place on the screen; reaching the level's threshold,
// (level + 1)^2 * 5 + 55 points, raises the level by one.
//
//   Progress::instance->AddXP(25);
//   int shown = Progress::level + 1;            // the player sees level 1 for level 0
//   float bar = Progress::visibleXp;            // 0..1, the fill of the experience bar
//
// At most one level per gain: surplus points stay in `xp` and the next gain
// raises the level again. Negative gains lower `xp` (below 0, too) and never
// the level. The level statistic is updated only at shown levels below 20,
// at every tenth, and at every fifth below 50.
//
// Needs an engine::AudioSource on its object for `soundXP`.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/gui/style.h"
#include "game/core/savedata.h"

class Progress : public ISavedata {
public:
    // Highest zero-based level a save may hold; its threshold still fits an int.
    static constexpr int kMaxLevel = 9999;

    // class-wide state, readable by everyone
    static inline engine::ClassStatic<Progress*> instance{nullptr};
    static inline engine::ClassStatic<int> level{0};         // zero-based
    static inline engine::ClassStatic<int> xp{0};            // points gathered toward the next level
    static inline engine::ClassStatic<float> visibleXp{0.0f};   // xp / threshold, clamped to 0..1

    // editor values
    engine::AudioClipRef soundXP;             // a gain that does not raise the level
    engine::gui::GuiStyle styleStar;          // the flying number's look
    float offsetFlyingXP = 60.0f;             // virtual units the number starts above the world origin
    float wayFlyingXP = -80.0f;               // virtual units the number travels (negative: up)
    float timeFlyingXP = 1.5f;                // seconds the number lives

    Progress();
    ~Progress() override;
    void Awake() override;                    // registers with the save registry

    // experience
    void AddXP(int _xp);                      // the action sink's gains only
    // Points needed at zero-based level `_level` to reach the next one.
    [[nodiscard]] static constexpr int Threshold(int _level) { return (_level + 1) * (_level + 1) * 5 + 55; }
    // Whether reaching shown level `_shownLevel` updates the level statistic.
    [[nodiscard]] static constexpr bool IsMilestone(int _shownLevel) {
        return _shownLevel < 20 || _shownLevel % 10 == 0 || (_shownLevel % 5 == 0 && _shownLevel < 50);
    }

    // save: "xp|level"; an older block's third field is a coin amount, moved
    // into the store's wallet once the whole save has loaded (OnSaveLoaded)
    std::string GetSaveData() override;
    void SetSaveData(int _version, const std::string& _in) override;
    void OnSaveLoaded() override;
    // Coins of an older block that no wallet has taken yet (no store to save
    // them); written back with the block until then, so they are never lost.
    [[nodiscard]] int CoinsForWallet() const { return coinsForWallet; }

private:
    static void UpdateVisibleXp();

    engine::Ref<engine::AudioSource> audio;
    int coinsForWallet = 0;
};
