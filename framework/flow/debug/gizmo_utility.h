// framework/flow/debug/gizmo_utility.h - mesh lookup for editor drawing helpers.
//
// Authoring tools outline colliders and preview models in the scene view;
// at run time the drawing helpers do nothing, and only the mesh lookup has
// an answer.
//
//   const std::string mesh = GizmoUtility::GetMesh(renderer);   // "" when none
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/color.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Veskor::Framework {

class GizmoUtility {
public:
    GizmoUtility() = delete;

    // A skinned renderer's own mesh, else the mesh filter's on its object; "" when neither.
    [[nodiscard]] static std::string GetMesh(const engine::Renderer* _renderer);

    // editor drawing (nothing at run time)
    static void DrawWireCollider(const engine::Collider*, const engine::Color&) {}
    static void DrawFBX(const std::string&, const engine::Transform*, const std::vector<engine::MaterialRef>&) {}
    static void DrawFBX(const std::string&, const glm::vec3&, const glm::quat&, const glm::vec3&,
                        const std::vector<engine::MaterialRef>&) {}
};

} // namespace Veskor::Framework
