// The merged game pad: device choice, the merge rules, the gameplay gate
// after pauses, clicks, holds and repeats, anyInput, vibration forwarding and
// the three devices' own mappings.
#include "framework/foundation/input/game_pad.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "framework/foundation/input/android_input.h"
#include "framework/foundation/input/keyboard_input.h"
#include "framework/foundation/input/xbox360_input.h"
#include "framework/foundation/platform/platform_utility.h"
#include "framework/foundation/time/time_manager.h"

namespace Veskor::Framework {
namespace {

using engine::KeyCode;

// A device whose next frame the test writes; it records the vibration it receives.
struct FakeDevice : IInputDevice {
    void Initialize() override {}
    void Update(LowLevelInputState& _state) override {
        _state.Clear();
        // The whole state is copied from next on each update, so a value the test sets once stays
        // held on later frames until the test rewrites it.
        _state = next;
    }
    // Each call adds one entry, so the size of the list tells on how many frames the pad forwarded
    // a request.
    void SetVibration(float _a, float _b) override { vibrations.emplace_back(_a, _b); }
    LowLevelInputState next;
    std::vector<glm::vec2> vibrations;
};

// The pad's list owns the fake devices; fakes keeps plain pointers to them in the same order, so
// they are valid only while the pad still holds its devices. Index 0 is the first device merged
// and a higher index comes later.
class GamePadTest : public testing::Test {
protected:
    // A pad on a platform without devices of its own, fed by `_count` fakes.
    void MakePad(int _count, HostPlatform _platform = HostPlatform::Ps4) {
        // The platform is set before the pad exists, because the pad takes its own devices from
        // it. With a platform that brings some, the fakes would no longer be alone in the list and
        // the merge results would mix.
        PlatformUtility::SetRuntimePlatform(_platform);
        pad = engine::CreateObject("Pad")->AddComponent<GamePad>();
        for (int i = 0; i < _count; ++i) {
            auto device = std::make_unique<FakeDevice>();
            // The pointer is taken before the move, since the unique_ptr is empty afterwards.
            fakes.push_back(device.get());
            pad->devices().push_back(std::move(device));
        }
    }
    // Runs frames until gameplay input passes (the pad's first 8 frames hold it back).
    void WarmUp() { host.RunFrames(8); }

