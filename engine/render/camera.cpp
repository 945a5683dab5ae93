/*
 * Keeps the registry of cameras, converts points between world, viewport and screen, and runs the
 * per-frame pass that calls post-render listeners. The point conversions share HalfExtentAt, which
 * gives the half size of the view at a depth, and use only the transform's position and rotation.
 * The pass keeps its listeners, next id and current camera in one shared state, which a world
 * reset replaces. Static initialisation hooks RenderAll into the frame.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Never destroyed: cameras still alive at exit unregister from it.
std::vector<Camera*>& Registry() {
    static auto* all = new std::vector<Camera*>();
    return *all;
}

glm::vec2 ScreenSize() {
    // The floor of 1 keeps the divisions by width and height defined when the screen reports no
    // size.
    return {static_cast<float>(std::max(1, Screen::Width())), static_cast<float>(std::max(1, Screen::Height()))};
}

// World to camera space with +z forward (no scale).
glm::vec3 ToCamera(const Transform& t, const glm::vec3& world) {
    return glm::inverse(t.Rotation()) * (world - t.Position());
}

// Listeners run in the order they were added. Ids count up from 1 and start again after a reset,
// so an id kept across a reset may name a different listener.
struct PostRender {
    int nextId = 1;
    std::vector<std::pair<int, Camera::PostRenderListener>> listeners;
    Camera* current = nullptr;
};
PostRender& Pass() {
    static PostRender pass;
    return pass;
}

// The initialiser runs for its side effects. The reset drops all listeners, so they must be added
// again afterwards.
const bool kWired = [] {
    SetFrameHook(FrameHook::Cameras, [] { Camera::RenderAll(); });
    RegisterReset([] { Pass() = PostRender{}; });
    return true;
}();

} // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::Main() {
    for (Camera* camera : Registry()) {
        if (camera->IsActiveAndEnabled() && camera->GetObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

// Returns a snapshot, so RenderAll can iterate while listeners create cameras. It owns nothing:
// each pointer is good only while its camera lives.
std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* camera : Registry()) {
        if (camera->IsActiveAndEnabled()) out.push_back(camera);
    }
    return out;
}

float Camera::Aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const glm::vec2 size = ScreenSize();
    return size.x / size.y;
}

// 0 stands for following the screen. NaN fails the comparison and infinity fails isfinite, so both
// fall back to it.
void Camera::SetAspect(float aspect) { aspect_ = aspect > 0.0f && std::isfinite(aspect) ? aspect : 0.0f; }
void Camera::ResetAspect() { aspect_ = 0.0f; }

glm::vec2 Camera::HalfExtentAt(float distance) const {
    // At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77. Orthographic
    // views ignore the distance.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The camera looks along +z; view space looks along -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const glm::vec2 half = HalfExtentAt(0.0f);
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 local = ToCamera(GetTransform(), world);
    // Perspective divides by the depth; a point on the camera plane has none,
    // so it is pushed a hair forward instead of dividing by zero.
    float depth = local.z;
    if (!orthographic && std::abs(depth) < 1e-6f) depth = depth < 0.0f ? -1e-6f : 1e-6f;
    // Behind a perspective camera the depth and so both half extents are negative, which mirrors x
    // and y through the centre; callers must check the sign of z.
    const glm::vec2 half = HalfExtentAt(orthographic ? 0.0f : depth);
    // Dividing by the half extent gives -1..1 across the view, then 0..1: a point at local.x =
    // half.x lands on 1. The returned z is the true depth, without the nudge above.
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    const glm::vec2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

// Reverses WorldToScreenPoint for the same z: on a screen 800 wide, x 600 becomes 0.5, halfway
// from the centre to the right edge. In perspective, z 0 collapses every screen point onto the
// camera's position.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 size = ScreenSize();
    const glm::vec2 ndc{screen.x / size.x * 2.0f - 1.0f, screen.y / size.y * 2.0f - 1.0f};
    const glm::vec2 half = HalfExtentAt(screen.z);
    const glm::vec3 local{ndc.x * half.x, ndc.y * half.y, screen.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    const Transform& t = GetTransform();
    // Orthographic rays are parallel: the screen point moves the origin and leaves the direction
    // alone.
    if (orthographic) return Ray{onNear, glm::normalize(t.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f))};
    glm::vec3 direction = onNear - t.Position();
    const float length = glm::length(direction);
    // A near plane at 0 puts onNear on the camera itself and leaves no direction to normalise, so
    // forward is used.
    direction = length > 0.0f ? direction / length : t.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return Ray{onNear, direction};
}

void Camera::SetReplacementShader(std::string shader, std::string tag) {
    replacementShader = std::move(shader);
    replacementTag = std::move(tag);
}

void Camera::ResetReplacementShader() {
    replacementShader.clear();
    replacementTag.clear();
}

void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    nearClip = other.nearClip;
    farClip = other.farClip;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    targetTexture = other.targetTexture;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    renderingPath = other.renderingPath;
    replacementShader = other.replacementShader;
    replacementTag = other.replacementTag;
    aspect_ = other.aspect_;
    // Position and rotation go through the world pose, so the two cameras may have different
    // parents; scale is not copied.
    GetTransform().SetPosition(other.GetTransform().Position());
    GetTransform().SetRotation(other.GetTransform().Rotation());
}

int Camera::AddPostRenderListener(PostRenderListener listener) {
    const int id = Pass().nextId++;
    Pass().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Camera::RemovePostRenderListener(int id) {
    std::erase_if(Pass().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Camera::RenderAll() {
    for (Camera* camera : AllCameras()) {
        Pass().current = camera;
        // A listener may add or remove listeners while it runs: those added
        // wait for the next camera, those removed are not called again.
        std::vector<int> ids;
        for (const auto& entry : Pass().listeners) ids.push_back(entry.first);
        for (int id : ids) {
            auto& listeners = Pass().listeners;
            // Looked up again by id each time, since the previous listener may have changed the
            // vector.
            auto it = std::find_if(listeners.begin(), listeners.end(), [id](const auto& e) { return e.first == id; });
            if (it == listeners.end()) continue;
            // A copy, because a listener that removes itself or adds another can destroy or move
            // the stored function while it is running.
            const PostRenderListener listener = it->second;
            listener(*camera);
        }
    }
    Pass().current = nullptr;
}

Camera* Camera::Current() { return Pass().current; }

void Camera::Render() {
    // Only records an entry on the texture. The aspect is the camera's own, so unless set it
    // follows the screen and not the texture.
    if (targetTexture) targetTexture->RecordWrite({RenderTextureWrite::Kind::CameraRender, Name(), "", Aspect()});
}

} // namespace engine
