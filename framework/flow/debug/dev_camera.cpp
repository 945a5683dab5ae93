/*
 * Moves a camera each frame, by touch on Android and iPhone and by the debug pad elsewhere, then
 * puts the audio listener where the camera ended up. LateUpdate picks the control path. On the
 * touch path a press chooses at most one gesture from where it lands, and later frames feed that
 * gesture with the pointer's movement since the frame before. The gesture flags, the last pointer
 * position and the soft scroll carry over between frames, so the pointer is stored only after the
 * gestures have used the old one.
 */
#include "framework/flow/debug/dev_camera.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "framework/flow/debug/euler_angles.h"
#include "framework/flow/debug/fly_controls.h"
#include "framework/foundation/platform/platform_utility.h"
#include "framework/foundation/time/time_manager.h"

namespace Veskor::Framework {
namespace {

constexpr glm::vec3 k_Up{0.0f, 1.0f, 0.0f};

glm::vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// Both ends are excluded, so a pointer exactly on a border belongs to neither side: on a screen
// 1000 pixels wide, x = 100 is in neither the drag nor the panning region.
bool Between(float _value, float _low, float _high) { return _value > _low && _value < _high; }

// Shortens a vector that is too long and keeps its direction. With a limit of 0 or more, a zero
// vector comes back unchanged and is never divided by its length.
glm::vec3 ClampMagnitude(const glm::vec3& _v, float _max) {
    const float length = glm::length(_v);
    return length > _max ? _v / length * _max : _v;
}

} // namespace

bool DevCamera::IsInsideDragRectangle(const glm::vec2& _pointer) {
    const glm::vec2 s = ScreenSize();
    return Between(_pointer.x, k_Margin * s.x, (1.0f - k_Margin) * s.x) &&
           Between(_pointer.y, k_Margin * s.y, (1.0f - k_Margin) * s.y);
}

bool DevCamera::IsInsideRotateRectangle(const glm::vec2& _pointer) {
    const glm::vec2 s = ScreenSize();
    return Between(_pointer.x, k_Margin * s.x, (1.0f - k_Margin) * s.x) && _pointer.y < k_Margin * s.y;
}

bool DevCamera::IsInsideZoomRectangle(const glm::vec2& _pointer) {
    const glm::vec2 s = ScreenSize();
    return _pointer.x > (1.0f - k_Margin) * s.x && Between(_pointer.y, k_Margin * s.y, (1.0f - k_Margin) * s.y);
}

bool DevCamera::IsInsidePanningRectangle(const glm::vec2& _pointer) {
    const glm::vec2 s = ScreenSize();
    return _pointer.x < k_Margin * s.x && Between(_pointer.y, k_Margin * s.y, (1.0f - k_Margin) * s.y);
}

glm::vec3 DevCamera::mouseWorldPosition() const {
    const engine::Camera* camera = m_Camera.Get();
    if (camera == nullptr) return glm::vec3(0.0f);
    const glm::vec2 pointer = engine::Input::GetPointer().position;
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->GetTransform().Position().y});
}

void DevCamera::LateUpdate() {
    engine::Camera* camera = m_Camera.Get();
    // Returning here leaves the gesture flags and the soft scroll as they are, so a glide goes on
    // from where it stopped once game time runs again.
    if (TimeManager::timeScale() <= 0.0f || camera == nullptr || !camera->Enabled()) return;
    const HostPlatform platform = PlatformUtility::GetPlatform();
    if (platform == HostPlatform::Android || platform == HostPlatform::IosPlayer) {
        TouchControls(*camera);
    } else {
        // The pad can change the settings: all three go in by reference, the mode by way of the
        // template overload that copies it to an int32_t and back.
        FlyControls::Apply(camera->GetTransform(), m_InvertY, m_Speed, m_CameraMode, k_TurnRate);
    }
    // Comes after the controls so that the listener gets this frame's pose, not the last one.
    FollowWithListener(*camera);
}