    engine::HeadlessHost host;   // 1/60 s
    GamePad* pad = nullptr;
    std::vector<FakeDevice*> fakes;
};

TEST_F(GamePadTest, DevicesFollowThePlatform) {
    struct Case {
        HostPlatform platform;
        std::vector<std::string> joysticks;
        size_t devices;
    };
    // On Windows an empty joystick list gives 1 device and the list of three names gives 3. The
    // two Xbox 360 names therefore add one each, whatever their letter case, and the generic pad
    // adds none. Linux and Mac reach 2 without any joystick name.
    const Case cases[] = {
        {HostPlatform::LinuxPlayer, {}, 2},
        {HostPlatform::MacEditor, {}, 2},
        {HostPlatform::WindowsEditor, {"Controller (Xbox 360 Wireless)", "Generic USB", "XBOX 360 pad"}, 3},
        {HostPlatform::WindowsEditor, {}, 1},
        {HostPlatform::Android, {}, 1},
        {HostPlatform::IosPlayer, {}, 0},
        {HostPlatform::Switch, {}, 0},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty world, and the platform and joystick names are in place
        // before its pad is created and runs a frame.
        engine::ResetWorld();
        PlatformUtility::SetRuntimePlatform(c.platform);
        engine::Input::SetJoystickNames(c.joysticks);
        auto* p = engine::CreateObject("Pad")->AddComponent<GamePad>();
        // The count is read after one frame, by which time the pad has set up its devices.
        engine::StepFrame(1.0f / 60);
        EXPECT_EQ(p->devices().size(), c.devices) << PlatformUtility::MemberName(c.platform);
    }
}

// Both devices report in the same frame. The second one's 0.9 for a replaces 0.7, but its zero
// menu axis leaves the first one's -1 standing, and its stick of length 0.0005 does not displace
// 0.3.
TEST_F(GamePadTest, LaterDeviceWinsAndZeroDoesNotErase) {
    MakePad(2);
    WarmUp();
    fakes[0]->next.a = 0.7f;
    fakes[1]->next.a = 0.9f;
    fakes[0]->next.menuHorizontal = -1.0f;       // the later device reports nothing here
    fakes[0]->next.analogStickL = {0.3f, 0.0f};
    fakes[1]->next.analogStickL = {0.0005f, 0.0f};  // too short to count as a stick input
    host.RunFrame();
    EXPECT_FLOAT_EQ(GamePad::a.value, 0.9f);
    EXPECT_FLOAT_EQ(GamePad::menuAnalogStick.x, -1.0f);
    EXPECT_FLOAT_EQ(GamePad::analogStickL.x, 0.3f);
}

// An error cuts the device off in both directions: its b button reaches neither the gameplay nor
// the debug value, and it receives no vibration. The first device works on as usual, which shows
// that the gate is open and the request is live.
TEST_F(GamePadTest, DeviceWithErrorIsSkipped) {
    MakePad(2);
    WarmUp();
    fakes[0]->next.a = 1.0f;
    fakes[1]->next.b = 1.0f;
    fakes[1]->next.hasError = true;
    // The request is made before the single frame below, so a working device receives it exactly
    // once.
    GamePad::SetVibration(0.5f, 0.5f);
    host.RunFrame();
    EXPECT_TRUE(GamePad::a.hold);
    EXPECT_FALSE(GamePad::b.hold);
    EXPECT_FALSE(GamePad::debugB.hold);
    EXPECT_EQ(fakes[0]->vibrations.size(), 1u);
    EXPECT_TRUE(fakes[1]->vibrations.empty());
}

// The button is down from the first frame. Menu and debug values pass at once, while the gameplay
// value stays zero for 8 frames. On the 9th it goes from zero to one, which counts as a fresh
// click although the device's button did not move.
TEST_F(GamePadTest, GameplayInputWaitsForNineFramesOfRunningTime) {
    MakePad(1);
    fakes[0]->next.a = 1.0f;
    fakes[0]->next.menuSubmit = 1.0f;
    fakes[0]->next.dpadU = 1.0f;
    for (int frame = 1; frame <= 8; ++frame) {
        host.RunFrame();
        EXPECT_FALSE(GamePad::a.hold) << frame;
        EXPECT_TRUE(GamePad::debugA.hold) << frame;
        EXPECT_TRUE(GamePad::menuSubmit.hold) << frame;
    }
    host.RunFrame();   // the 9th frame
    EXPECT_TRUE(GamePad::a.click);
    EXPECT_EQ(GamePad::dpad, glm::vec2(0.0f, 1.0f));

    // Paused: menu and debug values still work, gameplay reads zero.
    TimeManager::setPause(true);
    host.RunFrame();
    EXPECT_FALSE(GamePad::a.hold);
    EXPECT_EQ(GamePad::dpad, glm::vec2(0.0f));
    EXPECT_TRUE(GamePad::menuSubmit.hold);
    EXPECT_TRUE(GamePad::debugA.hold);
    TimeManager::setPause(false);
    // The wait starts over after a pause: 8 more running frames read zero and the 9th lets the
    // button through.
    host.RunFrames(8);
    EXPECT_FALSE(GamePad::a.hold);
    host.RunFrame();
    EXPECT_TRUE(GamePad::a.click) << "a button held across the pause clicks afresh";
}

// A held direction gives one click but several clickRepeats: one at the press, one 0.75 s later,
// then one after about 0.1 s, with gaps that may shrink but not grow. Menu values skip the
// gameplay gate, so one frame of lead is enough here.
TEST_F(GamePadTest, HeldMenuDirectionClicksOnceAndRepeatsFaster) {
    MakePad(1);
    host.RunFrame();
    fakes[0]->next.menuVertical = -1.0f;
    std::vector<double> repeats;
    int clicks = 0;
    // The press is first seen on the next frame, so its time is the current time plus one step.
    // The first repeat must then lie at 0.
    const double start = engine::Time::UnscaledTime() + host.Step();
    for (int i = 0; i < 105; ++i) {   // 1.75 s
        host.RunFrame();
        EXPECT_TRUE(GamePad::menuDown.hold);
        if (GamePad::menuDown.click) ++clicks;
        if (GamePad::menuDown.clickRepeat) repeats.push_back(engine::Time::UnscaledTime() - start);
    }
    EXPECT_EQ(clicks, 1);
    ASSERT_GE(repeats.size(), 4u);
    EXPECT_NEAR(repeats[0], 0.0, 1e-4);
    // A repeat can fall on a frame boundary only, so the tolerance of 0.02 s is a little more than
    // one frame of 1/60 s.
    EXPECT_NEAR(repeats[1], 0.75, 0.02);
    EXPECT_NEAR(repeats[2] - repeats[1], 0.1, 0.02);
    // Each gap is compared with the one before it, starting at the fourth repeat; the extra 1e-4
    // absorbs rounding in the times.
    for (size_t i = 3; i < repeats.size(); ++i) {
        EXPECT_LE(repeats[i] - repeats[i - 1], repeats[i - 1] - repeats[i - 2] + 1e-4) << "repeats never slow down";
    }
    EXPECT_FALSE(GamePad::menuUp.hold);

    // Letting go must restore the full 0.75 s delay and clear the repeat count. Otherwise the next
    // press would carry on at the fast rate.
    fakes[0]->next.menuVertical = 0.0f;
    host.RunFrame();
    EXPECT_FALSE(GamePad::menuDown.hold);
    EXPECT_FLOAT_EQ(GamePad::menuDown.m_RemainingClickRepeatDelay, 0.75f);
    EXPECT_EQ(GamePad::menuDown.m_ClickRepeats, 0.0f);
}

// The menu axis counts at 0.2 but not at 0.05, so the limit lies between them. The left stick by
// itself does not count, but a device that also copies its stick to the menu axes, as the joystick
// does, still triggers anyInput through them.
TEST_F(GamePadTest, AnyInputCountsMenuAxesAndMainButtonsOnly) {
    MakePad(1);
    WarmUp();
    struct Case {
        const char* name;
        void (*set)(LowLevelInputState&);
        bool any;
    };
    const Case cases[] = {
        {"nothing", [](LowLevelInputState&) {}, false},
        {"right stick", [](LowLevelInputState& s) { s.analogStickR = {1, 0}; }, false},
        {"stick click", [](LowLevelInputState& s) { s.leftStick = 1; }, false},
        {"left stick alone", [](LowLevelInputState& s) { s.analogStickL = {1, 0}; }, false},
        {"menu axis", [](LowLevelInputState& s) { s.menuHorizontal = 0.2f; }, true},
        {"small menu axis", [](LowLevelInputState& s) { s.menuHorizontal = 0.05f; }, false},
        {"face button", [](LowLevelInputState& s) { s.y = 1; }, true},
        {"trigger", [](LowLevelInputState& s) { s.rightTrigger = 1; }, true},
        {"d-pad", [](LowLevelInputState& s) { s.dpadL = 1; }, true},
        {"pause", [](LowLevelInputState& s) { s.menuPause = 1; }, true},
    };
    for (const Case& c : cases) {
        // The fake keeps its state between frames, so it is cleared first; otherwise an earlier
        // row's button would make a later false row fail.
        fakes[0]->next.Clear();
        c.set(fakes[0]->next);
        host.RunFrame();
        EXPECT_EQ(GamePad::anyInput, c.any) << c.name;
    }
}

// Half a second is 30 frames, well past the 0.2 s the request lasts, so a request that did not run
// out would show up as far too many entries. One frame either way of 12 is allowed, because summed
// steps of 1/60 s may round across the limit.
TEST_F(GamePadTest, VibrationIsForwardedForTwoTenthsOfASecond) {
    MakePad(1);
    host.RunFrame();
    GamePad::SetVibration(0.5f, 0.5f);
    host.RunSeconds(0.5f);
    // 0.2 s at 1/60 s a frame: the request reaches the device on 12 frames.
    ASSERT_GE(fakes[0]->vibrations.size(), 11u);
    EXPECT_LE(fakes[0]->vibrations.size(), 13u);
    EXPECT_EQ(fakes[0]->vibrations.front(), glm::vec2(0.5f, 0.5f));
    // Once the time has run out the request is wiped: the strength reads zero and the time reads
    // -1, not 0.
    EXPECT_EQ(GamePad::vibration(), glm::vec2(0.0f));
    EXPECT_EQ(GamePad::vibrationTime(), -1.0f);
}

// Each row names the field to check through a member pointer. With opposite arrows held, right
// beats left and down beats up. A drives the menu axis but not the d-pad, while the left arrow
// drives both, and Escape sets cancel and pause together.
TEST_F(GamePadTest, KeyboardMapsKeysWhileHeld) {
    struct Case {
        std::vector<KeyCode> keys;
        float LowLevelInputState::*field;
        float expected;
    };
    const Case cases[] = {
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, &LowLevelInputState::menuHorizontal, 1.0f},
        {{KeyCode::UpArrow, KeyCode::DownArrow}, &LowLevelInputState::menuVertical, -1.0f},
        {{KeyCode::A}, &LowLevelInputState::menuHorizontal, -1.0f},
        {{KeyCode::A}, &LowLevelInputState::dpadL, 0.0f},
        {{KeyCode::LeftArrow}, &LowLevelInputState::dpadL, 1.0f},
        {{KeyCode::Escape}, &LowLevelInputState::menuCancel, 1.0f},
        {{KeyCode::Escape}, &LowLevelInputState::menuPause, 1.0f},
        {{KeyCode::Backspace}, &LowLevelInputState::menuPause, 0.0f},
        {{KeyCode::KeypadEnter}, &LowLevelInputState::menuSubmit, 1.0f},
        {{KeyCode::Alpha3}, &LowLevelInputState::x, 1.0f},
        {{KeyCode::E}, &LowLevelInputState::rightTrigger, 1.0f},
    };
    for (const Case& c : cases) {
        // The reset lets go of the previous row's keys. The Backspace row depends on it: an Escape
        // still down from the row before would set menuPause.
        engine::ResetWorld();
        for (KeyCode k : c.keys) engine::Input::SetKey(k, true);
        engine::Input::BeginFrame();
        engine::Input::BeginFrame();   // a second frame: held, not only pressed
        LowLevelInputState state;
        KeyboardInput().Update(state);
        EXPECT_EQ(state.*(c.field), c.expected) << static_cast<int>(c.keys.front());
    }
    engine::ResetWorld();
    engine::Input::SetKey(KeyCode::UpArrow, true);
    engine::Input::SetAxis("Mouse X", 0.25f);
    engine::Input::BeginFrame();
    LowLevelInputState state;
    KeyboardInput().Update(state);
    EXPECT_EQ(state.analogStickL, glm::vec2(0.0f)) << "arrows do not move the stick";
    EXPECT_EQ(state.analogStickR, glm::vec2(0.25f, 0.0f));
}

// Values of 0.05 and 0.09 fall in the dead zone and read exactly 0, while 0.4 and 0.8 come through
// unscaled. The vertical axis changes sign, so -0.8 becomes 0.8 upwards.
TEST_F(GamePadTest, JoystickDeadZoneAndDpadOverride) {
    engine::Input::SetAxis("joystick axis x", 0.05f);
    engine::Input::SetAxis("joystick axis y", -0.8f);
    engine::Input::SetAxis("joystick axis 9", 0.09f);
    engine::Input::SetAxis("joystick axis 10", 0.4f);
    engine::Input::SetAxis("joystick axis 6", -1.0f);
    engine::Input::SetKey(KeyCode::JoystickButton0, true);
    engine::Input::BeginFrame();
    LowLevelInputState state;
    Xbox360Input().Update(state);
    EXPECT_EQ(state.analogStickL, glm::vec2(0.0f, 0.8f));
    EXPECT_EQ(state.leftTrigger, 0.0f);
    EXPECT_EQ(state.rightTrigger, 0.4f);
    EXPECT_EQ(state.dpadL, 1.0f);
    EXPECT_EQ(state.menuHorizontal, -1.0f) << "the d-pad overrides the stick's menu axis";
    // No vertical d-pad axis is set, so the menu keeps the stick's 0.8 here; the override works
    // per axis.
    EXPECT_EQ(state.menuVertical, 0.8f);
    EXPECT_EQ(state.a, 1.0f);
    EXPECT_EQ(state.menuSubmit, 1.0f);
}

// Finger 0 rests in the middle of the screen and finger 1 starts at a tenth of its width. The same
// device and state serve all frames, so what the stick keeps from one frame to the next can be
// seen.
TEST_F(GamePadTest, AndroidVirtualSticksAndBackKey) {
    GamePad::virtualGamepadEnabled = true;
    engine::InputScript input(host);
    const float w = static_cast<float>(engine::Screen::Width());
    input.Down(1, {0.5f * w, 100.0f}, 0);
    input.Down(1, {0.1f * w, 100.0f}, 1);
    // On frame 1 the finger has only touched down, so the stick reads zero. A drag of 200 pixels
    // on frame 2 is enough for full deflection.
    input.Move(2, {0.1f * w + 200.0f, 100.0f}, 1);
    // The key is down for three frames, so on frame 4 it is still held and yet must no longer
    // count as cancel.
    input.Key(3, KeyCode::Escape, 3);
    AndroidInput device;
    LowLevelInputState state;
    host.RunFrame();
    device.Update(state);
    EXPECT_EQ(state.analogStickL, glm::vec2(0.0f));
    host.RunFrame();
    device.Update(state);
    EXPECT_EQ(state.analogStickL, glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(state.analogStickR, glm::vec2(0.0f)) << "the middle fifth drives nothing";
    host.RunFrame();
    device.Update(state);
    EXPECT_EQ(state.menuCancel, 1.0f);
    EXPECT_EQ(state.menuPause, 1.0f);
    host.RunFrame();
    device.Update(state);
    EXPECT_EQ(state.menuCancel, 0.0f) << "the back key counts on the frame it goes down only";

    // The flag is static and outlives the fixture, so this also leaves it off for later tests. The
    // finger now moves back to an offset of 20 pixels, which a live stick would follow.
    GamePad::virtualGamepadEnabled = false;
    input.Move(1, {0.1f * w + 20.0f, 100.0f}, 1);
    host.RunFrame();
    device.Update(state);
    EXPECT_EQ(state.analogStickL, glm::vec2(1.0f, 0.0f)) << "with the pad off the stick keeps its offset";
}

} // namespace
} // namespace Veskor::Framework
