// framework/flow/debug/debug_only_object.h - an object that exists only in debug builds.
//
// Put it on developer-only objects (test buttons, debug cameras): outside a
// debug build the object switches itself off when it is created.
//
//   debugPanel->AddComponent<DebugOnlyObject>();
#pragma once

#include "engine/core/component.h"

namespace Veskor::Framework {

class DebugOnlyObject : public engine::Component {
public:
    void Awake() override;
};

} // namespace Veskor::Framework
