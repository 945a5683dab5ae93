// The debug fly camera (switching, freezing, flying, view modes), the
// developer camera's touch regions and listener, the view-mode modules and
// the debug-only marker.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "framework/flow/debug/debug_camera.h"
#include "framework/flow/debug/debug_only_object.h"
#include "framework/flow/debug/debug_view_mode_config.h"
#include "framework/flow/debug/debug_view_mode_module.h"
#include "framework/flow/debug/debug_view_mode_module_mipmap.h"
#include "framework/flow/debug/debug_view_mode_module_none.h"
#include "framework/flow/debug/dev_camera.h"
#include "framework/flow/debug/euler_angles.h"
#include "framework/flow/debug/fly_controls.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/platform/platform_utility.h"
#include "framework/foundation/time/time_manager.h"

namespace Veskor::Framework {
namespace {

// Drives the debug cameras and view-mode modules through whole engine frames. A test writes the
// static pad or touch state, steps a frame and reads back transforms, flags and the components'
// enabled states. The pad buttons, the pause and the global shader textures are shared static
// state, so the helpers clear a button after its frame, and a later step sees only what a test
// sets again. View modes run from the camera to its config, which switches one module off and the
// next one on. Only the region, fly-control, angle and registry checks call the code directly.
constexpr float kStep = 0.1f;

// Compares axis by axis, so a failure names the component that is off. The 1e-3 margin takes up
// the rounding of float steps and of turning angles into a quaternion and back.
void ExpectNear(const glm::vec3& _a, const glm::vec3& _b, const std::string& _what = "") {
    EXPECT_NEAR(_a.x, _b.x, 1e-3f) << _what;
    EXPECT_NEAR(_a.y, _b.y, 1e-3f) << _what;
    EXPECT_NEAR(_a.z, _b.z, 1e-3f) << _what;
}

// Remembers every switch it sees.
class RecordingModule : public AbstractDebugViewModeModule {
public:
    // The log is held by reference, so modules given the same list write into one common order.
    // That lets a test check the sequence across modules and not just the count for each.
    explicit RecordingModule(std::vector<std::string>& _log, std::string _name, bool _enabled = true)
        : m_Log(_log), m_Name(std::move(_name)) {
        m_IsEnabled = _enabled;
    }

protected:
    // The sign tells the direction of the switch: a change from None to B leaves "-None" followed
    // by "+B".
    void OnActivate(engine::Camera*) override { m_Log.push_back("+" + m_Name); }
    void OnDeactivate(engine::Camera*) override { m_Log.push_back("-" + m_Name); }

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
};

// Builds a scene with a tagged main camera, a debug camera on its own object and a listener. The
// main camera's odd values, such as position 1, 2, 3 and far clip 77, are there to be recognised
// once the debug camera has copied them. Its orthographic flag is the value that must not be
// carried over.
class DebugCameraTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Object* mainObject = engine::CreateObject("Main Camera");
        mainObject->SetTag("MainCamera");
        mainObject->GetTransform().SetPosition({1, 2, 3});
        m_Main = mainObject->AddComponent<engine::Camera>();
        m_Main->orthographic = true;
        m_Main->farClip = 77.0f;
        // The camera reference is set in the same batch that creates both components, so the
        // object is fully wired when the batch ends.
        engine::ConstructBatch([this] {
            engine::Object* go = engine::CreateObject("debug");
            m_Camera = go->AddComponent<engine::Camera>();
            m_Debug = go->AddComponent<DebugCamera>();
            m_Debug->m_Camera = m_Camera;
        });
        engine::CreateObject("ear")->AddComponent<engine::AudioListener>();
    }
    // One frame with the switching combination held.
    static void Toggle() {
        // Switching needs both sticks: the left one held and the right one clicked in the same
        // frame.
        GamePad::debugLs.hold = true;
        GamePad::debugRs.click = true;
        engine::StepFrame(kStep);
        // Without clearing these, the next plain StepFrame would see the combination again and
        // switch straight back.
        GamePad::debugLs.hold = false;
        GamePad::debugRs.click = false;
    }
    // Sets both flags, because single-click and repeating readers look at different ones, and
    // clears them after one frame so that a press counts as one step.
    static void Press(GamePad::ButtonState& _button) {
        _button.click = _button.clickRepeat = true;
        engine::StepFrame(kStep);
        _button.click = _button.clickRepeat = false;
    }
    engine::Camera* m_Main = nullptr;
    engine::Camera* m_Camera = nullptr;
    DebugCamera* m_Debug = nullptr;
};

