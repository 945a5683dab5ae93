// scenes/park_tutorial.h - the park's tutorial: its step table, its marker
// and the daily coins, the seasonal gift and the scene markers of the park.
//
//   BuildParkTutorial();                 // inside the park's builder, after the houses
//   std::vector<TutState> steps = BuildTutorialSteps();
//
// The table walks a new player through the first day: the starter squirrel
// is watered, fed, littered, medicated, stroked and looked at; a delivered
// skunk is taken in and cared for; the squirrel is adopted, its box swept
// and hosed; the day ends. Its last two steps are the rare-animal tutor.
#pragma once

#include <string_view>
#include <vector>

#include "game/progress/tutorial.h"

class ParkManager;

// Object and texture names that the tests look up.
inline constexpr std::string_view kTutorialMarkerTexture = "tutorial/marker";
inline constexpr std::string_view kCoinDropName = "DailyCoins";
inline constexpr std::string_view kGiftName = "Gift";

[[nodiscard]] std::vector<TutState> BuildTutorialSteps();
// The Tutorial (registered with the save registry) and its marker.
void BuildParkTutorial();
// The daily coins (handed to the park), the seasonal gift, the season and the drop zones.
void BuildParkCollectables(ParkManager& _park);
