// Render data that components switch: materials shared and copied,
// particle systems playing, emitting and dying out.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace {

TEST(MaterialTest, SharedAssetsAndPerRendererCopies) {
    engine::MaterialRef clean = engine::LoadMaterial("fur_clean");
    EXPECT_EQ(engine::LoadMaterial("fur_clean"), clean);
    auto* a = engine::CreateObject("a")->AddComponent<engine::Renderer>();
    auto* b = engine::CreateObject("b")->AddComponent<engine::Renderer>();
    a->sharedMaterial = clean;
    b->sharedMaterial = clean;

    engine::MaterialRef own = a->GetMaterial();
    own->color.a = 0.5f;
    EXPECT_NE(own, clean);
    EXPECT_EQ(own->name, "fur_clean (Instance)");
    EXPECT_EQ(a->GetMaterial(), own);                  // copied once
    // Taking the copy also replaces what the renderer points at, while b still holds the asset.
    EXPECT_EQ(a->sharedMaterial, own);
    EXPECT_FLOAT_EQ(clean->color.a, 1.0f);
    EXPECT_EQ(b->sharedMaterial, clean);

    // Another renderer's copy put on b is b's asset, not b's own copy.
    b->sharedMaterial = own;
    // Ownership is tracked for each renderer: being a copy already does not make a material b's
    // own, so b gets another one.
    EXPECT_NE(b->GetMaterial(), own);

    a->SetMaterial(clean);
    EXPECT_EQ(a->GetMaterial(), clean);                // set as its own: no copy
}

// Makes systems with their default settings and moves time on for them in fixed steps.
class ParticleSystemTest : public testing::Test {
protected:
    engine::ParticleSystem* Make(engine::Transform* parent = nullptr) {
        auto* ps = engine::CreateObject("ps", parent)->AddComponent<engine::ParticleSystem>();
        return ps;
    }
    // Adding 0.5 rounds to the nearest frame count: 1.1 s gives 11 frames, even if the product
    // falls just short of 11.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) engine::StepFrame(0.1f);
    }
};

TEST_F(ParticleSystemTest, EmissionSwitchesAndLivingParticles) {
    auto* ps = Make();                 // plays on awake, 10 per second, 1 s lifetime
    EXPECT_TRUE(ps->IsPlaying());
    Run(2.0f);
    // After 2 s about 20 have been emitted, but with a lifetime of 1 s only the last 10 or so are
    // alive. The tolerance of 1 covers the frame at the boundary.
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
    EXPECT_TRUE(ps->IsEmitting());

    ps->emissionEnabled = false;
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    // Slightly longer than the lifetime, so the last particle emitted is gone too.
    Run(1.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);

    ps->emissionEnabled = true;
    ps->rateOverTime = 40.0f;
    Run(0.5f);
    // 40 per second for 0.5 s gives 20, and none is old enough to have died.
    EXPECT_NEAR(ps->ParticleCount(), 20, 1);

    ps->Stop();                        // living particles finish
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Run(1.1f);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEndsAfterItsLastParticle) {
    auto* ps = Make();
    // The system is already playing when made, so it is stopped and emptied before the settings
    // change; the run that follows starts from nothing.
    ps->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    ps->loop = false;
    ps->duration = 0.5f;
    ps->Play();
    Run(0.5f);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());      // its particles still live
    Run(1.1f);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayDrivesChildren) {
    auto* parent = Make();
    parent->playOnAwake = false;
    // Clearing playOnAwake comes too late for a system that already plays, hence the explicit
    // stop.
    parent->Stop();
    auto* child = Make(&parent->GetTransform());
    child->Stop();

    // Passing false leaves the children alone; the default starts them too.
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());

    Run(0.5f);
    const int before = parent->ParticleCount();
    parent->Pause();
    // Twice the lifetime: if the particles aged during the pause, the count would not hold.
    Run(2.0f);
    EXPECT_TRUE(parent->IsPaused());
    EXPECT_EQ(parent->ParticleCount(), before);
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(parent->IsPlaying());

    // Scaled time: a frozen game freezes its particles.
    engine::Time::SetTimeScale(0.0f);
    // Frames still step by 0.1 s, but scaled by 0 they give the particles no time.
    Run(2.0f);
    EXPECT_EQ(parent->ParticleCount(), before);
}

} // namespace
