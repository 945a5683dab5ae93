// Debug drawing: what each shape puts into the display list after the
// camera passes, how long jobs live, and that nothing happens while off.
#include "framework/flow/debug/dbg_draw.h"

#include <array>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"

namespace Veskor::Framework {
namespace {

using engine::gui::PrimitiveMode;
using engine::gui::WorldBatch;

// Shapes are requested through the static DbgDraw calls, one engine frame is stepped, and the
// world batches of that frame are compared with the expected vertices, matrices and colours. The
// requests mostly run inside a component's Update: the fixture's Frame hands it a callback, steps
// the world and returns the batches. Queues, pooled lists and corner caches are read from the
// renderer instance that SetUp fetches. Making that instance switches drawing off in this build,
// so SetUp has to switch it on again before a test can draw.
constexpr float kStep = 0.125f;   // exact in binary, so lifetimes end on a frame
// The quaternion constructor takes w first, so this is no rotation.
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Draws in its Update, as game code does: after the expired jobs went.
struct Drawer : engine::Component {
    void Update() override {
        if (draw) draw();
        // Cleared after the call, so a request is made in one frame only and later frames show how
        // long its jobs last.
        draw = nullptr;
    }
    std::function<void()> draw;
};

// One camera, and debug drawing switched on again after the renderer made
// in this non-debug build switched it off.
class DbgDrawTest : public testing::Test {
protected:
    void SetUp() override {
        // Shapes are drawn in camera passes, so without a camera the frames would stay empty.
        engine::CreateObject("Main Camera")->AddComponent<engine::Camera>();
        m_Drawer = engine::CreateObject("drawer")->AddComponent<Drawer>();
        // Set to true first, so that the check after instance() shows that making the renderer
        // switched it off.
        DbgDraw::isEnabled = true;
        m_Draw = DbgDraw::instance();
        EXPECT_FALSE(DbgDraw::isEnabled);
        DbgDraw::isEnabled = true;
    }
    // The world batches of the next frame, which draws `_draw` in its update.
    const std::vector<WorldBatch>& Frame(std::function<void()> _draw = nullptr) {
        // Called without an argument, this leaves the drawer idle, and the frame only ages the
        // jobs already queued.
        m_Drawer->draw = std::move(_draw);
        engine::StepFrame(kStep);
        // A reference and not a copy, so callers read the batches before they step another frame.
        return engine::gui::LastFrame().world;
    }
    // Keeps the vertex order, so comparing whole lists also checks the direction and order of the
    // segments.
    static std::vector<glm::vec3> Points(const WorldBatch& _batch) {
        std::vector<glm::vec3> points;
        for (const auto& v : _batch.vertices) points.push_back(v.position);
        return points;
    }
    DbgDraw::DbgDrawInternal* m_Draw = nullptr;
    Drawer* m_Drawer = nullptr;
};

// For points that went through trigonometry or a rotation matrix, where exact equality would fail
// on rounding.
void ExpectNear(const glm::vec3& _a, const glm::vec3& _b, const std::string& _what) {
    EXPECT_NEAR(_a.x, _b.x, 1e-4f) << _what;
    EXPECT_NEAR(_a.y, _b.y, 1e-4f) << _what;
    EXPECT_NEAR(_a.z, _b.z, 1e-4f) << _what;
}

// Uses no fixture, because SetUp would already have made the renderer whose absence is checked
// here.
TEST(DbgDrawOffTest, WhileDisabledNothingIsAddedAndNoRendererIsMade) {
    engine::CreateObject("Main Camera")->AddComponent<engine::Camera>();
    // Five seconds is far longer than the one frame stepped, so an empty result cannot come from
    // the job having expired.
    DbgDraw::Line({0, 0, 0}, {1, 0, 0}, kRed, 5.0f);
    DbgDraw::WireSphere({0, 0, 0}, kIdentity, 1.0f, kRed, 5.0f);
    engine::StepFrame(kStep);
    EXPECT_EQ(engine::Find("Zzz_DbgDrawInternal"), nullptr);
    EXPECT_TRUE(engine::gui::LastFrame().world.empty());
}

TEST(DbgDrawOffTest, TheFirstCallOutsideADebugBuildMakesTheRendererAndSwitchesDrawingOff) {
    engine::CreateObject("Main Camera")->AddComponent<engine::Camera>();
    DbgDraw::isEnabled = true;
    DbgDraw::Line({0, 0, 0}, {1, 0, 0}, kRed, 5.0f);
    EXPECT_FALSE(DbgDraw::isEnabled);
    engine::Object* renderer = engine::Find("Zzz_DbgDrawInternal");
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->GetComponent<DbgDraw::DbgDrawPreInternal>(), nullptr);
    // The call that switched drawing off still queued its own line, so one job is waiting although
    // the flag is already false.
    EXPECT_EQ(DbgDraw::instance()->lineJobs().size(), 1u);   // added, never drawn
    engine::StepFrame(kStep);
    EXPECT_TRUE(engine::gui::LastFrame().world.empty());
}

TEST_F(DbgDrawTest, TheRendererDrawsWithAnUnlitBlendedMaterialPairAndIsNotKeptAcrossLoads) {
    const auto& ztest = m_Draw->zTestMaterial();
    const auto& zignore = m_Draw->zIgnoreMaterial();
    EXPECT_EQ(ztest->shader, engine::kUnlitVertexColorShader);
    EXPECT_TRUE(ztest->alphaBlend);
    EXPECT_FALSE(ztest->cullBack);
    EXPECT_FALSE(ztest->depthWrite);
    EXPECT_FLOAT_EQ(ztest->depthBias, -0.01f);
    EXPECT_TRUE(ztest->depthTest);
    // The second material is checked only for the setting that sets the pair apart: it ignores
    // depth.
    EXPECT_FALSE(zignore->depthTest);
    EXPECT_EQ(m_Draw->cubeMesh(), engine::kUnitCubeMesh);

    // The renderer and its jobs go with the scene; the next call makes a fresh one.
    // (Compared by handle: a new component may take the freed one's address.)
    const engine::Ref<DbgDraw::DbgDrawInternal> before = m_Draw;
    // Lasts 60 seconds, so it would still be queued after the load if jobs were carried over; the
    // empty list at the end shows that they are not.
    DbgDraw::Line({0, 0, 0}, {1, 0, 0}, kRed, 60.0f);
    engine::RegisterScene(0, "next", [] {});
    engine::LoadScene(0);
    // The load takes effect during this step, and no draw call follows it, so the renderer stays
    // absent until instance() is called below.
    engine::StepFrame(kStep);
    EXPECT_EQ(engine::Find("Zzz_DbgDrawInternal"), nullptr);
    // The handle turns false once its object is destroyed, where a raw pointer would simply
    // dangle.
    EXPECT_FALSE(before);
    const engine::Ref<DbgDraw::DbgDrawInternal> after = DbgDraw::instance();
    ASSERT_TRUE(after);
    EXPECT_NE(after.Id(), before.Id());
    EXPECT_TRUE(after->lineJobs().empty());
}

TEST_F(DbgDrawTest, LinesShareOneBatchSplitWhereTheDepthModeChanges) {
    const auto& world = Frame([] {
        DbgDraw::Line({0, 0, 0}, {1, 0, 0}, kRed);
        DbgDraw::Line({0, 1, 0}, {1, 1, 0}, engine::Color{0, 1, 0, 0.5f});
        DbgDraw::Line({0, 2, 0}, {1, 2, 0}, kRed, 0.0f, false);
    });
    // The first two lines share a depth mode and therefore a batch, even though their colours
    // differ; the third ignores depth and needs its own.
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0].camera, "Main Camera");
    EXPECT_EQ(world[0].mode, PrimitiveMode::Lines);
    EXPECT_TRUE(world[0].depthTest);
    EXPECT_EQ(Points(world[0]), (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(world[0].vertices[0].color, (engine::Color32{255, 0, 0, 255}));
    // An alpha of 0.5 is 127.5 out of 255 and is rounded up to 128.
    EXPECT_EQ(world[0].vertices[2].color, (engine::Color32{0, 255, 0, 128}));
    EXPECT_FALSE(world[1].depthTest);
    EXPECT_EQ(Points(world[1]), (std::vector<glm::vec3>{{0, 2, 0}, {1, 2, 0}}));
}

TEST_F(DbgDrawTest, APolylineRunsFromItsStartForItsCountWithinThePoints) {
    const std::vector<glm::vec3> p{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    struct Case {
        const char* what;
        int start, count;
        std::vector<glm::vec3> points;   // empty: no batch
    };
    // The count is in points, not segments: three points give two segments, with the middle point
    // written twice. A count of 10 from index 3 stops at the last point, and a start of -2 becomes
    // 0 while the count stays 3.
    const std::vector<Case> cases{
        {"middle", 1, 3, {p[1], p[2], p[2], p[3]}},
        {"past the end", 3, 10, {p[3], p[4]}},
        {"negative start counts from 0", -2, 3, {p[0], p[1], p[1], p[2]}},
    };
    for (const Case& c : cases) {
        const auto& world = Frame([&] { DbgDraw::Lines(p, c.start, c.count, kRed); });
        ASSERT_EQ(world.size(), 1u) << c.what;
        EXPECT_EQ(Points(world[0]), c.points) << c.what;
    }
    // All four calls share one frame, so a batch from any of them fails the check: a zero count,
    // an empty list, a null path and a path without corners.
    EXPECT_TRUE(Frame([&] {
                    DbgDraw::Lines(p, 0, 0, kRed);
                    DbgDraw::Lines({}, 0, 3, kRed);
                    DbgDraw::NavPath(nullptr, kRed);
                    engine::NavMeshPath empty;
                    DbgDraw::NavPath(&empty, kRed);
                }).empty());

    engine::NavMeshPath path;
    path.corners = {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}};
    const auto& world = Frame([&] { DbgDraw::NavPath(&path, kRed); });
    ASSERT_EQ(world.size(), 1u);
    // Three corners make two segments, with the inner corner ending one and starting the next.
    EXPECT_EQ(Points(world[0]), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {5, 0, 5}}));
}

