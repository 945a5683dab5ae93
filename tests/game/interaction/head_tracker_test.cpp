// The camera rig follows a tracked head where the phone offers it, and stays
// put where it does not (as on this machine).
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/head_tracking.h"
#include "game/interaction/head_tracker.h"

namespace {

// Feeds a simulated head report to a HeadTracker on a camera rig and checks where the rig and its
// look-at target end up. Availability decides whether the component stays enabled, while the
// tracking flag decides whether anything moves.
TEST(HeadTracker, RigFollowsATrackedHeadAndStaysPutOtherwise) {
    struct Case {
        const char* what;
        bool available;
        engine::HeadTrackingEvent head;
        bool enabled;
        glm::vec3 rig, lookat;
    };
    // For the head at (2, 1) the rig moves by the scaled values, 2 * 0.5 = 1 and 1 * 1.5 = 1.5,
    // and the target shifts the other way by a tenth of the unscaled ones, -0.2 and -0.1.
    const Case cases[] = {
        {"no receiver", false, {true, 2.0f, 1.0f}, false, {0, 0, 0}, {0, 0, 10}},
        {"receiver, no head", true, {false, 2.0f, 1.0f}, true, {0, 0, 0}, {0, 0, 10}},
        {"tracked head", true, {true, 2.0f, 1.0f}, true, {1.0f, 1.5f, 0.0f}, {-0.2f, -0.1f, 10.0f}},
    };
    for (const Case& c : cases) {
        engine::ResetWorld();
        // Availability and the report are set before the tracker exists, so it meets them from its
        // first frame.
        engine::HeadTracking::SetAvailable(c.available);
        engine::HeadTracking::Report(c.head);
        engine::Object* rig = engine::CreateObject("CameraRig");
        engine::Object* lookat = engine::CreateObject("LookAt");
        lookat->GetTransform().localPosition = {0.0f, 0.0f, 10.0f};
        auto* tracker = rig->AddComponent<HeadTracker>();
        tracker->scalingStd = {0.5f, 1.5f};
        tracker->lookat = lookat;
        engine::StepFrame(1.0f / 60.0f);
        engine::StepFrame(1.0f / 60.0f);
        EXPECT_EQ(tracker->Enabled(), c.enabled) << c.what;
        EXPECT_LT(glm::distance(rig->GetTransform().localPosition, c.rig), 1e-5f) << c.what;
        EXPECT_LT(glm::distance(lookat->GetTransform().localPosition, c.lookat), 1e-5f) << c.what;
        EXPECT_LT(glm::distance(HeadTracker::GetLookatPosition(), lookat->GetTransform().Position()), 1e-5f) << c.what;
        if (c.available && c.head.isTracking) {
            const glm::vec3 towards = glm::normalize(lookat->GetTransform().Position() - rig->GetTransform().Position());
            // A dot product above 0.9999 allows less than one degree between the rig's forward
            // axis and the line to the target.
            EXPECT_GT(glm::dot(rig->GetTransform().Forward(), towards), 0.9999f) << c.what;
        }
    }
}

} // namespace
