/*
 * Applies view modes to a camera and puts its clearing back afterwards. The config holds one
 * active module and passes the camera through its deactivation and then the next activation. A
 * replacement-shader module saves the camera's clear settings when activated and writes them back
 * when deactivated, so the two calls must come in pairs on the same camera. The mipmap variant
 * builds its texture on enable and binds it over the base module's first texture.
 */
#include "framework/flow/debug/debug_view_mode_config.h"
#include "framework/flow/debug/debug_view_mode_module.h"
#include "framework/flow/debug/debug_view_mode_module_mipmap.h"

#include "engine/render/shader.h"

namespace Veskor::Framework {

// --- config ------------------------------------------------------------------------------

void DebugViewModeConfig::SetModule(const DebugViewModeModuleRef& _module, engine::Camera* _camera) {
    // The old module must restore the camera first. Otherwise the next one would save the old
    // module's clear colour as the camera's own. Choosing the active module again also runs
    // through both steps.
    if (m_ActiveModule) m_ActiveModule->Deactivate(_camera);
    m_ActiveModule = _module;
    if (m_ActiveModule) m_ActiveModule->Activate(_camera);
}

void DebugViewModeConfig::SetModule(int _index, engine::Camera* _camera) {
    if (_index < 0 || _index >= static_cast<int>(m_Modules.size())) return;
    SetModule(m_Modules[static_cast<size_t>(_index)], _camera);
}

// --- replacement shader ------------------------------------------------------------------

void DebugViewModeModule::OnActivate(engine::Camera* _camera) {
    if (_camera == nullptr) return;
    // Saved whatever `m_ClearFlags` says, because OnDeactivate writes both values back
    // unconditionally.
    m_PrevClearFlags = _camera->clearFlags;
    m_PrevBackgroundColor = _camera->backgroundColor;
    if (m_ClearFlags == k_ClearSolidColor) {
        _camera->clearFlags = engine::CameraClearFlags::SolidColor;
        _camera->backgroundColor = m_BackgroundColor;
    }
    engine::Shader::SetGlobalTexture(k_Texture0PropertyName, m_Texture0);
    engine::Shader::SetGlobalTexture(k_Texture1PropertyName, m_Texture1);
    _camera->SetReplacementShader(m_Shader, m_ReplacementTag);
}

void DebugViewModeModule::OnDeactivate(engine::Camera* _camera) {
    if (_camera == nullptr) return;
    _camera->clearFlags = m_PrevClearFlags;
    _camera->backgroundColor = m_PrevBackgroundColor;
}

// --- mip levels ----------------------------------------------------------------------------

void DebugViewModeModuleMipmap::OnEnable() {
    m_MipmapTexture = engine::CreateTexture("DebugViewModeModuleMipmap", k_Size, k_Size, true, false);
    if (!m_MipmapTexture) return;
    ApplySettings();
    // Stops at the shorter of the two lists, so neither a missing mip level nor a missing colour
    // is read.
    for (size_t level = 0; level < m_MipmapTexture->mipLevels.size() && level < k_LevelColors.size(); ++level) {
        const engine::Color32 color = engine::Color32::FromColor(k_LevelColors[level]);
        std::vector<uint8_t>& pixels = m_MipmapTexture->mipLevels[level].pixels;
        // Four bytes make one pixel; testing `i + 3` keeps the last write inside the buffer.
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            pixels[i] = color.r;
            pixels[i + 1] = color.g;
            pixels[i + 2] = color.b;
            pixels[i + 3] = color.a;
        }
    }
    m_MipmapTexture->readable = false;
}

void DebugViewModeModuleMipmap::OnDisable() { m_MipmapTexture.reset(); }

void DebugViewModeModuleMipmap::ApplySettings() const {
    if (!m_MipmapTexture) return;
    m_MipmapTexture->filterMode = m_FilterMode;
    m_MipmapTexture->anisoLevel = m_AnisoLevel;
    m_MipmapTexture->wrapMode = m_WrapMode;
}

void DebugViewModeModuleMipmap::OnActivate(engine::Camera* _camera) {
    DebugViewModeModule::OnActivate(_camera);
    // Applied again on each activation, so filter, aniso and wrap values changed since OnEnable
    // take effect.
    ApplySettings();
    // Must follow the base call, which binds `m_Texture0` to the same property.
    engine::Shader::SetGlobalTexture(k_Texture0PropertyName, m_MipmapTexture);
}

} // namespace Veskor::Framework
