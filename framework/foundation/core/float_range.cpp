/*
 * Draws random values from a float span and swings back and forth through it.
 */
#include "framework/foundation/core/float_range.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace Veskor::Framework {
namespace {

// 0 -> _length -> 0 while _t runs through each interval of 2 x _length.
float Swing(float _t, float _length) {
    const float period = _length * 2.0f;
    // With length 2 and _t 5 the period is 4, r is 1 and the result 1. The clamp catches rounding
    // at the edges.
    const float r = std::clamp(_t - std::floor(_t / period) * period, 0.0f, period);
    return _length - std::fabs(r - _length);
}

} // namespace

float FloatRange::Random() const {
    if (!(max > min)) return min;
    return engine::Random::Range(min, max);
}

int FloatRange::RandomInt() const {
    const int low = static_cast<int>(std::trunc(min));
    const int high = static_cast<int>(std::trunc(max));
    if (!(max > min) || low == high) return low;
    return engine::Random::Range(low, high);
}

float FloatRange::PingPong(float _t) const {
    // Swing divides by its length, so it only gets positive ones; equal ends skip both calls.
    if (min < max) return min + Swing(_t, max - min);
    if (min > max) return max + Swing(_t, min - max);
    return min;
}

} // namespace Veskor::Framework
