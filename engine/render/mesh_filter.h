// engine/render/mesh_filter.h - where a plain renderer's mesh comes from, and skinned renderers.
//
// A renderer draws the named mesh it holds; tools that ask which mesh an
// object shows read it from the object's mesh filter, except for a skinned
// renderer, which holds its own.
//
//   go->AddComponent<engine::MeshFilter>()->sharedMesh = "rock";
//   auto* skin = other->AddComponent<engine::SkinnedMeshRenderer>();
//   skin->mesh = "otter";
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::string sharedMesh;   // a named mesh, "" for none
};

// A renderer whose mesh is deformed by bones; its `mesh` is its own.
class SkinnedMeshRenderer : public Renderer {};

} // namespace engine
