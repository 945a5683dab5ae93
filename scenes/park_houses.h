// scenes/park_houses.h - the park scene's animal houses and their boxes,
// and the templates of the animals, newborns and decorations they use.
//
// The park scene's builder calls BuildParkHouses once, inside the scene
// build, after it has created the ParkManager:
//
//   engine::RegisterScene(2, "park", [] {
//       auto* park = engine::CreateObject("ParkManager")->AddComponent<ParkManager>();
//       engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
//       BuildParkHouses(*park);
//       ...
//   });
//
// One house per kind that can be delivered (squirrel to otter), each with
// kBoxesPerHouse boxes: ready position and further positions, newborn spot,
// water, food, litter, sleep and decoration slots, trash bucket, dirt
// patches, litter piles, clipboard, hose (WaterHose) and to-do marker (facing
// the camera), and the camera
// poses in front of each house and in each box (the box, the stroking
// close-up, leaving); newborns carry the pose they are watched from.
//
// Layers (game/core/park_layers.h): boxes, animals, the clipboard and
// newborns, beds and toys are "pickable"; every slot and every animal has a
// drop receiver on "item_reciever", off until an item it accepts is dragged,
// and the trash bucket one that is always on; dirt patches lie on "dirt",
// litter piles on "litter".
#pragma once

#include <string>

#include "engine/anim/animator_controller.h"

class ParkManager;

inline constexpr int kBoxesPerHouse = 3;
inline constexpr int kLitterPilesPerBox = 3;
inline constexpr int kDirtPatchesPerBox = 3;

// What a night in the box gives its animal: the bed slot nudges the weight
// towards 0.5 and adds a little wellness, the decoration slot a little more
// wellness. No health: an affliction heals through care, not by sleeping.
inline constexpr float kBedWellnessBonus = 0.02f;
inline constexpr float kBedWeightCorrection = 0.02f;
inline constexpr float kDecoWellnessBonus = 0.03f;

// The animator of a slot's look: integer "charge" picks the fill state, trigger
// "empty" plays the emptying and ends in "empty".
[[nodiscard]] engine::AnimatorControllerRef BuildChargeController();
// The animator of an animal: walking, the poses of the positions and the
// reactions, each state reporting to the animal (AnimalAnimatorEvents).
[[nodiscard]] engine::AnimatorControllerRef BuildAnimalController();
// The animator of newborns: idling, and watched on the trigger "watch" (again
// when it comes while they are watched), each state with BabiesAnimatorEvents.
[[nodiscard]] engine::AnimatorControllerRef BuildBabiesController();

// Registers the animal, newborn and decoration templates (once per world).
void RegisterParkPrefabs();
// Builds every house below a "Houses" object and lists them in `_park.houses`.
void BuildParkHouses(ParkManager& _park);
