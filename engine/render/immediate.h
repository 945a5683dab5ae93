// engine/render/immediate.h - drawing lines, triangles, quads and meshes at once.
//
// For tools that draw without a renderer (debug shapes), usually from a
// camera's post-render listener. A batch takes the model matrix and the
// material of its pass when it begins; every vertex takes the colour last
// set. Nothing is rasterised here: each batch is recorded as a
// gui::WorldBatch in the current display list for the camera whose pass
// runs, so hosts can draw it and tests can read it.
//
//   engine::Immediate::PushMatrix();
//   engine::Immediate::MultMatrix(model);
//   engine::Immediate::SetPass(material);
//   engine::Immediate::Begin(engine::gui::PrimitiveMode::Lines);
//   engine::Immediate::SetColor(engine::Color::White());
//   engine::Immediate::Vertex(a);  engine::Immediate::Vertex(b);
//   engine::Immediate::End();
//   engine::Immediate::PopMatrix();
#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/gui/display_list.h"
#include "engine/render/material.h"

namespace engine {

class Immediate {
public:
    // the model matrix and its stack (a pop without a push: error line, nothing)
    static void PushMatrix();
    static void PopMatrix();
    static void MultMatrix(const glm::mat4& matrix);
    static void LoadIdentity();
    [[nodiscard]] static glm::mat4 ModelMatrix();

    // The material later batches draw with. Inside a batch it closes that
    // batch and opens another of the same mode, so each batch has one material.
    static void SetPass(const MaterialRef& material);

    // primitive lists: Begin, colours and vertices, End (vertices outside a
    // batch: error line, dropped; a batch without vertices is not recorded)
    static void Begin(gui::PrimitiveMode mode);
    static void SetColor(const Color& color);
    static void Vertex(const glm::vec3& position);
    static void End();

    // A named mesh with the current material under `matrix`.
    static void DrawMeshNow(std::string_view mesh, const glm::mat4& matrix);
};

} // namespace engine