TEST_F(DebugCameraTest, SwitchesOnOnlyAfterTheFirstSecondAndWhileTimeRuns) {
    Toggle();   // in the first second
    EXPECT_FALSE(m_Debug->isOn());
    EXPECT_FALSE(m_Camera->Enabled());   // off from the start
    // The clock stands at 0.1 s after the refused toggle and at 1.1 s after this step, so the
    // first second is over and can't be the reason for the next refusal.
    engine::StepFrame(1.0f);
    // A pause set by anybody else blocks switching on. The pause the debug camera sets itself must
    // not block switching off, which the last part of this test covers.
    TimeManager::setPause(true);
    Toggle();
    EXPECT_FALSE(m_Debug->isOn());
    TimeManager::setPause(false);

    Toggle();
    ASSERT_TRUE(m_Debug->isOn());
    EXPECT_TRUE(m_Camera->Enabled());
    EXPECT_FALSE(m_Main->Enabled());
    EXPECT_TRUE(TimeManager::pause());
    EXPECT_TRUE(engine::AudioListener::IsPaused());
    // A copy of the main camera, but always in perspective, on the forward path, with its tag.
    ExpectNear(m_Camera->GetTransform().Position(), {1, 2, 3});
    EXPECT_EQ(m_Camera->farClip, 77.0f);
    EXPECT_FALSE(m_Camera->orthographic);
    EXPECT_EQ(m_Camera->fieldOfView, 50.0f);
    EXPECT_EQ(m_Camera->renderingPath, engine::RenderingPath::Forward);
    EXPECT_EQ(m_Camera->GetObject().Tag(), "MainCamera");

    // Time stands still now, and the same combination switches back.
    Toggle();
    EXPECT_FALSE(m_Debug->isOn());
    // Switching off has to undo each side effect of switching on: the main camera comes back, the
    // pause is lifted and the listener is heard again.
    EXPECT_TRUE(m_Main->Enabled());
    EXPECT_FALSE(m_Camera->Enabled());
    EXPECT_FALSE(TimeManager::pause());
    EXPECT_FALSE(engine::AudioListener::IsPaused());
}

TEST_F(DebugCameraTest, FliesOnlyInRealTimeModeOnceTheGameIsFrozen) {
    // Gets past the first second, in which the switch is refused.
    engine::StepFrame(1.0f);
    Toggle();
    GamePad::debugAnalogStickL = {0.0f, 1.0f};
    engine::StepFrame(kStep);
    // The stick is fully forward, but switching on has paused the game, so the frame's scaled time
    // is zero and so is the distance.
    ExpectNear(m_Camera->GetTransform().Position(), {1, 2, 3}, "Normal follows the frozen game time");

    m_Debug->m_UpdateMode = UpdateMode::UnscaledTime;
    engine::StepFrame(kStep);
    // Along the ground: 0.1 s x 4 x speed 2.
    ExpectNear(m_Camera->GetTransform().Position(), {1, 2, 3.8f}, "UnscaledTime flies");

    // The left stick is released so that the following frames only turn the camera.
    GamePad::debugAnalogStickL = {0.0f, 0.0f};
    GamePad::debugAnalogStickR = {1.0f, 0.0f};
    for (int i = 0; i < 20; ++i) engine::StepFrame(kStep);   // 2 s x 60 x 2 = 240 degrees of yaw
    // The angle reads as 240 and not as -120, since angles come back in the range from 0 to 360.
    // The margin is wider than elsewhere because twenty float steps add up their rounding.
    EXPECT_NEAR(EulerAngles::FromQuaternion(m_Camera->GetTransform().Rotation()).y, 240.0f, 0.05f);
}

