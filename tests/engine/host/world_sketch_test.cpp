// The world as flat shapes: what is sketched, where it lands on screen, in
// which colour and order, and what is left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/host/world_sketch.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

using engine::SketchShape;

// A camera at (0, 0, -10) looking along +z: the origin is the screen's centre.
engine::Camera* MakeCamera(glm::vec3 position = {0, 0, -10}) {
    engine::Object* o = engine::CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition(position);
    return o->AddComponent<engine::Camera>();
}

// The default size of 2 reaches one unit each way from the position. The collider is returned so
// that a test can change it or reach its object and transform.
engine::BoxCollider* MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(2.0f)) {
    engine::Object* o = engine::CreateObject(name);
    o->GetTransform().SetPosition(position);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

// Screen pixels (top-left origin) where the camera sees a world point.
glm::vec2 Seen(const engine::Camera& camera, glm::vec3 world) {
    // The camera's screen y counts up from the bottom while the sketch counts down from the top,
    // hence the subtraction from the height.
    const glm::vec3 s = camera.WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::Height()) - s.y};
}

// Walks the edges and notes on which side of each the point lies; a point with edges on both sides
// is outside. Either winding works, and a point on an edge gives zero and counts as inside. An
// outline without points counts as containing everything, so a positive check alone does not prove
// that there is an outline.
bool Inside(const std::vector<glm::vec2>& convex, glm::vec2 p) {
    bool positive = false, negative = false;
    for (size_t i = 0; i < convex.size(); ++i) {
        // The remainder joins the last corner to the first and closes the outline.
        const glm::vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
        // The sign tells the side: for the edge (0, 0) to (2, 0) and the point (1, 1) it is 2 * 1
        // - 0 * 1 = 2, for the point (1, -1) it is -2.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive |= cross > 0.0f;
        negative |= cross < 0.0f;
    }
    return !(positive && negative);
}

