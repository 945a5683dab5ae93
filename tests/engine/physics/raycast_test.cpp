// Ray casts: nearest hit, masks, distance limits, disabled and inactive
// colliders, rotated and scaled shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Layers;

constexpr int kLayerA = 8;
constexpr int kLayerB = 9;
constexpr int kLayerC = 11;
constexpr int kLayerD = 12;

// Creates an object without a parent, so its local transform is also its place in the world.
// Angles are given in degrees and converted, since glm builds a quaternion from radians.
engine::Object* Place(const char* name, glm::vec3 position, int layer, glm::vec3 eulerDegrees = {},
                      glm::vec3 scale = glm::vec3(1.0f)) {
    engine::Object* o = engine::CreateObject(name);
    o->GetTransform().localPosition = position;
    o->GetTransform().localRotation = glm::quat(glm::radians(eulerDegrees));
    o->GetTransform().localScale = scale;
    o->SetLayer(layer);
    return o;
}

// Shapes around the origin, one per direction.
void BuildScene() {
    // A default box has edges of length 1, so its front face is at z = 5 - 0.5 = 4.5. The sphere
    // behind it begins at 10 - 1 = 9.
    Place("near", {0, 0, 5}, Layers::kDefault)->AddComponent<engine::BoxCollider>();
    Place("far", {0, 0, 10}, kLayerA)->AddComponent<engine::SphereCollider>()->radius = 1.0f;

    // A 2x1x2 box turned 45 degrees by its parent: its corner points at the origin.
    engine::Object* turner = Place("turner", {5, 0, 0}, Layers::kDefault, {0, 45, 0});
    // Sits at its parent's origin and has no rotation of its own, so a cast that ignored the
    // parent would miss the turn. Half the diagonal of its 2 by 2 base is sqrt(1 + 1) = 1.414,
    // which puts the near corner at x = 5 - 1.414 = 3.586.
    engine::Object* rotated = engine::CreateObject("rotated", &turner->GetTransform());
    rotated->SetLayer(kLayerB);
    rotated->GetTransform().localPosition = glm::vec3(0.0f);
    rotated->AddComponent<engine::BoxCollider>()->size = {2, 1, 2};

    // The scale of 4 makes the half height 2, so the lower face is at y = 5 - 2 = 3.
    Place("tall", {0, 5, 0}, kLayerC, {}, {1, 4, 1})->AddComponent<engine::BoxCollider>();
    // Non-uniform scale keeps a sphere round at its largest axis: radius 0.5 * 3.
    Place("ball", {-5, 0, 0}, kLayerD, {}, {1, 3, 1})->AddComponent<engine::SphereCollider>();

    // Switched off in two ways, by the component and by the object. Each is the only shape in its
    // direction, so a ray sent that way must hit nothing.
    Place("disabled", {0, 0, -5}, Layers::kDefault)->AddComponent<engine::BoxCollider>()->SetEnabled(false);
    engine::Object* inactive = Place("inactive", {0, -5, 0}, Layers::kDefault);
    inactive->AddComponent<engine::BoxCollider>();
    inactive->SetActive(false);
}

// One ray and what it should meet. The distance is in world units along the normalised direction,
// and it is not read when no hit is expected.
struct Case {
    const char* label;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    int mask;
    const char* expected;     // "" = no hit
    float distance;
};

const float kInf = engine::Physics::kInfinity;
const int kAll = engine::kAllLayers;

// The distances follow from BuildScene. At height 0.6 the ray clears the box, whose top is at 0.5,
// and enters the sphere sqrt(1 - 0.36) = 0.8 before its centre: 10 - 0.8 = 9.2. From inside the
// near box, at z = 5, that box is skipped and the sphere is 9 - 5 = 4 away. The scaled sphere has
// radius 1.5, so 5 - 1.5 = 3.5. A direction of length 3 still gives 4.5, not 1.5, and a limit
// equal to the distance still counts as a hit.
const Case kCases[] = {
    {"nearest of two", {0, 0, 0}, {0, 0, 1}, kInf, kAll, "near", 4.5f},
    {"mask skips the nearer", {0, 0, 0}, {0, 0, 1}, kInf, Layers::MaskOf(kLayerA), "far", 9.0f},
    {"limit short of both", {0, 0, 0}, {0, 0, 1}, 4.0f, kAll, "", 0.0f},
    {"limit reaching the surface", {0, 0, 0}, {0, 0, 1}, 4.5f, kAll, "near", 4.5f},
    {"unnormalised direction", {0, 0, 0}, {0, 0, 3}, kInf, kAll, "near", 4.5f},
    {"passes above the box, grazes the sphere", {0, 0.6f, 0}, {0, 0, 1}, kInf, kAll, "far", 9.2f},
    {"start inside skips that box", {0, 0, 5}, {0, 0, 1}, kInf, kAll, "far", 4.0f},
    {"empty mask", {0, 0, 0}, {0, 0, 1}, kInf, engine::kNoLayers, "", 0.0f},
    {"rotated by its parent", {0, 0, 0}, {1, 0, 0}, kInf, kAll, "rotated", 5.0f - std::sqrt(2.0f)},
    {"scaled box", {0, 0, 0}, {0, 1, 0}, kInf, kAll, "tall", 3.0f},
    {"scaled box off its layer", {0, 0, 0}, {0, 1, 0}, kInf, ~Layers::MaskOf(kLayerC), "", 0.0f},
    {"scaled sphere", {0, 0, 0}, {-1, 0, 0}, kInf, kAll, "ball", 3.5f},
    {"disabled collider", {0, 0, 0}, {0, 0, -1}, kInf, kAll, "", 0.0f},
    {"inactive object", {0, 0, 0}, {0, -1, 0}, kInf, kAll, "", 0.0f},
    {"pointing away", {0, 0, 20}, {0, 0, 1}, kInf, kAll, "", 0.0f},
    {"zero direction", {0, 0, 0}, {0, 0, 0}, kInf, kAll, "", 0.0f},
    {"negative limit", {0, 0, 0}, {0, 0, 1}, -1.0f, kAll, "", 0.0f},
};

