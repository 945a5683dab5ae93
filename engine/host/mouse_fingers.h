// engine/host/mouse_fingers.h - the mouse as fingers on a touch screen.
//
// A window host has a mouse where the game expects a touch screen. This turns
// the left button into one finger (press, move, release), the left button
// with the pinch modifier into two fingers mirrored about the screen's centre
// (moving the mouse pinches), and each turn of the wheel into a short pinch
// about the pointer (up spreads the fingers, down closes them). It also
// reports the mouse itself (position, buttons, wheel) to engine::Input.
//
//   engine::MouseFingers fingers;
//   fingers.Press({400, 300}, shiftHeld);      // on a left-button press
//   fingers.Move({420, 310});                   // on every motion
//   fingers.Release();                          // on the left button's release
//   fingers.Wheel({400, 300}, 1.0f);            // on a wheel turn
//   fingers.BeginFrame(deltaTime);              // once per frame, before it runs
//
// Positions are screen pixels, origin at the bottom left, y up.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

class MouseFingers {
public:
    static constexpr int kFinger = 0;             // the left button
    static constexpr int kMirrorFinger = 1;       // its twin while pinching with the modifier
    static constexpr int kWheelFingers[2] = {2, 3};
    static constexpr float kWheelGap = 200.0f;    // pixels between the wheel's fingers at the start
    static constexpr float kWheelStep = 40.0f;    // pixels of gap per turn of the wheel
    static constexpr float kWheelMinGap = 20.0f;
    static constexpr float kWheelRelease = 0.25f; // seconds without a turn that end the wheel's pinch

    // --- the window's mouse ------------------------------------------------------
    // A left-button press; with `twoFingers` a second finger lands mirrored
    // about the screen's centre.
    void Press(glm::vec2 position, bool twoFingers);
    void Move(glm::vec2 position);
    void Release();
    // Another button (1 right, 2 middle): the mouse only, no finger.
    void Button(int button, bool down);
    // Turns of the wheel (positive: away from the user).
    void Wheel(glm::vec2 position, float turns);
    // The window lost the mouse (focus gone): fingers down are cancelled.
    void CancelAll();

    // --- the frame ----------------------------------------------------------------
    // Moves or lifts the wheel's fingers; call at the start of every frame.
    void BeginFrame(float deltaTime);

    [[nodiscard]] bool Pressed() const { return pressed_; }
    [[nodiscard]] bool WheelPinching() const { return wheel_ != WheelState::Up; }

private:
    enum class WheelState { Up, Landed, Moving };

    void LiftWheel();
    [[nodiscard]] static glm::vec2 Mirror(glm::vec2 position);

    bool pressed_ = false;
    bool mirrored_ = false;
    WheelState wheel_ = WheelState::Up;
    glm::vec2 wheelCentre_{0.0f};
    float wheelGap_ = kWheelGap;
    float wheelPending_ = 0.0f;       // turns not yet applied
    float wheelIdle_ = 0.0f;          // seconds since the last turn
};

} // namespace engine
