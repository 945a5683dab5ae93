// scenes/progress_tables.h - the park's tables of experience, achievements
// and adoption coins, as the action counter of the park scene holds them.
//
//   auto* counter = object->AddComponent<ActionCounter>();
//   counter->actions = BuildExperienceTable();
//   counter->achievements = BuildAchievements();
//   counter->adoptionGold = BuildAdoptionGold();
//
// Every achievement's text id and its "_DESC" stage text are in both
// language tables.
#pragma once

#include <vector>

#include "game/progress/action_counter.h"

[[nodiscard]] std::vector<ActionInfo> BuildExperienceTable();
[[nodiscard]] std::vector<AchievementInfo> BuildAchievements();
[[nodiscard]] std::vector<AdoptionGold> BuildAdoptionGold();