void DevCamera::TouchControls(engine::Camera& _camera) {
    engine::Transform& t = _camera.GetTransform();
    const engine::Pointer& pointer = engine::Input::GetPointer();
    const glm::vec3 now{pointer.position, 0.0f};

    // Storing the pointer at the press makes the first movement zero, so the camera doesn't jump
    // from where the previous touch ended. Each test below runs only if the earlier ones failed,
    // and a press outside all regions clears all four flags.
    if (pointer.pressed) {
        m_LastMousePosition = now;
        m_LastDragCameraMouse = mouseWorldPosition();
        m_MouseIsDragging = IsInsideDragRectangle(pointer.position);
        m_MouseIsRotating = !m_MouseIsDragging && IsInsideRotateRectangle(pointer.position);
        m_MouseIsZooming = !m_MouseIsDragging && !m_MouseIsRotating && IsInsideZoomRectangle(pointer.position);
        m_MouseIsPanning = !m_MouseIsDragging && !m_MouseIsRotating && !m_MouseIsZooming &&
                           IsInsidePanningRectangle(pointer.position);
    }

    // The flags are cleared before the drag test below, so the frame of the release already glides
    // with the move of the last drag frame. A finger that rested before lifting leaves no glide.
    if (engine::Input::TouchCount() > 1 || pointer.released) {
        m_MouseIsDragging = m_MouseIsRotating = m_MouseIsZooming = m_MouseIsPanning = false;
    } else {
        if (m_MouseIsRotating) {
            // A tenth of a degree per pixel: 50 pixels to the right turn the camera by 5 degrees.
            // Multiplying from the left turns it about the world axis, whatever its tilt.
            const float degrees = (now.x - m_LastMousePosition.x) * 0.1f;
            t.SetRotation(glm::angleAxis(glm::radians(degrees), k_Up) * t.Rotation());
        }
        if (m_MouseIsPanning) {
            const float degrees = (m_LastMousePosition.y - now.y) * 0.1f;
            t.SetRotation(glm::angleAxis(glm::radians(degrees), t.Right()) * t.Rotation());
        }
        if (m_MouseIsZooming) {
            glm::vec3 position = t.Position();
            // A finger moving up by 100 pixels raises the camera by 1 unit.
            position.y += (now.y - m_LastMousePosition.y) * 0.01f;
            t.SetPosition(position);
        }
    }

    if (m_MouseIsDragging) {
        const float height = t.Position().y;
        // Dragging is slower near the ground: f is 0.1 at height 0, 0.6 at height 5 and 1 from
        // height 9 up. It enters the move squared, so height 5 gives 0.36 of the full speed.
        const float f = std::clamp(std::abs(height) / 10.0f + 0.1f, 0.0f, 1.0f);
        const glm::vec3 side = t.Right();
        // The cross product with the up axis is level, so dragging forward doesn't change the
        // height even when the camera looks down.
        const glm::vec3 ahead = glm::normalize(glm::cross(side, k_Up));
        // Old minus new, so the camera moves against the finger and the ground seems to follow it.
        const glm::vec3 d = m_LastMousePosition - now;
        const float dpi = engine::Screen::Dpi();
        // Screens of 160 dpi or more, and those reporting 0, use the full 0.025; 80 dpi gives
        // 0.0125.
        const float scale = dpi > 0.0f ? 0.025f * std::clamp(dpi / 160.0f, 0.001f, 1.0f) : 0.025f;
        const glm::vec3 move = ahead * d.y * scale * f * f + side * d.x * scale * f * f;
        m_CameraSoftScroll = move;
        t.SetPosition(t.Position() + move);
    } else {
        // The glide after a drag dies away.
        m_CameraSoftScroll = ClampMagnitude(m_CameraSoftScroll, 0.5f);
        // The scroll is a move per frame, and delta time only sets how fast it fades: at 0.02 s a
        // frame keeps 90 %, so 0.5 becomes 0.45.
        m_CameraSoftScroll += -m_CameraSoftScroll * engine::Time::DeltaTime() * 5.0f;
        t.SetPosition(t.Position() + m_CameraSoftScroll);
    }

    m_LastDragCameraMouse = mouseWorldPosition();
    m_LastMousePosition = now;
}

void DevCamera::FollowWithListener(engine::Camera& _camera) {
    // The search repeats each frame while the reference is empty, so a listener created later is
    // still picked up.
    if (!m_AudioListener) m_AudioListener = engine::FindObjectOfType<engine::AudioListener>();
    engine::AudioListener* listener = m_AudioListener.Get();
    if (listener == nullptr) return;
    engine::Transform& ear = listener->GetTransform();
    ear.SetPosition(_camera.GetTransform().Position());
    // Only the yaw is taken over, so tilting the camera never tilts the listener. The sum may pass
    // 360: a yaw of 350 gives 530, the same turn as 170.
    const float yaw = EulerAngles::FromQuaternion(_camera.GetTransform().Rotation()).y;
    ear.SetRotation(glm::angleAxis(glm::radians(yaw + 180.0f), k_Up));
}

} // namespace Veskor::Framework
