// engine/image/texture.h - textures as named assets with a size.
//
// Nothing is uploaded anywhere: a texture is a name and its size in pixels,
// which is what layout code needs (centring a picture on a point). The GUI
// draws textures by name. A texture made from a decoded picture (a downloaded
// banner) also keeps its pixels, for re-encoding or for a host that draws.
//
//   engine::TextureRef marker = engine::LoadTexture("tutorial_finger", 64, 64);
//   engine::gui::DrawTexture(rect, marker->name);
//   if (auto picture = engine::DecodeImage(bytes)) engine::LoadTexture(path, std::move(*picture));
#pragma once

#include <memory>
#include <string>

#include "engine/image/image.h"

namespace engine {

struct Texture {
    std::string name;
    int width = 0;     // pixels
    int height = 0;
    std::shared_ptr<const Image> image;   // the pixels; null for a texture known by its size only
};
using TextureRef = std::shared_ptr<const Texture>;

// The named texture. The first load fixes its size; later loads of the same
// name return the same texture whatever size they give.
[[nodiscard]] TextureRef LoadTexture(const std::string& name, int width, int height);
// A texture of the picture's size holding its pixels. It replaces any texture
// of that name loaded before (holders of the old one keep it): a picture
// loaded again under its name is the newer one. Null, with an error line, for
// an invalid image.
TextureRef LoadTexture(const std::string& name, Image image);
// A texture loaded before, or null.
[[nodiscard]] TextureRef FindTexture(const std::string& name);
// Forgets every texture that nobody but the registry holds (a wall of
// banners unloading its pictures); returns how many went.
int UnloadUnusedTextures();

} // namespace engine
