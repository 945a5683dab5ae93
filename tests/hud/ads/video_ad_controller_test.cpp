// Rewarded videos: the daily limit across calendar days (a day change, a
// year change, the clock set back, stored days of another form), what every
// kind of result leaves behind, refused requests, and the controller that
// Game creates.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/advertisement.h"
#include "engine/device/clock.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "game/progress/action_counter.h"
#include "hud/ads/video_ad_controller.h"
#include "hud/store/ingame_store.h"

namespace {

using namespace std::chrono;
using engine::Prefs;
using engine::ShowResult;

// The tests read and write these stored entries directly, because a later start of the game finds
// the entries and not the controller's fields.
constexpr const char* kDay = "CurrentDayNum";
constexpr const char* kVideos = "CurrentVideoCount";
constexpr const char* kCoinVideos = "CurrentCoinVideoCount";

// Builds a local time from a date and a full hour. The default of noon keeps a case away from
// midnight, and hour 0 is the first moment of the date.
local_seconds At(year_month_day _day, int _hour = 12) { return local_days{_day} + hours{_hour}; }

class VideoAdControllerTest : public testing::Test {
protected:
    // With a length of zero a video ends within the frames that Watch steps. The fixed date makes
    // the stored day text predictable.
    void SetUp() override {
        engine::Advertisement::SetVideoSeconds(0.0f);
        engine::Clock::Set(At(year{2026} / March / 5));
    }

    // Init compares the stored day with the clock, so a test has to set the clock, the stored
    // entries and the service's support before it calls this.
    std::shared_ptr<VideoAdController> Started() {
        auto controller = std::make_shared<VideoAdController>();
        controller->Init();
        return controller;
    }

