/*
 * Offers a rewarded video for a park-wide helper and applies the helper once the video has
 * finished. Show opens the dialog and notes which helper is meant; HandleVideoButton gives the ad
 * controller a callback and closes the dialog, and the result later arrives in OnResult and
 * AfterResult. The stored days decide whether a helper is used, while caringUsed and cleaningUsed
 * hold that answer for the running game. Because the dialog passes its own callback, it also has
 * to release the controller's placement itself.
 */
#include "hud/ads/ui_helper_reward.h"

#include "engine/core/world.h"
#include "engine/device/analytics.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/analytics_manager.h"
#include "hud/ads/video_ad_controller.h"
#include "hud/hud/hud.h"
#include "shell/focus/focus_manager.h"
#include "shell/loca/loca_manager.h"

namespace {

// The 0 for a missing key is written without an explicit save, since losing it would only lead to
// the same 0 on the next read.
int ReadDay(std::string_view _key) {
    if (!engine::Prefs::HasKey(_key)) {
        engine::Prefs::SetInt(_key, 0);
        return 0;
    }
    return engine::Prefs::GetInt(_key, 0);
}

void StoreDay(std::string_view _key, int _day) {
    engine::Prefs::SetInt(_key, _day);
    // Kept at once: the player must not earn the helper twice by a crash.
    engine::Prefs::Save();
}

void Send(AnalyticID _id) {
    const Game* game = Game::instance;
    if (game && game->AnalyticsManager) game->AnalyticsManager->Send(_id);
}

} // namespace

// --- lifecycle ------------------------------------------------------------------

void UIHelperReward::Awake() {
    instance = this;
    engine::DontDestroyOnLoad(&GetObject());
    // The dialog keeps the focus it wins until it closes.
    Receive(FocusManager::kGetFocusMessage, [] {});
    RefreshHelper();
}

void UIHelperReward::OnDestroy() {
    // Another instance may have taken over the pointer by now, so only its current holder clears
    // it.
    if (instance.get() == this) instance = nullptr;
}

// --- the day --------------------------------------------------------------------

void UIHelperReward::RefreshHelper() {
    // With day 4 stored, the helper counts as used while numDays is 4 and is free again when it
    // becomes 5.
    caringUsed = LastDayCared() >= DayManager::numDays;
    cleaningUsed = LastDayCleaned() >= DayManager::numDays;
}

int UIHelperReward::LastDayCleaned() { return ReadDay(kLastDayCleanedKey); }
// The setters touch the preferences only; the used flags change in OnResult or at the next
// RefreshHelper.
void UIHelperReward::LastDayCleaned(int _day) { StoreDay(kLastDayCleanedKey, _day); }
int UIHelperReward::LastDayCared() { return ReadDay(kLastDayCaredKey); }
void UIHelperReward::LastDayCared(int _day) { StoreDay(kLastDayCaredKey, _day); }

// --- the dialog -----------------------------------------------------------------

void UIHelperReward::Show(RewardType _type) {
    UIHelperReward* dialog = instance;
    if (dialog == nullptr) return;
    FocusManager::RequestFocus(&dialog->GetObject(), FocusPriority::UI);
    if (engine::Animator* animator = dialog->anim.Get()) animator->SetBool("show", true);
    // HandleVideoButton reads this to know which helper the video is for.
    dialog->currentReward = _type;
    engine::ui::Text* description = dialog->textDescription.Get();
    if (_type == RewardType::care) {
        if (description) description->text = LocaManager::GetString(dialog->locaTextCare);
        engine::Analytics::ScreenVisit("HelperRewardCare");
    } else if (_type == RewardType::clean) {
        if (description) description->text = LocaManager::GetString(dialog->locaTextClean);
        engine::Analytics::ScreenVisit("HelperRewardClean");
    }
}

void UIHelperReward::HandleVideoButton() {
    VideoAdController* ads = Game::AdController();
    if (ads && (currentReward == RewardType::care || currentReward == RewardType::clean)) {
        // The video ends after the dialog has closed, so the callback keeps a handle that it
        // checks first, and its own copy of the reward type, as another Show may have changed
        // currentReward by then.
        engine::Ref<UIHelperReward> self = this;
        ads->StartAd(Placements::rewardedVideo, [self, type = currentReward](engine::ShowResult _result) {
            if (UIHelperReward* dialog = self.Get()) {
                dialog->OnResult(type, _result);
            } else if (VideoAdController* controller = Game::AdController()) {
                // Without the dialog the controller still has to hear that the video is over.
                controller->SetActivation();
                controller->ResetPlacement();
            }
        });
    }
    // Runs whether or not a video started: StartAd can refuse without calling the callback, and
    // then the helper simply stays unused.
    Close();
}

void UIHelperReward::Close() {
    if (engine::Animator* animator = anim.Get()) animator->SetBool("show", false);
    FocusManager::ReleaseFocus(&GetObject());
    HUD::SetHelperVisible(false);
}

// --- video results --------------------------------------------------------------

void UIHelperReward::OnResult(RewardType _type, engine::ShowResult _result) {
    // Any other result skips this block, so the helper is not marked used and can be asked for
    // again on the same day.
    if (_result == engine::ShowResult::Finished) {
        const bool care = _type == RewardType::care;
        if (ParkManager* park = ParkManager::instance) care ? park->GiveAllAnimalsMed() : park->CleanAllBoxes();
        if (engine::Animator* animator = anim.Get()) animator->SetTrigger(care ? "cared" : "cleaned");
        // The stored day serves a restart and the flag below serves the running game; both must be
        // set, or the two would disagree until the next RefreshHelper.
        care ? LastDayCared(DayManager::numDays) : LastDayCleaned(DayManager::numDays);
        (care ? caringUsed : cleaningUsed) = true;
        if (Game* game = Game::instance) game->PlaySound(SoundType::coins);
        Send(care ? AnalyticID::CareAdReward : AnalyticID::CleanAdReward);
        // Must be counted before AfterResult, whose SetActivation compares the stored count with
        // the daily limit.
        if (VideoAdController* ads = Game::AdController()) ads->IncreaseRewardedVideoCounter();
    }
    AfterResult();
}

// Follows every result, finished or not. StartAd turned further ads off and refuses requests while
// a placement is set, so both have to be renewed here or no later video could start.
void UIHelperReward::AfterResult() {
    if (VideoAdController* ads = Game::AdController()) {
        ads->SetActivation();
        ads->ResetPlacement();
    }
    // One used helper leaves the clock alone; the video that brings the second flag to true
    // changes its speed.
    if (caringUsed && cleaningUsed) {
        if (DayManager* day = DayManager::instance) day->ChangeDayTimeMultiplier(kBothUsedDayTimeMultiplier);
    }
}
