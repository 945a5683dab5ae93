/*
 * Re-aims the object at the main camera every frame, leaving its rotation alone while there is
 * none.
 */
#include "game/interaction/billboard.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

void Billboard::Update() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        GetTransform().LookAt(camera->GetTransform().Position(), {0.0f, 1.0f, 0.0f});
    }
}
