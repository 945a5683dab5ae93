#include "engine/core/random.h"

namespace engine {
namespace {

// xorshift128+ seeded through splitmix64: small, fast and the same everywhere.
struct RandomState {
    uint32_t seed = 0;
    uint64_t s0 = 0;
    uint64_t s1 = 0;
};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

RandomState& State() {
    static RandomState state = [] {
        RandomState s;
        uint64_t x = 0;
        s.s0 = SplitMix(x);
        s.s1 = SplitMix(x);
        return s;
    }();
    return state;
}

} // namespace

void Random::Seed(uint32_t seed) {
    RandomState& s = State();
    s.seed = seed;
    uint64_t x = seed;
    s.s0 = SplitMix(x);
    s.s1 = SplitMix(x);
}

uint32_t Random::Seed() { return State().seed; }

uint32_t Random::Next() {
    RandomState& s = State();
    uint64_t a = s.s0;
    const uint64_t b = s.s1;
    s.s0 = b;
    a ^= a << 23;
    s.s1 = a ^ b ^ (a >> 17) ^ (b >> 26);
    return static_cast<uint32_t>((s.s1 + b) >> 32);
}

float Random::Value() {
    // 24 bits over [0, 2^24 - 1] so that both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

} // namespace engine
