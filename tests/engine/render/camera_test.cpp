// Cameras: projection round trips, known screen positions, screen rays and
// which camera is the main one.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {

// Projects points with cameras made on fresh objects and checks the results three ways: against
// the inverse projection, against the view and projection matrices, and against pixels worked out
// by hand. Tests that depend on pixels set the screen size before creating the camera, since the
// aspect follows it unless set. Loops over several setups reset the world each time, so earlier
// cameras do not pile up. Angles are given in degrees, and the default tag is the one that makes a
// camera a candidate for the main one.
engine::Camera* MakeCamera(glm::vec3 position, glm::vec3 eulerDegrees, bool orthographic = false,
                           const char* tag = "MainCamera") {
    engine::Object* o = engine::CreateObject("cam");
    o->SetTag(tag);
    o->GetTransform().localPosition = position;
    o->GetTransform().localRotation = glm::quat(glm::radians(eulerDegrees));
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographic = orthographic;
    return cam;
}

// Measures the distance between the two points, so the tolerance bounds the error of the whole
// vector and not of each component.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(CameraTest, WorldToScreenAndBackRoundTrip) {
    const struct {
        const char* label;
        bool orthographic;
        int width, height;
        glm::vec3 position, euler;
    } kSetups[] = {
        {"perspective, straight", false, 1024, 768, {0, 0, 0}, {0, 0, 0}},
        {"perspective, park view", false, 1280, 720, {3, 12, -8}, {55, 20, 0}},
        {"perspective, rolled", false, 768, 1024, {-2, 1, 4}, {10, -140, 30}},
        {"orthographic", true, 1024, 768, {1, 5, -3}, {90, 0, 0}},
    };
    // Not every point is in front of every camera. The rolled setup, turned by -140 degrees, faces
    // away from (0, 0, 5), so the round trip is also tested at negative depth.
    const glm::vec3 kPoints[] = {{0, 0, 5}, {1, 2, 9}, {-4, 0.5f, 20}, {2, -3, 7}};
    for (const auto& s : kSetups) {
        SCOPED_TRACE(s.label);
        engine::ResetWorld();
        engine::Screen::SetSize(s.width, s.height);
        engine::Camera* cam = MakeCamera(s.position, s.euler, s.orthographic);
        for (const glm::vec3& p : kPoints) {
            // The z of a screen point is its depth in front of the camera. The way back needs it,
            // because a pixel alone names a whole ray.
            const glm::vec3 screen = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(screen), p);
            // The matrices agree with the direct projection (points in front only).
            if (screen.z > cam->nearClip) {
                // Dividing by w gives coordinates from -1 to 1, which are then scaled to pixels: x
                // = 0 on a screen 1024 wide becomes (0 + 1) * 0.5 * 1024 = 512. There is no flip
                // of y, since both systems grow upwards.
                const glm::vec4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * glm::vec4(p, 1.0f);
                const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * static_cast<float>(s.width), screen.x, 1e-2f);
                EXPECT_NEAR((ndc.y + 1.0f) * 0.5f * static_cast<float>(s.height), screen.y, 1e-2f);
            }
        }
    }
}

TEST(CameraTest, ScreenPointsHaveTheirOriginBottomLeft) {
    engine::Screen::SetSize(1000, 500);
    engine::Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 90.0f;    // half height at distance d is d
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {500, 250, 10});
    // The aspect is 1000 / 500 = 2, so at depth 10 the half height is 10 and the half width 20.
    // The point (20, 10) therefore lands exactly on the corner.
    ExpectNear(cam->WorldToScreenPoint({20, 10, 10}), {1000, 500, 10});     // top right
    ExpectNear(cam->WorldToScreenPoint({-20, -10, 10}), {0, 0, 10});        // bottom left
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -10}).z, 0.0f);                // behind
    // Viewport coordinates run from 0 to 1 across the screen, but z stays a depth in world units.
    ExpectNear(cam->WorldToViewportPoint({20, 10, 10}), {1, 1, 10});

    cam->orthographic = true;
    // The size is half the visible height: 5 up and, with aspect 2, 10 sideways. Depth 3 has no
    // influence on x and y here.
    cam->orthographicSize = 5.0f;
    ExpectNear(cam->WorldToScreenPoint({10, 5, 3}), {1000, 500, 3});
}

TEST(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughThePixel) {
    engine::Screen::SetSize(1024, 768);
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        engine::ResetWorld();
        engine::Camera* cam = MakeCamera({2, 10, -6}, {60, 15, 0}, orthographic);
        const glm::vec2 pixel{300, 650};
        const engine::Ray ray = cam->ScreenPointToRay(pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        ExpectNear(ray.origin, cam->ScreenToWorldPoint({pixel, cam->nearClip}));
        const glm::vec3 far = cam->ScreenToWorldPoint({pixel, 25.0f});
        // With a direction of unit length, the dot product is the distance along the ray to the
        // point nearest to far. That point equals far only if the ray really passes through it.
        const float along = glm::dot(far - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), far);
        // Straight through the centre means straight ahead.
        ExpectNear(cam->ScreenPointToRay({512, 384}).direction, cam->GetTransform().Forward(), 1e-5f);
    }
}

TEST(CameraTest, AspectFollowsTheScreenUnlessSet) {
    engine::Screen::SetSize(1200, 600);
    engine::Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    cam->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(cam->Aspect(), 1.5f);
    // A negative aspect removes the override, so the value is again 1200 / 600 = 2.
    cam->SetAspect(-1.0f);
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
}

TEST(CameraTest, MainIsTheFirstEnabledActiveTaggedCamera) {
    // Relies on no camera being left over from an earlier test.
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    MakeCamera({}, {}, false, "Untagged");
    engine::Camera* disabled = MakeCamera({}, {});
    disabled->SetEnabled(false);
    engine::Camera* inactive = MakeCamera({}, {});
    inactive->GetObject().SetActive(false);
    engine::Camera* first = MakeCamera({}, {});
    engine::Camera* second = MakeCamera({}, {});
    EXPECT_EQ(engine::Camera::Main(), first);
    // Counts the untagged camera, first and second. The disabled one and the one on an inactive
    // object are left out, while the tag matters only for Main.
    EXPECT_EQ(engine::Camera::AllCameras().size(), 3u);

    engine::Destroy(&first->GetObject());
    // Destroy is followed by a frame before Main is asked again.
    engine::StepFrame(0.1f);
    EXPECT_EQ(engine::Camera::Main(), second);
    // This camera was created before second, so it takes over as soon as it is enabled: creation
    // order decides, not the order of enabling.
    disabled->SetEnabled(true);
    EXPECT_EQ(engine::Camera::Main(), disabled);
}

} // namespace