TEST_F(DebugCameraTest, ViewModesStepOverDisabledModulesAndSwitchOnTheCamera) {
    std::vector<std::string> log;
    auto config = std::make_shared<DebugViewModeConfig>();
    // The disabled module sits in the middle, so that stepping in either direction has to pass
    // over it.
    config->m_Modules = {std::make_shared<RecordingModule>(log, "None"),
                         std::make_shared<RecordingModule>(log, "A", false),
                         std::make_shared<RecordingModule>(log, "B")};
    m_Debug->m_ViewModeConfig = config;
    engine::StepFrame(1.0f);
    Toggle();
    EXPECT_EQ(log, (std::vector<std::string>{"+None"}));   // applied when switched on

    // From index 0 the next one is 1, the disabled A, so the step goes on to 2. From 2 the next
    // step runs past the end and comes round to 0.
    Press(GamePad::debugDpadRight);
    EXPECT_EQ(m_Debug->moduleIndex(), 2);
    Press(GamePad::debugDpadRight);
    EXPECT_EQ(m_Debug->moduleIndex(), 0);   // wraps
    Press(GamePad::debugDpadLeft);
    EXPECT_EQ(m_Debug->moduleIndex(), 2);
    Press(GamePad::debugDpadLeft);
    EXPECT_EQ(m_Debug->moduleIndex(), 0);   // A skipped, 0 taken untested
    // Each press adds a pair, with the old module switched off before the new one is switched on.
    // Four presses after the first activation give nine entries, and A is in none of them.
    EXPECT_EQ(log, (std::vector<std::string>{"+None", "-None", "+B", "-B", "+None", "-None", "+B", "-B", "+None"}));
    EXPECT_EQ(config->activeModule(), config->m_Modules[0]);

    // Every module disabled: the probes give up after a round.
    for (auto& module : config->m_Modules) module->m_IsEnabled = false;
    Press(GamePad::debugDpadRight);
    // Where the index ends up is left open. What counts is that the search ends at all and leaves
    // no negative index.
    EXPECT_GE(m_Debug->moduleIndex(), 0);
}

TEST_F(DebugCameraTest, WithoutViewModesItStillSwitchesAndFlies) {
    engine::StepFrame(1.0f);
    Toggle();
    // No config has been assigned, so both directions must leave the index at 0 instead of
    // reaching for a module list.
    Press(GamePad::debugDpadRight);
    Press(GamePad::debugDpadLeft);
    EXPECT_TRUE(m_Debug->isOn());
    EXPECT_EQ(m_Debug->moduleIndex(), 0);
}

TEST(FlyControlsTest, SpeedStopsAtItsBoundsAndButtonsToggleStyleAndInversion) {
    engine::Object* go = engine::CreateObject("cam");
    bool invert = false;
    float speed = 2.0f;
    DevCamera::CameraStyle style = DevCamera::CameraStyle::Ground;
    engine::StepFrame(kStep);
    GamePad::debugLb.clickRepeat = true;
    // The flag stays set between direct calls, so each call counts as another press. Twenty of
    // them are enough to take the speed from 2 down to its floor.
    for (int i = 0; i < 20; ++i) FlyControls::Apply(go->GetTransform(), invert, speed, style, 80.0f);
    // Exact comparison works here because the speed is held at the bound itself, and 0.25 has an
    // exact float value, as has 10.
    EXPECT_EQ(speed, 0.25f);
    GamePad::debugLb.clickRepeat = false;
    GamePad::debugRb.clickRepeat = true;
    for (int i = 0; i < 60; ++i) FlyControls::Apply(go->GetTransform(), invert, speed, style, 80.0f);
    EXPECT_EQ(speed, 10.0f);
    GamePad::debugRb.clickRepeat = false;

    // Both buttons act within a single call, so neither may swallow the other.
    GamePad::debugY.click = GamePad::debugX.click = true;
    FlyControls::Apply(go->GetTransform(), invert, speed, style, 80.0f);
    EXPECT_TRUE(invert);
    EXPECT_EQ(style, DevCamera::CameraStyle::Aircraft);
    // The clicks are still set, so this second call toggles again and the style returns to Ground.
    FlyControls::Apply(go->GetTransform(), invert, speed, style, 80.0f);
    EXPECT_EQ(style, DevCamera::CameraStyle::Ground);
}

