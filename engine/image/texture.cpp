#include "engine/image/texture.h"

#include <map>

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
    auto texture = std::make_shared<const Texture>(Texture{name, width, height});
    registry.emplace(name, texture);
    return texture;
}

TextureRef FindTexture(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

} // namespace engine
