/*
 * Records the last started marker as instance until that marker is destroyed.
 */
#include "game/park/season_manager.h"

SeasonManager::~SeasonManager() {
    if (instance.get() == this) instance = nullptr;
}

void SeasonManager::Start() { instance = this; }
