// hud/gui/screen_overlay.h - a full-screen picture that fades in or out; the
// intro and the park scene fade from and to black with it.
//
// It starts at startAlpha and fading in (towards opaque), so the screen stays
// covered until someone calls FadeOut(true).
//
//   overlay->FadeOut(true);                                   // scene is ready
//   co_await engine::Until{[&] { return overlay->GetAlpha() <= 0.0f; }};
#pragma once

#include <string>

#include "engine/core/component.h"

class ScreenOverlay : public engine::Component {
public:
    // scene settings
    float fadeTime = 1.0f;             // seconds for a full fade; 0 or less: one opacity unit per second
    std::string texture = "black";     // the picture drawn over the screen
    int guiDepth = -100;               // GUI depth of the drawing (lower is nearer the viewer)
    float startAlpha = 1.0f;

    // true: fade towards transparent; false: towards opaque
    void FadeOut(bool _fadeOut) { fadeOut = _fadeOut; }
    [[nodiscard]] float GetAlpha() const { return alpha; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    float alpha = 0.0f;
    float speed = 1.0f;                // opacity per second
    bool fadeOut = false;
    float size = 0.0f;                 // side of the drawn square, real pixels
};
