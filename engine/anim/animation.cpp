#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

void Animation::Play() {
    if (!clip) return;
    playing_ = true;
    time_ = 0.0f;
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void Animation::Update() {
    if (!playing_ || !clip) return;
    time_ += Time::DeltaTime();
    if (clip->loop) return;
    // A clip without a length still plays for one frame.
    const float length = std::max(clip->length, 0.0f);
    if (time_ >= length) {
        time_ = length;
        playing_ = false;
    }
}

} // namespace engine
