// The advertisement stand-in: results on the main loop after the video's
// time, the device's scripted answers, refusals, and the calendar clock.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/device/advertisement.h"
#include "engine/device/clock.h"

namespace {

using engine::Advertisement;
using engine::ShowResult;

constexpr float kStep = 1.0f / 60;

void Seconds(float _seconds) {
    // The half rounds to the nearest whole frame, as the cast cuts off and a quotient may land
    // just under a whole number: 2.9 s is 174 frames, 0.2 s is 12.
    for (int i = 0; i < static_cast<int>(_seconds / kStep + 0.5f); ++i) engine::StepFrame(kStep);
}

TEST(Advertisement, AVideoReportsItsResultAfterItsTimeNeverInsideShow) {
    Advertisement::Initialize("3158427", false);
    ASSERT_TRUE(Advertisement::IsReady("rewardedVideo"));
    std::optional<ShowResult> result;
    Advertisement::Show("rewardedVideo", [&](ShowResult _r) { result = _r; });
    // Still empty right after Show, so the caller never gets its result while it is inside the
    // call.
    EXPECT_FALSE(result);
    EXPECT_TRUE(Advertisement::IsShowing());

    // The two waits bracket the default length: nothing after 174 frames (2.9 s), the result after
    // 186 (3.1 s).
    Seconds(2.9f);
    EXPECT_FALSE(result);
    Seconds(0.2f);
    EXPECT_EQ(result, ShowResult::Finished);
    EXPECT_FALSE(Advertisement::IsShowing());
    EXPECT_EQ(Advertisement::ShownPlacements(), std::vector<std::string>{"rewardedVideo"});
    EXPECT_EQ(Advertisement::GameId(), "3158427");
}

TEST(Advertisement, ScriptedResultsAndVideoLength) {
    Advertisement::Initialize("1", true);
    EXPECT_TRUE(Advertisement::TestMode());
    Advertisement::SetVideoSeconds(0.5f);
    std::vector<ShowResult> results;
    for (const ShowResult scripted : {ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished}) {
        Advertisement::SetResult(scripted);
        Advertisement::Show("video", [&](ShowResult _r) { results.push_back(_r); });
        // 36 frames against a video of 30, so each one has ended before the next Show, which would
        // otherwise be refused because a video is playing.
        Seconds(0.6f);
    }
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished}));
}

// Each row breaks one condition and leaves the other three in order, so a failure points to one
// cause.
struct RefusalCase {
    const char* name;
    bool supported;
    bool initialise;
    bool ready;
    bool playing;
};

TEST(Advertisement, AVideoThatCannotPlayFailsInTheNextFrame) {
    const RefusalCase cases[] = {
        {"no support", false, true, true, false},
        {"not initialised", true, false, true, false},
        {"not ready", true, true, false, false},
        {"another video playing", true, true, true, true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetWorld();
        // Support is set before Initialize, because initialising on a device without it must leave
        // IsInitialized false.
        Advertisement::SetSupported(c.supported);
        Advertisement::SetReady(c.ready);
        if (c.initialise) Advertisement::Initialize("1", false);
        EXPECT_EQ(Advertisement::IsInitialized(), c.supported && c.initialise);
        // Takes no callback, and is still running when the second Show comes and one frame passes,
        // as the default video lasts far longer.
        if (c.playing) Advertisement::Show("rewardedVideo", {});
        std::optional<ShowResult> result;
        Advertisement::Show("rewardedVideo", [&](ShowResult _r) { result = _r; });
        EXPECT_FALSE(result);
        engine::StepFrame(kStep);
        EXPECT_EQ(result, ShowResult::Failed);
        // A refused video leaves no entry; the one counted in the last row is the video that was
        // already playing.
        EXPECT_EQ(Advertisement::ShownPlacements().size(), c.playing ? 1u : 0u);
    }
}

TEST(Advertisement, ACallbackMayAskForTheNextVideo) {
    Advertisement::Initialize("1", false);
    Advertisement::SetVideoSeconds(0.0f);
    int finished = 0;
    // Captured by reference so that the function can pass itself on. It and the counter must
    // outlive the frames that call it, so both stand in the test's own scope.
    std::function<void(ShowResult)> again = [&](ShowResult) {
        // The first and second results ask for another video and the third does not: one Show from
        // outside and two from the callback make three.
        if (++finished < 3) Advertisement::Show("rewardedVideo", again);
    };
    Advertisement::Show("rewardedVideo", again);
    // A fixed number of frames, with room for the three videos in turn, so a lost callback fails
    // the count instead of hanging the test.
    for (int frame = 0; frame < 5; ++frame) engine::StepFrame(kStep);
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(Advertisement::ShownPlacements().size(), 3u);
}

TEST(Clock, ASetClockStandsUntilItFollowsTheMachineAgain) {
    using namespace std::chrono;
    const local_seconds eve = local_days{year{2026} / December / 31} + hours{23} + minutes{59};
    engine::Clock::Set(eve);
    // A whole second passes in the engine, yet the set clock must still read 23:59:00.
    engine::StepFrame(1.0f);
    EXPECT_EQ(engine::Clock::Now(), eve);
    EXPECT_EQ(engine::Clock::Today(), year{2026} / December / 31);
    engine::Clock::FollowSystem();
    // Only a lower bound, since the machine's real date is not known here.
    EXPECT_GT(engine::Clock::Today().year(), year{2020});
}

// The test main's day, whatever the machine's date, also after a reset inside a test.
TEST(Clock, TestsStandOnOneFixedDay) {
    using namespace std::chrono;
    const local_seconds noon = local_days{year{2026} / June / 17} + hours{12};
    EXPECT_EQ(engine::Clock::Now(), noon);
    // Leaves the fixed day first, so that the reset has something to put back.
    engine::Clock::FollowSystem();
    engine::ResetWorld();
    EXPECT_EQ(engine::Clock::Now(), noon);
}

} // namespace
