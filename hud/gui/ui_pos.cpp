/*
 * Drives a rectangle between two ends with a single progress number, whose range stretches past 0
 * and 1 to hold the delays. Update steps it towards the target, tells the callback about a reached
 * end and then refreshes rectCurrent, which the hit tests read.
 */
#include "hud/gui/ui_pos.h"

#include <algorithm>

#include "engine/core/time.h"
#include "hud/gui/gui_scaling.h"

UIpos::UIpos(const engine::Rect& _rectOn, const engine::Rect& _rectOff, float _fadeSpeed, bool _on)
    : UIpos(_rectOn, _rectOff, _fadeSpeed, 0.0f, 0.0f, _on ? 1.0f : 0.0f, _on) {}

UIpos::UIpos(const engine::Rect& _rectOn, const engine::Rect& _rectOff, float _fadeSpeed, float _delayIn, float _delayOut,
             float _startProgress, bool _on)
    : rectOn(_rectOn),
      rectOff(_rectOff),
      rectCurrent(Blend(_rectOn, _rectOff, _startProgress)),
      fadeState(_startProgress),
      fadeSpeed(_fadeSpeed),
      delayIn(_delayIn),
      delayOut(_delayOut),
      targetOn(_on) {}

// At progress 0.25, an x of 0 when on and -400 when off blends to -300.
engine::Rect UIpos::Blend(const engine::Rect& _rectOn, const engine::Rect& _rectOff, float _progress) {
    const float s = _progress;
    const auto mix = [s](float _a, float _b) { return s * _a + (1.0f - s) * _b; };
    return {mix(_rectOn.x, _rectOff.x), mix(_rectOn.y, _rectOff.y), mix(_rectOn.width, _rectOff.width),
            mix(_rectOn.height, _rectOff.height)};
}

bool UIpos::Update() {
    const float step = engine::Time::DeltaTime() * fadeSpeed;
    if (targetOn) {
        // With fadeSpeed 2 and delayOut 1 the progress climbs to about 2; after switching off it
        // takes 0.5 seconds to sink back to 1, and only then does the rectangle move.
        if (fadeState >= 1.0f + delayOut) return false;
        fadeState += step;
    } else {
        if (fadeState <= -delayIn) return false;
        fadeState -= step;
    }
    // The callback runs before rectCurrent is refreshed, so it still sees the rectangle of the
    // previous step.
    if (callback) {
        if (targetOn && fadeState >= 1.0f) callback(true);
        else if (!targetOn && fadeState <= 0.0f) callback(false);
    }
    // Snapping to the ends keeps progress spent in a delay from pushing the blend beyond either
    // rectangle.
    if (fadeState <= 0.0f) rectCurrent = rectOff;
    else if (fadeState >= 1.0f) rectCurrent = rectOn;
    else rectCurrent = Blend(rectOn, rectOff, fadeState);
    return true;
}

float UIpos::GetProgress() const { return std::clamp(fadeState, 0.0f, 1.0f); }

bool UIpos::IsIn(float _x, float _y) const {
    return _x >= rectCurrent.x && _y >= rectCurrent.y && _x <= rectCurrent.x + rectCurrent.width &&
           _y <= rectCurrent.y + rectCurrent.height;
}

bool UIpos::IsInScaled(float _x, float _y) const {
    // Pixels with y up become virtual units with y down: at factor 2 and real height 1536, (200,
    // 1436) becomes (100, 50).
    return IsIn(_x / GuiScaling::factor, (GuiScaling::realHeight - _y) / GuiScaling::factor);
}
