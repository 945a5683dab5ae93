// The fallback camera, the frame-rate tracker and the mesh lookup of the
// editor drawing helpers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_texture.h"
#include "framework/flow/debug/fallback_camera.h"
#include "framework/flow/debug/gizmo_utility.h"
#include "framework/flow/debug/performance_tracker.h"

namespace Veskor::Framework {
namespace {

// Checks three small helpers: a camera that steps in when nothing else clears the screen, a
// frame-rate counter and a mesh lookup. The fallback tests add and destroy other cameras and step
// a frame after each change, because the choice is made in the update. The counter publishes into
// static fields, which keep their old values until a full second has passed. The mesh lookup needs
// no frame and is called directly.
class FallbackCameraTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ConstructBatch([this] {
            engine::Object* go = engine::CreateObject("fallback");
            m_Own = go->AddComponent<engine::Camera>();
            go->AddComponent<FallbackCamera>()->m_Camera = m_Own;
        });
    }
    // Makes a camera on an object of its own. With a target texture it draws off the screen, so
    // its clearing doesn't help the screen.
    static engine::Camera* Other(engine::CameraClearFlags _clear, bool _intoTexture = false) {
        auto* camera = engine::CreateObject("other")->AddComponent<engine::Camera>();
        camera->clearFlags = _clear;
        if (_intoTexture) camera->targetTexture = engine::RenderTexture::Create(64, 64, 16);
        return camera;
    }
    engine::Camera* m_Own = nullptr;
};

TEST_F(FallbackCameraTest, ComesOnExactlyWhileNoOtherCameraClearsTheScreen) {
    // No frame has run yet, so the fallback must be off from its creation and not only after its
    // first update.
    EXPECT_FALSE(m_Own->Enabled());   // off when created
    struct Case {
        const char* what;
        engine::CameraClearFlags clear;
        bool intoTexture;
        bool fallbackOn;
    };
    // A camera counts only if it clears the colour and does so on the screen itself. The third row
    // clears with a solid colour, but into a texture, so the fallback still has to come on.
    const std::vector<Case> cases{
        {"depth only", engine::CameraClearFlags::Depth, false, true},
        {"clears nothing", engine::CameraClearFlags::Nothing, false, true},
        {"renders into a texture", engine::CameraClearFlags::SolidColor, true, true},
        {"solid colour", engine::CameraClearFlags::SolidColor, false, false},
        {"sky", engine::CameraClearFlags::Skybox, false, false},
    };
    for (const Case& c : cases) {
        engine::Camera* other = Other(c.clear, c.intoTexture);
        engine::StepFrame(1.0f / 60.0f);   // decided in this frame's update
        EXPECT_EQ(m_Own->Enabled(), c.fallbackOn) << c.what;
        // Removing the other camera brings the fallback back after the rows that had switched it
        // off, and gives the next row an empty scene.
        engine::Destroy(&other->GetObject());
        engine::StepFrame(1.0f / 60.0f);
        EXPECT_TRUE(m_Own->Enabled()) << c.what << ": alone again";
    }
}

TEST_F(FallbackCameraTest, ACameraBeyondTheEighthStillCounts) {
    // None of these nine clears the colour, so the fallback stays on however many there are.
    for (int i = 0; i < 9; ++i) Other(engine::CameraClearFlags::Depth);
    engine::StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(m_Own->Enabled());
    // The camera that matters is added last, so a search that stopped after eight cameras would
    // miss it and leave the fallback on.
    Other(engine::CameraClearFlags::SolidColor);   // the eleventh enabled camera
    engine::StepFrame(1.0f / 60.0f);
    EXPECT_FALSE(m_Own->Enabled());
}

TEST(PerformanceTrackerTest, PublishesTheFramesOfEachSecondOnceASecond) {
    // The fields start at the figures for 60 frames a second, so readers get usable values before
    // a tracker exists.
    EXPECT_EQ(PerformanceTracker::fps, 60);
    EXPECT_FLOAT_EQ(PerformanceTracker::cpuMs, 16.667f);
    engine::CreateObject("perf")->AddComponent<PerformanceTracker>();
    // 29 frames of 1/30 s make about 0.97 s, just short of the first publication.
    for (int i = 0; i < 29; ++i) engine::StepFrame(1.0f / 30.0f);
    EXPECT_EQ(PerformanceTracker::fps, 60);   // the first second is not over
    engine::StepFrame(1.0f / 30.0f);
    EXPECT_EQ(PerformanceTracker::fps, 30);
    // The time is the average for one frame: 1000 ms / 30 = 33.333 ms.
    EXPECT_NEAR(PerformanceTracker::cpuMs, 33.333f, 1e-3f);
    // Thirty frames of 1/20 s last 1.5 s. The result is published after the first twenty, and the
    // ten left over belong to a second that is still running, so they don't change it.
    for (int i = 0; i < 30; ++i) engine::StepFrame(1.0f / 20.0f);   // a slower second
    EXPECT_EQ(PerformanceTracker::fps, 20);
    EXPECT_FLOAT_EQ(PerformanceTracker::cpuMs, 50.0f);
}

TEST(GizmoUtilityTest, TheMeshComesFromASkinnedRendererItselfElseFromTheMeshFilter) {
    engine::Object* plain = engine::CreateObject("plain");
    auto* renderer = plain->AddComponent<engine::Renderer>();
    // A plain renderer's own mesh name must not be used. Until a mesh filter is added, the lookup
    // finds nothing.
    renderer->mesh = "ignored";
    EXPECT_EQ(GizmoUtility::GetMesh(renderer), "");
    plain->AddComponent<engine::MeshFilter>()->sharedMesh = "rock";
    EXPECT_EQ(GizmoUtility::GetMesh(renderer), "rock");

    engine::Object* skinned = engine::CreateObject("skinned");
    auto* skin = skinned->AddComponent<engine::SkinnedMeshRenderer>();
    skin->mesh = "otter";
    // This object has a filter as well, so the test shows that the skinned renderer's own mesh
    // comes first.
    skinned->AddComponent<engine::MeshFilter>()->sharedMesh = "not this";
    EXPECT_EQ(GizmoUtility::GetMesh(skin), "otter");
    // A null renderer is allowed and gives the same answer as an object without a mesh.
    EXPECT_EQ(GizmoUtility::GetMesh(nullptr), "");
}

} // namespace
} // namespace Veskor::Framework
