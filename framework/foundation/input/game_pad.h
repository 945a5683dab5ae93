// framework/foundation/input/game_pad.h - every input source merged into one virtual game pad.
//
// A GamePad component in the scene picks its devices for the platform when it
// starts (keyboard and joystick on desktops, the touch screen on Android),
// asks each device for one frame of input in every Update and merges them:
// per field the last device that reports a non-zero value wins. The result is
// published class-wide, so any code reads it without a reference:
//
//   if (GamePad::menuSubmit.click) Confirm();
//   glm::vec2 move = GamePad::analogStickL;
//   GamePad::SetVibration(0.5f, 0.5f);          // forwarded for 0.2 s of real time
//
// Menu values always pass. Gameplay values (face buttons, sticks, triggers,
// bumpers, stick clicks, d-pad) pass only once time has run for 9 frames in a
// row, at start-up and after every pause. The debug copies take every device's
// values whatever the time. Buttons report a click on the press frame and a
// repeat on that frame, 0.75 s later, then at intervals shrinking from about
// 0.098 s to 0.001 s (k_InitialRepeatDelay, k_RepeatDelay).
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "framework/foundation/input/input_device.h"
#include "framework/foundation/input/low_level_input_state.h"

namespace Veskor::Framework {

// One published button of the game pad.
struct GamePadButtonState {
    float value = 0.0f;                     // the merged raw value
    bool click = false;                     // went over 0.5 this frame
    float clickTime = 0.0f;                 // game time of the last click
    float clickUnscaledTime = 0.0f;         // real time of the last click
    bool clickRepeat = false;               // a click or a repeat this frame
    float clickRepeatTime = 0.0f;
    float clickRepeatUnscaledTime = 0.0f;
    bool hold = false;                      // over 0.5
    float m_RemainingClickRepeatDelay = 0.0f;   // seconds until the next repeat
    float m_ClickRepeats = 0.0f;            // repeats in the current hold
};

class GamePad : public engine::Component {
public:
    // Runs before the UI's event system, so menus read this frame's pad.
    static constexpr int kExecutionOrder = -500;

    using ButtonState = GamePadButtonState;

    static constexpr float k_InitialRepeatDelay = 0.75f;
    static constexpr float k_RepeatDelay = 0.1f;
    static constexpr float k_VibrationTimeout = 0.2f;   // seconds a request stays fresh
    static constexpr int k_GameplayFrames = 8;          // frames of running time before gameplay input passes

    // --- published values (the most recent update) ---------------------------------
    static inline bool anyInput = false;
    static inline glm::vec2 menuAnalogStick{0.0f};
    static inline ButtonState menuLeft, menuRight, menuUp, menuDown, menuCancel, menuSubmit, menuPause;
    static inline glm::vec2 analogStickL{0.0f}, analogStickR{0.0f};
    static inline ButtonState a, b, x, y, lt, rt, lb, rb, ls, rs;
    static inline glm::vec2 dpad{0.0f};
    static inline ButtonState dpadLeft, dpadRight, dpadUp, dpadDown;
    static inline glm::vec2 debugAnalogStickL{0.0f}, debugAnalogStickR{0.0f};
    static inline ButtonState debugA, debugB, debugX, debugY, debugLt, debugRt, debugLb, debugRb, debugLs, debugRs;
    static inline glm::vec2 debugDpad{0.0f};
    static inline ButtonState debugDpadLeft, debugDpadRight, debugDpadUp, debugDpadDown;

    // The touch screen's twin-stick pad (set from "-VirtualGamepadEnabled" by the application entry).
    static inline bool virtualGamepadEnabled = false;

    // --- vibration -------------------------------------------------------------------
    // Stores the request with the current real time; devices receive it each
    // frame until it is k_VibrationTimeout old.
    static void SetVibration(float _a, float _b);
    [[nodiscard]] static glm::vec2 vibration() { return s_Vibration; }
    [[nodiscard]] static float vibrationTime() { return s_VibrationTime; }   // -1 when none is live

    // --- devices -----------------------------------------------------------------------
    // Chosen when the component starts; code may add its own afterwards.
    [[nodiscard]] std::vector<std::unique_ptr<IInputDevice>>& devices() { return m_Devices; }

    void Start() override;
    void Update() override;

private:
    friend struct GamePadReset;
    static void ResetPublished();
    void Merge(const LowLevelInputState& _frame);
    void PublishMenu(float _gameTime, float _realTime, float _realDelta);
    void PublishDebug(float _gameTime, float _realTime, float _realDelta);
    void PublishGameplay(float _gameTime, float _realTime, float _realDelta);

    static inline glm::vec2 s_Vibration{0.0f};
    static inline float s_VibrationTime = -1.0f;

    std::vector<std::unique_ptr<IInputDevice>> m_Devices;
    LowLevelInputState m_State;
    LowLevelInputState m_PrevState;
    LowLevelInputState m_DebugState;
    LowLevelInputState m_DebugPrevState;
    LowLevelInputState m_Frame;             // the record every device fills in turn
    int m_NonZeroTimeFrameCount = 0;        // 0..16
};

} // namespace Veskor::Framework
