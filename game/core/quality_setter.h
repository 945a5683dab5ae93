// game/core/quality_setter.h - scene 0: the localisation, the rendering
// quality and the way on to the intro or the park.
//
// When created it runs the localisation set-up (scene 0 also holds the
// LocaManager), picks the quality level from the device's memory and its
// longer screen side, and shows the activity indicator. Half a second after
// it starts it loads the park when the intro has been played before (the
// preference "IntroPlayed" exists), else it marks the intro as played and
// loads the intro.
//
//   engine::Object* start = engine::CreateObject("QualitySetter");
//   start->AddComponent<QualitySetter>();
//   start->AddComponent<LocaManager>();
//   std::string_view level = QualitySetter::ChooseQuality(1024, 1280);   // "high"
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

class QualitySetter : public engine::Component {
public:
    static constexpr std::string_view kIntroPlayedKey = "IntroPlayed";
    static constexpr float kLoadDelay = 0.5f;   // seconds after Start

    // "high" from 800 MB and a longer side of 1200 px, "medium" from 400 MB
    // and 800 px, else "low".
    [[nodiscard]] static std::string_view ChooseQuality(int _memoryMB, int _longerSide);

    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadNextScene();
};
