/*
 * Finds the mesh text of a renderer, preferring a skinned renderer's own over the mesh filter's,
 * and gives an empty string for null.
 */
#include "framework/flow/debug/gizmo_utility.h"

#include "engine/render/mesh_filter.h"

namespace Veskor::Framework {

std::string GizmoUtility::GetMesh(const engine::Renderer* _renderer) {
    if (_renderer == nullptr) return {};
    if (dynamic_cast<const engine::SkinnedMeshRenderer*>(_renderer) != nullptr) return _renderer->mesh;
    if (const auto* filter = _renderer->GetComponent<engine::MeshFilter>()) return filter->sharedMesh;
    return {};
}

} // namespace Veskor::Framework
