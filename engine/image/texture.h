// engine/image/texture.h - textures as named assets with a size.
//
// Nothing is uploaded anywhere: a texture is a name and its size in pixels,
// which is what layout code needs (centring a picture on a point). The GUI
// draws textures by name.
//
//   engine::TextureRef marker = engine::LoadTexture("tutorial_finger", 64, 64);
//   engine::gui::DrawTexture(rect, marker->name);
#pragma once

#include <memory>
#include <string>

namespace engine {

struct Texture {
    std::string name;
    int width = 0;     // pixels
    int height = 0;
};
using TextureRef = std::shared_ptr<const Texture>;

// The named texture. The first load fixes its size; later loads of the same
// name return the same texture whatever size they give.
[[nodiscard]] TextureRef LoadTexture(const std::string& name, int width, int height);
// A texture loaded before, or null.
[[nodiscard]] TextureRef FindTexture(const std::string& name);

} // namespace engine
