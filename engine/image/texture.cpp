#include "engine/image/texture.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/reset.h"

namespace engine {
namespace {

std::map<std::string, TextureRef>& Registry() {
    static std::map<std::string, TextureRef> registry;
    return registry;
}

const bool kResetRegistered = (RegisterReset([] { Registry().clear(); }), true);

} // namespace

TextureRef LoadTexture(const std::string& name, int width, int height) {
    auto& registry = Registry();
    if (auto it = registry.find(name); it != registry.end()) return it->second;
    auto texture = std::make_shared<const Texture>(Texture{name, width, height, nullptr});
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
    auto texture = std::make_shared<const Texture>(
        Texture{name, width, height, std::make_shared<const Image>(std::move(image))});
    Registry()[name] = texture;
    return texture;
}

TextureRef FindTexture(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

int UnloadUnusedTextures() {
    auto& registry = Registry();
    return static_cast<int>(std::erase_if(registry, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

} // namespace engine
