// Perlin noise (range, lattice values, smoothness, repeatability) and
// template objects (built once, asleep, kept across loads; clones are fresh builds).
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/noise.h"
#include "engine/core/template_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

// Noise is sampled along a long line and checked for range, spread and small steps, then at a few
// special points. Templates are checked by counting builder runs and Awake calls: loading builds
// once without waking anything, while cloning gives an awake object of its own.
TEST(NoiseTest, SmoothValuesInZeroToOne) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        // Covers x from -20 to about 54, so negative coordinates and many cells are included,
        // while y cycles from 0 to 5.39.
        const float x = static_cast<float>(i) * 0.037f - 20.0f;
        const float y = static_cast<float>(i % 50) * 0.11f;
        const float v = engine::Noise::Perlin(x, y);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        EXPECT_NEAR(engine::Noise::Perlin(x + 0.001f, y), v, 0.01f) << "smooth";
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, 0.3f) << "it does vary";
    EXPECT_GT(highest, 0.7f);
    // Whole-number coordinates give exactly the middle value, and so does NaN further down.
    EXPECT_EQ(engine::Noise::Perlin(3.0f, 7.0f), 0.5f);
    EXPECT_EQ(engine::Noise::Perlin(1.3f, 0.5f), engine::Noise::Perlin(1.3f, 0.5f));
    EXPECT_EQ(engine::Noise::Perlin(NAN, 0.5f), 0.5f);
    EXPECT_GE(engine::Noise::Perlin(1e9f, -1e9f), 0.0f);
}

struct Wakes : engine::Component {
    void Awake() override { ++awoken; }
    // Shared by all instances, so the test sets it to zero before it starts counting.
    static inline int awoken = 0;
};

TEST(TemplateObjectTest, TemplatesSleepAndClonesAreFreshBuilds) {
    Wakes::awoken = 0;
    int builds = 0;
    engine::RegisterPrefab("crate", [&builds] {
        ++builds;
        engine::Object* o = engine::CreateObject("Crate");
        o->AddComponent<Wakes>();
        // The child lets the clone's child count show that the whole tree was built.
        engine::CreateObject("Lid", &o->GetTransform());
        return o;
    });
    engine::RegisterScene(0, "a", [] {});
    engine::RegisterScene(1, "b", [] {});
    engine::LoadScene(0);
    engine::StepFrame(0.1f);

    engine::Object* crate = engine::LoadTemplate("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_EQ(Wakes::awoken, 0) << "a template's components never wake";
    EXPECT_TRUE(engine::IsTemplate(crate));
    EXPECT_EQ(engine::TemplatePrefab(crate), "crate");
    // The same pointer comes back and the builder has still run once, so loading again reuses the
    // first build.
    EXPECT_EQ(engine::LoadTemplate("crate"), crate);
    EXPECT_EQ(builds, 1);

    engine::Object* parent = engine::CreateObject("Shelf");
    parent->GetTransform().SetPosition({0, 2, 0});
    engine::Object* clone = engine::Clone(*crate, &parent->GetTransform());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->ActiveSelf());
    EXPECT_EQ(Wakes::awoken, 1);
    // The clone has no offset of its own and therefore sits exactly at the shelf.
    EXPECT_EQ(clone->GetTransform().Position(), glm::vec3(0, 2, 0));
    EXPECT_EQ(clone->GetTransform().ChildCount(), 1);
    EXPECT_FALSE(engine::IsTemplate(clone));
    // The quaternion takes w first, so this is the identity rotation.
    engine::Object* placed = engine::Clone(*crate, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(placed->GetTransform().Position(), glm::vec3(5, 0, 0));

    engine::LoadScene(1);
    engine::StepFrame(0.1f);
    engine::StepFrame(0.1f);
    EXPECT_EQ(engine::LoadTemplate("crate"), crate) << "kept across scene loads";

    // An ordinary object is refused with null and a log entry.
    EXPECT_EQ(engine::Clone(*engine::CreateObject("Shelf")), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Clone: 'Shelf' is not a template"));
    EXPECT_EQ(engine::LoadTemplate("nothing"), nullptr);
}

} // namespace
