// game/core/park_layers.h - the physics layers of the park scene.
//
// A tap or a stroke picks on layer 8; a dragged item is dropped on the
// colliders of "item_reciever" (spelled so); the spade sweeps "dirt" and the
// trash bucket takes "litter". The engine only keeps the name table, so the
// scene builders name the layers before they build anything:
//
//   NameParkLayers();
//   object->SetLayer(kPickableLayer);
//   int drop = engine::Layers::MaskOf(engine::Layers::NameToLayer("item_reciever"));
#pragma once

inline constexpr int kPickableLayer = 8;       // "pickable": boxes, animals, slots, clipboard, newborns, vehicle
inline constexpr int kItemReceiverLayer = 9;   // "item_reciever": colliders that accept a dropped item
inline constexpr int kDirtLayer = 11;          // "dirt": dirt patches of a box
inline constexpr int kLitterLayer = 12;        // "litter": litter piles of a box

// Names the four layers in the engine's table (again after a world reset).
void NameParkLayers();
