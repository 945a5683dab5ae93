// engine/input/input.h - touches, keys, named axes, the mouse, the GUI's pointer and the accelerometer.
//
// The host feeds raw input at step 1 of a frame (TouchDown, SetKey, ...);
// at the start of the frame the input module turns it into this frame's
// state, which stays the same for the whole frame. Game code only reads.
//
//   for (const engine::Touch& t : engine::Input::Touches())
//       if (t.phase == engine::TouchPhase::Began) ...
//   if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ...   // the back key
//
// Positions are screen pixels, origin at the bottom left, y up.
//
// Phases per frame: a touch is Began in the first frame that sees it, then
// Moved (its position changed since the last frame) or Stationary, and Ended
// or Cancelled in the frame after the host lifted it; the frame after that
// it is gone. A finger put down and lifted before a frame ran still shows
// Began, then Ended in the next frame, so no press is lost; keys and mouse
// buttons work alike.
//
// The mouse is separate from the touches and from the GUI's pointer: a host
// with a mouse (a desktop window, an input script) reports it, and a host
// without one leaves MousePresent false.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};     // move since the last frame
};

// The first touch, seen as a mouse: it follows the touch that went down while
// no other was held, until that one ends.
struct Pointer {
    glm::vec2 position{0.0f};          // where it is (or was last)
    glm::vec2 pressPosition{0.0f};     // where the current (or last) press began
    bool held = false;                 // down in this frame
    bool pressed = false;              // went down in this frame
    bool released = false;             // lifted in this frame (not when cancelled)
    int fingerId = -1;                 // the touch it follows; -1 none
};

enum class KeyCode {
    None = 0,
    Escape,                            // the back key
    Return, KeypadEnter, Backspace, Tab, Space,
    LeftControl, RightControl, LeftShift, RightShift, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
    JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
    JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
    JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
    Count                              // not a key
};

class Input {
public:
    // --- reading: this frame's state --------------------------------------------
    // touches, in the order their fingers went down
    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static const std::vector<Touch>& Touches();
    [[nodiscard]] static Touch GetTouch(int index);             // an empty Touch (id -1) when out of range
    [[nodiscard]] static const Pointer& GetPointer();

    // keys: held, went down this frame, went up this frame
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool AnyKey();                         // some key or touch is down

    // named axes ("Horizontal", "Mouse X", "joystick axis 4"); 0 for one never set.
    // Nothing here smooths, so both read the host's value.
    [[nodiscard]] static float GetAxis(std::string_view name);
    [[nodiscard]] static float GetAxisRaw(std::string_view name);

    [[nodiscard]] static const std::vector<std::string>& JoystickNames();

    // The accelerometer, in units of g on the device's axes (a phone lying face
    // up reads (0, 0, -1)); zero until a host reports one.
    [[nodiscard]] static glm::vec3 Acceleration();

    // the mouse; buttons 0 left, 1 right, 2 middle (others never press)
    [[nodiscard]] static bool MousePresent();                   // false until a host reports a mouse
    [[nodiscard]] static glm::vec2 MousePosition();
    [[nodiscard]] static glm::vec2 MouseScrollDelta();          // wheel movement in this frame
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static bool TouchSupported();                 // true unless a host says otherwise

    // --- feeding: hosts and input scripts, before the frame runs ----------------
    static void TouchDown(int fingerId, glm::vec2 position);
    static void TouchMove(int fingerId, glm::vec2 position);
    static void TouchUp(int fingerId);
    static void TouchCancel(int fingerId);
    static void SetKey(KeyCode key, bool down);
    static void SetAxis(std::string name, float value);         // stays until set again
    static void SetJoystickNames(std::vector<std::string> names);
    static void SetAcceleration(glm::vec3 acceleration);        // stays until set again
    // Each mouse call also marks a mouse present.
    static void SetMousePosition(glm::vec2 position);
    static void SetMouseButton(int button, bool down);
    static void AddMouseScroll(glm::vec2 delta);                // summed until the next frame
    static void SetMousePresent(bool present);
    static void SetTouchSupported(bool supported);

    // Turns what was fed into this frame's state; the frame's begin hook calls it.
    static void BeginFrame();
};

} // namespace engine
