// game/animals/animal_info.h - the plain record of one animal.
//
// The park creates it for a delivery, keeps it while the animal waits on the
// vehicle, hands it to the box that makes the animal object, and rebuilds it
// from the save. The affliction is encoded: the row index of the catalogue's
// affliction table while active, its bitwise complement (-1 - index) once healed.
//
//   AnimalInfo info;
//   info.animalType = AnimalType::skunk;
//   box->AddAnimal(info);
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "game/core/vocabulary.h"

class Animal;

struct AnimalInfo {
    AnimalType animalType = AnimalType::none;
    bool rare = false;
    int days = 0;                      // days spent in the park
    int variation = 0;                 // index into the type's ordinary or rare templates
    std::string name;                  // shown name (special animals: a text id)
    float weight = 0.5f;               // 0..1, 0.5 is ideal
    float wellness = 0.5f;             // 0..1
    float health = 0.5f;               // 0..1
    int affliction = -1;               // see above; -1 = healed row 0 (nothing active)
    std::string prefab;                // template to instantiate instead of the catalogue's (special animals)
    int numSnacks = 0;                 // today's counters
    int numMedication = 0;
    int deliveryVar = 0;               // index into the catalogue's transporter pictures
    int sex = 0;                       // 0 male, 1 female
    engine::Ref<Animal> instance;      // the animal object made from this record, when there is one
    bool ready = false;                // the delivered animal may be shown
};

// Affliction encoding helpers.
[[nodiscard]] constexpr bool IsAfflictionActive(int _affliction) { return _affliction >= 0; }
[[nodiscard]] constexpr int HealedAffliction(int _index) { return ~_index; }
