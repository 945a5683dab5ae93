// Runtime permissions: asynchronous answers on the main loop, scripted answers, reset.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/permissions.h"

namespace {

using engine::Permissions;

// Checks that permission requests are answered by a later frame and that the answers can be
// scripted. Request only queues the callback; StepFrame then settles the answer, updates what Has
// reports and calls back. SetAnswer decides how coming requests end, while SetGranted changes a
// permission directly. All of this is class-wide state, and ResetWorld drops it together with the
// requests still waiting.
constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr float kStep = 1.0f / 60;

TEST(Permissions, RequestIsAnsweredInALaterFrame) {
    EXPECT_FALSE(Permissions::Has(kWrite));
    std::optional<bool> answer;
    Permissions::Request(kWrite, [&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(Permissions::PendingRequests(), 1);
    EXPECT_FALSE(Permissions::Has(kWrite));

    engine::StepFrame(kStep);
    // With nothing scripted the answer is yes. Comparing the optional itself also fails if no
    // answer came.
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(Permissions::Has(kWrite));
    EXPECT_EQ(Permissions::PendingRequests(), 0);
}

TEST(Permissions, ScriptedRefusalAndGrants) {
    Permissions::SetAnswer(kWrite, false);
    std::vector<bool> answers;
    Permissions::Request(kWrite, [&](bool granted) { answers.push_back(granted); });
    // A second request for the same permission is not merged with the first; each callback gets
    // its own answer.
    Permissions::Request(kWrite, [&](bool granted) { answers.push_back(granted); });
    engine::StepFrame(kStep);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Permissions::Has(kWrite));

    // Takes effect without a request or a frame, and in spite of the scripted refusal.
    Permissions::SetGranted(kWrite, true);
    EXPECT_TRUE(Permissions::Has(kWrite));
    EXPECT_FALSE(Permissions::Has("android.permission.CAMERA"));
    Permissions::SetGranted(kWrite, false);
    EXPECT_FALSE(Permissions::Has(kWrite));
}

TEST(Permissions, RequestFromACallbackWaitsForTheNextFrame) {
    int answered = 0;
    Permissions::Request(kWrite, [&](bool) {
        ++answered;
        // Queued while the callbacks are running. If it were answered in the same frame, a
        // callback that keeps asking again could hold up the frame for good.
        Permissions::Request(kWrite, [&](bool) { ++answered; });
    });
    engine::StepFrame(kStep);
    EXPECT_EQ(answered, 1);
    engine::StepFrame(kStep);
    EXPECT_EQ(answered, 2);
}

TEST(Permissions, ResetDropsPendingRequestsAndState) {
    bool called = false;
    Permissions::SetGranted("android.permission.CAMERA", true);
    Permissions::SetAnswer(kWrite, false);
    Permissions::OpenAppSettings();
    EXPECT_EQ(Permissions::AppSettingsOpened(), 1);
    EXPECT_TRUE(engine::Log::Contains("Permissions: open app settings"));
    // Left unanswered on purpose: the reset comes before the frame that would have called back.
    Permissions::Request(kWrite, [&](bool) { called = true; });

    engine::ResetWorld();
    engine::StepFrame(kStep);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Permissions::Has("android.permission.CAMERA"));
    EXPECT_EQ(Permissions::AppSettingsOpened(), 0);
    std::optional<bool> answer;
    Permissions::Request(kWrite, [&](bool granted) { answer = granted; });
    engine::StepFrame(kStep);
    EXPECT_EQ(answer, true);   // the scripted refusal is gone too
}

TEST(Permissions, GrantingStorageWriteAlsoGrantsRead) {
    const std::string write = "android.permission.WRITE_EXTERNAL_STORAGE";
    const std::string read = "android.permission.READ_EXTERNAL_STORAGE";
    // No callback is needed here, since the test looks only at the resulting grants.
    engine::Permissions::Request(write, nullptr);
    EXPECT_FALSE(engine::Permissions::Has(read));
    engine::StepFrame(1.0f / 60);
    EXPECT_TRUE(engine::Permissions::Has(write));
    EXPECT_TRUE(engine::Permissions::Has(read));

    engine::Permissions::SetGranted(read, false);
    // Read was just revoked; granting an unrelated permission must not bring it back, as granting
    // storage write did.
    engine::Permissions::SetGranted("android.permission.CAMERA", true);
    EXPECT_FALSE(engine::Permissions::Has(read));
}

} // namespace