TEST_F(DbgDrawTest, WireCirclesTakeMoreSegmentsWithTheirRadius) {
    struct Case {
        float radius;
        int segments;
        int stepDegrees;
    };
    // 21 segments of 17 degrees do not divide 360: 22 are drawn, the last overlapping.
    for (const Case& c : std::vector<Case>{{0.0f, 12, 30}, {10.0f, 22, 17}, {40.0f, 30, 12}, {3.0f, 15, 24}}) {
        // Away from the origin, so a circle that ignored its centre would fail the radius check.
        const glm::vec3 centre{1.0f, 2.0f, 3.0f};
        const auto& world = Frame([&] { DbgDraw::WireCircle(centre, kIdentity, c.radius, kRed); });
        ASSERT_EQ(world.size(), 1u);
        const std::vector<glm::vec3> points = Points(world[0]);
        // Each segment stores both of its ends. For radius 10, 22 segments give 44 points and
        // cover 22 x 17 = 374 degrees, 14 past the start.
        ASSERT_EQ(points.size(), static_cast<size_t>(2 * c.segments)) << "radius " << c.radius;
        // With radius 0 all points fall on the centre, and the angle below would divide by zero.
        if (c.radius == 0.0f) continue;
        for (size_t i = 0; i < points.size(); i += 2) {
            const glm::vec3 a = points[i] - centre;
            const glm::vec3 b = points[i + 1] - centre;
            EXPECT_NEAR(a.y, 0.0f, 1e-4f);   // about the up axis
            EXPECT_NEAR(glm::length(a), c.radius, 1e-3f);
            // Both vectors have the length of the radius, so the dot product over its square is
            // the cosine of the step. Rounding can push that just past 1, where acos gives NaN,
            // hence the clamp.
            const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (c.radius * c.radius), -1.0f, 1.0f)));
            EXPECT_NEAR(degrees, static_cast<float>(c.stepDegrees), 1e-2f) << "radius " << c.radius;
        }
        ExpectNear(points[0], centre + glm::vec3(c.radius, 0, 0), "starts on the right axis");
    }

    // A sphere is a circle about the right axis, then one about the up axis
    // (radius 1: 13 raised to 15 segments each).
    const auto& world = Frame([] { DbgDraw::WireSphere({0, 0, 0}, kIdentity, 1.0f, kRed); });
    ASSERT_EQ(world.size(), 1u);
    const std::vector<glm::vec3> points = Points(world[0]);
    // Two circles of 15 segments with two ends each: 2 x 15 x 2 = 60. Points 0 to 29 are the first
    // circle and 30 to 59 the second.
    ASSERT_EQ(points.size(), 60u);
    ExpectNear(points[0], {0, 1, 0}, "first circle starts at up");
    for (size_t i = 0; i < 30; ++i) EXPECT_NEAR(points[i].x, 0.0f, 1e-4f);
    ExpectNear(points[30], {1, 0, 0}, "second circle starts at right");
    for (size_t i = 30; i < 60; ++i) EXPECT_NEAR(points[i].y, 0.0f, 1e-4f);
}