    // Asks for a coin video and lets it play out.
    static void Watch(VideoAdController& _ads) {
        // No callback is passed, so the controller handles the result itself and counts the video.
        // A refused request passes through here too and simply leaves the counts as they were.
        _ads.StartAd(Placements::rewardedVideo);
        engine::StepFrame(1.0f / 60);
        engine::StepFrame(1.0f / 60);
    }
};

TEST_F(VideoAdControllerTest, TwentyFiveVideosEndTheDayUntilTheDateChanges) {
    // The last day of a year makes the next date differ in day, month and year at once.
    engine::Clock::Set(At(year{2026} / December / 31, 9));
    const auto ads = Started();
    // The loop runs to the controller's own limit while the checks below expect 25, so a changed
    // limit fails here. Coins must still be on offer before each video, with 0 to 24 already
    // counted.
    for (int video = 0; video < VideoAdController::_maxRewardedVideoCount; ++video) {
        ASSERT_TRUE(ads->coinRewardsLeft()) << video;
        Watch(*ads);
    }
    EXPECT_EQ(Prefs::GetInt(kVideos), 25);
    EXPECT_EQ(Prefs::GetInt(kCoinVideos), 25);
    EXPECT_FALSE(ads->isActive());
    EXPECT_FALSE(ads->coinRewardsLeft());
    // The 26th request is turned down with a log line, and the count stays at 25 instead of
    // running past the limit.
    Watch(*ads);
    EXPECT_EQ(Prefs::GetInt(kVideos), 25);
    EXPECT_TRUE(engine::Log::Contains("Ads not ready for placement 'rewardedVideo'"));

    // Fourteen hours have passed but the date is the same, so the limit holds: the calendar date
    // decides, not the time since the last video.
    engine::Clock::Set(At(year{2026} / December / 31, 23));
    ads->SetActivation();
    EXPECT_FALSE(ads->isActive());

    // New Year's Day: a new calendar day.
    engine::Clock::Set(At(year{2027} / January / 1, 0));
    // Only one hour after the refusal above, the new date clears the stored counts as well as the
    // fields, and the stored day becomes the new date at midnight.
    ads->SetActivation();
    EXPECT_TRUE(ads->isActive());
    EXPECT_TRUE(ads->coinRewardsLeft());
    EXPECT_EQ(Prefs::GetString(kDay), "2027-01-01 00:00:00");
    EXPECT_EQ(Prefs::GetInt(kVideos), 0);
    EXPECT_EQ(Prefs::GetInt(kCoinVideos), 0);
    EXPECT_EQ(ads->_rewardedVideoCounter, 0);
}

// One stored day text and the date on which the controller starts.
struct DayCase {
    const char* name;
    std::string stored;           // what "CurrentDayNum" holds from the last start
    year_month_day today;
    bool newDay;
};

TEST_F(VideoAdControllerTest, ADayIsNewWhenItsCalendarDateDiffers) {
    // Each row rules out a simpler comparison. February 5 and March 5 share the day of the month,
    // and March 5 is day 64 in both 2025 and 2026. A stored date later than today also counts as
    // different, and so does a text of another form, even if it names the same date.
    const DayCase cases[] = {
        {"the same day", "2026-03-05 00:00:00", year{2026} / March / 5, false},
        {"the next day", "2026-03-05 00:00:00", year{2026} / March / 6, true},
        {"a month later, same day of the month", "2026-02-05 00:00:00", year{2026} / March / 5, true},
        {"a year later, same day of the year", "2025-03-05 00:00:00", year{2026} / March / 5, true},
        {"after a month's end", "2026-02-28 00:00:00", year{2026} / March / 1, true},
        {"after a year's end", "2025-12-31 00:00:00", year{2026} / January / 1, true},
        {"the clock set back a day", "2026-03-06 00:00:00", year{2026} / March / 5, true},
        {"a date of another form", "03/05/2026 00:00:00", year{2026} / March / 5, true},
        {"no date at all", "yesterday", year{2026} / March / 5, true},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so each begins with a fresh world. The reset has to come
        // before the clock and the stored entries, which are then set for this case.
        engine::ResetWorld();
        engine::Clock::Set(At(c.today));
        Prefs::SetString(kDay, c.stored);
        // The two counts differ, so mixing them up would show. On the same day, 25 videos leave
        // the controller inactive although only 7 of them were coin videos.
        Prefs::SetInt(kVideos, 25);
        Prefs::SetInt(kCoinVideos, 7);
        const auto ads = Started();
        EXPECT_EQ(ads->isActive(), c.newDay);
        EXPECT_EQ(ads->_rewardedVideoCounter, c.newDay ? 0 : 25);
        EXPECT_EQ(ads->_rewardedCoinVideoCounter, c.newDay ? 0 : 7);
        EXPECT_EQ(Prefs::GetInt(kVideos), c.newDay ? 0 : 25);
        // On a new day today's text replaces whatever was stored, including "yesterday", so the
        // next start on that date finds a text it recognises. On the same day the text is left
        // alone.
        EXPECT_EQ(Prefs::GetString(kDay), c.newDay ? VideoAdController::DayText(c.today) : c.stored);
    }
}

TEST_F(VideoAdControllerTest, TheClockSetBackWithinTheDayKeepsItsCounts) {
    // From 20:00 back to 7:00 the time runs backwards but the date stays, so the one counted video
    // is kept. A clock set back over midnight would count as a new day.
    engine::Clock::Set(At(year{2026} / March / 5, 20));
    const auto ads = Started();
    Watch(*ads);
    engine::Clock::Set(At(year{2026} / March / 5, 7));
    ads->SetActivation();
    EXPECT_EQ(Prefs::GetInt(kVideos), 1);
}

TEST_F(VideoAdControllerTest, AFreshInstallationStoresTodayAndZeroCounts) {
    const auto ads = Started();
    EXPECT_TRUE(ads->isActive());
    EXPECT_EQ(Prefs::GetString(kDay), "2026-03-05 00:00:00");
    // Asking for the types shows that Init wrote both counts as integers on the first start,
    // before any video was watched.
    EXPECT_EQ(Prefs::TypeOf(kVideos), Prefs::Type::Int);
    EXPECT_EQ(Prefs::TypeOf(kCoinVideos), Prefs::Type::Int);
    EXPECT_EQ(engine::Advertisement::GameId(), "3158427");
    EXPECT_FALSE(engine::Advertisement::TestMode());
}

// What one result must leave behind: the coin balance, and the value that both counts share.
struct ResultCase {
    ShowResult result;
    int coins;
    int videos;
};

TEST_F(VideoAdControllerTest, EveryResultLetsTheNextVideoBeAskedFor) {
    // Only a finished coin video pays and counts; none keeps the buttons hidden.
    const ResultCase cases[] = {{ShowResult::Finished, 10, 1}, {ShowResult::Skipped, 0, 0}, {ShowResult::Failed, 0, 0}};
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        engine::ResetWorld();
        engine::Advertisement::SetVideoSeconds(0.0f);
        engine::Clock::Set(At(year{2026} / March / 5));
        // Here the controller comes from the Game component instead of Started, so the instance
        // the game itself uses is covered.
        engine::CreateObject("Game")->AddComponent<Game>();
        VideoAdController* ads = Game::AdController();
        ASSERT_NE(ads, nullptr);
        // The result is chosen before the request, so it is in place when the video ends.
        engine::Advertisement::SetResult(c.result);
        ads->StartAd(Placements::rewardedVideo);
        // The placement is held from the request until the result arrives, and meanwhile the
        // controller is inactive. If a skipped or failed video did not release it, no further
        // video could be requested.
        EXPECT_FALSE(ads->isActive());
        EXPECT_EQ(ads->_currentPlacement, Placements::rewardedVideo);
        engine::StepFrame(1.0f / 60);
        engine::StepFrame(1.0f / 60);
        EXPECT_EQ(ads->_currentPlacement, Placements::none);
        EXPECT_TRUE(ads->isActive());
        EXPECT_TRUE(ads->coinRewardsLeft());
        // The expected coins are a balance and not a difference, so each case relies on starting
        // with 0 coins after the reset.
        EXPECT_EQ(Store::IngameStore::coins.get(), c.coins);
        EXPECT_EQ(Prefs::GetInt(kVideos), c.videos);
        EXPECT_EQ(Prefs::GetInt(kCoinVideos), c.videos);
    }
}

