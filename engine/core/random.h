// engine/core/random.h - the engine's random numbers: one shared seedable
// stream, and generators of the same numbers for code that keeps its draws
// apart from it.
//
// The same seed gives the same sequence on every run and machine (the
// generator and the conversions are the engine's own, not the standard
// library's distributions).
//
//   engine::Random::Seed(7);
//   int n = engine::Random::Range(0, 10);         // the shared stream
//   engine::RandomGenerator own(1234);            // a stream of its own
//   int m = own.Range(0, 10);
#pragma once

#include <cstdint>

namespace engine {

// One stream of random numbers.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0);

    // Uniform in [min, max], both ends included; min when max <= min.
    float Range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when max <= min.
    int Range(int min, int max);
    // Uniform in [0, 1].
    float Value();
    // Raw 32 random bits.
    uint32_t Next();

private:
    uint64_t s0_ = 0;
    uint64_t s1_ = 0;
};

// The shared stream.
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
