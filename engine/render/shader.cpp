/*
 * Stores global shader textures by name in one map, which a reset empties.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/core/reset.h"

namespace engine {
namespace {

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
std::map<std::string, TextureRef>& Globals() {
    static std::map<std::string, TextureRef> globals;
    return globals;
}

const bool kResetRegistered = (RegisterReset([] { Globals().clear(); }), true);

} // namespace

void Shader::SetGlobalTexture(const std::string& name, TextureRef texture) {
    // Null erases the entry instead of being stored, so names no longer in use do not pile up.
    if (texture) Globals()[name] = std::move(texture);
    else Globals().erase(name);
}

TextureRef Shader::GetGlobalTexture(const std::string& name) {
    auto it = Globals().find(name);
    return it == Globals().end() ? nullptr : it->second;
}

} // namespace engine
