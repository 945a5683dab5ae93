// Camera shakes: the envelope, oscillators, layers that add up, the global
// intensity and the rest pose after the last shake.
#include "framework/foundation/feedback/camera_shake_manager.h"

#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/noise.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Veskor::Framework {
namespace {

using Mode = CameraShakeConfig::OscilatorMode;
constexpr float kStep = 0.05f;

// Gives a shake a fixed offset, so expected positions are just this value times the envelope
// weight and the intensities.
CameraShakeConfig::Oscilator Constant(float _value) {
    // cos at phase 0 with speed 0 holds the amplitude
    return {true, 0.0f, false, _value, 0.0f, Mode::Cos, {}};
}

class CameraShakeTest : public testing::Test {
protected:
    void SetUp() override {
        // Layers and shakes are matched by this shared id object. A config holding a different one
        // does not move this rig.
        id = std::make_shared<CameraShakeLayerId>();
        rig = engine::CreateObject("Rig");
        layer = rig->AddComponent<CameraShakeLayer>();
        layer->m_LayerId = id;
        layer->SetEnabled(false);   // registers again with its id set
        layer->SetEnabled(true);
    }
    // A shake along x for the fixture's layer. Everything else keeps its defaults, including the
    // 0.7 s envelope.
    std::shared_ptr<CameraShakeConfig> Config(float _x) const {
        auto config = std::make_shared<CameraShakeConfig>();
        config->m_LayerId = id;
        config->m_PositionX = Constant(_x);
        return config;
    }
    std::shared_ptr<CameraShakeLayerId> id;
    engine::Object* rig = nullptr;
    CameraShakeLayer* layer = nullptr;
};

TEST_F(CameraShakeTest, DefaultEnvelope) {
    const CameraShakeConfig config;
    EXPECT_FLOAT_EQ(config.duration(), 0.7f);
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.35f, 1.0f},
                                             {0.6f, 1.0f}, {0.65f, 0.5f}, {0.7f, 0.0f}, {0.9f, 0.0f}};
    for (auto [t, w] : cases) EXPECT_NEAR(config.Weight(t), w, 1e-5) << t;
    // With no fade-in the weight is full from the first instant; time 0 over a duration of 0 must
    // not turn into a bad number.
    CameraShakeConfig instant;
    instant.m_FadeInDuration = 0.0f;
    EXPECT_EQ(instant.Weight(0.0f), 1.0f);
}

TEST_F(CameraShakeTest, EachOscillatorHasItsProperty) {
    CameraShakeConfig config;
    CameraShakeConfig::Oscilator* fields[] = {&config.m_PositionX, &config.m_PositionY, &config.m_PositionZ,
                                              &config.m_RotationX, &config.m_RotationY, &config.m_RotationZ};
    for (size_t i = 0; i < std::size(fields); ++i) fields[i]->amplitude = static_cast<float>(i + 1);
    const CameraShakeConfig::Oscilator* properties[] = {&config.positionX(), &config.positionY(), &config.positionZ(),
                                                        &config.rotationX(), &config.rotationY(), &config.rotationZ()};
    // Compares addresses, not values, so an accessor that returned a neighbouring field would be
    // caught.
    for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(properties[i], fields[i]) << i;
}

TEST_F(CameraShakeTest, OscillatorsByMode) {
    struct Case {
        CameraShakeConfig::Oscilator osc;
        float t, globalPhase, expected;
    };
    const float pi = 3.14159265f;
    // Speed counts cycles per second: at 0.25 s the sine has done a quarter turn and gives 2 * 1,
    // and at 0.5 s the cosine gives 2 * -1. The global phase is in radians and counts only when
    // the oscillator's flag is set. The last pair limits the scaled result, so 2 becomes 0.5.
    // Perlin adds its own phase to the time: 0.2 + 0.3 = 0.5.
    const Case cases[] = {
        {{false, 0, false, 2, 1, Mode::Sin, {}}, 0.25f, 0, 0.0f},
        {{true, 0, false, 2, 1, Mode::Sin, {}}, 0.25f, 0, 2.0f},
        {{true, 0, false, 2, 1, Mode::Cos, {}}, 0.5f, 0, -2.0f},
        {{true, 0, true, 2, 1, Mode::Sin, {}}, 0.0f, pi / 2, 2.0f},
        {{true, 0, false, 2, 1, Mode::Sin, {}}, 0.0f, pi / 2, 0.0f},   // random phase not used
        {{true, 0, false, 2, 1, Mode::Sin, {-0.5f, 0.5f}}, 0.25f, 0, 0.5f},
        {{true, 0.3f, false, 2, 1, Mode::Perlin, {}}, 0.2f, 0, engine::Noise::Perlin(0.5f, 0.5f) * 2},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.osc.Evaluate(c.t, c.globalPhase), c.expected, 1e-4);
}

