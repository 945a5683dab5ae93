// The small behaviours scenes attach to objects: the water hose, animation
// events, the sound fade-in, the billboard, the shadow, the snow globe, the
// self-removing particle effect and the click answer.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "game/interaction/animation_events.h"
#include "game/interaction/auto_audio_fade_in.h"
#include "game/interaction/billboard.h"
#include "game/interaction/click_behavior_zoom_to.h"
#include "game/interaction/particle_instance_auto_destroy.h"
#include "game/interaction/shadow_mover.h"
#include "game/interaction/snowglobe.h"
#include "game/interaction/water_hose.h"

namespace {

// Steps a small engine world by hand and compares what the behaviours did with numbers worked out
// from the elapsed time. Frames is the clock: it runs _n engine frames of 0.1 s unless told
// otherwise, so ten of them make one second. A test builds its objects, sets the components up,
// then calls them, sends them a message or changes the input, and steps on before it looks at the
// result. The hose and the snow globe keep raw pointers to their objects in a fixture. Loops that
// build a new object for each case remove it again before the next one.
void Frames(int _n, float _step = 0.1f) {
    for (int i = 0; i < _n; ++i) engine::StepFrame(_step);
}

// --- the water hose -------------------------------------------------------------

class WaterHoseTest : public testing::Test {
protected:
    // Rest and work lie exactly one unit apart along z, so a distance from rest reads directly as
    // the fraction of the slide that is done.
    const glm::vec3 rest{0.0f, 1.0f, -1.0f};
    const glm::vec3 work{0.0f, 1.0f, 0.0f};
    engine::Object* object = nullptr;
    WaterHose* hose = nullptr;
    engine::ParticleSystem* water = nullptr;

