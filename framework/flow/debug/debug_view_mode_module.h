// framework/flow/debug/debug_view_mode_module.h - a view mode that draws with a replacement shader.
//
// While active, the camera draws its objects with `m_Shader` (chosen by the
// replacement tag), reads two global debug textures and, by `m_ClearFlags`,
// clears to `m_BackgroundColor` (2, solid colour) or keeps its own clearing
// (4, nothing; any other value likewise). Deactivating restores the camera's
// clearing; the replacement shader stays until another module resets it.
//
//   auto normals = std::make_shared<DebugViewModeModule>();
//   normals->m_Shader = "debug/normals";
//   config->m_Modules.push_back(normals);
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/image/texture.h"
#include "framework/flow/debug/abstract_debug_view_mode_module.h"

namespace Veskor::Framework {

class DebugViewModeModule : public AbstractDebugViewModeModule {
public:
    static constexpr const char* k_Texture0PropertyName = "_Veskor_Debug_Texture0";
    static constexpr const char* k_Texture1PropertyName = "_Veskor_Debug_Texture1";
    static constexpr int k_ClearSolidColor = 2;   // the engine's clear-flag values
    static constexpr int k_ClearNothing = 4;

    std::string m_Shader;
    std::string m_ReplacementTag = "RenderType";
    engine::TextureRef m_Texture0;
    engine::TextureRef m_Texture1;
    int m_ClearFlags = k_ClearSolidColor;
    engine::Color m_BackgroundColor{0.5f, 0.5f, 0.5f, 0.0f};

protected:
    void OnActivate(engine::Camera* _camera) override;
    void OnDeactivate(engine::Camera* _camera) override;

private:
    engine::CameraClearFlags m_PrevClearFlags = engine::CameraClearFlags::Skybox;
    engine::Color m_PrevBackgroundColor;
};

} // namespace Veskor::Framework
