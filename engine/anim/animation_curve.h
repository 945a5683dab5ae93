// engine/anim/animation_curve.h - keyframed curves evaluated at a time.
//
// A curve is a list of keys sorted by time; between two keys it follows a
// cubic Hermite segment shaped by the left key's out-tangent and the right
// key's in-tangent (slopes in value per second). Before the first key it
// holds the first value, after the last key the last value. An infinite
// tangent makes its segment a step (the left key's value up to the right key).
//
//   auto fade = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f);
//   float level = fade.Evaluate(0.25f);                // 0.5
//   float end = fade.Keys().back().time;               // 0.5
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;          // seconds
    float value = 0.0f;
    float inTangent = 0.0f;     // slope arriving at the key
    float outTangent = 0.0f;    // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);   // sorted by time here

    // A straight line between two keys (a single key when the times are equal).
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;

    // keys
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys_; }
    [[nodiscard]] int Length() const { return static_cast<int>(keys_.size()); }
    // Inserts in time order; a key at an existing time replaces it. Returns its index.
    int AddKey(const Keyframe& key);

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
