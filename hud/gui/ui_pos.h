// hud/gui/ui_pos.h - a control that slides between an "on" and an "off"
// rectangle, and the side a popup comes from.
//
// The owner calls Update once per frame and draws at rectCurrent in its GUI
// pass. fadeState is the progress: 0 at rectOff, 1 at rectOn, linear in
// between. While shown it climbs on to 1 + delayOut and while hidden it sinks
// to -delayIn, so a later hide (show) waits delayOut (delayIn) / fadeSpeed
// seconds before the control moves.
//
//   UIpos bar(onRect, offRect, 2.0f, false);         // hidden, 0.5 s to slide
//   bar.SetOnOff(true);
//   bar.Update();                                    // every frame
//   engine::gui::BeginGroup(bar.rectCurrent);
//
// Rectangles are virtual GUI units (GuiScaling), origin top left, y down.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/rect.h"

// The side a popup slides in from; alpha: it does not move, it only fades.
enum class Direction : int32_t { left = 0, top = 1, right = 2, bottom = 3, alpha = 4 };

// Called with true while the progress is at or beyond 1 with the target on,
// with false while it is at or below 0 with the target off: on every Update
// that ends there, so once per frame while a delay runs.
using UIposDelegate = std::function<void(bool _fadedOn)>;

class UIpos {
public:
    // Hidden at an empty rectangle, not moving; for records that build theirs later.
    UIpos() : UIpos({}, {}, 0.0f, false) {}
    // No delays; the progress starts at the end the target names.
    UIpos(const engine::Rect& _rectOn, const engine::Rect& _rectOff, float _fadeSpeed, bool _on);
    // Any start progress, also beyond 0..1: rectCurrent is the unclamped blend.
    UIpos(const engine::Rect& _rectOn, const engine::Rect& _rectOff, float _fadeSpeed, float _delayIn, float _delayOut,
          float _startProgress, bool _on);

    // per frame
    bool Update();                                 // advances by the frame time; true when it moved

    // target
    void SetOnOff(bool _on) { targetOn = _on; }
    [[nodiscard]] bool IsOn() const { return targetOn; }

    // state
    [[nodiscard]] bool IsVisible() const { return fadeState > 0.0f || targetOn; }
    [[nodiscard]] bool IsReady() const { return fadeState >= 1.0f; }          // fully in
    [[nodiscard]] float GetProgress() const;                                  // fadeState clamped to 0..1

    // hit tests on rectCurrent, edges included
    [[nodiscard]] bool IsIn(float _x, float _y) const;
    [[nodiscard]] bool IsIn(glm::vec2 _p) const { return IsIn(_p.x, _p.y); }
    [[nodiscard]] bool IsInScaled(float _x, float _y) const;                  // a touch in pixels, origin bottom left

    // The blend for any progress: progress x on + (1 - progress) x off per field.
    [[nodiscard]] static engine::Rect Blend(const engine::Rect& _rectOn, const engine::Rect& _rectOff, float _progress);

    engine::Rect rectOn;
    engine::Rect rectOff;
    engine::Rect rectCurrent;
    float fadeState = 0.0f;
    float fadeSpeed = 0.0f;        // progress per second
    float delayIn = 0.0f;          // progress units below 0
    float delayOut = 0.0f;         // progress units above 1
    bool targetOn = false;
    UIposDelegate callback;
};