    void SetUp() override {
        engine::Object* marker = engine::CreateObject("Rest");
        marker->GetTransform().SetPosition(rest);
        object = engine::CreateObject("Hose");
        object->GetTransform().SetPosition(work);
        water = engine::CreateObject("Water", &object->GetTransform())->AddComponent<engine::ParticleSystem>();
        hose = object->AddComponent<WaterHose>();
        // The hose is handed just the rest marker. Its work position is the one the object was
        // given above, so that has to be set before the first frame moves the hose to rest.
        hose->objPosInActive = marker;
        hose->particles = water;
    }
    // How far the hose is from rest to work, 0..1, by its position.
    float Out() const { return glm::length(object->GetTransform().Position() - rest); }
};

// Follows one full cycle: put away, slide in, water on and off, slide out. The slide takes one
// second, so each 0.1 s frame moves the hose by 0.1.
TEST_F(WaterHoseTest, StartsDryAtRestAndSlidesInAndOutInASecond) {
    Frames(1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(hose->IsVisible());
    EXPECT_EQ(object->GetTransform().Position(), rest);
    EXPECT_FALSE(water->emissionEnabled);

    hose->Show(true, false);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(hose->IsVisible());
    Frames(5);
    EXPECT_NEAR(Out(), 0.5f, 1e-4f);
    // Eleven frames in all, one more than the slide needs, so an overshoot past the work position
    // would show here.
    Frames(6);
    EXPECT_NEAR(Out(), 1.0f, 1e-6f) << "held at work";
    struct Case { bool active; };
    // Show on a hose that is already out just switches the water. The last case leaves it running,
    // so that the hide below has something to turn off.
    for (const Case c : {Case{true}, Case{false}, Case{true}}) {
        hose->Show(true, c.active);
        EXPECT_EQ(water->emissionEnabled, c.active);
    }
    // The water stops at the call itself, before any frame has run, while the object stays active
    // until the slide back is over.
    hose->Show(false, false);
    EXPECT_FALSE(water->emissionEnabled);
    Frames(9);
    EXPECT_TRUE(object->ActiveSelf()) << "still sliding out";
    // The tenth frame completes the second: now the object goes inactive and stands exactly at
    // rest.
    Frames(1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position(), rest);
}

// The slide reverses from its current position instead of jumping to work first: four frames in
// give 0.4, one frame out gives 0.3, two more 0.1.
TEST_F(WaterHoseTest, HiddenWhileComingInTurnsBackFromWhereItIs) {
    Frames(1);
    hose->Show(true, false);
    Frames(4);
    hose->Show(false, false);
    Frames(1);
    EXPECT_NEAR(Out(), 0.3f, 1e-4f);
    Frames(2);
    EXPECT_TRUE(object->ActiveSelf()) << "not before it is back";
    // One frame would cover the remaining 0.1; the second leaves room for rounding in the summed
    // steps.
    Frames(2);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position(), rest);
    EXPECT_FALSE(hose->IsVisible());
}

// Both calls fall between two frames, so the slide is still at zero. Hiding must finish from there
// too, or the object would stay active at rest.
TEST_F(WaterHoseTest, HiddenBeforeItMovedItGoesAtTheNextFrame) {
    Frames(1);
    hose->Show(true, true);
    hose->Show(false, false);
    Frames(1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position(), rest);
}

// The hose's own first-frame setup, which otherwise puts it away, must not undo a Show that came
// earlier. One frame later it is 0.1 of the way in, counted from rest and not from the work
// position it was built at.
TEST_F(WaterHoseTest, ShownBeforeItsFirstFrameComesInFromRest) {
    hose->Show(true, false);          // in the frame its scene is built
    Frames(1);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(hose->IsVisible());
    EXPECT_NEAR(Out(), 0.1f, 1e-4f);
}

// --- animation events -----------------------------------------------------------

TEST(AnimationEventsTest, EventsSetParametersPlaySoundsStartParticlesAndTurn) {
    engine::Object* o = engine::CreateObject("Door");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("open").AddFloat("speed").AddInt("stage").AddTrigger("slam");
    controller->AddState("idle");
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* source = o->AddComponent<engine::AudioSource>();
    o->AddComponent<AnimationEvents>();
    auto* sparks = engine::CreateObject("Sparks")->AddComponent<engine::ParticleSystem>();
    // With playing on awake turned off, the start events are what can make the two systems play.
    sparks->playOnAwake = false;
    auto* smoke = engine::CreateObject("Smoke")->AddComponent<engine::ParticleSystem>();
    smoke->playOnAwake = false;
    const engine::AudioClipRef creak = engine::LoadAudioClip("creak");
    const engine::AudioClipRef hum = engine::LoadAudioClip("hum");

    // One row: a label for the failure text, the event to send, and a check of the state it should
    // leave behind.
    struct Case {
        const char* what;
        engine::AnimationEvent event;
        std::function<bool()> holds;
    };
    // The rows share one object and depend on their order. The bool is set before it is cleared,
    // "not a clip" still counts the single play of the row before it, and the stop needs the
    // looped sound to be running. In MakeEvent the float comes before the int, so "open", 0, 2
    // carries the int 2, and any nonzero int means true.
    const Case cases[] = {
        {"bool from int 2", engine::MakeEvent(0, "SetBool", "open", 0, 2), [&] { return animator->GetBool("open"); }},
        {"bool from int 0", engine::MakeEvent(0, "SetBool", "open", 0, 0), [&] { return !animator->GetBool("open"); }},
        {"float", engine::MakeEvent(0, "SetFloat", "speed", 1.5f), [&] { return animator->GetFloat("speed") == 1.5f; }},
        {"int", engine::MakeEvent(0, "SetInt", "stage", 0, 3), [&] { return animator->GetInteger("stage") == 3; }},
        {"trigger", engine::MakeEvent(0, "SetTrigger", "slam"), [&] { return animator->GetBool("slam"); }},
        {"sound once", engine::MakeEvent(0, "OnPlaySound", "", 0.4f, 0, creak),
         [&] { return engine::AudioLog::CountOf("creak") == 1 && engine::AudioLog::Plays().back().volume == 0.4f; }},
        {"not a clip", engine::MakeEvent(0, "OnPlaySound", "", 0.4f, 0, std::string("creak")),
         [&] { return engine::AudioLog::CountOf("creak") == 1; }},
        {"looped sound", engine::MakeEvent(0, "OnPlaySoundLooped", "", 0.6f, 0, hum),
         [&] { return source->clip == hum && source->loop && source->volume == 0.6f && source->IsPlaying(); }},
        {"sound stops", engine::MakeEvent(0, "OnStopSound"), [&] { return !source->IsPlaying(); }},
        {"particles by handle", engine::MakeEvent(0, "OnStartParticleSystem", "", 0, 0, engine::Ref<engine::ParticleSystem>(sparks)),
         [&] { return sparks->IsPlaying(); }},
        {"particles by pointer", engine::MakeEvent(0, "OnStartParticleSystem", "", 0, 0, smoke),
         [&] { return smoke->IsPlaying(); }},
        {"turn", engine::MakeEvent(0, "OnRotate", "", 90.0f),
         [&] { return std::fabs(o->GetTransform().Forward().x - 1.0f) < 1e-5f; }},
        {"nothing to do", engine::MakeEvent(0, "OnActionFinished"), [] { return true; }},
    };
    for (const Case& c : cases) {
        // The event's function name is the message name and the event itself is the argument. A
        // receiver is required, so a name that no component handles would show up in the log
        // searched below.
        o->SendMessage(c.event.functionName, std::any(c.event), engine::Receiver::Required);
        EXPECT_TRUE(c.holds()) << c.what;
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "OnRotate "));
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "has no receiver"));
}

