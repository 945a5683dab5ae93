// engine/core/hash128.h - a 128-bit hash value: four 32-bit words.
//
// The engine keys assets and scenes by such values; two are equal exactly
// when all four words are.
//
//   engine::Hash128 h{0xffffffffu, 0, 0, 1};
//   bool same = h == engine::Hash128{0xffffffffu, 0, 0, 1};   // true
#pragma once

#include <cstdint>

namespace engine {

struct Hash128 {
    uint32_t word0 = 0;
    uint32_t word1 = 0;
    uint32_t word2 = 0;
    uint32_t word3 = 0;

    friend constexpr bool operator==(const Hash128&, const Hash128&) = default;
};

} // namespace engine
