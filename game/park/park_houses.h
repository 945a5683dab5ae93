// game/park/park_houses.h - the park scene's animal houses and their boxes,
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
// patches, litter piles, clipboard, hose and to-do marker.
#pragma once

#include <string>

class ParkManager;

inline constexpr int kBoxesPerHouse = 3;
inline constexpr int kLitterPilesPerBox = 3;
inline constexpr int kDirtPatchesPerBox = 3;
inline constexpr int kLayerPickable = 8;        // what a tap or a stroke can pick

// Registers the animal, newborn and decoration templates (once per world).
void RegisterParkPrefabs();
// Builds every house below a "Houses" object and lists them in `_park.houses`.
void BuildParkHouses(ParkManager& _park);