TEST(EulerAnglesTest, AYawOfAnySizeReadsBackAsAYaw) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Angles are pitch, yaw and roll in degrees and come back between 0 and 360, so -20 reads as
    // 340 and -90 as 270. Yaws of 120 and 200 matter because a conversion that limits yaw to a
    // quarter turn either way would return them with pitch and roll flipped. At a pitch of 90, yaw
    // and roll turn about the same axis, and the whole turn is expected in the yaw.
    for (const Case& c : std::vector<Case>{{{10, 120, 0}, {10, 120, 0}},
                                           {{-20, 200, 5}, {340, 200, 5}},
                                           {{0, -90, 0}, {0, 270, 0}},
                                           {{90, 30, 0}, {90, 30, 0}}}) {
        ExpectNear(EulerAngles::FromQuaternion(EulerAngles::ToQuaternion(c.in)), c.out,
                   std::to_string(c.in.x) + "," + std::to_string(c.in.y));
    }
}

// Sets up a camera on a touch platform, 10 units above the origin. The height enters the drag
// distance, so the gesture numbers depend on it. The listener sits on an object of its own,
// because the developer camera is expected to move it.
class DevCameraTest : public testing::Test {
protected:
    void SetUp() override {
        PlatformUtility::SetRuntimePlatform(HostPlatform::Android);
        engine::Object* go = engine::CreateObject("dev");
        go->GetTransform().SetPosition({0, 10, 0});
        m_Camera = go->AddComponent<engine::Camera>();
        m_Dev = go->AddComponent<DevCamera>();
        m_Dev->m_Camera = m_Camera;
        m_Ear = engine::CreateObject("ear")->AddComponent<engine::AudioListener>();
    }
    // The frame after the touch lets the camera choose the gesture from where the finger landed,
    // before any movement is sent.
    static void Down(glm::vec2 _at) {
        engine::Input::TouchDown(0, _at);
        engine::StepFrame(kStep);
    }
    static void Up() {
        engine::Input::TouchUp(0);
        // The first frame handles the lifted finger, and the second keeps the next touch apart
        // from that release.
        engine::StepFrame(kStep);
        engine::StepFrame(kStep);
    }
    engine::Camera* m_Camera = nullptr;
    DevCamera* m_Dev = nullptr;
    engine::AudioListener* m_Ear = nullptr;
};

TEST_F(DevCameraTest, TheTouchRegionsLeaveTheTopStripAndTheCornersOut) {
    // The screen is 1024 x 768; the strips are 102.4 and 76.8 pixels.
    struct Case {
        glm::vec2 at;
        bool drag, rotate, zoom, pan;
    };
    // Vertical positions count from the bottom: 40 is in the bottom strip and 740 is above the top
    // border at 768 - 76.8 = 691.2. On the right the border is at 1024 - 102.4 = 921.6, so 1000
    // falls into the zoom strip.
    const std::vector<Case> cases{
        {{512, 384}, true, false, false, false},
        {{512, 40}, false, true, false, false},
        {{1000, 384}, false, false, true, false},
        {{40, 384}, false, false, false, true},
        {{512, 740}, false, false, false, false},   // top strip
        {{40, 40}, false, false, false, false},     // corners
        {{1000, 740}, false, false, false, false},
        {{102.4f, 384}, false, false, false, false},   // on a border: strictly inside only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DevCamera::IsInsideDragRectangle(c.at), c.drag) << c.at.x << "," << c.at.y;
        EXPECT_EQ(DevCamera::IsInsideRotateRectangle(c.at), c.rotate) << c.at.x << "," << c.at.y;
        EXPECT_EQ(DevCamera::IsInsideZoomRectangle(c.at), c.zoom) << c.at.x << "," << c.at.y;
        EXPECT_EQ(DevCamera::IsInsidePanningRectangle(c.at), c.pan) << c.at.x << "," << c.at.y;
        // The same point is now touched for real, so the gesture the component picks is held
        // against the region functions.
        Down(c.at);
        EXPECT_EQ(m_Dev->isDragging(), c.drag);
        EXPECT_EQ(m_Dev->isRotating(), c.rotate);
        EXPECT_EQ(m_Dev->isZooming(), c.zoom);
        EXPECT_EQ(m_Dev->isPanning(), c.pan);
        // Ends the gesture, so that the next point is judged from a fresh touch.
        Up();
    }
}