TEST(RaycastTest, NearestHitPerCase) {
    BuildScene();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        engine::RaycastHit hit;
        const bool found = engine::Physics::Raycast(engine::Ray{c.origin, c.direction}, c.maxDistance, c.mask, hit);
        if (std::string(c.expected).empty()) {
            EXPECT_FALSE(found);
            // Leaves before the direction is normalised below, which would divide by zero for the
            // case with a zero direction.
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.GetObject()->Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Rebuilds the point from the distance, so the two fields of the hit must agree with each
        // other as well as with the table.
        const glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::distance(hit.point, expectedPoint), 0.0f, 1e-4f);
    }
}

TEST(RaycastTest, SwitchingAColliderOrItsObjectChangesTheResult) {
    BuildScene();
    const engine::Ray ahead{{0, 0, 0}, {0, 0, 1}};
    engine::Object* near = engine::Find("near");
    engine::RaycastHit hit;

    // Takes effect for the very next cast, with no frame stepped, and the ray goes on to the
    // sphere behind.
    near->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(engine::Physics::Raycast(ahead, kInf, kAll, hit));
    EXPECT_EQ(hit.GetObject()->Name(), "far");

    near->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    // Moving the object to another layer is seen at once too: the mask without its new layer
    // passes through it, and the mask with only that layer finds it. The ball shares this layer
    // but lies off the ray.
    near->SetLayer(kLayerD);
    ASSERT_TRUE(engine::Physics::Raycast(ahead, kInf, Layers::MaskOf(Layers::kDefault) | Layers::MaskOf(kLayerA), hit));
    EXPECT_EQ(hit.GetObject()->Name(), "far");
    ASSERT_TRUE(engine::Physics::Raycast(ahead, kInf, Layers::MaskOf(kLayerD), hit));
    EXPECT_EQ(hit.GetObject()->Name(), "near");
}

TEST(RaycastTest, HitNormalsFaceTheRay) {
    // A unit cube turned 30 degrees: the ray meets its -z face at 10 - 0.5 / cos 30.
    Place("cube", {0, 0, 0}, 0, {0, 30, 0})->AddComponent<engine::BoxCollider>();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray{{0, 0, -10}, {0, 0, 1}}, kInf, kAll, hit));
    EXPECT_NEAR(hit.distance, 10.0f - 0.5f / std::cos(glm::radians(30.0f)), 1e-4f);
    // The outward normal of the -z face, turned with the cube. The normal must come back in world
    // space, not in the space of the collider.
    const glm::vec3 face = glm::quat(glm::radians(glm::vec3(0, 30, 0))) * glm::vec3(0, 0, -1);
    EXPECT_NEAR(glm::distance(hit.normal, face), 0.0f, 1e-4f);

    // Clears the cube away, as the ball takes the same place.
    engine::ResetWorld();
    Place("ball", {0, 0, 0}, 0)->AddComponent<engine::SphereCollider>()->radius = 2.0f;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray{{0, 1, -10}, {0, 0, 1}}, kInf, kAll, hit));
    // The ball is centred on the origin, so the hit point, once normalised, is the normal. The ray
    // at y = 1 meets the radius 2 sphere at z = -sqrt(3), giving (0, 0.5, -0.866), which a simple
    // reversal of the ray direction would not match.
    EXPECT_NEAR(glm::distance(hit.normal, glm::normalize(hit.point)), 0.0f, 1e-4f);
}

TEST(RaycastTest, RaycastAllSortsByDistanceAndKeepsCreationOrderOnTies) {
    BuildScene();
    // Two boxes at the same place behind "far".
    Place("twinA", {0, 0, 20}, 0)->AddComponent<engine::BoxCollider>();
    // Both twins are hit at 20 - 0.5 = 19.5, so distance cannot order them and the one created
    // first must come first.
    Place("twinB", {0, 0, 20}, 0)->AddComponent<engine::BoxCollider>();
    std::vector<std::string> names;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(engine::Ray{{0, 0, 0}, {0, 0, 1}}))
        names.push_back(hit.GetObject()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "far", "twinA", "twinB"}));
}

TEST(RaycastTest, ZeroScaleAndZeroRadiusAreNeverHit) {
    // The box is squashed to a sheet in the plane the ray runs along, and the sphere is a point on
    // the ray. Both lie right in its path, so only their lack of extent keeps them from being hit.
    Place("flat", {0, 0, 5}, 0, {}, {1, 0, 1})->AddComponent<engine::BoxCollider>();
    Place("dot", {0, 0, 8}, 0)->AddComponent<engine::SphereCollider>()->radius = 0.0f;
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray{{0, 0, 0}, {0, 0, 1}}));
}

TEST(RaycastTest, DestroyedCollidersLeaveTheCastsAtTheEndOfTheFrame) {
    BuildScene();
    engine::Destroy(engine::Find("near"));
    // Destroy is completed by the end of a frame, so one has to be stepped before the cast can be
    // expected to reach the sphere behind.
    engine::StepFrame(1.0f / 60.0f);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray{{0, 0, 0}, {0, 0, 1}}, kInf, kAll, hit));
    EXPECT_EQ(hit.GetObject()->Name(), "far");
}

} // namespace
