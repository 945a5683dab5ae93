// game/park/season_manager.h - the season the park's decorations belong to:
// a scene marker with the dates that define it.
//
// It records itself as the class-wide instance when it starts; the park code
// asks it nothing.
//
//   SeasonManager* seasons = SeasonManager::instance;
#pragma once

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "game/core/vocabulary.h"
#include "game/park/game_time.h"

class SeasonManager : public engine::Component {
public:
    // scene data
    Season season = Season::undef;
    int seasonYear = 2013;
    int monthStartEaster = 4;
    int dayStartEaster = 19;
    GameTime overrideDate;                 // stands for today when useOverrideDate is set
    bool useOverrideDate = false;

    static inline engine::ClassStatic<SeasonManager*> instance{nullptr};

    ~SeasonManager() override;
    void Start() override;
};