// When its animator field is set, the component drives that animator and not the one on its own
// object. "lit" exists just in the lamp's controller; the hand's controller plays the clip that
// fires the event.
TEST(AnimationEventsTest, EventsFromAClipReachTheAnimatorNamedInstead) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("lit");
    controller->AddState("idle");
    auto* lamp = engine::CreateObject("Lamp")->AddComponent<engine::Animator>();
    lamp->SetController(controller);

    auto switching = std::make_shared<engine::AnimatorController>();
    switching->AddState("flick", engine::MakeClip("flick", 1.0f, false, {engine::MakeEvent(0.5f, "SetBool", "lit", 0, 1)}));
    engine::Object* hand = engine::CreateObject("Hand");
    hand->AddComponent<engine::Animator>()->SetController(switching);
    hand->AddComponent<AnimationEvents>()->animator = lamp;
    // Seven frames reach 0.7 s, past the event at 0.5 s and still inside the one-second clip.
    Frames(7);
    EXPECT_TRUE(lamp->GetBool("lit"));
}

// --- sound fade-in ---------------------------------------------------------------

TEST(AutoAudioFadeInTest, RisesToItsMaximumOverItsTimeThenStops) {
    struct Case { float time; int frames; float volumeThen; bool done; };
    // The volume rises linearly: after 5 frames, 0.5 s of 2 s, it is 0.8 * 0.25 = 0.2. A fade time
    // of zero has to give the full volume on the first frame.
    const Case cases[] = {{2.0f, 5, 0.2f, false}, {2.0f, 10, 0.4f, false}, {2.0f, 20, 0.8f, true}, {0.0f, 1, 0.8f, true}};
    for (const Case& c : cases) {
        // Built inactive, so that the settings are in place when it is created.
        engine::Object* o = engine::CreateObject("Music");
        o->SetActive(false);
        auto* source = o->AddComponent<engine::AudioSource>();
        // Starts at full volume, so the zero expected after activation has to come from the fade.
        source->volume = 1.0f;
        auto* fade = o->AddComponent<AutoAudioFadeIn>();
        fade->time = c.time;
        fade->volumeMax = 0.8f;
        o->SetActive(true);
        EXPECT_EQ(source->volume, 0.0f);
        Frames(c.frames);
        EXPECT_NEAR(source->volume, c.volumeThen, 1e-4f) << c.time << " after " << c.frames;
        EXPECT_EQ(fade->Enabled(), !c.done) << c.time;
        if (c.done) {
            // A fade that still ran would overwrite this value; it stays because the component
            // disables itself once it reaches the maximum.
            source->volume = 0.3f;
            Frames(3);
            EXPECT_EQ(source->volume, 0.3f) << "no longer updating";
        }
        engine::Destroy(o);
        Frames(1);
    }
}

// --- billboard and shadow ---------------------------------------------------------

