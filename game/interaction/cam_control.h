// game/interaction/cam_control.h - the park camera.
//
// In the free state the player pans the camera over the park with one finger
// (with inertia, speed limits and a small bounce at the edges of moveRect)
// and changes its height by pinching; a tap on a box enters it. Every other
// move is a timed flight from the current pose to a target pose: into a box,
// to the stroking close-up, to the newborns, to the delivery vehicle, back
// over the park. The camera remembers one pose per state, so a state entered
// again without a target flies back to where it was left.
//
//   CamControl::SetState(CamState::box, box->camPosition);   // 1 s flight into the box
//   CamControl::SetState(CamState::box);                     // back to the remembered box pose
//   CamControl::SetStartPosition();                          // the park overview
//   CamControl::EnableScrolling(false);                      // panning off, inertia stopped
//
// The component sits on its own object (the focus grant "OnGetFocus" reaches
// every component of the winning object) with a DragRecognizer, a
// TapRecognizer and a PinchRecognizer added before it; `cam` is the park's
// camera, whose object it moves. Panning, pinching and taps act only while
// the game is played, the player is in no box and no popup is shown. Screen points are pixels with
// the origin at the bottom left; the pan works on the ground plane y = 0.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/core/reset.h"
#include "engine/input/drag_recognizer.h"
#include "engine/input/pinch_recognizer.h"
#include "engine/input/tap_recognizer.h"
#include "engine/render/camera.h"
#include "game/core/vocabulary.h"
#include "game/interaction/gesture_link.h"
#include "game/interaction/move_position.h"

class CameraTarget;

class CamControl : public engine::Component {
public:
    static constexpr float kStateFlightSeconds = 1.0f;
    static constexpr int kNumStates = static_cast<int>(CamState::numStates);

    // settings
    engine::Ref<engine::Camera> cam;                 // the park camera; its object moves
    glm::vec2 speedMax{50.0f, 50.0f};                // pan limits along x and z, world units per second
    engine::Rect moveRect;                           // pan bounds: x from x to XMax, z from y to YMax
    glm::vec2 moveHeight{5.0f, 30.0f};               // lowest and highest camera y
    float zoomFactor = 20.0f;                        // pinch sensitivity
    engine::Ref<CameraTarget> startPosition;         // the park overview

    // class-wide
    static inline engine::ClassStatic<CamControl*> instance{nullptr};
    static inline engine::ClassStatic<bool> scrollingEnabled{true};
    static inline engine::ClassStatic<CamState> state{CamState::free};

    CamControl();
    ~CamControl() override;

    // states and flights (nothing without an instance)
    // Switches the state and flies there in 1 s: to the target, or without one
    // to the pose remembered for the state; a free-state target only moves the
    // camera over the ground (its x and z at the remembered overview height).
    static void SetState(CamState _state, const CameraTarget* _target = nullptr);
    static void SetStartPosition();                  // SetState(free, startPosition)
    static void ZoomIn(const CameraTarget& _target, float _seconds);
    static void ZoomIn(const MovePosition& _target, float _seconds);
    static void EnableScrolling(bool _enable);       // false also stops the pan's inertia
    [[nodiscard]] static bool IsZooming();
    static void OverwriteSavedState(CamState _state, const CameraTarget& _target);   // the current state's pose
    [[nodiscard]] static glm::vec3 GetPosition();
    [[nodiscard]] static engine::Transform* GetCameraTransform();   // null without a camera

    // gestures and focus (called by the recognisers and the focus manager)
    void OnPinch(float _change);
    void OnTap(const engine::TapGesture& _gesture);
    void OnDrag(const engine::DragGesture& _gesture);
    void OnGetFocus();
    // The pan step from one screen point to another on the ground; left as it
    // was when either point's ray misses the ground.
    void ComputeDelta(glm::vec2 _from, glm::vec2 _to);
    [[nodiscard]] MovePosition CurrentPose() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // state
    glm::vec2 delta{0.0f};                           // pan step per frame along x and z, world units
    float deltaHeight = 0.0f;                        // pending height change
    float deltaBaseTime = 0.0f;                      // frame time when delta was measured
    int fingerIndex = -1;                            // the panning finger
    bool zoomIn = false;
    float zoomCounter = 0.0f;                        // flight progress 0..1
    float zoomSpeed = 1.0f;                          // 1 / flight seconds
    MovePosition zoomStartPos;
    MovePosition zoomTargetPos;
    std::array<MovePosition, kNumStates> savedPositions{};
    glm::vec2 inputPos{0.0f};                        // the last tap or drag start, screen pixels
    bool inputDrag = false;
    int inputFinger = -1;

private:
    void ChangeState(CamState _state, const CameraTarget* _target);
    void StartFlight(const MovePosition& _target, float _seconds);
    void ApplyPose(const MovePosition& _pose);
    void Pan(float _frameTime);
    [[nodiscard]] static bool IsInputAllowed();

    GestureLink<engine::DragRecognizer, engine::DragGesture> drag_;
    GestureLink<engine::TapRecognizer, engine::TapGesture> tap_;
    GestureLink<engine::PinchRecognizer, engine::PinchGesture> pinch_;
};
