// hud/ads/video_ad_controller.h - rewarded videos: the game's side of the
// phone's advertisement service.
//
// The controller checks a request for a placement, shows it, hands the
// result to a callback, pays 10 coins for a finished rewarded video and keeps
// the day's video counts in the preferences. At most 25 videos are shown per
// calendar day. Game creates one when the park scene starts and offers it as
// Game::AdController(); the HUD's video button and the helper dialog request
// videos through it.
//
//   VideoAdController* ads = Game::AdController();
//   if (ads && ads->coinRewardsLeft()) ads->StartAd(Placements::rewardedVideo);   // pays itself
//   ads->StartAd(Placements::rewardedVideo, [](engine::ShowResult _r) { ... });  // counts and resets itself
//
// Preferences:
//   "CurrentDayNum"           the day the counts belong to, "yyyy-MM-dd 00:00:00"
//   "CurrentVideoCount"       videos finished on that day (every kind)
//   "CurrentCoinVideoCount"   coin videos finished on that day
// A stored day is compared by its calendar date with the device's: any other
// date (also a clock set back, or a text that is no date) starts a new day.
//
// A plain object, not a component. Results arrive on the main loop after the
// request; one that arrives after the controller is gone is dropped.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/advertisement.h"
#include "game/core/enum_names.h"

// The service's placements, named to it by their member names.
enum class Placements : int32_t {
    video = 0,
    rewardedVideo = 1,    // the only one the game requests
    none = 2,
};

template <>
struct EnumNames<Placements> {
    static constexpr auto members = std::to_array<EnumMember<Placements>>({
        {Placements::video, "video"},
        {Placements::rewardedVideo, "rewardedVideo"},
        {Placements::none, "none"},
    });
};
static_assert(IsSequentialFromZero<Placements>());

class VideoAdController : public std::enable_shared_from_this<VideoAdController> {
public:
    using ResultCallback = std::function<void(engine::ShowResult _result)>;

    static constexpr std::string_view kDayKey = "CurrentDayNum";
    static constexpr std::string_view kVideoCountKey = "CurrentVideoCount";
    static constexpr std::string_view kCoinVideoCountKey = "CurrentCoinVideoCount";
    static constexpr std::string_view kGameId = "3158427";     // the game at the advertisement service
    static constexpr int _maxRewardedVideoCount = 25;           // videos per calendar day
    static constexpr int _maxRewardedCoinVideoCount = 10;       // declared; the coin videos share the daily limit
    static constexpr int _rewardedVideoAward = 10;              // coins per finished coin video

    std::string gameId{kGameId};
    Placements _currentPlacement = Placements::none;            // the video being shown; none when idle
    bool _canShowAds = false;
    int _rewardedVideoCounter = 0;                              // videos finished today
    int _rewardedCoinVideoCounter = 0;                          // coin videos finished today

    // set-up (Game, once after construction): reads the counts and
    // refreshes; without service support nothing else happens and no video
    // is ever offered
    void Init();

    // requests
    // Refreshes, then shows the placement when the service is initialised,
    // idle and ready and videos are allowed; otherwise a log line and
    // nothing. Without a callback the controller's own result handler pays.
    void StartAd(Placements _placement, ResultCallback _callback = {});

    // what the HUD reads
    [[nodiscard]] bool isActive() const { return _canShowAds; }     // helper buttons
    [[nodiscard]] bool coinRewardsLeft() const;                     // video button

    // counting
    // Refreshes the day, the counts and whether videos may be shown; every
    // result refreshes, and the day's end does.
    void SetActivation();
    void IncreaseRewardedVideoCounter();                            // one more video today
    void ResetPlacement() { _currentPlacement = Placements::none; }
    void Dispose();                                                 // stores the video count

    // The day text of a date: "yyyy-MM-dd 00:00:00".
    [[nodiscard]] static std::string DayText(std::chrono::year_month_day _day);

private:
    void HandleShowResult(engine::ShowResult _result);
    void Reward(Placements _placement);                             // a finished video's reward
};
