/*
 * Rations rewarded videos by calendar day and passes them to the ad service. SetActivation starts
 * the counts afresh on a new day and works out _canShowAds, on which StartAd and coinRewardsLeft
 * rely. StartAd lets one video run at a time by holding _currentPlacement until the result is
 * dealt with, by HandleShowResult or by a caller's own callback. One count covers all rewarded
 * videos and another those paid in coins; both live in memory and in the preferences, and the
 * limit is checked against the stored ones.
 */
#include "hud/ads/video_ad_controller.h"

#include <cassert>
#include <optional>

#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "game/core/save_values.h"

namespace {

// The calendar date of a stored day text; none for anything else.
std::optional<std::chrono::year_month_day> StoredDay() {
    // A value of another type is treated like unreadable text: the empty answer differs from
    // today, so SetActivation starts a new day.
    if (engine::Prefs::TypeOf(VideoAdController::kDayKey) != engine::Prefs::Type::String) return std::nullopt;
    const auto time = ParseDateTime(engine::Prefs::GetString(VideoAdController::kDayKey));
    if (!time) return std::nullopt;
    // Dropping the time of day makes a text for 17:45 and one for midnight compare as the same
    // date.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(*time)};
}

void StoreCount(std::string_view _key, int _count) {
    engine::Prefs::SetInt(_key, _count);
    // A phone app is often killed right after a video; the count must not be lost.
    engine::Prefs::Save();
}

} // namespace

// Writes midnight of the day in the date-time format that StoredDay parses, so the text reads back
// as the same date.
std::string VideoAdController::DayText(std::chrono::year_month_day _day) {
    return FormatDateTime(std::chrono::sys_days{_day});
}

// --- set-up ---------------------------------------------------------------------

void VideoAdController::Init() {
    const bool supported = engine::Advertisement::IsSupported();
    engine::Log::Info("VideoAdController Init(): gameId " + gameId + ", supported " + (supported ? "True" : "False"));
    if (!supported) return;
    // Nothing here runs inside an authoring editor, so never in test mode.
    engine::Advertisement::Initialize(gameId, false);
    _rewardedVideoCounter = engine::Prefs::GetInt(kVideoCountKey, 0);
    _rewardedCoinVideoCounter = engine::Prefs::GetInt(kCoinVideoCountKey, 0);
    // Comes last because it asks whether the service is initialized and may reset the counts just
    // loaded.
    SetActivation();
}

// --- requests -------------------------------------------------------------------

void VideoAdController::StartAd(Placements _placement, ResultCallback _callback) {
    // Midnight may have passed since the last check, so the day and the limit are renewed before
    // _canShowAds is tested below.
    SetActivation();
    const std::string name = EnumToString(_placement);
    // None of the refusals from here on calls the callback, so a caller must not depend on hearing
    // back.
    if (!engine::Advertisement::IsInitialized()) {
        engine::Log::Info("Ads not Initialized ");
        return;
    }
    if (engine::Advertisement::IsShowing() && _currentPlacement != Placements::none) {
        engine::Log::Info("Ads is showing placement '" + name + "'");
        return;
    }
    if (!engine::Advertisement::IsReady(name) || _currentPlacement != Placements::none || !_canShowAds) {
        engine::Log::Info("Ads not ready for placement '" + name + "'");
        return;
    }
    engine::Log::Info("VideoAdController: show placement " + name);
    if (!_callback) {
        // The default handler holds a weak reference, so a pending video does not keep the
        // controller alive and a result arriving after its end is dropped. Without an owning
        // shared_ptr the lock would fail every time and no reward would be given.
        assert(!weak_from_this().expired() && "VideoAdController must be held by a shared_ptr");
        _callback = [self = weak_from_this()](engine::ShowResult _result) {
            if (const auto controller = self.lock()) controller->HandleShowResult(_result);
        };
    }
    engine::Advertisement::Show(name, std::move(_callback));
    _canShowAds = false;
    // Blocks further requests until the result is handled. HandleShowResult clears it; a caller
    // that passed its own callback has to see to that itself.
    _currentPlacement = _placement;
}

bool VideoAdController::coinRewardsLeft() const {
    // _canShowAds already covers the limit on all videos. With a limit of 5, three coin videos and
    // two helper videos leave nothing, although the coin count is only 3.
    return _canShowAds && engine::Prefs::GetInt(kCoinVideoCountKey, 0) < _maxRewardedVideoCount;
}

// --- counting -------------------------------------------------------------------

void VideoAdController::SetActivation() {
    // Read once, so that the comparison and the stored text agree even if midnight passes during
    // the call.
    const std::chrono::year_month_day today = engine::Clock::Today();
    const std::string todayText = DayText(today);
    if (!engine::Prefs::HasKey(kDayKey)) {
        // Without a stored day there is nothing to compare with, so existing counts are kept and
        // only the day is written.
        engine::Prefs::SetString(kDayKey, todayText);
    } else if (StoredDay() != today) {
        // Any difference counts as a new day, including a clock that was set back.
        engine::Log::Info("VideoAdController: a new day " + todayText);
        engine::Prefs::SetString(kDayKey, todayText);
        _rewardedVideoCounter = 0;
        _rewardedCoinVideoCounter = 0;
        StoreCount(kVideoCountKey, 0);
        StoreCount(kCoinVideoCountKey, 0);
    }
    if (!engine::Prefs::HasKey(kVideoCountKey)) {
        _rewardedVideoCounter = 0;
        StoreCount(kVideoCountKey, 0);
    }
    if (!engine::Prefs::HasKey(kCoinVideoCountKey)) {
        _rewardedCoinVideoCounter = 0;
        StoreCount(kCoinVideoCountKey, 0);
    }
    // Without the service (not supported on the device) no button may offer a video.
    _canShowAds = engine::Advertisement::IsInitialized() && StoredDay() == today &&
                  engine::Prefs::GetInt(kVideoCountKey, 0) < _maxRewardedVideoCount;
}

void VideoAdController::IncreaseRewardedVideoCounter() {
    ++_rewardedVideoCounter;
    // Writes the number held in memory over the stored one, which is why Init loads it first.
    StoreCount(kVideoCountKey, _rewardedVideoCounter);
}

void VideoAdController::Dispose() { StoreCount(kVideoCountKey, _rewardedVideoCounter); }

// --- results --------------------------------------------------------------------

void VideoAdController::HandleShowResult(engine::ShowResult _result) {
    // Reward needs the placement, so that is cleared at the end. The count must also rise before
    // SetActivation, so that the last video allowed for the day turns the offer off.
    if (_result == engine::ShowResult::Finished) Reward(_currentPlacement);
    // Every result, not only a finished one: a skipped video must not keep
    // the buttons hidden for the rest of the day.
    SetActivation();
    _currentPlacement = Placements::none;
}

void VideoAdController::Reward(Placements _placement) {
    if (_placement != Placements::rewardedVideo) return;
    // A coin video raises both counts; a helper's video raises only the total, as the dialog calls
    // IncreaseRewardedVideoCounter directly.
    ++_rewardedCoinVideoCounter;
    StoreCount(kCoinVideoCountKey, _rewardedCoinVideoCounter);
    IncreaseRewardedVideoCounter();
    if (Game* game = Game::instance) game->AddCoins(_rewardedVideoAward);
}
