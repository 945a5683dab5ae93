/*
 * Keeps the list of live renderers in step with their construction and destruction, and gives a
 * renderer its own material on request.
 */
#include "engine/render/renderer.h"

namespace engine {

Renderer::Renderer() { all_.Add(this); }

Renderer::~Renderer() { all_.Remove(this); }

MaterialRef Renderer::GetMaterial() {
    // Also true once sharedMaterial was reassigned directly: the new asset is then copied afresh.
    if (!sharedMaterial || sharedMaterial != own_) {
        own_ = sharedMaterial ? sharedMaterial->Instantiate() : Material{}.Instantiate();
        sharedMaterial = own_;
    }
    return own_;
}

void Renderer::SetMaterial(MaterialRef material) {
    own_ = material;
    sharedMaterial = std::move(material);
}

} // namespace engine
