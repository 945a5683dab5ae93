/*
 * Makes render textures, keeps a list of the temporary ones in use, and logs copies into their
 * destination. GetTemporary creates a new texture each time; the list serves for counting and
 * holds a reference until ReleaseTemporary or a reset drops it.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/core/reset.h"

namespace engine {
namespace {

std::vector<RenderTextureRef>& Taken() {
    static std::vector<RenderTextureRef> taken = [] {
        RegisterReset([] { Taken().clear(); });
        return std::vector<RenderTextureRef>{};
    }();
    return taken;
}

} // namespace

RenderTextureRef RenderTexture::Create(int width, int height, int depth, std::string name) {
    // Negative sizes become 0.
    auto texture = std::make_shared<RenderTexture>(std::max(0, width), std::max(0, height), std::max(0, depth));
    texture->name = std::move(name);
    return texture;
}

RenderTextureRef RenderTexture::GetTemporary(int width, int height, int depth) {
    auto texture = Create(width, height, depth, "TempBuffer");
    texture->temporary_ = true;
    Taken().push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const RenderTextureRef& texture) {
    if (!texture || !texture->temporary_) return;
    // A second release finds no entry and changes nothing. A caller's own reference keeps the
    // texture usable after release.
    std::erase(Taken(), texture);
}

int RenderTexture::TemporaryCount() { return static_cast<int>(Taken().size()); }

void Graphics::Blit(const RenderTextureRef& source, const RenderTextureRef& destination, const MaterialRef& material) {
    if (!destination) return;
    // Names are stored as text, so renaming a texture or material later does not alter the record.
    destination->RecordWrite({RenderTextureWrite::Kind::Blit, source ? source->name : std::string(),
                              material ? material->name : std::string(), 0.0f});
}

} // namespace engine
