// framework/foundation/feedback/screen_capture_utility.h - renders a camera into a texture once.
//
// The camera renders at the screen's aspect into the target; its own target
// and aspect are restored afterwards. With a blur material, two rounds each
// copy the target into a temporary texture and back through the material.
//
//   auto shot = engine::RenderTexture::Create(512, 384, 24);
//   ScreenCaptureUtility::CaptureCamera(engine::Camera::Main(), blur, shot);   // a blurred backdrop
#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace Veskor::Framework {

class ScreenCaptureUtility {
public:
    ScreenCaptureUtility() = delete;

    static constexpr int k_BlurRounds = 2;

    // Nothing when the camera or the target is missing.
    static void CaptureCamera(engine::Camera* _camera, const engine::MaterialRef& _blurMaterial,
                              const engine::RenderTextureRef& _target);
};

} // namespace Veskor::Framework
