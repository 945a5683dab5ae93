/*
 * Collects input from the platform's devices and publishes it as static sticks and buttons with
 * click, hold and repeat states. Start creates the devices; Update then polls them into one
 * scratch state, merges that into a gameplay state and a debug state, and compares both with the
 * previous frame's copies to find clicks. Gameplay values are held back while time is paused and
 * for some frames after, whereas menu and debug values pass through at once. Vibration travels the
 * other way: SetVibration stores a request that Update sends to the devices.
 */
#include "framework/foundation/input/game_pad.h"

#include <algorithm>
#include <array>
#include <utility>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/input/android_input.h"
#include "framework/foundation/input/keyboard_input.h"
#include "framework/foundation/input/xbox360_input.h"
#include "framework/foundation/platform/platform_utility.h"
#include "framework/foundation/time/time_manager.h"

namespace Veskor::Framework {

// Constructing k_Reset during static initialisation registers the callback, so the published
// statics are cleared with the engine's other reset state.
struct GamePadReset {
    GamePadReset() { engine::RegisterReset([] { GamePad::ResetPublished(); }); }
};

namespace {

const GamePadReset k_Reset;
constexpr float k_Threshold = 0.5f;
constexpr float k_StickEpsilon = 0.001f;
// Caps the running-frame counter; it must stay above k_GameplayFrames, or the test in Merge could
// not pass.
constexpr int k_MaxFrameCount = 16;

// Zero means the device has nothing to say, so an idle device cannot wipe out a value taken from
// an earlier one.
void Take(float& _dst, float _src) {
    if (_src != 0.0f) _dst = _src;
}

// Replaces the stick as a whole, so the x of one device is not mixed with the y of another.
void TakeStick(glm::vec2& _dst, glm::vec2 _src) {
    if (glm::length(_src) > k_StickEpsilon) _dst = _src;
}

void TakeMenu(LowLevelInputState& _dst, const LowLevelInputState& _src) {
    Take(_dst.menuCancel, _src.menuCancel);
    Take(_dst.menuSubmit, _src.menuSubmit);
    Take(_dst.menuHorizontal, _src.menuHorizontal);
    Take(_dst.menuVertical, _src.menuVertical);
    Take(_dst.menuPause, _src.menuPause);
}

void TakeGameplay(LowLevelInputState& _dst, const LowLevelInputState& _src) {
    TakeStick(_dst.analogStickL, _src.analogStickL);
    TakeStick(_dst.analogStickR, _src.analogStickR);
    for (auto field : {&LowLevelInputState::a, &LowLevelInputState::b, &LowLevelInputState::x, &LowLevelInputState::y,
                       &LowLevelInputState::leftTrigger, &LowLevelInputState::rightTrigger,
                       &LowLevelInputState::leftBumper, &LowLevelInputState::rightBumper,
                       &LowLevelInputState::leftStick, &LowLevelInputState::rightStick, &LowLevelInputState::dpadL,
                       &LowLevelInputState::dpadR, &LowLevelInputState::dpadU, &LowLevelInputState::dpadD}) {
        Take(_dst.*field, _src.*field);
    }
}

// The repeat countdown of a button whose value passes its test.
void Repeat(GamePad::ButtonState& _button, bool _held, float _gameTime, float _realTime, float _realDelta) {
    // Letting go re-arms the long initial delay and drops the speed-up, so the next press starts
    // slowly again.
    if (!_held) {
        _button.m_RemainingClickRepeatDelay = GamePad::k_InitialRepeatDelay;
        _button.m_ClickRepeats = 0.0f;
        return;
    }
    // Counts real time, so a held menu button also repeats while the game is paused.
    _button.m_RemainingClickRepeatDelay -= _realDelta;
    if (_button.m_RemainingClickRepeatDelay < 0.0f) {
        _button.m_ClickRepeats += 1.0f;
        // The delay shrinks linearly from the full k_RepeatDelay to a hundredth of it at 50
        // repeats: repeat 1 has factor 0.9802, repeat 25 has 0.505, and from repeat 50 on it is
        // 0.01. The delay is set anew rather than added to, so a long frame gives one repeat, not
        // several.
        const float t = std::clamp(_button.m_ClickRepeats / 50.0f, 0.0f, 1.0f);
        _button.m_RemainingClickRepeatDelay = (1.0f + (0.01f - 1.0f) * t) * GamePad::k_RepeatDelay;
        _button.clickRepeat = true;
        _button.clickRepeatTime = _gameTime;
        _button.clickRepeatUnscaledTime = _realTime;
    }
}

void Step(GamePad::ButtonState& _button, float _value, bool _click, bool _hold, float _gameTime, float _realTime,
          float _realDelta) {
    _button.value = _value;
    _button.click = _click;
    // The first click also counts as a repeat, so a reader of clickRepeat needs no separate test
    // for click. This must come before Repeat, which may raise the flag again later in the hold.
    _button.clickRepeat = _click;
    _button.hold = _hold;
    if (_click) {
        _button.clickTime = _gameTime;
        _button.clickUnscaledTime = _realTime;
    }
    Repeat(_button, _hold, _gameTime, _realTime, _realDelta);
}

struct Clock {
    float game, real, realDelta;
};

// A click is the upward crossing of the threshold between two frames: 0.2 then 0.8 clicks, while
// 0.8 then 0.9 only holds.
void Button(GamePad::ButtonState& _button, float _c, float _p, const Clock& _t) {
    Step(_button, _c, _p < k_Threshold && _c > k_Threshold, _c > k_Threshold, _t.game, _t.real, _t.realDelta);
}

// Later lines overwrite earlier ones, so right wins over left and down over up. Diagonals are not
// normalised: right and up give (1, 1).
glm::vec2 DpadOf(const GamePad::ButtonState& _left, const GamePad::ButtonState& _right, const GamePad::ButtonState& _up,
                 const GamePad::ButtonState& _down) {
    glm::vec2 d{0.0f};
    if (_left.hold) d.x = -1.0f;
    if (_right.hold) d.x = 1.0f;
    if (_up.hold) d.y = 1.0f;
    if (_down.hold) d.y = -1.0f;
    return d;
}

} // namespace

// Resets the static outputs and the vibration request only; the devices and merged states belong
// to the component instance and are left alone.
void GamePad::ResetPublished() {
    anyInput = false;
    menuAnalogStick = analogStickL = analogStickR = dpad = debugAnalogStickL = debugAnalogStickR = debugDpad = {};
    for (ButtonState* button : {&menuLeft, &menuRight, &menuUp, &menuDown, &menuCancel, &menuSubmit, &menuPause, &a, &b,
                                &x, &y, &lt, &rt, &lb, &rb, &ls, &rs, &dpadLeft, &dpadRight, &dpadUp, &dpadDown,
                                &debugA, &debugB, &debugX, &debugY, &debugLt, &debugRt, &debugLb, &debugRb, &debugLs,
                                &debugRs, &debugDpadLeft, &debugDpadRight, &debugDpadUp, &debugDpadDown}) {
        *button = ButtonState{};
    }
    virtualGamepadEnabled = false;
    s_Vibration = {};
    // -1 marks that no request is live; Update tests for it before it sends anything.
    s_VibrationTime = -1.0f;
}

// Only records the levels and restarts the timeout, so a lasting vibration has to be requested
// again before k_VibrationTimeout runs out. A request of (0, 0) is live too, which is how a stop
// reaches the devices.
void GamePad::SetVibration(float _a, float _b) {
    s_Vibration = {_a, _b};
    s_VibrationTime = static_cast<float>(engine::Time::UnscaledTime());
}

void GamePad::Start() {
    switch (PlatformUtility::GetPlatform()) {
    case HostPlatform::MacEditor:
    case HostPlatform::MacPlayer:
    case HostPlatform::WindowsPlayer:
    case HostPlatform::LinuxPlayer:
    case HostPlatform::LinuxEditor:
    case HostPlatform::WebPlayer:
        // The order is the merge order: the pad comes after the keyboard, so it wins where both
        // give a non-zero value.
        m_Devices.push_back(std::make_unique<KeyboardInput>());
        m_Devices.push_back(std::make_unique<Xbox360Input>());
        break;
    case HostPlatform::WindowsEditor:
        m_Devices.push_back(std::make_unique<KeyboardInput>());
        // Adds one pad device per matching joystick name, so with no match only the keyboard is
        // used.
        for (const std::string& name : engine::Input::JoystickNames()) {
            if (ZzzString::Find(name, "XBOX 360", 0, StringComparison::OrdinalIgnoreCase) != std::string_view::npos) {
                m_Devices.push_back(std::make_unique<Xbox360Input>());
            }
        }
        break;
    case HostPlatform::Android:
        m_Devices.push_back(std::make_unique<AndroidInput>());
        break;
    // Without devices Update still runs and publishes neutral values.
    default:
        break;
    }
    for (auto& device : m_Devices) device->Initialize();
}

void GamePad::Merge(const LowLevelInputState& _frame) {
    // Debug copies take every non-zero field, whatever the time.
    TakeMenu(m_DebugState, _frame);
    TakeGameplay(m_DebugState, _frame);
    TakeMenu(m_State, _frame);
    // The gate stays shut until time has run for more than k_GameplayFrames frames, so a button
    // pressed to leave a pause menu does not act in the game at once. One still held when the gate
    // opens shows up as a new click, since its previous value was zero.
    if (m_NonZeroTimeFrameCount > k_GameplayFrames) TakeGameplay(m_State, _frame);
}

void GamePad::Update() {
    // A single paused frame restarts the count.
    m_NonZeroTimeFrameCount =
        TimeManager::timeScale() <= 0.0f ? 0 : std::min(m_NonZeroTimeFrameCount + 1, k_MaxFrameCount);

    // Both previous states must be copied before the clearing, since click detection compares them
    // with the new values.
    m_PrevState = m_State;
    m_State.Clear();
    m_DebugPrevState = m_DebugState;
    m_DebugState.Clear();

    const float realTime = static_cast<float>(engine::Time::UnscaledTime());
    if (realTime > s_VibrationTime + k_VibrationTimeout) {
        s_Vibration = {};
        s_VibrationTime = -1.0f;
    }

    m_Frame.Clear();
    // The devices share m_Frame and it is cleared only before the loop, so a device's Update must
    // reset what it does not write, as AndroidInput does; leftovers would be merged a second time.
    for (auto& device : m_Devices) {
        device->Update(m_Frame);
        // A failing device gives no input and gets no vibration this frame, but the remaining
        // devices are still polled.
        if (m_Frame.hasError) {
            m_State.hasError = true;
            continue;
        }
        if (s_VibrationTime > -1.0f) device->SetVibration(s_Vibration.x, s_Vibration.y);
        Merge(m_Frame);
    }

    const float gameTime = static_cast<float>(engine::Time::TimeSinceStart());
    const float realDelta = engine::Time::UnscaledDeltaTime();
    PublishMenu(gameTime, realTime, realDelta);
    PublishDebug(gameTime, realTime, realDelta);
    PublishGameplay(gameTime, realTime, realDelta);

    // Runs after the publishing calls because it reads their results. Menu directions count
    // through the stick, at 0.1 instead of the 0.5 needed for a hold; the gameplay sticks and the
    // stick clicks are left out.
    anyInput = glm::length(menuAnalogStick) > 0.1f;
    for (const ButtonState* button : {&menuSubmit, &menuCancel, &menuPause, &a, &b, &x, &y, &lt, &rt, &lb, &rb,
                                      &dpadLeft, &dpadRight, &dpadUp, &dpadDown}) {
        anyInput = anyInput || button->hold;
    }
}

void GamePad::PublishMenu(float _gameTime, float _realTime, float _realDelta) {
    const Clock t{_gameTime, _realTime, _realDelta};
    const float h = m_State.menuHorizontal;
    const float ph = m_PrevState.menuHorizontal;
    const float v = m_State.menuVertical;
    const float pv = m_PrevState.menuVertical;
    menuAnalogStick = {h, v};
    // One signed axis feeds two buttons. When h goes from -0.2 to -0.7, menuLeft clicks and holds;
    // menuRight does neither, though its value is also -0.7.
    Step(menuLeft, h, h < -k_Threshold && ph > -k_Threshold, h < -k_Threshold, t.game, t.real, t.realDelta);
    Step(menuRight, h, h > k_Threshold && ph < k_Threshold, h > k_Threshold, t.game, t.real, t.realDelta);
    Step(menuUp, v, v > k_Threshold && pv < k_Threshold, v > k_Threshold, t.game, t.real, t.realDelta);
    Step(menuDown, v, v < -k_Threshold && pv > -k_Threshold, v < -k_Threshold, t.game, t.real, t.realDelta);
    Button(menuSubmit, m_State.menuSubmit, m_PrevState.menuSubmit, t);
    Button(menuCancel, m_State.menuCancel, m_PrevState.menuCancel, t);
    Button(menuPause, m_State.menuPause, m_PrevState.menuPause, t);
}

namespace {

// Where one set of gameplay values (the merged or the debug one) is published.
struct PadOutputs {
    // Pointers let one Publish routine serve both sets of static outputs.
    glm::vec2* stickL;
    glm::vec2* stickR;
    glm::vec2* dpad;
    // a, b, x, y, triggers, bumpers, stick clicks, then the d-pad's left, right, up, down
    std::array<std::pair<GamePad::ButtonState*, float LowLevelInputState::*>, 14> buttons;
};

// Publish takes entries 10 to 13 for the d-pad, so an entry inserted before them would shift those
// indices and give wrong directions.
const PadOutputs k_Gameplay{&GamePad::analogStickL, &GamePad::analogStickR, &GamePad::dpad,
                            {{{&GamePad::a, &LowLevelInputState::a},
                              {&GamePad::b, &LowLevelInputState::b},
                              {&GamePad::x, &LowLevelInputState::x},
                              {&GamePad::y, &LowLevelInputState::y},
                              {&GamePad::lt, &LowLevelInputState::leftTrigger},
                              {&GamePad::rt, &LowLevelInputState::rightTrigger},
                              {&GamePad::lb, &LowLevelInputState::leftBumper},
                              {&GamePad::rb, &LowLevelInputState::rightBumper},
                              {&GamePad::ls, &LowLevelInputState::leftStick},
                              {&GamePad::rs, &LowLevelInputState::rightStick},
                              {&GamePad::dpadLeft, &LowLevelInputState::dpadL},
                              {&GamePad::dpadRight, &LowLevelInputState::dpadR},
                              {&GamePad::dpadUp, &LowLevelInputState::dpadU},
                              {&GamePad::dpadDown, &LowLevelInputState::dpadD}}}};

// Reads the same state fields in the same order as k_Gameplay; the difference in content comes
// from the state passed to Publish.
const PadOutputs k_Debug{&GamePad::debugAnalogStickL, &GamePad::debugAnalogStickR, &GamePad::debugDpad,
                         {{{&GamePad::debugA, &LowLevelInputState::a},
                           {&GamePad::debugB, &LowLevelInputState::b},
                           {&GamePad::debugX, &LowLevelInputState::x},
                           {&GamePad::debugY, &LowLevelInputState::y},
                           {&GamePad::debugLt, &LowLevelInputState::leftTrigger},
                           {&GamePad::debugRt, &LowLevelInputState::rightTrigger},
                           {&GamePad::debugLb, &LowLevelInputState::leftBumper},
                           {&GamePad::debugRb, &LowLevelInputState::rightBumper},
                           {&GamePad::debugLs, &LowLevelInputState::leftStick},
                           {&GamePad::debugRs, &LowLevelInputState::rightStick},
                           {&GamePad::debugDpadLeft, &LowLevelInputState::dpadL},
                           {&GamePad::debugDpadRight, &LowLevelInputState::dpadR},
                           {&GamePad::debugDpadUp, &LowLevelInputState::dpadU},
                           {&GamePad::debugDpadDown, &LowLevelInputState::dpadD}}}};

void Publish(const PadOutputs& _out, const LowLevelInputState& _c, const LowLevelInputState& _p, const Clock& _t) {
    *_out.stickL = _c.analogStickL;
    *_out.stickR = _c.analogStickR;
    // The buttons must be stepped before the d-pad vector is built, because DpadOf reads their
    // fresh hold flags.
    for (const auto& [button, field] : _out.buttons) Button(*button, _c.*field, _p.*field, _t);
    *_out.dpad = DpadOf(*_out.buttons[10].first, *_out.buttons[11].first, *_out.buttons[12].first, *_out.buttons[13].first);
}

} // namespace

// Uses the ungated state, so these outputs keep working while time is paused.
void GamePad::PublishDebug(float _gameTime, float _realTime, float _realDelta) {
    Publish(k_Debug, m_DebugState, m_DebugPrevState, Clock{_gameTime, _realTime, _realDelta});
}

// A pause looks like letting go of everything: Merge skips the gameplay fields, so they stay at
// the zeros left by Clear and holds end.
void GamePad::PublishGameplay(float _gameTime, float _realTime, float _realDelta) {
    Publish(k_Gameplay, m_State, m_PrevState, Clock{_gameTime, _realTime, _realDelta});
}

} // namespace Veskor::Framework
