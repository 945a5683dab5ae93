/*
 * Copies one object's position and another's rotation onto its own transform on every update,
 * after a single change to the projector's layer mask at start.
 */
#include "game/interaction/shadow_mover.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/projector.h"

void ShadowMover::Start() {
    engine::Object* holder = engine::Find("projector");
    if (auto* projector = holder ? holder->GetComponent<engine::Projector>() : nullptr) {
        // XOR toggles the bit, so a second flip would undo the first.
        projector->ignoreLayers ^= kFlippedLayers;
    }
}

void ShadowMover::Update() {
    if (!transformDog) return;
    if (transformDogBack) GetTransform().SetPosition(transformDogBack->GetTransform().Position());
    GetTransform().SetRotation(transformDog->GetTransform().Rotation());
}
