// engine/image/texture.h - textures as named assets with a size.
//
// Nothing is uploaded anywhere: a texture is a name and its size in pixels,
// which is what layout code needs (centring a picture on a point). The GUI
// draws textures by name. A texture made from a decoded picture (a downloaded
// banner) also keeps its pixels, for re-encoding or for a host that draws.
//
// Code may also make a texture of its own with a chain of mip levels to fill
// (CreateTexture); such a texture is not in the registry.
//
//   engine::TextureRef marker = engine::LoadTexture("tutorial_finger", 64, 64);
//   engine::gui::DrawTexture(rect, marker->name);
//   if (auto picture = engine::DecodeImage(bytes)) engine::LoadTexture(path, std::move(*picture));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/image/image.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

struct Texture {
    std::string name;
    int width = 0;     // pixels
    int height = 0;
    std::shared_ptr<const Image> image;   // the pixels; null for a texture known by its size only

    // sampling
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;
    bool linear = false;                  // values are linear, not sRGB
    bool readable = true;                 // false once handed to the GPU for good
    std::vector<Image> mipLevels;         // a made texture's levels, 0 the largest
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
// A texture of RGBA8 levels, all transparent black: level 0 only, or the
// full chain down to 1 x 1 (32 x 32 has 6 levels). Null, with an error line,
// for a size of 0 or less or above kMaxImageSide.
[[nodiscard]] std::shared_ptr<Texture> CreateTexture(std::string name, int width, int height, bool mipChain, bool linear);
// Forgets every texture that nobody but the registry holds (a wall of
// banners unloading its pictures); returns how many went.
int UnloadUnusedTextures();

} // namespace engine
