/*
 * Moves the park camera: it flies between saved poses when the camera state changes, and pans and
 * zooms over the ground by finger. SetState and ZoomIn both end in StartFlight, which switches
 * scrolling off; Update then blends towards the target pose and gives scrolling back on landing
 * only in the free state. Drags and taps don't act at once: they store their input and bid for the
 * focus, and OnGetFocus carries them out when the grant arrives. Dragging and pinching only leave
 * pending steps, which Update spends through Pan. The static functions reach the one live instance
 * and do nothing without it.
 */
#include "game/interaction/cam_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_equipment.h"
#include "game/core/game.h"
#include "game/interaction/camera_target.h"
#include "game/interaction/click_ray_cast.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_delivery.h"
#include "game/park/park_manager.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"
#include "shell/focus/focus_manager.h"

namespace {

// Pan steps below this length, with no pinch pending, stop at once.
constexpr float kRestDelta = 0.005f;
// A pending height change between this and kPinchHeight, such as 0.005, still moves the camera but
// leaves a running pan alone.
constexpr float kRestHeight = 0.001f;
// A pending height change above this means a pinch is under way.
constexpr float kPinchHeight = 0.01f;

// A finger lifted this frame can still be listed with an ended or cancelled phase, so the length
// of the touch list would count too many.
int FingersDown() {
    int n = 0;
    for (const engine::Touch& t : engine::Input::Touches()) {
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Cancelled) ++n;
    }
    return n;
}

MovePosition PoseOf(const CameraTarget& _target) {
    MovePosition pose;
    pose.Set(_target);
    return pose;
}

} // namespace

CamControl::CamControl() { instance = this; }

// Clears the pointer only if it is still ours, so destroying an older control leaves a newer one
// registered.
CamControl::~CamControl() {
    if (instance.get() == this) instance = nullptr;
}

// --- states and flights -------------------------------------------------------

void CamControl::SetState(CamState _state, const CameraTarget* _target) {
    if (CamControl* self = instance) self->ChangeState(_state, _target);
}

void CamControl::SetStartPosition() {
    if (CamControl* self = instance) self->ChangeState(CamState::free, self->startPosition.Get());
}

// With a target, a state other than free takes the target's whole pose; without one, the state
// returns to the pose saved in its slot. The new flight starts from wherever the camera is now,
// even in the middle of another flight.
void CamControl::ChangeState(CamState _state, const CameraTarget* _target) {
    const CamState old = state;
    // The park is told while the state member still holds the old value; it changes only at the
    // end of this method.
    ParkManager::CamStarts(old, _state);
    if (_state != CamState::box) Inventory::Show(false);
    // A state left during a flight keeps the pose it had before.
    if (zoomCounter >= 1.0f) savedPositions[static_cast<size_t>(old)] = CurrentPose();

    // Read after the save above, so asking for the state already held, at rest and without a
    // target, aims at the present pose.
    const MovePosition& saved = savedPositions[static_cast<size_t>(_state)];
    MovePosition target = saved;
    if (_target && _state != CamState::free) {
        target = PoseOf(*_target);
    } else if (_target) {
        // Over the ground only: the overview keeps its height and tilt.
        const glm::vec3 where = _target->GetTransform().Position();
        target.pos = {where.x, saved.pos.y, where.z};
    }
    StartFlight(target, kStateFlightSeconds);

    engine::Log::Info("CamState: " + EnumToString(_state));
    state = _state;
}

void CamControl::ZoomIn(const CameraTarget& _target, float _seconds) { ZoomIn(PoseOf(_target), _seconds); }

void CamControl::ZoomIn(const MovePosition& _target, float _seconds) {
    if (CamControl* self = instance) self->StartFlight(_target, _seconds);
}

// The seconds are divided by, so they must be above zero. A flight of 2 seconds gets speed 0.5,
// and a frame of 0.1 seconds advances the counter by 0.05.
void CamControl::StartFlight(const MovePosition& _target, float _seconds) {
    zoomIn = true;
    zoomSpeed = 1.0f / _seconds;
    zoomStartPos = CurrentPose();
    zoomTargetPos = _target;
    zoomCounter = 0.0f;
    scrollingEnabled = false;
}

void CamControl::EnableScrolling(bool _enable) {
    scrollingEnabled = _enable;
    if (!_enable) {
        // Dropping the leftover step keeps an old glide from resuming when scrolling comes back.
        if (CamControl* self = instance) self->delta = glm::vec2(0.0f);
    }
}

bool CamControl::IsZooming() {
    const CamControl* self = instance;
    if (!self) return false;
    return (self->zoomIn && self->zoomCounter < 1.0f) || (!self->zoomIn && self->zoomCounter > 0.0f);
}

void CamControl::OverwriteSavedState(CamState /*_state*/, const CameraTarget& _target) {
    if (CamControl* self = instance) self->savedPositions[static_cast<size_t>(state.get())] = PoseOf(_target);
}

glm::vec3 CamControl::GetPosition() {
    const engine::Transform* t = GetCameraTransform();
    return t ? t->Position() : glm::vec3(0.0f);
}