TEST_F(CameraShakeTest, ShakeFollowsTheEnvelopeThenTheLayerRests) {
    auto config = Config(1.0f);
    CameraShakeManager::PlayOneShot(config, {}, 1.0f);
    std::vector<float> xs;
    // 20 frames are 1 s, so the 0.7 s shake ends inside the loop and the layer has time to settle.
    for (int i = 0; i < 20; ++i) {
        engine::StepFrame(kStep);
        xs.push_back(rig->GetTransform().localPosition.x);
    }
    // A frame is sampled before its time is added, so index i shows the weight at i * 0.05 s:
    // index 1 is 0.05 s into the fade-in, index 13 is 0.65 s and half faded out.
    EXPECT_NEAR(xs[0], 0.0f, 1e-5) << "weight 0 at the start";
    EXPECT_NEAR(xs[1], 0.5f, 1e-4);
    EXPECT_NEAR(xs[5], 1.0f, 1e-4);
    EXPECT_NEAR(xs[13], 0.5f, 1e-3);
    EXPECT_TRUE(CameraShakeManager::instance()->shakes().empty());
    // Compared exactly: the layer has to be put back to its rest pose, not left with a tiny
    // remainder of the last shake.
    EXPECT_EQ(rig->GetTransform().localPosition, glm::vec3(0.0f));
    EXPECT_EQ(rig->GetTransform().localRotation, glm::quat(1, 0, 0, 0));
}

TEST_F(CameraShakeTest, ShakesOnALayerAddUpAndOtherLayersStayStill) {
    auto spin = Config(0.0f);
    spin->m_RotationY = Constant(30.0f);
    // Without a fade-in the first frame already has full weight, so one step is enough to check
    // the sums.
    spin->m_FadeInDuration = 0.0f;
    auto push = Config(2.0f);
    push->m_FadeInDuration = 0.0f;
    push->m_RotationY = Constant(15.0f);
    auto other = std::make_shared<CameraShakeConfig>();
    other->m_LayerId = std::make_shared<CameraShakeLayerId>();
    other->m_PositionX = Constant(5.0f);
    CameraShakeManager::PlayOneShot(spin, {}, 1.0f);
    CameraShakeManager::PlayOneShot(push, {}, 0.5f);
    CameraShakeManager::PlayOneShot(other, {}, 1.0f);
    engine::StepFrame(kStep);
    // Each shake is scaled by its own intensity and then added: 0 * 1 + 2 * 0.5 = 1 on x, and 30 *
    // 1 + 15 * 0.5 = 37.5 degrees around y. The 5 of the other layer must not show up.
    EXPECT_NEAR(rig->GetTransform().localPosition.x, 1.0f, 1e-5);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(rig->GetTransform().localRotation)).y, 37.5f, 1e-3);
    engine::StepFrame(kStep);
    EXPECT_EQ(CameraShakeManager::instance()->shakes().size(), 2u) << "no layer for the other id: dropped";
}

TEST_F(CameraShakeTest, GlobalIntensityScalesAndClamps) {
    auto config = Config(1.0f);
    config->m_FadeInDuration = 0.0f;
    CameraShakeManager::PlayOneShot(config, {}, 3.0f);   // clamped to 1
    // Set after the shake was started and still applied to it: 1 (clamped) * 0.5 = 0.5, where an
    // unclamped 3 would give 1.5.
    CameraShakeManager::setIntensity(0.5f);
    engine::StepFrame(kStep);
    EXPECT_NEAR(rig->GetTransform().localPosition.x, 0.5f, 1e-5);
    CameraShakeManager::setIntensity(2.0f);
    EXPECT_EQ(CameraShakeManager::intensity(), 1.0f);
    // A null config adds nothing; the single shake left is the one started above.
    CameraShakeManager::PlayOneShot(nullptr, {}, 1.0f);
    EXPECT_EQ(CameraShakeManager::instance()->shakes().size(), 1u);
}

TEST_F(CameraShakeTest, UnscaledShakesRunWhileTimeIsFrozen) {
    auto scaled = Config(1.0f);
    auto unscaled = Config(1.0f);
    unscaled->m_UpdateMode = UpdateMode::UnscaledTime;
    // Scaled time now stands still, while each StepFrame still passes 0.05 s of unscaled time.
    engine::Time::SetTimeScale(0.0f);
    CameraShakeManager::PlayOneShot(scaled, {}, 1.0f);
    CameraShakeManager::PlayOneShot(unscaled, {}, 1.0f);
    for (int i = 0; i < 20; ++i) engine::StepFrame(kStep);
    const auto& shakes = CameraShakeManager::instance()->shakes();
    // After 1 s of unscaled time the unscaled shake has outlived its 0.7 s and is gone. The scaled
    // one has not moved.
    ASSERT_EQ(shakes.size(), 1u);
    // The running shake refers to its config weakly, so whoever plays it has to keep the config
    // alive; here the local variable does.
    EXPECT_EQ(shakes[0].config.lock(), scaled);
    // This duration is the time the shake has run so far, not the length given by its config.
    EXPECT_EQ(shakes[0].duration, 0.0f);
}

} // namespace
} // namespace Veskor::Framework
