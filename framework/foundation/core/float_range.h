// framework/foundation/core/float_range.h - a span between two floats.
//
// Settings such as pitch spans, delays and fade speeds. `min` greater than
// `max` is allowed: the span then runs the other way round.
//
//   FloatRange pitch{0.9f, 1.1f};
//   float p = pitch.Random();                // uniform in [0.9, 1.1]
//   float swing = pitch.PingPong(Time::TimeSinceStart());
#pragma once

namespace Veskor::Framework {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    // `min` when `max` is not greater; else uniform in [min, max], both ends included.
    [[nodiscard]] float Random() const;
    // Both ends cut toward zero; `min` (cut) when `max` is not greater (as floats);
    // else uniform in [cut min, cut max), or cut min when the cuts are equal.
    [[nodiscard]] int RandomInt() const;
    // Swings from the smaller end to the larger and back once per 2 x the span
    // length of `_t`; starts at the smaller end at 0; `min` for an empty span.
    [[nodiscard]] float PingPong(float _t) const;

    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

} // namespace Veskor::Framework
