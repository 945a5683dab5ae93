// game/park/drop_zone.h - one placement marker of the park (DropZoneManager).
//
// When it starts it registers its transform's place, size and turn with the
// manager and, while the manager hides zones, removes its own object.
#pragma once

#include <string>

#include "engine/core/component.h"

class DropZone : public engine::Component {
public:
    std::string id;

    void Start() override;
};