engine::Transform* CamControl::GetCameraTransform() {
    const CamControl* self = instance;
    return self && self->cam ? &self->cam->GetTransform() : nullptr;
}

MovePosition CamControl::CurrentPose() const {
    MovePosition pose;
    if (const engine::Camera* c = cam.Get()) {
        pose.Set(c->GetTransform().Position(), c->GetTransform().Rotation(), c->fieldOfView);
    }
    return pose;
}

void CamControl::ApplyPose(const MovePosition& _pose) {
    engine::Camera* c = cam.Get();
    if (!c) return;
    c->GetTransform().SetPosition(_pose.pos);
    c->GetTransform().SetRotation(_pose.rot);
    c->fieldOfView = _pose.fov;
}

// --- lifecycle ----------------------------------------------------------------

void CamControl::Awake() {
    scrollingEnabled = true;
    state = CamState::free;
    // Must precede SetStartPosition: a flight to the free state takes its height, rotation and
    // field of view from this slot, and only x and z from the target.
    if (const CameraTarget* start = startPosition.Get()) {
        savedPositions[static_cast<size_t>(CamState::free)] = PoseOf(*start);
    }
    Receive(FocusManager::kGetFocusMessage, [this] { OnGetFocus(); });
    SetStartPosition();
}

void CamControl::OnEnable() {
    drag_.Link(this, &engine::DragRecognizer::onDrag, [this](const engine::DragGesture& g) { OnDrag(g); });
    tap_.Link(this, &engine::TapRecognizer::onTap, [this](const engine::TapGesture& g) { OnTap(g); });
    pinch_.Link(this, &engine::PinchRecognizer::onPinch, [this](const engine::PinchGesture& g) { OnPinch(g.delta); });
}

void CamControl::OnDisable() {
    drag_.Unlink();
    tap_.Unlink();
    pinch_.Unlink();
}

void CamControl::Update() {
    const float t = engine::Time::DeltaTime();
    if (!scrollingEnabled) {
        if (zoomIn && zoomCounter < 1.0f) {
            zoomCounter += zoomSpeed * t;
            if (zoomCounter >= 1.0f) {
                // Set to exactly 1 so that the blend ends on the target and this landing block
                // runs once per flight. CamAtTarget is called before the final pose is applied
                // below, so the camera still stands at the previous frame's pose then.
                zoomCounter = 1.0f;
                ParkManager::CamAtTarget(state);
                if (state == CamState::transporter) FocusManager::ReleaseFocus(&GetObject());
                if (state == CamState::free) scrollingEnabled = true;
            }
        }
        // Runs every frame while scrolling is off, also after landing, so the camera is held at
        // the target in states such as box.
        MovePosition pose;
        pose.pos = glm::mix(zoomStartPos.pos, zoomTargetPos.pos, zoomCounter);
        pose.rot = glm::slerp(zoomStartPos.rot, zoomTargetPos.rot, zoomCounter);
        pose.fov = glm::mix(zoomStartPos.fov, zoomTargetPos.fov, zoomCounter);
        ApplyPose(pose);
    } else if (glm::length(delta) < kRestDelta && std::fabs(deltaHeight) < kRestHeight) {
        delta = glm::vec2(0.0f);
        deltaHeight = 0.0f;
    } else if (t > 0.0f) {
        // A frame without time (paused) has no step to rescale the pan by.
        Pan(t);
    }
    // The glide fades with time: a frame of 0.02 seconds keeps 0.96 of the step. During a drag,
    // ComputeDelta replaces the step with a fresh one.
    delta *= 1.0f - 2.0f * t;
}

void CamControl::Pan(float _t) {
    engine::Camera* c = cam.Get();
    if (!c) return;
    const glm::vec3 p = c->GetTransform().Position();
    float x1 = p.x + std::clamp(delta.x, -speedMax.x * _t, speedMax.x * _t);
    // Only the z step is rescaled to the frame time it was measured at.
    float z1 = p.z + std::clamp(deltaBaseTime / _t * delta.y, -speedMax.y * _t, speedMax.y * _t);
    // With no finger holding the pan, hitting the border turns the glide back at a tenth of its
    // size, so 0.5 becomes -0.05. Under a finger the camera just stops at the edge.
    const bool panning = fingerIndex >= 0;
    if (x1 < moveRect.XMin() || x1 > moveRect.XMax()) {
        x1 = std::clamp(x1, moveRect.XMin(), moveRect.XMax());
        if (!panning) delta.x *= -0.1f;
    }
    if (z1 < moveRect.YMin() || z1 > moveRect.YMax()) {
        z1 = std::clamp(z1, moveRect.YMin(), moveRect.YMax());
        if (!panning) delta.y *= -0.1f;
    }
    // A positive pending change lowers the camera, within moveHeight. It is cleared right after,
    // so each pinch step is spent once.
    const float y = std::clamp(p.y - deltaHeight, moveHeight.x, moveHeight.y);
    deltaHeight = 0.0f;
    c->GetTransform().SetPosition({std::clamp(x1 + delta.x, moveRect.XMin(), moveRect.XMax()), y,
                                   std::clamp(z1 + delta.y, moveRect.YMin(), moveRect.YMax())});
}

