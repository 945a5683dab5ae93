// game/core/scene_index.h - the build indices of the game's scenes.
//
// The start-up scenes load each other by index: the quality setter (scene 0)
// loads the intro or the park, the intro loads the park.
//
//   engine::LoadScene(kParkSceneIndex);
#pragma once

inline constexpr int kStartSceneIndex = 0;   // quality choice and localisation
inline constexpr int kIntroSceneIndex = 1;   // the intro, first start only
inline constexpr int kParkSceneIndex = 2;    // the park
