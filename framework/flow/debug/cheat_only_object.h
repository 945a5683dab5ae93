// framework/flow/debug/cheat_only_object.h - an object that exists only where cheats are built in.
//
// Put it on cheat buttons and panels: the object switches itself off when
// it is created (no configuration of this system builds cheats in).
//
//   cheatPanel->AddComponent<CheatOnlyObject>();
#pragma once

#include "engine/core/component.h"

namespace Veskor::Framework {

class CheatOnlyObject : public engine::Component {
public:
    void Awake() override;
};

} // namespace Veskor::Framework
