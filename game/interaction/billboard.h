// game/interaction/billboard.h - keeps its object turned to the main camera
// (a marker or a sprite that must always be seen from the front).
//
//   marker->AddComponent<Billboard>();
#pragma once

#include "engine/core/component.h"

class Billboard : public engine::Component {
public:
    void Update() override;     // looks at the main camera, the world's up kept up
};
