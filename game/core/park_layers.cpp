/*
 * Registers the park's layer names with the engine; lookups by name depend on these exact
 * spellings.
 */
#include "game/core/park_layers.h"

#include "engine/physics/layers.h"

void NameParkLayers() {
    engine::Layers::SetName(kPickableLayer, "pickable");
    engine::Layers::SetName(kItemReceiverLayer, "item_reciever");
    engine::Layers::SetName(kDirtLayer, "dirt");
    engine::Layers::SetName(kLitterLayer, "litter");
}
