// Immediate drawing: each enabled camera's pass calls the post-render
// listeners, and what they draw lands in the display list as world batches
// of that camera, with the pass's matrix, material and per-vertex colours.
#include "engine/render/immediate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"

namespace {

using engine::Immediate;
using engine::gui::PrimitiveMode;

// Draws through the static Immediate calls and reads the outcome from the last frame's list of
// world batches. The first test takes the full path: a frame step runs each enabled camera's pass,
// the listener draws in it, and a batch tagged with that camera appears. The second calls
// Immediate directly, with no camera or frame step, to see how batches are split and misuse is
// reported. Matrix and pass are shared static state, so pushes need matching pops.
TEST(ImmediateTest, EveryEnabledCameraPassRecordsWhatTheListenersDraw) {
    engine::CreateObject("Main")->AddComponent<engine::Camera>();
    engine::CreateObject("Off")->AddComponent<engine::Camera>()->SetEnabled(false);
    engine::CreateObject("Second")->AddComponent<engine::Camera>();
    auto material = engine::LoadMaterial("overlay");
    material->depthTest = false;
    material->color = {1.0f, 0.5f, 0.0f, 1.0f};
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), {0.0f, 2.0f, 0.0f});

    std::vector<std::string> passes;
    // The listener captures the test's locals by reference, so it must not run after they are
    // gone. It is the first one registered, and is removed below by the number 1.
    engine::Camera::AddPostRenderListener([&](engine::Camera& camera) {
        passes.push_back(camera.Name());
        EXPECT_EQ(engine::Camera::Current(), &camera);
        // Paired with the pop at the end of the listener, so the translation does not stay in the
        // model matrix; identity is checked after the frame.
        Immediate::PushMatrix();
        Immediate::MultMatrix(moved);
        Immediate::SetPass(material);
        Immediate::Begin(PrimitiveMode::Lines);
        // The colour applies to the vertices that follow it, so one batch can hold several
        // colours.
        Immediate::SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        Immediate::Vertex({0.0f, 0.0f, 0.0f});
        Immediate::SetColor({0.0f, 0.0f, 1.0f, 0.5f});
        Immediate::Vertex({1.0f, 0.0f, 0.0f});
        Immediate::End();
        Immediate::PopMatrix();
    });
    engine::StepFrame(1.0f / 60.0f);

    EXPECT_EQ(passes, (std::vector<std::string>{"Main", "Second"}));
    // The current camera is set during a pass and cleared once the passes are over.
    EXPECT_EQ(engine::Camera::Current(), nullptr);
    const auto& world = engine::gui::LastFrame().world;
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0].camera, "Main");
    EXPECT_EQ(world[1].camera, "Second");
    const engine::gui::WorldBatch& batch = world[0];
    EXPECT_EQ(batch.mode, PrimitiveMode::Lines);
    EXPECT_EQ(batch.matrix, moved);
    EXPECT_EQ(batch.material, "overlay");
    EXPECT_FALSE(batch.depthTest);
    EXPECT_EQ(batch.materialColor, (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    ASSERT_EQ(batch.vertices.size(), 2u);
    EXPECT_EQ(batch.vertices[0].color, (engine::Color32{255, 0, 0, 255}));
    // Colour channels become bytes by rounding: 0.5 * 255 = 127.5 gives 128.
    EXPECT_EQ(batch.vertices[1].color, (engine::Color32{0, 0, 255, 128}));
    EXPECT_EQ(Immediate::ModelMatrix(), glm::mat4(1.0f));   // popped

    // The next frame starts from an empty record; a removed listener draws no more.
    engine::Camera::RemovePostRenderListener(1);
    engine::StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(engine::gui::LastFrame().world.empty());
}

TEST(ImmediateTest, APassChangeInsideABatchSplitsItAndMeshesAreBatchesOfTheirOwn) {
    auto a = engine::LoadMaterial("a");
    auto b = engine::LoadMaterial("b");
    Immediate::SetPass(a);
    Immediate::Begin(PrimitiveMode::Quads);
    Immediate::Vertex({0.0f, 0.0f, 0.0f});
    // The vertex already given stays in a batch with material a, and a second batch with the same
    // mode starts for b. Each holds one vertex, so incomplete quads are recorded as they are.
    Immediate::SetPass(b);
    Immediate::Vertex({1.0f, 0.0f, 0.0f});
    Immediate::End();
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), {3.0f, 0.0f, 0.0f});
    Immediate::DrawMeshNow("cube", at);
    Immediate::Vertex({2.0f, 0.0f, 0.0f});   // outside a batch
    Immediate::PopMatrix();                  // nothing pushed

    const auto& world = engine::gui::LastFrame().world;
    // Two halves of the split batch plus the mesh make three; the stray vertex adds none.
    ASSERT_EQ(world.size(), 3u);
    EXPECT_EQ(world[0].material, "a");
    EXPECT_EQ(world[1].material, "b");
    EXPECT_EQ(world[1].mode, PrimitiveMode::Quads);
    EXPECT_EQ(world[0].vertices.size(), 1u);
    EXPECT_EQ(world[1].vertices.size(), 1u);
    EXPECT_EQ(world[2].mesh, "cube");
    EXPECT_EQ(world[2].matrix, at);
    // One error for the vertex outside a batch and one for the pop without a push.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2);
}

} // namespace