TEST(BillboardTest, FacesTheMainCamera) {
    engine::Object* eye = engine::CreateObject("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    // The camera is off every axis, so the marker has to both turn and tilt to face it.
    eye->GetTransform().SetPosition({3.0f, 4.0f, -10.0f});
    engine::Object* marker = engine::CreateObject("Marker");
    marker->AddComponent<Billboard>();
    Frames(1);
    // The marker stands at the origin, so the camera's position is also the direction towards it.
    const glm::vec3 toCamera = glm::normalize(eye->GetTransform().Position());
    EXPECT_NEAR(glm::length(marker->GetTransform().Forward() - toCamera), 0.0f, 1e-4f);
    // Facing the camera alone would also allow an upside-down marker.
    EXPECT_GT(marker->GetTransform().Up().y, 0.0f);
}

TEST(ShadowMoverTest, FollowsItsAnimalAndFlipsTheSceneProjectorsLayer) {
    auto* projector = engine::CreateObject("projector")->AddComponent<engine::Projector>();
    // 0x401 has bits 10 and 0 set. The mover is never handed this projector, so it has to find it
    // in the scene; it then changes bit 10 and leaves bit 0 alone.
    projector->ignoreLayers = 0x401;
    engine::Object* dog = engine::CreateObject("Dog");
    engine::Object* hips = engine::CreateObject("Hips", &dog->GetTransform());
    hips->GetTransform().localPosition = {0.0f, 0.0f, -0.5f};
    engine::Object* blob = engine::CreateObject("Shadow");
    auto* shadow = blob->AddComponent<ShadowMover>();
    Frames(1);
    EXPECT_EQ(projector->ignoreLayers, 0x001);
    EXPECT_EQ(blob->GetTransform().Position(), glm::vec3(0.0f)) << "nothing to follow yet";

    shadow->transformDog = dog;
    shadow->transformDogBack = hips;
    dog->GetTransform().SetPosition({2.0f, 0.0f, 1.0f});
    // A quarter turn points the dog along +x, which puts the hips, half a unit behind it, at (1.5,
    // 0, 1). The shadow takes that position and the dog's heading.
    dog->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(glm::length(blob->GetTransform().Position() - hips->GetTransform().Position()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(blob->GetTransform().Forward() - glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

// --- the snow globe -----------------------------------------------------------------

class SnowglobeTest : public testing::Test {
protected:
    engine::ParticleSystem* snow = nullptr;
    Snowglobe* globe = nullptr;

    // A globe on a device lying still, face up.
    void Make(float _minShake, float _maxShake) {
        engine::Input::SetAcceleration({0.0f, 0.0f, -1.0f});
        engine::Object* o = engine::CreateObject("Globe");
        snow = o->AddComponent<engine::ParticleSystem>();
        globe = o->AddComponent<Snowglobe>();
        globe->minEmissionRate = 0.0f;
        globe->maxEmissionRate = 100.0f;
        globe->minShakeDiff = _minShake;
        globe->maxShakeDiff = _maxShake;
        Frames(1, 0.0f);                // created: emission off until the first step
        EXPECT_FALSE(snow->emissionEnabled);
    }
    // Runs a zero-length frame so that the key change is taken in without using up any of the time
    // the test counts.
    static void HoldSpace(bool _down) {
        engine::Input::SetKey(engine::KeyCode::Space, _down);
        Frames(1, 0.0f);
    }
};

TEST_F(SnowglobeTest, OnADeviceLyingStillOnlyTheStartBurstSnowsForFifteenSeconds) {
    Make(0.6f, 3.0f);
    struct Case { float at; float rate; bool on; };   // seconds; the emission rate then
    // From 10 s to 14 s the rate falls from 10 to 2, two a second, which brings it to zero at 15
    // s; the last sample lies just after that.
    const Case cases[] = {{4.0f, 20.0f, true}, {10.0f, 10.0f, true}, {14.0f, 2.0f, true}, {15.2f, 0.0f, false}};
    float now = 0.0f;
    for (const Case& c : cases) {
        // Steps just the time since the previous sample, for example 60 frames from 4 s to 10 s.
        // Rounding keeps a float quotient slightly below a whole number from losing a frame.
        Frames(static_cast<int>(std::lround((c.at - now) / 0.1f)));
        now = c.at;
        if (c.on) {
            EXPECT_NEAR(snow->rateOverTime, c.rate, 0.5f) << c.at;
        }
        EXPECT_EQ(snow->emissionEnabled, c.on) << c.at;
    }
}

TEST_F(SnowglobeTest, ShakingDrivesTheRateUpToItsMaximumAndCalmLetsItFall) {
    struct Case { const char* what; float minShake, maxShake; };
    const Case cases[] = {{"thresholds apart", 0.6f, 3.0f}, {"equal thresholds", 0.6f, 0.6f}};
    for (const Case& c : cases) {
        Make(c.minShake, c.maxShake);
        // 16 seconds, so that the burst, which ends at 15, adds nothing to the rates measured
        // below.
        Frames(160);                    // past the start burst
        ASSERT_FALSE(snow->emissionEnabled) << c.what;
        HoldSpace(true);
        Frames(5);
        // Equal thresholds leave a span of zero between them. Dividing by it would give an
        // infinite or undefined rate, which would then stay in the running sum.
        EXPECT_TRUE(std::isfinite(globe->emissionRate())) << c.what;
        EXPECT_NEAR(globe->emissionRate(), 50.0f, 1.0f) << c.what << ": the strongest shake adds 100 a second";
        // Fifteen frames at 100 a second would add up to 150, so an exact 100 shows the clamp.
        Frames(10);
        EXPECT_EQ(globe->emissionRate(), 100.0f) << c.what;
        EXPECT_TRUE(snow->emissionEnabled);
        HoldSpace(false);
        // One second of calm takes off 100 / 3, leaving about 66.7. The rest would be gone after
        // two more seconds, well within the 40 frames that follow.
        Frames(10);
        EXPECT_NEAR(globe->emissionRate(), 67.0f, 1.0f) << c.what << ": a third of the maximum a second";
        Frames(40);
        EXPECT_FALSE(snow->emissionEnabled) << c.what;
        engine::Destroy(&globe->GetObject());
        Frames(1);
    }
}

TEST_F(SnowglobeTest, TheDevicesMotionCountsAsAShake) {
    Make(0.6f, 3.0f);
    Frames(160);
    // 0.02 g more on one axis every 0.02 s step: 1 g a second, 0.4 above the threshold.
    for (int step = 1; step <= 50; ++step) {
        // x switches between 0.02 and 0, so every step differs from the one before by the same
        // amount while the tilt hardly changes. The frame is exactly one fixed step long, so each
        // reading is compared once.
        engine::Input::SetAcceleration({0.02f * static_cast<float>(step % 2), 0.0f, -1.0f});
        Frames(1, engine::Time::FixedDeltaTime());
        EXPECT_NEAR(globe->shakeDiff(), 1.0f, 1e-3f) << step;
    }
    // One second at (1 - 0.6) / (3 - 0.6), a sixth of the strongest shake, adds about 16.7.
    EXPECT_NEAR(globe->emissionRate(), 100.0f * 1.0f * 0.4f / 2.4f, 0.5f);
    EXPECT_TRUE(snow->emissionEnabled);
}

// --- self-removing particles and the click answer ---------------------------------

TEST(ParticleInstanceAutoDestroyTest, GoesOnceItsParticlesAreDone) {
    enum class Kind { none, playing, stoppedWithParticles, cleared };
    struct Case { Kind kind; bool strokeMode; bool gone; };
    // An effect goes when it has no particle system, or when its system has stopped and no
    // particle is left. Stopping alone is not enough while particles are alive, and stroke mode
    // changes none of the outcomes listed.
    const Case cases[] = {
        {Kind::none, false, true},          {Kind::playing, false, false}, {Kind::stoppedWithParticles, false, false},
        {Kind::cleared, false, true},       {Kind::playing, true, false},  {Kind::stoppedWithParticles, true, false},
        {Kind::cleared, true, true},
    };
    for (const Case& c : cases) {
        engine::Object* o = engine::CreateObject("Effect");
        if (c.kind != Kind::none) {
            auto* particles = o->AddComponent<engine::ParticleSystem>();
            // Five seconds of life outlast the single 0.1 s frame, so in the stopped case the
            // three particles cannot simply have expired.
            particles->startLifetime = 5.0f;
            particles->Emit(3);
            if (c.kind == Kind::stoppedWithParticles) particles->Stop();
            if (c.kind == Kind::cleared) particles->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        }
        o->AddComponent<ParticleInstanceAutoDestroy>()->strokeMode = c.strokeMode;
        // The handle turns empty once the object is destroyed, so the test can ask whether it is
        // gone without touching the raw pointer.
        const engine::Ref<engine::Object> effect = o;
        Frames(1);
        EXPECT_EQ(!effect, c.gone) << static_cast<int>(c.kind) << " stroke " << c.strokeMode;
        if (effect) engine::Destroy(o);
        Frames(1);
    }
}

TEST(ClickBehaviorZoomToTest, AClickIsLogged) {
    engine::Object* o = engine::CreateObject("Zoomer");
    o->AddComponent<ClickBehaviorZoomTo>();
    // Sent without an argument and checked without a frame in between: the handler writes its log
    // line during the call.
    o->SendMessage("OnUserClick", engine::Receiver::Required);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "clicked on object with click behavior zoom to"));
}

} // namespace
