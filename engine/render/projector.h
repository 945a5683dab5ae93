// engine/render/projector.h - a projector: casts its material onto what lies below it.
//
// Data for the host (decals such as dirt patches and blob shadows): whether it
// projects (enabled and active), with which material, and which layers it
// leaves out.
//
//   projector->material = matOrg->Instantiate();
//   projector->ignoreLayers ^= 0x400;            // toggle layer 10
#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Projector : public Component {
public:
    MaterialRef material;              // may be null: projects nothing
    int ignoreLayers = 0;              // layer mask of what it does not project onto
};

} // namespace engine