TEST_F(DevCameraTest, GesturesTurnRaiseAndDragTheCamera) {
    Down({500, 40});   // bottom strip: turn about up
    engine::Input::TouchMove(0, {600, 40});
    engine::StepFrame(kStep);
    // The finger moved 100 pixels to the right for 10 degrees, which is 0.1 degree per pixel.
    EXPECT_NEAR(EulerAngles::FromQuaternion(m_Camera->GetTransform().Rotation()).y, 10.0f, 1e-3f);
    Up();

    Down({1000, 300});   // right strip: raise
    engine::Input::TouchMove(0, {1000, 500});
    engine::StepFrame(kStep);
    // 200 pixels upwards raise the camera by 2 units, from 10 to 12.
    EXPECT_NEAR(m_Camera->GetTransform().Position().y, 12.0f, 1e-4f);
    Up();

    // The earlier gestures left a yaw of 10 degrees and a height of 12. Both would change the
    // drag, which follows the camera's heading and scales with its height, so they are reset. The
    // quaternion takes w first, so this is no rotation at all.
    m_Camera->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    m_Camera->GetTransform().SetPosition({0, 10, 0});
    Down({500, 400});   // the middle: drag over the ground, opposite to the finger
    engine::Input::TouchMove(0, {500, 300});
    engine::StepFrame(kStep);
    // f = clamp01(10 / 10 + 0.1) = 1; 100 pixels x 0.025 forward.
    ExpectNear(m_Camera->GetTransform().Position(), {0, 10, 2.5f});
    // Taken while the finger is still down, as the value the glide starts from.
    const glm::vec3 glide = m_Dev->softScroll();
    engine::Input::TouchUp(0);
    engine::StepFrame(kStep);
    EXPECT_LT(glm::length(m_Dev->softScroll()), glm::length(glide));   // the glide dies away
    // The camera still moves on past 2.5 after the finger has gone, so the glide shrinks but
    // doesn't stop at once.
    EXPECT_GT(m_Camera->GetTransform().Position().z, 2.5f);
}

TEST_F(DevCameraTest, ASecondFingerEndsEveryGesture) {
    Down({512, 384});
    EXPECT_TRUE(m_Dev->isDragging());
    // The second finger also lands in the middle region, so it is the number of fingers and not
    // their place that ends the drag.
    engine::Input::TouchDown(1, {300, 300});
    engine::StepFrame(kStep);
    EXPECT_FALSE(m_Dev->isDragging());
}

TEST_F(DevCameraTest, TheListenerFollowsPositionAndYawTurnedHalfRoundAndRestsWhileTimeStands) {
    m_Camera->GetTransform().SetRotation(EulerAngles::ToQuaternion({30, 45, 0}));
    engine::StepFrame(kStep);
    ExpectNear(m_Ear->GetTransform().Position(), {0, 10, 0});
    // The pitch of 30 is dropped, and the yaw becomes 45 + 180 = 225.
    ExpectNear(EulerAngles::FromQuaternion(m_Ear->GetTransform().Rotation()), {0, 225, 0});

    TimeManager::setPause(true);
    // The camera moves while the game is paused, so a listener that still followed would show up
    // at 5, 5, 5.
    m_Camera->GetTransform().SetPosition({5, 5, 5});
    engine::StepFrame(kStep);
    ExpectNear(m_Ear->GetTransform().Position(), {0, 10, 0});
}

