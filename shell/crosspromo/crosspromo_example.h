// shell/crosspromo/crosspromo_example.h - a sample set-up of the cross-promotion.
//
// When it starts it initialises CrossPromo with fixed sample options (Google
// Play, German, no parental gate, the cache file in the persistent-data
// folder); its lock request sets crosspromoFullscreen and the release clears
// it. No scene of the game holds it.
//
//   go->AddComponent<CrossPromoExample>()->fontBold = engine::LoadFont("bold");
#pragma once

#include "engine/core/component.h"
#include "engine/gui/font.h"
#include "shell/crosspromo/crosspromo.h"

class CrossPromoExample : public engine::Component {
public:
    engine::FontRef fontNormal;
    engine::FontRef fontBold;
    engine::FontRef fontCounter;
    bool crosspromoFullscreen = false;

    void Start() override;

    // The options Start hands to CrossPromo::Init.
    [[nodiscard]] CrossPromo::Options SampleOptions();
};
