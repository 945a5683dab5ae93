// engine/core/random.h - the engine's random numbers: one seedable stream.
//
// The same seed gives the same sequence on every run and machine (the
// generator and the conversions are the engine's own, not the standard
// library's distributions).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed);
    [[nodiscard]] static uint32_t Seed();
    // Uniform in [min, max], both ends included; min when max <= min.
    static float Range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when max <= min.
    static int Range(int min, int max);
    // Uniform in [0, 1].
    static float Value();
    // Raw 32 random bits.
    static uint32_t Next();
};

} // namespace engine
