/*
 * Ties the newborns to their box and look, leaving the template's material in place when none is
 * given, and turns taps into the animator's trigger.
 */
#include "game/animals/babies.h"

#include "game/animals/animal_box.h"

void Babies::Init(AnimalBox* _box, const engine::MaterialRef& _material) {
    box_ = _box;
    if (!_material) return;
    for (auto& look : animalRenderers) {
        if (look) look->sharedMaterial = _material;
    }
}

void Babies::OnTap() {
    if (animator) animator->SetTrigger("watch");
}
