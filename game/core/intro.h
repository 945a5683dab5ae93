// game/core/intro.h - scene 1: the intro shown at the first start.
//
// The intro first waits for the storage-permission gate, then, after
// `delay` seconds, fades in from black, plays its intro objects one after the
// other (each with an engine::Animation) to its music, fades out and loads
// the park. It counts its starts in the preference "numStarts"; from the
// second start on a tap skips to the fade-out, and a skip hint (the picture
// of `styleSkip`, sized by its fixed size and margins) shows in the
// bottom-right corner of the scaled landscape screen.
//
// Needs on its object: a ScreenOverlay (starting opaque), an AudioSource
// with the music, and a TapRecognizer for the skip tap.
//
//   auto* intro = object->AddComponent<Intro>();
//   intro->introScenes = {first, second};      // objects with an engine::Animation
//   intro->styleSkip.normal.background = "intro_skip";
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/core/routine.h"
#include "engine/gui/style.h"
#include "engine/input/tap_recognizer.h"

class ScreenOverlay;

class Intro : public engine::Component {
public:
    enum class State : int32_t {
        wait = 0,         // `delay` runs down
        start = 1,        // fading in; waits for the permission gate
        play = 2,         // the intro objects play
        fadeOut = 3,      // fading to black with the music
        readyToEnd = 4,
        end = 5,          // the park is loading
    };

    static constexpr std::string_view kNumStartsKey = "numStarts";

    // scene settings
    float delay = 1.0f;                                   // seconds before the fade-in
    engine::gui::GuiStyle styleSkip;                      // the skip hint's picture and size
    std::vector<engine::Ref<engine::Object>> introScenes; // played in order

    // run-time
    engine::Ref<ScreenOverlay> screenOverlay;             // the overlay on this object
    State state = State::wait;
    bool skipable = false;                                // a tap may skip
    int actClip = -1;                                     // index of the playing intro object
    bool permissionWait = false;                          // until the permission gate has answered
    engine::Rect rectSkip;                                // the skip hint, scaled units
    bool showSkip = true;
    float fontScaleFactor = 1.0f;
    glm::mat4 fontScaleMatrix{1.0f};                      // GUI transform of the skip hint

    // The permission gate's answer: counts the start and readies the objects.
    void StartIntro();
    // A tap: skips to the fade-out once the intro may be skipped.
    void OnTap();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

private:
    engine::Routine Load();
    void PlayClip(int _index);
    [[nodiscard]] float OverlayAlpha() const;

    engine::Ref<engine::AudioSource> music_;
    engine::Ref<engine::TapRecognizer> tap_;
    int tapSubscription_ = 0;
};