TEST_F(VideoAdControllerTest, ASecondRequestWhileAVideoPlaysIsRefused) {
    // The video lasts three seconds and no frame is stepped, so the first one is still playing
    // when the second request comes. One shown placement proves that the second never reached the
    // service.
    engine::Advertisement::SetVideoSeconds(3.0f);
    const auto ads = Started();
    ads->StartAd(Placements::rewardedVideo);
    ads->StartAd(Placements::rewardedVideo);
    EXPECT_TRUE(engine::Log::Contains("Ads is showing placement 'rewardedVideo'"));
    EXPECT_EQ(engine::Advertisement::ShownPlacements().size(), 1u);
}

TEST_F(VideoAdControllerTest, AVideoOfItsOwnCallbackIsNotPaidHere) {
    const auto ads = Started();
    // The optional stays empty until the callback runs, which tells a missing call apart from a
    // Finished result.
    std::optional<ShowResult> heard;
    ads->StartAd(Placements::rewardedVideo, [&](ShowResult _result) { heard = _result; });
    engine::StepFrame(1.0f / 60);
    EXPECT_EQ(heard, ShowResult::Finished);
    // The video finished, yet neither count moves: a caller that passes its own callback takes
    // over what the controller otherwise does with the result.
    EXPECT_EQ(Prefs::GetInt(kVideos), 0);
    EXPECT_EQ(Prefs::GetInt(kCoinVideos), 0);
    EXPECT_EQ(ads->_currentPlacement, Placements::rewardedVideo);   // the callback's owner resets it
}

TEST_F(VideoAdControllerTest, WithoutTheServiceNoVideoIsEverOffered) {
    // Support is switched off before Init, which logs what it found.
    engine::Advertisement::SetSupported(false);
    const auto ads = Started();
    EXPECT_TRUE(engine::Log::Contains("supported False"));
    EXPECT_FALSE(ads->isActive());
    EXPECT_FALSE(ads->coinRewardsLeft());
    ads->StartAd(Placements::rewardedVideo);
    EXPECT_TRUE(engine::Log::Contains("Ads not Initialized "));
    // Also once the day's end refreshes the counts.
    ads->SetActivation();
    EXPECT_FALSE(ads->isActive());
    EXPECT_FALSE(ads->coinRewardsLeft());
}

TEST_F(VideoAdControllerTest, TheStoredCountsCarryOverARestartOnTheSameDay) {
    {
        // The first controller lives only in this block, so the second one can know the 24 videos
        // only from the stored counts. One more reaches 25 and ends the day.
        const auto ads = Started();
        for (int video = 0; video < 24; ++video) Watch(*ads);
    }
    const auto again = Started();
    EXPECT_EQ(again->_rewardedVideoCounter, 24);
    EXPECT_TRUE(again->isActive());
    Watch(*again);
    EXPECT_FALSE(again->isActive());
}

TEST_F(VideoAdControllerTest, TheDaysEndRefreshesTheVideosOfANewDate) {
    engine::CreateObject("Game")->AddComponent<Game>();
    auto* counter = engine::CreateObject("ActionCounter")->AddComponent<ActionCounter>();
    VideoAdController* ads = Game::AdController();
    // The count is changed behind the controller's back. SetActivation reads it again, so the
    // controller becomes inactive without 25 videos being played.
    Prefs::SetInt(kVideos, 25);
    ads->SetActivation();
    ASSERT_FALSE(ads->isActive());
    engine::Clock::Set(At(year{2026} / March / 6));
    // The date has already changed, but starting a day refreshes nothing. The counts are renewed
    // when the action for the finished day arrives.
    counter->OnAction(ActionType::startNewDay);
    EXPECT_FALSE(ads->isActive());
    counter->OnAction(ActionType::finishedDay);
    EXPECT_TRUE(ads->isActive());
}

} // namespace
