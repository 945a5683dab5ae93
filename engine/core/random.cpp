/*
 * Every draw goes through Next(), which advances two 64-bit words of state, so the number and
 * order of draws decide what comes after. The static functions of Random forward to one generator
 * shared by all callers, seeded with 0 until Seed() replaces it. RandomGenerator objects hold
 * their own words and leave that stream alone.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct SharedStream {
    uint32_t seed = 0;
    RandomGenerator generator{0};
};

SharedStream& Shared() {
    static SharedStream stream;
    return stream;
}

} // namespace

// xorshift128+ seeded through splitmix64: small, fast and the same everywhere.
RandomGenerator::RandomGenerator(uint32_t seed) {
    uint64_t x = seed;
    s0_ = SplitMix(x);
    s1_ = SplitMix(x);
}

uint32_t RandomGenerator::Next() {
    uint64_t a = s0_;
    const uint64_t b = s1_;
    s0_ = b;
    a ^= a << 23;
    s1_ = a ^ b ^ (a >> 17) ^ (b >> 26);
    return static_cast<uint32_t>((s1_ + b) >> 32);
}

float RandomGenerator::Value() {
    // 24 bits over [0, 2^24 - 1] so that both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float RandomGenerator::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min. This path draws nothing, so the
    // stream does not advance.
    if (!(max > min)) return min;
    return min + (max - min) * Value();
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow int: from -2000000000 to 2000000000 the
    // span is 4000000000.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

void Random::Seed(uint32_t seed) {
    Shared().seed = seed;
    Shared().generator = RandomGenerator(seed);
}

uint32_t Random::Seed() { return Shared().seed; }
uint32_t Random::Next() { return Shared().generator.Next(); }
float Random::Value() { return Shared().generator.Value(); }
float Random::Range(float min, float max) { return Shared().generator.Range(min, max); }
int Random::Range(int min, int max) { return Shared().generator.Range(min, max); }

} // namespace engine
