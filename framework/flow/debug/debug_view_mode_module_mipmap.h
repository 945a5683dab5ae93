// framework/flow/debug/debug_view_mode_module_mipmap.h - a view mode that colours each mip level.
//
// When the asset is enabled it makes a 32 x 32 texture whose six mip levels
// are filled with one colour each (blue for the full size through cyan,
// clear, orange and red-orange to red at 1 x 1); while active, a shader that
// samples "_Veskor_Debug_Texture0" shows which level every surface uses.
//
//   auto mips = std::make_shared<DebugViewModeModuleMipmap>();
//   mips->m_Shader = "debug/mipmap";
//   mips->OnEnable();                       // the texture is made
#pragma once

#include <array>
#include <memory>

#include "engine/core/color.h"
#include "engine/image/texture.h"
#include "framework/flow/debug/debug_view_mode_module.h"

namespace Veskor::Framework {

class DebugViewModeModuleMipmap : public DebugViewModeModule {
public:
    static constexpr int k_Size = 32;
    // The colour of each mip level, from 32 x 32 down to 1 x 1.
    static constexpr std::array<engine::Color, 6> k_LevelColors{{
        {0.0f, 0.0f, 1.0f, 0.8f},
        {0.0f, 0.5f, 1.0f, 0.4f},
        {1.0f, 1.0f, 1.0f, 0.0f},
        {1.0f, 0.7f, 0.0f, 0.2f},
        {1.0f, 0.3f, 0.0f, 0.6f},
        {1.0f, 0.0f, 0.0f, 0.8f},
    }};

    void OnEnable() override;    // makes the texture
    void OnDisable() override;   // forgets it

    [[nodiscard]] const std::shared_ptr<engine::Texture>& mipmapTexture() const { return m_MipmapTexture; }

    int m_AnisoLevel = 1;
    engine::FilterMode m_FilterMode = engine::FilterMode::Trilinear;
    engine::TextureWrapMode m_WrapMode = engine::TextureWrapMode::Clamp;

protected:
    void OnActivate(engine::Camera* _camera) override;

private:
    void ApplySettings() const;

    std::shared_ptr<engine::Texture> m_MipmapTexture;
};

} // namespace Veskor::Framework
