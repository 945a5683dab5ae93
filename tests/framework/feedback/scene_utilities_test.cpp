// Footsteps, the speed tracker, the backdrop sprite, camera capture with
// blur, the object factory and text colours.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/screen.h"
#include "engine/core/template_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "framework/foundation/feedback/backdrop_sprite.h"
#include "framework/foundation/feedback/color_utility.h"
#include "framework/foundation/feedback/god.h"
#include "framework/foundation/feedback/screen_capture_utility.h"
#include "framework/foundation/feedback/track_velocity.h"
#include "framework/foundation/sound/bone_provider.h"
#include "framework/foundation/sound/footstep_sound.h"
#include "framework/foundation/sound/sound_config.h"

namespace Veskor::Framework {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// A cue with a single entry, so each footstep plays the clip "step" and its count in the audio log
// equals the number of steps heard.
std::shared_ptr<SoundCue> StepCue() {
    auto config = std::make_shared<SoundConfig>();
    config->m_InClip = engine::LoadAudioClip("step", 0.2f);
    auto cue = std::make_shared<SoundCue>();
    cue->m_Entries.push_back({config});
    return cue;
}

// Minimal bone provider that knows one bone, "paw", and answers null for other names or while no
// paw is set.
struct Rig : engine::Component, IBoneProvider {
    engine::Transform* FindBone(std::string_view _name) override {
        return _name == "paw" && paw != nullptr ? &paw->GetTransform() : nullptr;
    }
    void GetAllBones(std::vector<engine::Transform*>& _bones) override { _bones.push_back(&paw->GetTransform()); }
    engine::Object* paw = nullptr;
};

TEST(FootstepTest, PlaysWhenTheBoneCrossesThePlaneDownwards) {
    engine::CreateObject("Ear")->AddComponent<engine::AudioListener>();
    engine::Object* dog = engine::CreateObject("Dog");
    // Raised to 1 so that the trigger planes have to be taken relative to the dog: in world space
    // the paw stays above 0 throughout.
    dog->GetTransform().SetPosition({0, 1, 0});
    engine::Object* paw = engine::CreateObject("Paw", &dog->GetTransform());
    auto* foot = dog->AddComponent<FootstepSound>();
    foot->m_SoundCue = StepCue();
    foot->m_Bone = &paw->GetTransform();

    auto* rig = engine::CreateObject("Rig", &dog->GetTransform())->AddComponent<Rig>();
    // Set before the first frame, since the component below gets its bone by name through this
    // rig.
    rig->paw = paw;
    auto* byName = engine::CreateObject("Leg", &rig->GetTransform())->AddComponent<FootstepBoneNameSound>();
    byName->m_BoneName = "paw";
    byName->m_SoundCue = foot->m_SoundCue;
    byName->m_TriggerPlane = 0.0f;   // relative to the leg, which sits at the dog's height

    const float heights[] = {0.2f, 0.1f, -0.1f, -0.3f, 0.1f, 0.3f, -0.05f};   // relative to the plane
    std::vector<int> steps;
    // One height per frame, set before the step: a crossing is the difference between two
    // consecutive frames. Staying below (-0.1 to -0.3) or coming up (-0.3 to 0.1) adds no step.
    for (float h : heights) {
        paw->GetTransform().localPosition = {0, h, 0};
        engine::StepFrame(kStep);
        steps.push_back(engine::AudioLog::CountOf("step"));
    }
    // Down through the plane twice (0.1 -> -0.1, 0.3 -> -0.05), each heard by both components.
    EXPECT_EQ(steps, (std::vector<int>{0, 0, 2, 2, 2, 2, 4}));

    // A component without a bone must get through a frame without failing.
    auto* boneless = dog->AddComponent<FootstepSound>();
    boneless->m_SoundCue = foot->m_SoundCue;
    engine::StepFrame(kStep);
}

TEST(TrackVelocityTest, ReportsTheDistanceOfTheLastFullSecond) {
    engine::Object* ball = engine::CreateObject("Ball");
    auto* tracker = engine::CreateObject("Tracker")->AddComponent<TrackVelocity>();
    // The tracker sits on an object of its own, so what it measures is the movement of the target.
    tracker->setTarget(&ball->GetTransform());
    engine::StepFrame(kStep);   // starts
    for (int frame = 1; frame <= 61; ++frame) {
        // 3 units per second at 60 frames per second is 0.05 per frame: 60 frames cover 3.00 and
        // 61 cover 3.05, the two limits checked at the end.
        ball->GetTransform().SetPosition({3.0f * kStep * static_cast<float>(frame), 0, 0});
        engine::StepFrame(kStep);
        // 58 frames are about 0.97 s. The first window is not complete, so the speed is still 0
        // even though the ball is moving.
        if (frame == 58) {
            EXPECT_EQ(tracker->avgSpeed(), 0.0f);
        }
    }
    // 60 or 61 frames, as the float sum of the steps reaches 1 s: not divided by the window's length.
    EXPECT_GE(tracker->avgSpeed(), 3.0f - 1e-4f);
    EXPECT_LE(tracker->avgSpeed(), 3.05f + 1e-4f);
}

TEST(BackdropSpriteTest, FollowsTheMainCameraAndFillsItsView) {
    engine::Object* eye = engine::CreateObject("Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 4.0f;
    eye->GetTransform().SetPosition({3, 2, -10});
    engine::Object* backdrop = engine::CreateObject("Backdrop");
    // Its own depth, 5, differs from the camera's -10, to show that the backdrop follows x and y
    // but keeps its z.
    backdrop->GetTransform().SetPosition({0, 0, 5});
    backdrop->AddComponent<BackdropSprite>();
    engine::StepFrame(kStep);
    EXPECT_EQ(backdrop->GetTransform().Position(), glm::vec3(3, 2, 5));
    // The scale grows with the screen by 0.02 per pixel: a side of 1000 pixels would give 20.
    EXPECT_EQ(backdrop->GetTransform().localScale,
              glm::vec3(static_cast<float>(engine::Screen::Width()) * 0.02f, static_cast<float>(engine::Screen::Height()) * 0.02f, 2.0f));
}

TEST(ScreenCaptureTest, RendersOnceAndBlursInTwoRounds) {
    auto* camera = engine::CreateObject("Shot")->AddComponent<engine::Camera>();
    // An unusual aspect and a texture of its own give the camera settings whose return can be
    // checked after the capture.
    camera->SetAspect(2.0f);
    auto own = engine::RenderTexture::Create(8, 8, 24, "own");
    camera->targetTexture = own;
    auto target = engine::RenderTexture::Create(256, 128, 24, "target");
    auto blur = engine::LoadMaterial("blur");

    ScreenCaptureUtility::CaptureCamera(camera, blur, target);
    using Kind = engine::RenderTextureWrite::Kind;
    const auto& writes = target->Writes();
    // The camera's render comes first, then one write per blur round, each copied back from the
    // temporary buffer.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].kind, Kind::CameraRender);
    // The capture renders with a 4:3 aspect, neither the camera's 2 nor one derived from the 256
    // by 128 target.
    EXPECT_FLOAT_EQ(writes[0].aspect, 1024.0f / 768.0f);
    EXPECT_EQ(writes[1].source, "TempBuffer");
    EXPECT_EQ(writes[1].material, "blur");
    EXPECT_EQ(writes[2].source, "TempBuffer");
    // What the capture changed on the camera is put back, nothing was drawn into its own texture,
    // and the temporary buffers were released.
    EXPECT_EQ(camera->targetTexture, own);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    EXPECT_TRUE(own->Writes().empty());
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);

    auto plain = engine::RenderTexture::Create(64, 64, 0);
    // Without a blur material only the camera's render is written.
    ScreenCaptureUtility::CaptureCamera(camera, nullptr, plain);
    EXPECT_EQ(plain->Writes().size(), 1u);
    // A missing camera or a missing target makes the capture do nothing; the count stays at 1 and
    // no error is raised.
    ScreenCaptureUtility::CaptureCamera(nullptr, blur, plain);
    ScreenCaptureUtility::CaptureCamera(camera, blur, nullptr);
    EXPECT_EQ(plain->Writes().size(), 1u);
}

struct Marker : engine::Component {};
struct Blink : engine::Component {};

TEST(GodTest, MakesObjectsAndClonesTemplates) {
    engine::Object* marker = God::CreateObject<Marker, Blink>("Marker");
    EXPECT_EQ(marker->Name(), "Marker");
    EXPECT_NE(marker->GetComponent<Marker>(), nullptr);
    EXPECT_NE(marker->GetComponent<Blink>(), nullptr);
    engine::RegisterPrefab("spark", [] { return God::CreateObject<Marker>("Spark"); });
    engine::Object* spark = engine::LoadTemplate("spark");
    engine::Object* parent = God::CreateObject("Parent");
    parent->GetTransform().SetPosition({1, 0, 0});
    // With true as the last argument the copy keeps its world position: it ends up at 0 although
    // its parent stands at 1, where a local placement would put it at 1.
    engine::Object* copy = God::Instantiate(*spark, &parent->GetTransform(), true);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(God::Instantiate(*marker), nullptr) << "only templates are cloned";
    // The object is marked as destroyed at once, and the pointer can still be asked about it right
    // after the call.
    God::Destroy(copy);
    EXPECT_TRUE(copy->IsDestroyed());
}

TEST(ColorUtilityTest, StablePastelColours) {
    // Characters are summed in turn into red, green and blue, the fourth starting at red again.
    // Each sum becomes sum % 128 + 96, which keeps a channel between 96 and 223. "a" is 97 and
    // gives 193; "a" plus "d" is 197 and gives 69 + 96 = 165. No text at all gives magenta, unlike
    // empty text, which gives the base grey.
    const std::pair<std::optional<std::string_view>, glm::u8vec4> cases[] = {
        {std::nullopt, {255, 0, 255, 255}},
        {"", {96, 96, 96, 255}},
        {"abc", {193, 194, 195, 255}},
        {"abcd", {(97 + 100) % 128 + 96, 194, 195, 255}},
        {"\xC3\xA4", {(0xE4 % 128) + 96, 96, 96, 255}},   // one UTF-16 unit, not two bytes
    };
    for (const auto& [text, colour] : cases) EXPECT_EQ(ColorUtility::FromString(text), colour);
    EXPECT_EQ(ColorUtility::FromString("Shelter"), ColorUtility::FromString("Shelter"));
}

} // namespace
} // namespace Veskor::Framework
