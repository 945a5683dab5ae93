/*
 * Keeps a process-wide map from name to shared texture and builds the textures that go into it.
 * Both LoadTexture overloads write to the map, FindTexture reads it, and UnloadUnusedTextures
 * drops entries by their reference count. CreateTexture stays outside the map, so its caller is
 * the sole owner of the result. Registered textures are handed out as pointers to const.
 */
#include "engine/image/texture.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/reset.h"

namespace engine {
namespace {

std::map<std::string, TextureRef>& Registry() {
    static std::map<std::string, TextureRef> registry;
    return registry;
}

// The comma expression runs RegisterReset during static initialisation and then yields true. A
// reset drops the map's references; textures held elsewhere live on.
const bool kResetRegistered = (RegisterReset([] { Registry().clear(); }), true);

} // namespace

TextureRef LoadTexture(const std::string& name, int width, int height) {
    auto& registry = Registry();
    if (auto it = registry.find(name); it != registry.end()) return it->second;
    auto made = std::make_shared<Texture>();
    made->name = name;
    made->width = width;
    made->height = height;
    TextureRef texture = made;
    registry.emplace(name, texture);
    return texture;
}

TextureRef LoadTexture(const std::string& name, Image image) {
    if (!image.IsValid()) {
        Log::Error("Texture: no valid picture for '" + name + "'");
        return nullptr;
    }
    const int width = image.width;
    const int height = image.height;
    auto made = std::make_shared<Texture>();
    made->name = name;
    made->width = width;
    made->height = height;
    // Width and height were copied out above because this move empties the picture's pixel vector.
    made->image = std::make_shared<const Image>(std::move(image));
    TextureRef texture = made;
    Registry()[name] = texture;
    return texture;
}

TextureRef FindTexture(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::shared_ptr<Texture> CreateTexture(std::string name, int width, int height, bool mipChain, bool linear) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        Log::Error("Texture: no texture of " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->linear = linear;
    // Each side halves on its own and stops at 1, so 8 x 2 gives 8 x 2, 4 x 1, 2 x 1 and 1 x 1.
    for (int w = width, h = height;; w = std::max(1, w / 2), h = std::max(1, h / 2)) {
        Image level{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0)};
        texture->mipLevels.push_back(std::move(level));
        if (!mipChain || (w == 1 && h == 1)) break;
    }
    return texture;
}

int UnloadUnusedTextures() {
    auto& registry = Registry();
    // A count of 1 is the map's own reference. The entry is taken by reference, since a copy would
    // raise the count to 2.
    return static_cast<int>(std::erase_if(registry, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

} // namespace engine