TEST(DebugViewModeTest, AReplacementModuleSwitchesTheCameraAndRestoresItsClearing) {
    auto* camera = engine::CreateObject("cam")->AddComponent<engine::Camera>();
    // Clearing values that differ from the module's own, so that taking them over and giving them
    // back can both be seen.
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    camera->backgroundColor = {0, 0, 0, 1};
    auto texture = engine::LoadTexture("noise", 8, 8);
    auto normals = std::make_shared<DebugViewModeModule>();
    normals->m_Shader = "debug/normals";
    normals->m_Texture0 = texture;
    auto keep = std::make_shared<DebugViewModeModule>();
    // This value tells the module to leave the camera's clearing alone. The other module keeps its
    // defaults, which are a solid grey with zero alpha.
    keep->m_ClearFlags = DebugViewModeModule::k_ClearNothing;
    keep->m_Shader = "debug/uv";
    DebugViewModeConfig config;
    config.m_Modules = {std::make_shared<DebugViewModeModuleNone>(), normals, keep};

    config.SetModule(1, camera);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor, (engine::Color{0.5f, 0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(camera->replacementShader, "debug/normals");
    EXPECT_EQ(camera->replacementTag, "RenderType");
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Veskor_Debug_Texture0"), texture);

    config.SetModule(2, camera);   // restores, then keeps the camera's own clearing
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(camera->backgroundColor, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(camera->replacementShader, "debug/uv");
    // The second module has no texture, so the slot must have been emptied when the first one was
    // switched off.
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Veskor_Debug_Texture0"), nullptr);

    config.SetModule(0, camera);
    EXPECT_EQ(camera->replacementShader, "");
    // The list holds three modules, so index 7 is ignored and the active one stays in place.
    config.SetModule(7, camera);   // outside the list
    EXPECT_EQ(config.activeModule(), config.m_Modules[0]);
}

TEST(DebugViewModeTest, TheMipmapModuleColoursEachLevel) {
    auto* camera = engine::CreateObject("cam")->AddComponent<engine::Camera>();
    DebugViewModeModuleMipmap mips;
    // Builds the texture, so it has to come before the texture is read and before the module is
    // activated.
    mips.OnEnable();
    const auto& texture = mips.mipmapTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->readable);
    EXPECT_FALSE(texture->linear);
    EXPECT_EQ(texture->filterMode, engine::FilterMode::Trilinear);
    EXPECT_EQ(texture->wrapMode, engine::TextureWrapMode::Clamp);
    // The position in this list is the mip level, from the largest image to the smallest.
    const std::vector<engine::Color32> colors{{0, 0, 255, 204},     {0, 128, 255, 102}, {255, 255, 255, 0},
                                              {255, 179, 0, 51},    {255, 77, 0, 153},  {255, 0, 0, 204}};
    ASSERT_EQ(texture->mipLevels.size(), colors.size());
    for (size_t level = 0; level < colors.size(); ++level) {
        const engine::Image& image = texture->mipLevels[level];
        // Halving from 32 gives 32, 16, 8, 4, 2 and 1, which is why the chain has six levels.
        EXPECT_EQ(image.width, 32 >> level);
        // The last four bytes are the red, green, blue and alpha of the final pixel, so a level
        // that was filled only in part would fail here.
        const engine::Color32 last{image.pixels[image.pixels.size() - 4], image.pixels[image.pixels.size() - 3],
                                   image.pixels[image.pixels.size() - 2], image.pixels.back()};
        EXPECT_EQ(last, colors[level]) << "level " << level;
    }

    // The filter mode changes after the texture was built, so activating has to apply it to the
    // existing texture.
    mips.m_FilterMode = engine::FilterMode::Point;
    mips.Activate(camera);
    EXPECT_EQ(texture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Veskor_Debug_Texture0"), texture);
    mips.OnDisable();
    EXPECT_EQ(mips.mipmapTexture(), nullptr);
}

TEST(DebugViewModeTest, ModuleTypesRegisterOnce) {
    AbstractDebugViewModeModule::RegisterModule<DebugViewModeModuleNone>();
    AbstractDebugViewModeModule::RegisterModule<DebugViewModeModuleMipmap>();
    // The repeated type isn't the one registered last, so the check for duplicates has to look
    // through the whole list.
    AbstractDebugViewModeModule::RegisterModule<DebugViewModeModuleNone>();
    EXPECT_EQ(AbstractDebugViewModeModule::moduleTypes().size(), 2u);
}

TEST(DebugOnlyObjectTest, SwitchesItsObjectOffOutsideADebugBuild) {
    engine::Object* go = engine::CreateObject("debug panel");
    go->AddComponent<DebugOnlyObject>();
    // No frame is stepped, so the object must already be off when AddComponent returns. The
    // expectation holds only where the tests are built without debug mode.
    EXPECT_FALSE(go->ActiveSelf());
}

} // namespace
} // namespace Veskor::Framework
