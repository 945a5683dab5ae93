/*
 * Refits its object to the main camera late in each frame, so it follows camera moves and screen
 * size changes; without a main camera it keeps its last pose.
 */
#include "framework/foundation/feedback/backdrop_sprite.h"

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Veskor::Framework {

void BackdropSprite::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    engine::Transform& transform = GetTransform();
    const glm::vec3 eye = camera->GetTransform().Position();
    transform.SetPosition({eye.x, eye.y, transform.Position().z});
    const float size = camera->orthographicSize * 0.5f;
    // For 1920 x 1080 and an orthographic size of 5 the x and y scales are 48 and 27.
    transform.localScale = glm::vec3(static_cast<float>(engine::Screen::Width()) * 0.01f,
                                     static_cast<float>(engine::Screen::Height()) * 0.01f, 1.0f) * size;
}

} // namespace Veskor::Framework
