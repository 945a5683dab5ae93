// engine/core/noise.h - smooth 2-D noise.
//
// Gradient (Perlin) noise on a unit lattice, scaled to lie in 0..1: it is 0.5
// at every lattice point and changes smoothly between them; the same
// coordinates give the same value on every run (no seed).
//
//   float wobble = engine::Noise::Perlin(speed * t, 0.5f);   // about 0..1
#pragma once

namespace engine {

class Noise {
public:
    // In 0..1 (clamped); non-finite coordinates give 0.5.
    [[nodiscard]] static float Perlin(float x, float y);
};

} // namespace engine
