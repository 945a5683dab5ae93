/*
 * Looks through the cameras each frame for one that clears the screen and sets its own camera to
 * the opposite of the answer.
 */
#include "framework/flow/debug/fallback_camera.h"

namespace Veskor::Framework {

FallbackCamera::FallbackCamera() { m_CamerasCache.reserve(k_CacheCapacity); }

void FallbackCamera::Awake() {
    if (engine::Camera* camera = m_Camera.Get()) camera->SetEnabled(false);
}

void FallbackCamera::Update() {
    engine::Camera* own = m_Camera.Get();
    if (own == nullptr) return;
    m_CamerasCache = engine::Camera::AllCameras();
    bool found = false;
    for (const engine::Camera* camera : m_CamerasCache) {
        // Its own camera must not count, or it would switch itself off again. One that draws into
        // a texture leaves the screen uncleared.
        if (camera == own || camera->targetTexture) continue;
        if (camera->clearFlags == engine::CameraClearFlags::SolidColor ||
            camera->clearFlags == engine::CameraClearFlags::Skybox) {
            found = true;
            break;
        }
    }
    // No camera stays referenced between frames.
    m_CamerasCache.clear();
    // Equal flags mean the state is wrong, so the camera is touched only when it has to change.
    if (own->Enabled() == found) own->SetEnabled(!found);
}

} // namespace Veskor::Framework