TEST_F(DbgDrawTest, ShapesUnderTheirMatrices) {
    const glm::vec3 at{1, 2, 3};
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const glm::vec3 size{2, 2, 2};
    // Read from right to left: scale, then turn, then move. Another order would turn or scale the
    // offset as well.
    const glm::mat4 trs = glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(turn) * glm::scale(glm::mat4(1.0f), size);

    // Batches come out in the order of the calls, and the indices 0 to 3 below rely on that.
    const auto& world = Frame([&] {
        DbgDraw::Quad(at, turn, size, kRed);
        DbgDraw::WireCube(at, turn, size, kRed);
        DbgDraw::Arrow(at, turn, kRed);
        DbgDraw::Position(at, kRed);
    });
    ASSERT_EQ(world.size(), 4u);

    EXPECT_EQ(world[0].mode, PrimitiveMode::Quads);
    EXPECT_EQ(world[0].matrix, trs);
    // Vertices stay in the unit shape's own space, flat in the XZ plane; the size of 2 appears
    // only in the matrix.
    EXPECT_EQ(Points(world[0]), (std::vector<glm::vec3>{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}));

    EXPECT_EQ(world[1].mode, PrimitiveMode::Lines);
    EXPECT_EQ(world[1].matrix, trs);
    const std::vector<glm::vec3> cube = Points(world[1]);
    ASSERT_EQ(cube.size(), 24u);   // 12 edges of length 1
    // Edges measure 1 and not 2 because the scale is left to the matrix.
    for (size_t i = 0; i < cube.size(); i += 2) EXPECT_FLOAT_EQ(glm::length(cube[i + 1] - cube[i]), 1.0f);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(cube[i].z, -0.5f);    // the near face
    for (size_t i = 8; i < 16; ++i) EXPECT_EQ(cube[i].z, 0.5f);    // the far face
    for (size_t i = 16; i < 24; i += 2) EXPECT_EQ(cube[i + 1].z - cube[i].z, 1.0f);   // joining them

    EXPECT_EQ(world[2].mode, PrimitiveMode::Triangles);
    // An arrow takes no size here, so its matrix holds only the move and the turn. Its two
    // triangles cross at right angles and share the tip at z = 0.25.
    EXPECT_EQ(world[2].matrix, glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(turn));
    EXPECT_EQ(Points(world[2]), (std::vector<glm::vec3>{{0, 0.1f, 0}, {0, 0, 0.25f}, {0, -0.1f, 0},
                                                         {0.1f, 0, 0}, {0, 0, 0.25f}, {-0.1f, 0, 0}}));

    // A position marker has no rotation and a fixed scale of 0.1, so its three unit lines appear
    // 0.1 long, along the world axes.
    EXPECT_EQ(world[3].matrix, glm::translate(glm::mat4(1.0f), at) * glm::scale(glm::mat4(1.0f), glm::vec3(0.1f)));
    EXPECT_EQ(Points(world[3]), (std::vector<glm::vec3>{{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, -0.5f, 0}, {0, 0.5f, 0},
                                                         {0, 0, -0.5f}, {0, 0, 0.5f}}));
}

