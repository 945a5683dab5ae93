// engine/render/trail_renderer.h - a trail behind a moving object, as data.
//
// Nothing is simulated: the trail records that it was cleared, and whether it
// emits, so that effects can switch it and tests can read it back.
//
//   trail->autodestruct = false;
//   trail->Clear();
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;                 // seconds a trail point lives
    bool emitting = true;              // new points are added while the object moves
    bool autodestruct = false;         // destroy the object once the trail has gone

    // Removes every point of the trail.
    void Clear() { ++clearCount_; }
    [[nodiscard]] int ClearCount() const { return clearCount_; }   // how often Clear ran

private:
    int clearCount_ = 0;
};

} // namespace engine
