/*
 * Replaces a preview camera on the marker with its fov value; without one, fov stays as set.
 */
#include "game/interaction/camera_target.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

void CameraTarget::Awake() {
    if (engine::Camera* preview = GetComponent<engine::Camera>()) {
        fov = preview->fieldOfView;
        engine::Destroy(preview);
    }
}