// A clear pinch beats a pan: with fingerIndex at -1, further updates of the old drag no longer
// match and are ignored.
void CamControl::LateUpdate() {
    if (std::fabs(deltaHeight) > kPinchHeight) {
        delta = glm::vec2(0.0f);
        fingerIndex = -1;
        FocusManager::ReleaseFocus(&GetObject());
    }
}

// --- gestures and focus -------------------------------------------------------

bool CamControl::IsInputAllowed() {
    return !ParkManager::actAnimalBox() && Game::state == Game::GameState::ingame && !HUD::IsPopupActive();
}

void CamControl::OnPinch(float _change) {
    if (!IsInputAllowed()) return;
    // Dividing by the screen diagonal makes the same share of the screen give the same height
    // change: 100 over a diagonal of 2000 is 0.05 times zoomFactor. A new change replaces the
    // pending one rather than adding to it.
    deltaHeight = zoomFactor * _change / GuiScaling::realDiagonal;
}

void CamControl::OnTap(const engine::TapGesture& _gesture) {
    if (!IsInputAllowed()) return;
    inputPos = _gesture.position;
    // Tells OnGetFocus to treat the grant as a tap, not as the start of a pan.
    inputDrag = false;
    FocusManager::RequestFocus(&GetObject(), FocusPriority::World);
}

void CamControl::OnDrag(const engine::DragGesture& _gesture) {
    if (!scrollingEnabled || Game::state != Game::GameState::ingame) return;
    switch (_gesture.phase) {
    case engine::GesturePhase::Started:
        if (HUD::IsPopupActive()) return;
        inputPos = _gesture.position;
        inputDrag = true;
        // Kept apart from fingerIndex, which is set only on the grant; until then updates of this
        // drag move nothing.
        inputFinger = _gesture.FirstFinger();
        FocusManager::RequestFocus(&GetObject(), FocusPriority::World);
        break;
    case engine::GesturePhase::Updated:
        // A second finger on the screen suspends the pan updates, leaving the movement to the
        // pinch.
        if (_gesture.FirstFinger() == fingerIndex && FingersDown() == 1) {
            ComputeDelta(_gesture.position - _gesture.delta, _gesture.position);
        }
        if (engine::Input::GetKey(engine::KeyCode::LeftControl)) OnPinch(glm::length(_gesture.delta));
        break;
    case engine::GesturePhase::Ended:
        // The end of a drag that never won the focus, or lost it to a pinch, must not release
        // anything.
        if (_gesture.FirstFinger() == fingerIndex) {
            fingerIndex = -1;
            FocusManager::ReleaseFocus(&GetObject());
        }
        break;
    }
}

// Takes the ground points under both screen positions and steps the camera the opposite way, so
// the ground follows the finger: from x 4 to x 5 gives a step of -1. If either ray misses the
// ground, the previous step stays.
void CamControl::ComputeDelta(glm::vec2 _from, glm::vec2 _to) {
    const engine::Camera* c = cam.Get();
    if (!c) return;
    const auto a = ClickRayCast::GroundPoint(c->ScreenPointToRay(_from));
    const auto b = ClickRayCast::GroundPoint(c->ScreenPointToRay(_to));
    if (!a || !b) return;
    delta = {a->x - b->x, a->z - b->z};
    deltaBaseTime = engine::Time::DeltaTime();
}

void CamControl::OnGetFocus() {
    // The state may have changed between bid and grant, so it is checked again here and an
    // unusable grant is handed back.
    if (state != CamState::free || FocusManager::GetFocusPriority() != FocusPriority::World) {
        FocusManager::ReleaseFocus(&GetObject());
        return;
    }
    if (inputDrag) {
        // The pan holds the focus until its finger lifts.
        fingerIndex = inputFinger;
        // Two equal points give a zero step, so touching the ground stops a glide still running.
        ComputeDelta(inputPos, inputPos);
        return;
    }
    const glm::ivec2 at = ClickRayCast::WholePixels(inputPos);
    if (engine::Object* picked = ClickRayCast::GetObjectUnderPoint(at.x, at.y)) {
        if (const AnimalDelivery* vehicle = picked->GetComponent<AnimalDelivery>()) {
            // If the vehicle has no camera target, the null pointer makes the flight use the pose
            // saved for the transporter state.
            SetState(CamState::transporter, vehicle->camTarget.Get());
            if (Game* game = Game::instance) game->PlaySound(SoundType::btnPortal);
            FocusManager::ReleaseFocus(&GetObject());
            return;
        }
        // The box is looked for on the picked object itself, then through an animal, then through
        // a piece of equipment, so tapping any of them enters the box. A tap that finds none only
        // gives the focus back.
        AnimalBox* box = picked->GetComponent<AnimalBox>();
        if (!box) {
            if (const Animal* animal = picked->GetComponent<Animal>()) box = animal->box();
        }
        if (!box) {
            if (const BoxEquipment* slot = picked->GetComponent<BoxEquipment>()) box = slot->box();
        }
        if (box && ParkManager::instance) ParkManager::instance->EnterBox(box);
    }
    FocusManager::ReleaseFocus(&GetObject());
}