TEST_F(DbgDrawTest, AGridOfFourLinesDrawsEightSegmentsInItsPlane) {
    const auto& world = Frame([] {
        DbgDraw::Grid(glm::mat4(1.0f), 4, 2.0f, kRed);
        DbgDraw::Grid(glm::mat4(1.0f), 5, 1.0f, kRed);   // odd: -2, -1, 0, 1 as well
    });
    ASSERT_EQ(world.size(), 2u);
    const std::vector<glm::vec3> grid = Points(world[0]);
    std::vector<glm::vec3> expected;
    // Four lines each way sit at -2, -1, 0 and 1, so there is none at +2. The spacing is 1, and
    // the 2.0 passed to Grid is how far each line reaches to either side.
    for (int i = -2; i < 2; ++i) {
        const float f = static_cast<float>(i);
        expected.insert(expected.end(), {{-2, f, 0}, {2, f, 0}, {f, -2, 0}, {f, 2, 0}});
    }
    EXPECT_EQ(grid, expected);
    // Halving 5 as an integer gives 2, so the indices are the same four as before: 4 x 2 segments
    // x 2 ends = 16 vertices.
    EXPECT_EQ(world[1].vertices.size(), 16u);
    // The x of -1 is the reach passed in and the y of -2 is the first index, which shows that the
    // two are independent.
    EXPECT_EQ(world[1].vertices[0].position, glm::vec3(-1, -2, 0));
}

