// framework/flow/tasks/animator_provider.h - something that hands out the animator of a character.
//
// The actor animation tasks ask the nearest provider among their object and
// its parents. Nothing in the framework implements it; a character
// component does.
//
//   class Hero : public engine::Component, public IAnimatorProvider { ... };
#pragma once

#include "engine/anim/animator.h"

namespace Veskor::Framework {

class IAnimatorProvider {
public:
    virtual ~IAnimatorProvider() = default;
    [[nodiscard]] virtual engine::Animator* animator() = 0;
    [[nodiscard]] virtual engine::AnimatorControllerRef animatorController() = 0;
};

} // namespace Veskor::Framework
