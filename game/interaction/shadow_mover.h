// game/interaction/shadow_mover.h - a blob shadow that follows an animal:
// it stands where one transform is and turns as another does.
//
// When it starts it flips layer 10 (0x400) in the ignored layers of the
// projector on the scene object named "projector", so that the scene's
// projector and this shadow do not both fall on that layer.
//
//   auto* shadow = blob->AddComponent<ShadowMover>();
//   shadow->transformDog = dog;            // the rotation
//   shadow->transformDogBack = dogHips;    // the position
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class ShadowMover : public engine::Component {
public:
    static constexpr int kFlippedLayers = 0x400;      // layer 10

    // settings
    engine::Ref<engine::Object> transformDog;          // unset: the shadow stays put
    engine::Ref<engine::Object> transformDogBack;      // unset: the position stays

    void Start() override;
    void Update() override;
};
