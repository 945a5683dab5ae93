// game/park/park_tuning.h - the park's tuning values that animals, boxes and
// equipment read.
//
// The park manager carries them as its editor values and makes them current
// while it lives; before there is one (and in tests of single components)
// the defaults below apply.
//
//   const ParkTuning& tuning = ParkTuning::Current();
//   animal->wellness += tuning.wellnessOnWater;
#pragma once

#include "engine/core/reset.h"

struct ParkTuning {
    float animalWeightLossPerNight = 0.2f;
    float animalWellnessLossPerNight = 0.2f;
    float weightOnFood = 0.1f;              // per food portion
    float wellnessOnWater = 0.1f;           // when the water bowl is filled
    float wellnessOnFood = 0.1f;            // with the first food portion
    float wellnessOnLitter = 0.1f;          // with fresh litter
    float minAnimalConditionForOK = 0.9f;   // needed for adoption
    int maxBucketCharge = 10;               // capacity of a box's trash bucket
    int rareChance = 10;                    // percent; current chance of a rare animal
    int defaultRareChance = 10;             // percent; rareChance returns to it after a rare animal
    float m_TrasporterSoundVolume = 0.3f;

    // The live park's values, or the defaults while there is none.
    [[nodiscard]] static const ParkTuning& Current();
    // The park manager makes its values current (null: back to the defaults).
    static void SetCurrent(const ParkTuning* _tuning);

private:
    static inline engine::ClassStatic<const ParkTuning*> s_current{nullptr};
};
