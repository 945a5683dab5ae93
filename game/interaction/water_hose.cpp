#include "game/interaction/water_hose.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void WaterHose::Start() { Init(); }

// Also run by a Show that comes before the first frame, which Start must not undo.
void WaterHose::Init() {
    if (initialized_) return;
    initialized_ = true;
    posActive_ = GetTransform().Position();
    posInactive_ = objPosInActive ? objPosInActive->GetTransform().Position() : posActive_;
    GetTransform().SetPosition(posInactive_);
    show_ = false;
    moveCounter_ = 0.0f;
    GetObject().SetActive(false);
    if (particles) particles->emissionEnabled = false;
}

void WaterHose::Show(bool _show, bool _active) {
    Init();
    show_ = _show;
    if (_show) GetObject().SetActive(true);
    if (particles) particles->emissionEnabled = _active;
}

void WaterHose::Update() {
    const float dt = engine::Time::DeltaTime();
    if (show_) {
        if (moveCounter_ >= 1.0f) return;
        moveCounter_ = std::min(1.0f, moveCounter_ + dt);
    } else {
        moveCounter_ -= dt;
        // At rest already (hidden before it came in): it goes at once.
        if (moveCounter_ <= 0.0f) {
            moveCounter_ = 0.0f;
            GetObject().SetActive(false);
        }
    }
    GetTransform().SetPosition(posInactive_ + (posActive_ - posInactive_) * moveCounter_);
}