TEST(WorldSketchTest, BoxProjectsThroughTheCameraInItsMaterialsColour) {
    engine::Camera* camera = MakeCamera();
    engine::BoxCollider* box = MakeBox("Crate_1", {0, 0, 0});
    auto* look = box->GetObject().AddComponent<engine::Renderer>();
    look->GetMaterial()->color = {1.0f, 0.5f, 0.5f, 1.0f};

    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_EQ(sketch.shapes.size(), 1u);
    const SketchShape& shape = sketch.shapes[0];
    EXPECT_EQ(shape.kind, SketchShape::Kind::Box);
    EXPECT_EQ(shape.label, "Crate_1");
    EXPECT_EQ(shape.edges.size(), 12u);
    // The box sits at the origin, so its label lands in the middle of a 1024 by 768 screen.
    EXPECT_NEAR(shape.labelAt.x, 512.0f, 0.01f);
    EXPECT_NEAR(shape.labelAt.y, 384.0f, 0.01f);
    // From the camera at z = -10 to the box's centre, not to its near face, which is only 9 away.
    EXPECT_FLOAT_EQ(shape.distance, 10.0f);
    EXPECT_EQ(shape.color, (engine::Color{1.0f, 0.5f, 0.5f, 1.0f}));

    // The outline is the near face, which the camera sees larger than the far one.
    const glm::vec2 nearCorner = Seen(*camera, {1, 1, -1});
    float left = 1e9f, right = -1e9f;
    for (const glm::vec2& p : shape.outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    EXPECT_NEAR(right, nearCorner.x, 0.01f);
    // The box is centred, so its left edge mirrors the right one about x = 512.
    EXPECT_NEAR(left, 1024.0f - nearCorner.x, 0.01f);
    // A point on the far face, 11 units away, falls within the outline of the near face, 9 units
    // away. The next check takes a point on the near face's plane, a tenth beyond its edge at x =
    // 1.
    EXPECT_TRUE(Inside(shape.outline, Seen(*camera, {0.9f, -0.9f, 1.0f})));
    EXPECT_FALSE(Inside(shape.outline, Seen(*camera, {1.1f, 0.0f, -1.0f})));
}

TEST(WorldSketchTest, TurnedAndScaledBoxFollowsItsTransform) {
    engine::Camera* camera = MakeCamera();
    engine::BoxCollider* box = MakeBox("Plank", {0, 0, 0}, {1, 1, 1});
    // The scale acts on the offset as well as the size: the centre moves to 0.5 * 4 = 2 and the
    // length becomes 4, so the box spans x from 0 to 4. After the quarter turn it spans y from 0
    // to 4 and x from -0.5 to 0.5.
    box->center = {0.5f, 0, 0};
    box->GetTransform().localScale = {4, 1, 1};
    box->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // Stretched along x, then turned a quarter about the view axis: it stands upright above the origin.
    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_EQ(sketch.shapes.size(), 1u);
    // 3.5 lies within the 4 units above the origin. The point 1.5 to the side would be inside only
    // if the turn were lost.
    EXPECT_TRUE(Inside(sketch.shapes[0].outline, Seen(*camera, {0, 3.5f, 0})));
    EXPECT_FALSE(Inside(sketch.shapes[0].outline, Seen(*camera, {1.5f, 0, 0})));
    // Screen y grows downwards, so higher up means a smaller value.
    EXPECT_LT(sketch.shapes[0].labelAt.y, 384.0f);   // the centre is above the origin
}

TEST(WorldSketchTest, OnlyWhatTheCameraSeesAndACastCanHitIsSketched) {
    struct Case {
        const char* name;
        std::function<void(engine::BoxCollider&)> change;
    };
    // Each row changes one thing about a box that would otherwise be seen in the middle of the
    // screen. Moved to z = -10, the box spans -11 to -9 and so lies on both sides of the camera;
    // at z = -20 it is wholly behind it.
    const Case cases[] = {
        {"disabled collider", [](engine::BoxCollider& b) { b.SetEnabled(false); }},
        {"inactive object", [](engine::BoxCollider& b) { b.GetObject().SetActive(false); }},
        {"behind the camera", [](engine::BoxCollider& b) { b.GetTransform().SetPosition({0, 0, -20}); }},
        {"through the near plane", [](engine::BoxCollider& b) { b.GetTransform().SetPosition({0, 0, -10}); }},
        {"off screen", [](engine::BoxCollider& b) { b.GetTransform().SetPosition({100, 0, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a world of its own, as a box left by an earlier row could be sketched and
        // fail this one.
        engine::ResetWorld();
        engine::Camera* camera = MakeCamera();
        c.change(*MakeBox("Box", {0, 0, 0}));
        EXPECT_TRUE(engine::SketchWorld(*camera).shapes.empty());
    }
}

TEST(WorldSketchTest, SphereIsADiscOfItsWorldRadius) {
    engine::Camera* camera = MakeCamera();
    engine::Object* o = engine::CreateObject("Ball");
    // An uneven scale on purpose: the largest axis sets the radius, so 1 * 2 = 2 units, and the
    // outline stays a circle instead of stretching.
    o->GetTransform().localScale = {2, 1, 1};
    o->AddComponent<engine::SphereCollider>()->radius = 1.0f;

    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_EQ(sketch.shapes.size(), 1u);
    EXPECT_EQ(sketch.shapes[0].kind, SketchShape::Kind::Sphere);
    // Measured at the depth of the ball's centre: a point 2 units to the right of it on screen,
    // less the centre's own x.
    const float radius = Seen(*camera, {2, 0, 0}).x - 512.0f;
    for (const glm::vec2& p : sketch.shapes[0].outline) EXPECT_NEAR(glm::length(p - glm::vec2(512, 384)), radius, 0.01f);
}

TEST(WorldSketchTest, ColourIsTheMaterialsOrTheKindsFadedByTheMaterial) {
    struct Case {
        const char* name;
        glm::vec4 material;        // of a renderer; a projector's where `projector`
        bool projector;
        engine::Color expected;
    };
    // Worked out from the name the box gets below, so the expected colour follows the palette and
    // is not written down twice.
    const engine::Color kind = engine::KindColor("Crate");
    // White counts as having no colour, so the kind's stands in. The alpha is taken from the
    // material on its own: white at 0.5 gives the kind's colour at 0.5, not plain white and not
    // the kind's at full strength.
    const Case cases[] = {
        {"no colour of its own: its kind's", {1, 1, 1, 1}, false, kind},
        {"its own colour", {0.2f, 0.4f, 0.6f, 1}, false, {0.2f, 0.4f, 0.6f, 1}},
        {"a projector's, faded", {0.5f, 0.4f, 0.2f, 0.6f}, true, {0.5f, 0.4f, 0.2f, 0.6f}},
        {"a white one faded: the kind's, faded", {1, 1, 1, 0.5f}, true, kind.WithAlpha(0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetWorld();
        engine::Camera* camera = MakeCamera();
        engine::BoxCollider* box = MakeBox("Crate", {0, 0, 0});
        if (c.projector) {
            auto* projector = box->GetObject().AddComponent<engine::Projector>();
            // The projector is handed a material here, where a renderer is asked for its own
            // through GetMaterial.
            projector->material = engine::LoadMaterial("patch");
            projector->material->color = c.material;
        } else {
            box->GetObject().AddComponent<engine::Renderer>()->GetMaterial()->color = c.material;
        }
        const engine::WorldSketch sketch = engine::SketchWorld(*camera);
        ASSERT_EQ(sketch.shapes.size(), 1u);
        EXPECT_EQ(sketch.shapes[0].color, c.expected);
    }
}

TEST(WorldSketchTest, AThinBoxIsAFlatMatOfItsFace) {
    // A patch on the floor seen from above and in front.
    engine::Camera* camera = MakeCamera({0, 6, -6});
    // From 6 up and 6 back this looks down at 45 degrees, so the top of the patch is in view and
    // not just its edge.
    camera->GetTransform().LookAt({0, 0, 0});
    // Height against width decides: 0.05 to 2 is a mat, while the heap's 0.6 to 1 stays a box. The
    // test pins these two cases, not the exact limit between them.
    MakeBox("Patch", {0, 0, 0}, {2, 0.05f, 2});
    MakeBox("Heap", {3, 0, 0}, {1, 0.6f, 1});
    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_EQ(sketch.shapes.size(), 2u);
    for (const SketchShape& shape : sketch.shapes) {
        SCOPED_TRACE(shape.label);
        // Told apart by label, as the order in the list depends on the distance from the camera
        // and not on which was made first.
        if (shape.label == "Patch") {
            EXPECT_EQ(shape.kind, SketchShape::Kind::Flat);
            EXPECT_EQ(shape.outline.size(), 4u);
            EXPECT_TRUE(shape.edges.empty());
            // The patch reaches 1 unit from its centre, so 0.9 is on it and 1.1 beyond it.
            EXPECT_TRUE(Inside(shape.outline, Seen(*camera, {0.9f, 0, 0.9f})));
            EXPECT_FALSE(Inside(shape.outline, Seen(*camera, {1.1f, 0, 0})));
        } else {
            EXPECT_EQ(shape.kind, SketchShape::Kind::Box);
            EXPECT_EQ(shape.edges.size(), 12u);
        }
    }
}

TEST(WorldSketchTest, ASpriteIsItsPictureOnItsQuad) {
    engine::Camera* camera = MakeCamera();
    engine::Object* slide = engine::CreateObject("Slide");
    // The quad is one unit wide and high before scaling, so this puts the corners at 2 to either
    // side and 1.5 up and down.
    slide->GetTransform().localScale = {4, 3, 1};
    auto* sprite = slide->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "intro/one";
    sprite->color = {1, 1, 1, 0.5f};

    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_EQ(sketch.shapes.size(), 1u);
    const SketchShape& shape = sketch.shapes[0];
    EXPECT_EQ(shape.kind, SketchShape::Kind::Sprite);
    EXPECT_EQ(shape.picture, "intro/one");
    EXPECT_EQ(shape.color, (engine::Color{1, 1, 1, 0.5f}));
    // From the picture's top left, clockwise.
    const glm::vec3 corners[] = {{-2, 1.5f, 0}, {2, 1.5f, 0}, {2, -1.5f, 0}, {-2, -1.5f, 0}};
    // An assert, because the loop below indexes four points and must not run on a shorter outline.
    ASSERT_EQ(shape.outline.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Compared corner by corner, so the right rectangle with a wrong starting corner or
        // winding fails too: the picture would be drawn turned or mirrored.
        EXPECT_NEAR(glm::length(shape.outline[i] - Seen(*camera, corners[i])), 0.0f, 0.01f) << i;
    }
}

TEST(WorldSketchTest, RenderersWithoutAColliderAreMarkedOnce) {
    engine::Camera* camera = MakeCamera();
    engine::CreateObject("Lamp")->AddComponent<engine::Renderer>();
    // Has both a collider and a renderer, and must give its box alone. With the lamp that makes
    // two shapes, as the disabled renderer adds none.
    MakeBox("Crate", {3, 0, 0})->GetObject().AddComponent<engine::Renderer>();
    engine::Object* hidden = engine::CreateObject("Hidden");
    hidden->AddComponent<engine::Renderer>()->SetEnabled(false);

    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_EQ(sketch.shapes.size(), 2u);
    int markers = 0;
    for (const SketchShape& shape : sketch.shapes) {
        if (shape.kind != SketchShape::Kind::Marker) continue;
        ++markers;
        EXPECT_EQ(shape.label, "Lamp");
        // The lamp was never moved, so its marker covers the point where the origin is seen.
        EXPECT_TRUE(Inside(shape.outline, {512, 384}));
    }
    EXPECT_EQ(markers, 1);
}

// A window sketches every frame: the renderers are held, not searched for,
// and only those that draw now are sketched, of every kind of renderer.
TEST(WorldSketchTest, OnlyRenderersThatDrawAreSketchedAndNothingIsSearchedFor) {
    engine::Camera* camera = MakeCamera();
    // A derived kind of renderer, which must be found just as the plain one is.
    engine::CreateObject("Lamp")->AddComponent<engine::SkinnedMeshRenderer>();
    engine::Object* off = engine::CreateObject("Off");
    off->AddComponent<engine::Renderer>();
    off->SetActive(false);
    engine::Object* parent = engine::CreateObject("Parent");
    parent->SetActive(false);
    // The child's own active flag is left alone; it must be left out because its parent is
    // inactive.
    engine::CreateObject("Child", &parent->GetTransform())->AddComponent<engine::Renderer>();
    engine::Object* doomed = engine::CreateObject("Doomed");
    doomed->AddComponent<engine::Renderer>();
    engine::Destroy(doomed);   // marked: gone before the frame ends

    // Read right before the sketch and compared right after it, so a search made while setting up
    // the scene does not count.
    const uint64_t searches = engine::WorldSearchCount();
    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    EXPECT_EQ(engine::WorldSearchCount(), searches);
    // Four objects carry a renderer and one is left: the others are inactive, under an inactive
    // parent, or marked for destruction.
    ASSERT_EQ(sketch.shapes.size(), 1u);
    EXPECT_EQ(sketch.shapes[0].label, "Lamp");
}

TEST(WorldSketchTest, AMarkerIsADiscOfItsObjectsScale) {
    engine::Camera* camera = MakeCamera();
    engine::Object* small = engine::CreateObject("Small");
    small->AddComponent<engine::Renderer>();
    engine::Object* large = engine::CreateObject("Large");
    large->GetTransform().SetPosition({3, 0, 0});
    large->GetTransform().localScale = {2, 2, 2};
    large->AddComponent<engine::Renderer>();

    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_EQ(sketch.shapes.size(), 2u);
    for (const SketchShape& shape : sketch.shapes) {
        // The label stands at the disc's centre, so the distance from there to an outline point is
        // the radius in pixels.
        const float radius = glm::length(shape.outline.front() - shape.labelAt);
        // A marker's radius is a quarter unit times the scale: 0.25 for the small object, 0.25 * 2
        // = 0.5 for the large one, hence 3.5 less 3.0. Both are measured at the object's own
        // place, so perspective is included.
        const float expected = Seen(*camera, {shape.label == "Large" ? 3.5f : 0.25f, 0, 0}).x -
                               Seen(*camera, {shape.label == "Large" ? 3.0f : 0.0f, 0, 0}).x;
        EXPECT_NEAR(radius, expected, 0.5f) << shape.label;
    }
}

TEST(WorldSketchTest, ShapesAreSortedFarToNear) {
    engine::Camera* camera = MakeCamera();
    // Made before the far one, so the expected order cannot come from the order of creation. The
    // distances are 10 and 30.
    MakeBox("Near", {0, 0, 0});
    MakeBox("Far", {0, 0, 20});
    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_EQ(sketch.shapes.size(), 2u);
    EXPECT_EQ(sketch.shapes[0].label, "Far");
    EXPECT_EQ(sketch.shapes[1].label, "Near");
}

TEST(WorldSketchTest, ALevelOrthographicCameraSeesNoGrid) {
    // It sees the ground edge on: the grid would be one line across the picture.
    engine::Camera* camera = MakeCamera({0, 0, -10});
    camera->orthographic = true;
    EXPECT_TRUE(engine::SketchWorld(*camera).grid.empty());
    // Raised and tilted down, the same orthographic camera sees the ground as a surface, so it is
    // the level view that drops the grid and not the projection.
    camera->GetTransform().SetPosition({0, 5, -5});
    camera->GetTransform().LookAt({0, 0, 0});
    EXPECT_FALSE(engine::SketchWorld(*camera).grid.empty());
}

TEST(WorldSketchTest, GroundGridStaysBelowTheHorizon) {
    // Level, just above the ground: lines behind the camera would come back
    // mirrored above the horizon unless they are clipped at the near plane.
    engine::Camera* camera = MakeCamera({0, 1, 0});
    const engine::WorldSketch sketch = engine::SketchWorld(*camera);
    ASSERT_FALSE(sketch.grid.empty());
    for (const engine::SketchLine& line : sketch.grid) {
        // A level camera has its horizon at half the height, 384. Screen y grows downwards, so a
        // greater value is below it; both ends are checked because clipping may move either.
        EXPECT_GT(line.from.y, 384.0f);
        EXPECT_GT(line.to.y, 384.0f);
    }
}

TEST(WorldSketchTest, KindsAreNamePrefixes) {
    // The kind ends at the first underscore, not the last, so Box_otter_2 gives Box. A folder
    // stays part of it, the clone suffix goes with its space, and a leading digit or an empty name
    // passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Box_otter_2", "Box"},           {"LitterPile_0", "LitterPile"}, {"SlotWater", "SlotWater"},
        {"animals/fox_rare", "animals/fox"}, {"Crate (Clone)", "Crate"},   {"2nd", "2nd"},
        {"", ""},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(engine::KindOf(name), kind) << name;

    // The colour follows the kind and not the whole name, so two boxes with different endings
    // match.
    EXPECT_EQ(engine::KindColor("Box_otter_2"), engine::KindColor("Box_fox_0"));
    const char* kinds[] = {"Box", "Dirt", "LitterPile", "SlotWater", "SlotFood", "Clipboard", "House"};
    for (const char* a : kinds) {
        // Kinds are opaque by themselves; fading comes from a material.
        EXPECT_FLOAT_EQ(engine::KindColor(a).a, 1.0f);
        for (const char* b : kinds) {
            // Comparing pointers is enough to skip a kind's own entry, as both loops walk the same
            // array.
            if (a == b) continue;
            EXPECT_NE(engine::KindColor(a), engine::KindColor(b)) << a << " / " << b;
        }
    }
}

} // namespace
