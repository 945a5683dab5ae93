// hud/gui/scrollable_window.h - the base of immediate-mode windows whose
// content is taller than the screen and scrolls vertically under a dragging
// finger, with a short glide after it lifts.
//
// The derived window sets rectGroup (its content's group; the height is the
// content's), adds `scrolling` to the y of its content, and ignores button
// presses while `buttonLocked` is set. A DragRecognizer must be on the same
// object when the window is enabled.
//
//   class Achievements : public IScrollableWindow {
//       void OnGUI() override {
//           engine::gui::BeginGroup(rectGroup.Translated({0, scrolling}));
//           if (engine::gui::Button(row, "Collect") && !buttonLocked) ...
//       }
//   };
#pragma once

#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/input/drag_recognizer.h"
#include "game/core/savedata.h"

class IScrollableWindow : public ISavedata {
public:
    float dampingFactor = 1.0f;        // how fast the glide dies, per second

    engine::Rect rectGroup;            // virtual units, set by the derived window
    float scrolling = 0.0f;            // content offset: -(height - scaledHeight)..0, or the centring offset
    float delta = 0.0f;                // the last drag step, virtual units
    float damping = 0.0f;              // share of delta applied per frame, 0..1
    bool scrollingActive = false;      // a drag is in progress
    bool buttonLocked = false;         // the content was dragged in this touch
    engine::Ref<engine::DragRecognizer> dragRecognizer;   // null once it is gone

    void OnEnable() override;
    void OnDisable() override;
    // The per-frame step; a derived window that overrides it calls this one.
    void Update() override;

    void OnDrag(const engine::DragGesture& _gesture);

private:
    int subscription = 0;
    int dragEndFrame = -1;             // frame whose drag ended: the lock holds through its GUI pass
};
