/*
 * Hands out one shared Material per name from a map filled on first request, and makes independent
 * copies that are marked as instances.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/core/reset.h"

namespace engine {
namespace {

// The reset callback is registered once, when the map is first used.
std::map<std::string, MaterialRef, std::less<>>& Assets() {
    static std::map<std::string, MaterialRef, std::less<>> assets = [] {
        RegisterReset([] { Assets().clear(); });
        return std::map<std::string, MaterialRef, std::less<>>{};
    }();
    return assets;
}

} // namespace

MaterialRef Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    // A copy of a copy keeps its name, so "fur (Instance)" does not gain a second suffix.
    if (!instance_) copy->name += " (Instance)";
    copy->instance_ = true;
    return copy;
}

MaterialRef LoadMaterial(const std::string& name) {
    auto& assets = Assets();
    auto it = assets.find(name);
    if (it != assets.end()) return it->second;
    auto material = std::make_shared<Material>();
    material->name = name;
    assets.emplace(name, material);
    return material;
}

} // namespace engine
