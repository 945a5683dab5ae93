/*
 * Borrows a camera for one render into the caller's texture, then optionally blurs that texture in
 * place.
 */
#include "framework/foundation/feedback/screen_capture_utility.h"

#include "engine/core/screen.h"

namespace Veskor::Framework {

void ScreenCaptureUtility::CaptureCamera(engine::Camera* _camera, const engine::MaterialRef& _blurMaterial,
                                         const engine::RenderTextureRef& _target) {
    if (_camera == nullptr || !_target) return;
    // Saved before the changes below, because the camera may be in use for normal rendering.
    const engine::RenderTextureRef previousTarget = _camera->targetTexture;
    const float previousAspect = _camera->Aspect();
    _camera->targetTexture = _target;
    _camera->SetAspect(static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()));
    _camera->Render();
    _camera->targetTexture = previousTarget;
    _camera->SetAspect(previousAspect);
    // The camera is already restored here, so without a material the caller simply gets the sharp
    // picture.
    if (!_blurMaterial) return;
    // A pass needs separate source and destination textures. Each round is two passes and ends in
    // _target, so the result is in place after four passes.
    const engine::RenderTextureRef temporary = engine::RenderTexture::GetTemporary(_target->Width(), _target->Height(), 0);
    for (int round = 0; round < k_BlurRounds; ++round) {
        engine::Graphics::Blit(_target, temporary, _blurMaterial);
        engine::Graphics::Blit(temporary, _target, _blurMaterial);
    }
    engine::RenderTexture::ReleaseTemporary(temporary);
}

} // namespace Veskor::Framework
