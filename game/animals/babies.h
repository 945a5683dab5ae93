// game/animals/babies.h - the newborns a cured pregnancy brings into a box.
//
// The box makes them from its animal's babiesTemplate (AnimalBox::SetBabies)
// and tells them their box and look (Init). A tap on them plays their watch
// animation while the camera flies to camPosition; when the watch state ends
// (BabiesAnimatorEvents) their own box pays the player and brings the camera
// and the item bar back (AnimalBox::OnWatchBabiesDone).
//
//   Babies* babies = made->GetComponent<Babies>();
//   babies->Init(box, animal->matBabies);
//   babies->OnTap();                                   // trigger "watch"
//
// The template's animator offers the trigger "watch"; its states carry
// BabiesAnimatorEvents.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class AnimalBox;
class CameraTarget;

enum class BabiesState : int32_t { idle = 0, watch = 1, numStates = 2, undef = 3 };

class Babies : public engine::Component {
public:
    // settings (template)
    engine::Ref<CameraTarget> camPosition;                   // where the camera watches them from
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Renderer>> animalRenderers;   // take the mother's newborn material

    // Their box, and the look of the mother's kind (null: the template's own).
    void Init(AnimalBox* _box, const engine::MaterialRef& _material);
    void OnTap();                                            // the watch animation, again when it runs
    [[nodiscard]] AnimalBox* box() const { return box_.Get(); }

private:
    engine::Ref<AnimalBox> box_;
};
