// engine/render/material.h - materials: a name, a colour, a main texture and
// the render state a pass draws with.
//
// A material is plain data the host may draw with. Assets are shared: the
// same name from LoadMaterial gives the same material, and every renderer
// showing it sees a change. A renderer's own copy (Renderer::GetMaterial,
// Material::Instantiate) changes only that renderer.
//
//   engine::MaterialRef dirty = engine::LoadMaterial("fur_dirty");
//   renderer->sharedMaterial = dirty;
//   renderer->GetMaterial()->color.a = 0.5f;   // this renderer only
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

struct Material;
using MaterialRef = std::shared_ptr<Material>;

struct Material {
    std::string name;
    glm::vec4 color{1.0f};             // rgba, 0..1
    std::string mainTexture;           // a named texture, "" for none
    std::string shader;                // a named shader, "" for the host's default

    // render state of the material's pass
    bool alphaBlend = false;           // source alpha, one minus source alpha
    bool cullBack = true;              // false: both faces are drawn
    bool depthWrite = true;
    bool depthTest = true;             // false: drawn over everything
    float depthBias = 0.0f;            // negative pulls towards the camera

    // A fresh copy named "<name> (Instance)" that shares nothing with this one.
    [[nodiscard]] MaterialRef Instantiate() const;
    // Whether this is a copy made by Instantiate.
    [[nodiscard]] bool IsInstance() const { return instance_; }

private:
    bool instance_ = false;
};

// A named material asset (the same name gives the same material; forgotten by ResetWorld).
[[nodiscard]] MaterialRef LoadMaterial(const std::string& name);

} // namespace engine
