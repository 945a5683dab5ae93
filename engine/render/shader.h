// engine/render/shader.h - the built-in shaders and meshes, and global shader textures.
//
// Shaders and meshes are named; the host knows how to draw these. Global
// textures are read by every shader that declares the name (a debug view
// that colours mip levels, for one).
//
//   auto lines = engine::LoadMaterial("lines");
//   lines->shader = engine::kUnlitVertexColorShader;
//   engine::Shader::SetGlobalTexture("_Debug_Texture0", texture);
#pragma once

#include <string>
#include <string_view>

#include "engine/image/texture.h"

namespace engine {

// Unlit, colour from the vertices times the material colour.
inline constexpr std::string_view kUnlitVertexColorShader = "engine/unlit-vertex-color";
// The cube of edge 1 centred on the origin.
inline constexpr std::string_view kUnitCubeMesh = "engine/unit-cube";

class Shader {
public:
    // null clears the name; ResetWorld clears every name
    static void SetGlobalTexture(const std::string& name, TextureRef texture);
    [[nodiscard]] static TextureRef GetGlobalTexture(const std::string& name);   // null when unset
};

} // namespace engine
