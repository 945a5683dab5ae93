// game/animals/animal_renderer.h - switches the clean and dirty-fur look of an
// animal that is drawn by several renderers.
//
// Set on animal templates whose fur is split over several meshes; the animal
// prefers it to its single renderer.
//
//   auto* look = go->AddComponent<AnimalRenderer>();
//   look->_renderers = {body, tail};
//   look->SetMaterial(true);           // every renderer shows the dirty fur
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class AnimalRenderer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    engine::MaterialRef _materialClean;
    engine::MaterialRef _materialDirt;

    // Puts the dirty (true) or clean material on every renderer of the list.
    void SetMaterial(bool _dirty) {
        for (auto& renderer : _renderers) {
            if (renderer) renderer->sharedMaterial = _dirty ? _materialDirt : _materialClean;
        }
    }
};