TEST_F(DbgDrawTest, ArrowsLookAlongTheirDirectionAndAxesUseTheAxisColours) {
    EXPECT_TRUE(Frame([] { DbgDraw::Arrow({0, 0, 0}, {1, 1, 1}, {1, 1, 1}, kRed); }).empty());   // no direction

    const auto& arrows = Frame([] {
        DbgDraw::Arrow({5, 0, 0}, {0, 0, 0}, {1, 0, 0}, kRed);
        // The direction is parallel to the up axis, where a look rotation has no sideways axis to
        // derive from the two.
        DbgDraw::Arrow({0, 0, 0}, {0, 0, 0}, {0, 3, 0}, kRed);   // straight up
    });
    ASSERT_EQ(arrows.size(), 2u);
    // The tip (0, 0, 0.25) ends up along the direction.
    ExpectNear(glm::vec3(arrows[0].matrix * glm::vec4(0, 0, 0.25f, 1)), {5.25f, 0, 0}, "along +x");
    // The points given are 3 apart, yet the tip is only 0.25 away: they set the direction and not
    // the length.
    ExpectNear(glm::vec3(arrows[1].matrix * glm::vec4(0, 0, 0.25f, 1)), {0, 0.25f, 0}, "along +y");

    const auto& axes = Frame([] { DbgDraw::Rotation(glm::vec3(0, 90, 0), {1, 0, 0}); });
    ASSERT_EQ(axes.size(), 3u);
    const std::array<engine::Color32, 3> colors{{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}};
    // Turned a quarter about up: x points to -z, y stays up, z points to +x.
    const std::array<glm::vec3, 3> tips{{{1, 0, -0.75f}, {1, 0.75f, 0}, {1.75f, 0, 0}}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(axes[i].vertices[0].color, colors[i]);
        // The local tip at 0.25 lands 0.75 from the centre, so the axes are drawn three times as
        // large as a plain arrow. The red one, for example, goes from (1, 0, 0) to (1, 0, -0.75).
        ExpectNear(glm::vec3(axes[i].matrix * glm::vec4(0, 0, 0.25f, 1)), tips[i], "axis " + std::to_string(i));
    }
}

