// engine/render/renderer.h - a renderer: draws its object's mesh with a material.
//
// Data for the host: whether it draws (the component's enabled flag, and its
// object active in the hierarchy), what it draws (`mesh`, a named mesh) and
// with which material. `sharedMaterial` is the asset, seen by every renderer
// that uses it; GetMaterial gives this renderer its own copy on first use
// (from then on `sharedMaterial` is that copy), so that changes to it stay here.
// Every renderer is held by the class from its construction to its
// destruction (All), so a host that draws every frame needs no search.
//
//   renderer->sharedMaterial = engine::LoadMaterial("fur_clean");
//   renderer->SetEnabled(false);                 // hidden
//   renderer->GetMaterial()->color = {1, 1, 1, 0.5f};
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance_list.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    MaterialRef sharedMaterial;        // may be null: the host draws its default
    std::string mesh;                  // a named mesh, "" for none

    // This renderer's own material, copied from `sharedMaterial` on first use
    // (a fresh unnamed one when there is none).
    [[nodiscard]] MaterialRef GetMaterial();
    // Puts a material on this renderer as its own (no copy is made).
    void SetMaterial(MaterialRef material);

    // Whether the host draws it now.
    [[nodiscard]] bool IsVisible() const { return IsActiveAndEnabled(); }

    // Every renderer there is, of every kind, in the order of FindObjectsOfType
    // (visible or not, destroyed ones until they go).
    [[nodiscard]] static const std::vector<Renderer*>& All() { return all_.InCreationOrder(); }

private:
    static inline InstanceList<Renderer> all_;
    MaterialRef own_;                  // the copy GetMaterial made (or SetMaterial put)
};

} // namespace engine
