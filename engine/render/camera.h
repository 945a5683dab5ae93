// engine/render/camera.h - cameras: projection, world-to-screen and screen rays.
//
// A camera looks along its transform's forward axis (+z) with +y up; its
// scale does not matter. The screen is engine::Screen's size in pixels.
// Screen points have their origin at the bottom left and y up; z of a screen
// point is the distance in front of the camera along its forward axis
// (negative behind it). Viewport points are the same with x and y in 0..1.
// The main camera is the first camera, in creation order, that is enabled,
// on an object active in the hierarchy and tagged "MainCamera".
//
// Every frame, in the draw step, each enabled camera draws (in creation
// order) and then calls the post-render listeners with itself; what they draw
// with engine::Immediate is recorded for that camera (immediate.h).
//
//   engine::Camera* cam = engine::Camera::Main();
//   glm::vec3 s = cam->WorldToScreenPoint(animal->GetTransform().Position());
//   engine::Ray ray = cam->ScreenPointToRay({touch.x, touch.y});
//   int id = engine::Camera::AddPostRenderListener([](engine::Camera& c) { DrawGizmos(c); });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/physics/ray.h"
#include "engine/render/render_texture.h"

namespace engine {

// What a camera clears before it draws.
enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// How a camera's objects are lit and drawn.
enum class RenderingPath : int { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredShading = 3 };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // settings
    float fieldOfView = 60.0f;       // vertical, degrees (perspective)
    float nearClip = 0.3f;           // world units in front
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;   // half height in world units (orthographic)
    RenderTextureRef targetTexture;  // null: the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};   // the solid-colour clear
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
    // Objects whose shader carries the tag draw with this shader instead ("" none).
    std::string replacementShader;
    std::string replacementTag;

    void SetReplacementShader(std::string shader, std::string tag);
    void ResetReplacementShader();
    // Every setting above and the world pose of `other` (not its enabled flag or tag).
    void CopyFrom(const Camera& other);

    // Renders once now into targetTexture (nothing without one).
    void Render();

    // finding cameras; null / empty when there is none
    [[nodiscard]] static Camera* Main();
    [[nodiscard]] static std::vector<Camera*> AllCameras();   // enabled and active, creation order

    // the cameras' pass
    using PostRenderListener = std::function<void(Camera&)>;
    // Called after each camera has drawn its objects; returns an id for removal.
    static int AddPostRenderListener(PostRenderListener listener);
    static void RemovePostRenderListener(int id);
    // Each enabled camera draws, then the listeners run with it (the draw step calls this).
    static void RenderAll();
    [[nodiscard]] static Camera* Current();   // the camera whose pass runs; null outside

    // points and rays
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;   // z = distance in front
    // From the near plane through the screen point (orthographic: along forward).
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;

    // matrices (right-handed view space looking down -z, clip space -1..1)
    [[nodiscard]] glm::mat4 ViewMatrix() const;
    [[nodiscard]] glm::mat4 ProjectionMatrix() const;

    // width / height: the screen's unless set
    [[nodiscard]] float Aspect() const;
    void SetAspect(float aspect);    // 0 or less: back to the screen's
    void ResetAspect();

private:
    [[nodiscard]] glm::vec2 HalfExtentAt(float distance) const;   // view half width and height at a distance

    float aspect_ = 0.0f;            // 0: follow the screen
};

} // namespace engine
