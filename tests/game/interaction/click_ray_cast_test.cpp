// Picking under a screen point: layer masks, the kept hit, where rays meet
// the ground, and the click path.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/core/park_layers.h"
#include "game/interaction/click_ray_cast.h"

namespace {

// Places two blocks in line with the main camera and drives the static picking calls with screen
// points. A pick returns the object and leaves its hit behind for GetHitInfo, so the tests read
// the hit straight after the pick that made it. A click needs a press followed by a release and
// arrives as a message on the object. The ground test needs no scene, since it works on plain
// rays.
class ClickRayCastTest : public testing::Test {
protected:
    engine::Camera* camera = nullptr;
    engine::Object* near = nullptr;    // pickable, in front
    engine::Object* far = nullptr;     // dirt, behind it

    void SetUp() override {
        NameParkLayers();
        engine::Object* eye = engine::CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        near = Block("Near", kPickableLayer, 0.0f);
        far = Block("Far", kDirtLayer, 5.0f);
    }
    // The cube has an edge of 2, so its front face lies one unit nearer the camera than _z.
    static engine::Object* Block(const char* _name, int _layer, float _z) {
        engine::Object* o = engine::CreateObject(_name);
        o->SetLayer(_layer);
        o->GetTransform().SetPosition({0.0f, 0.0f, _z});
        o->AddComponent<engine::BoxCollider>()->size = glm::vec3(2.0f);
        return o;
    }
    // Middle of a 1024 x 768 screen. The fixture sets no size, so the tests depend on that one
    // being in force.
    static glm::ivec2 Centre() { return {512, 384}; }
};

TEST_F(ClickRayCastTest, PicksTheNearestObjectOnTheMaskAndKeepsTheHit) {
    struct Case {
        const char* what;
        int mask;
        engine::Object* expected;
        float distance;
    };
    // The eye is at z -10 and the front faces at -1 and 4, hence 9 and 14 less the near clip. The
    // dirt case also shows that a block off the mask does not stop the ray.
    const Case cases[] = {
        {"pickable", ClickRayCast::kPickableMask, near, 9.0f - camera->nearClip},   // from the near plane
        {"dirt only", 1 << kDirtLayer, far, 14.0f - camera->nearClip},
        {"nothing on the mask", 1 << kLitterLayer, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        engine::Object* picked = ClickRayCast::GetObjectUnderPoint(Centre().x, Centre().y, c.mask);
        EXPECT_EQ(picked, c.expected) << c.what;
        // A miss must overwrite the kept hit too: the last case follows two successful picks and
        // still expects no object and distance 0.
        const engine::RaycastHit hit = ClickRayCast::GetHitInfo();
        EXPECT_EQ(hit.GetObject(), picked) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 0.05f) << c.what;
    }
    EXPECT_EQ(ClickRayCast::GetObjectUnderPoint(Centre().x, Centre().y), near) << "layer 8 by default";
    // A hit whose collider is gone no longer names it.
    engine::Destroy(near);
    engine::StepFrame(1.0f / 60.0f);
    EXPECT_EQ(ClickRayCast::GetHitInfo().collider, nullptr);
}

TEST_F(ClickRayCastTest, ClickReachesTheObjectPressedAndReleasedOn) {
    int clicks = 0;
    struct Listener : engine::Component {};
    auto* listener = near->AddComponent<Listener>();
    listener->Receive(ClickRayCast::kUserClickMessage, [&clicks] { ++clicks; });
    struct Case {
        glm::ivec2 press, release;
        int clicks;
    };
    // The order matters: the second case leaves a press on the block without a release there, and
    // the third would count a click if that press survived a new one on empty space.
    const Case cases[] = {
        {Centre(), Centre(), 1},
        {Centre(), {5, 5}, 0},          // released off it
        {{5, 5}, Centre(), 0},          // pressed off it
    };
    for (const Case& c : cases) {
        clicks = 0;
        ClickRayCast::PressAt(c.press.x, c.press.y);
        ClickRayCast::ReleaseAt(c.release.x, c.release.y);
        EXPECT_EQ(clicks, c.clicks) << c.press.x << " -> " << c.release.x;
    }
}

TEST(ClickRayCastGround, RaysMeetTheGroundOnlyInFrontOfThem) {
    struct Case {
        const char* what;
        engine::Ray ray;
        std::optional<glm::vec3> point;
    };
    // The ground is the plane y = 0. At 45 degrees a ray from height 10 moves forward as far as it
    // drops, so it lands at z = 10.
    const Case cases[] = {
        {"down at 45 degrees", {{0.0f, 10.0f, 0.0f}, glm::normalize(glm::vec3(0.0f, -1.0f, 1.0f))}, glm::vec3(0, 0, 10)},
        {"straight down", {{3.0f, 2.0f, 4.0f}, {0.0f, -1.0f, 0.0f}}, glm::vec3(3, 0, 4)},
        {"parallel", {{0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, std::nullopt},
        {"upwards", {{0.0f, 10.0f, 0.0f}, glm::normalize(glm::vec3(0.0f, 1.0f, 1.0f))}, std::nullopt},
        {"below, pointing down", {{0.0f, -1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto point = ClickRayCast::GroundPoint(c.ray);
        ASSERT_EQ(point.has_value(), c.point.has_value()) << c.what;
        // When neither side has a point, both fall back to the origin and the distance is 0; the
        // assertion before it has ruled out one-sided cases.
        EXPECT_LT(glm::distance(point.value_or(glm::vec3(0.0f)), c.point.value_or(glm::vec3(0.0f))), 1e-4f) << c.what;
    }
}

} // namespace
