// hud/decoshop/deco_object.h - a decoration of the park that the
// decoration shop sells.
//
// When it starts it registers with the shop and stays active exactly while
// its item (`decoID`) is bought; the shop switches it on when it is bought
// and shows it with the camera, and again after every load.
//
//   auto* fountain = object->AddComponent<DecoObject>();
//   fountain->decoID = "park_fountain";
//   fountain->m_BoughtCameraTarget = pose;     // where the camera looks after the purchase
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class CameraTarget;

class DecoObject : public engine::Component {
public:
    std::string decoID;                               // the shop item's id
    engine::Ref<CameraTarget> m_BoughtCameraTarget;   // shown after the purchase

    void Start() override;
};