TEST_F(DbgDrawTest, MeshesTakeTheJobColourOnTheirMaterial) {
    const auto& world = Frame([] {
        DbgDraw::Cube({1, 0, 0}, kIdentity, {1, 1, 1}, kRed);
        DbgDraw::Mesh("otter", {0, 0, 0}, kIdentity, {2, 2, 2}, engine::Color{0, 0, 1, 1}, 0.0f, false);
    });
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0].mesh, engine::kUnitCubeMesh);
    EXPECT_EQ(world[0].matrix, glm::translate(glm::mat4(1.0f), {1, 0, 0}));
    // Two jobs with different colours are drawn in one frame, so each batch must carry its own
    // colour and not the one set last.
    EXPECT_EQ(world[0].materialColor, kRed);
    EXPECT_TRUE(world[0].depthTest);
    EXPECT_EQ(world[1].mesh, "otter");
    EXPECT_EQ(world[1].materialColor, (engine::Color{0, 0, 1, 1}));
    EXPECT_FALSE(world[1].depthTest);
}

TEST_F(DbgDrawTest, AJobLivesItsDurationInRealTimeCountedPerCameraPass) {
    engine::Time::SetTimeScale(0.0f);   // game time does not matter
    // The frame that makes the request already counts as the first one.
    int frames = Frame([] { DbgDraw::Line({0, 0, 0}, {1, 0, 0}, kRed, 0.5f); }).empty() ? 0 : 1;
    for (int i = 0; i < 10; ++i) frames += Frame().empty() ? 0 : 1;
    // The line shows in its own frame and the next three. Ten more frames are stepped, so one that
    // lasted too long would be counted.
    EXPECT_EQ(frames, 4);   // 4 x 0.125 s

    // Duration 0: drawn in every camera's pass of its frame, gone in the next.
    engine::CreateObject("Second Camera")->AddComponent<engine::Camera>();
    // One cube gives one batch for each of the two cameras; removing it after the first pass would
    // leave the second camera without it.
    EXPECT_EQ(Frame([] { DbgDraw::WireCube({0, 0, 0}, kIdentity, {1, 1, 1}, kRed); }).size(), 2u);
    EXPECT_TRUE(Frame().empty());
    // The job must also have left the queue, not merely have stopped being drawn.
    EXPECT_TRUE(m_Draw->primitiveJobs().empty());
}

TEST_F(DbgDrawTest, ExpiredPointListsGoBackToThePool) {
    Frame([] {
        DbgDraw::WireCube({0, 0, 0}, kIdentity, {1, 1, 1}, kRed);
        DbgDraw::Position({0, 0, 0}, kRed);
    });
    // Both jobs were drawn but are still queued, so they still own their lists.
    EXPECT_EQ(m_Draw->pooledListCount(), 0u);
    Frame();   // removed at the start of this frame
    EXPECT_EQ(m_Draw->pooledListCount(), 2u);
    // Called directly and not through Frame, so the job stays queued and its list can be
    // inspected.
    DbgDraw::Position({0, 0, 0}, kRed);
    EXPECT_EQ(m_Draw->pooledListCount(), 1u);
    // The marker alone has 6 points. A list that kept its old content would hold 30 after the
    // cube's 24, or 12 after the earlier marker's 6.
    EXPECT_EQ(m_Draw->primitiveJobs().back().list.size(), 6u);   // emptied before reuse
}

TEST_F(DbgDrawTest, AFrustumFillsTheCornerCachesAndDrawsNothing) {
    auto* camera = engine::CreateObject("Eye")->AddComponent<engine::Camera>();
    camera->nearClip = 1.0f;
    camera->farClip = 10.0f;
    EXPECT_TRUE(Frame([camera] { DbgDraw::Frustum(camera); }).empty());
    // The z of a corner is the clip distance itself, 1 for the near plane and 10 for the far one,
    // so positive z lies ahead of the camera.
    for (const glm::vec3& corner : m_Draw->nearPlaneCorners()) EXPECT_FLOAT_EQ(corner.z, 1.0f);
    for (const glm::vec3& corner : m_Draw->farPlaneCorners()) EXPECT_FLOAT_EQ(corner.z, 10.0f);
    EXPECT_LT(m_Draw->nearPlaneCorners()[0].x, 0.0f);   // bottom left first
    EXPECT_LT(m_Draw->nearPlaneCorners()[0].y, 0.0f);
}

} // namespace
} // namespace Veskor::Framework
