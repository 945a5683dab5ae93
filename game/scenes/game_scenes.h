// game/scenes/game_scenes.h - the game's scenes, registered with the engine.
//
// The app and the tests call RegisterGameScenes() once after a world reset;
// then engine::LoadScene(kParkSceneIndex) builds the park in the next frame.
//
//   RegisterGameScenes();
//   engine::LoadScene(kParkSceneIndex);
//   host.RunFrames(2);      // loaded, started, Game on the start screen
#pragma once

#include <string_view>

inline constexpr int kParkSceneIndex = 2;
inline constexpr std::string_view kParkSceneName = "park";

// The park's particle-effect templates (prefab names, which are also the
// created objects' names).
inline constexpr std::string_view kParkParticleEffects[] = {"ParticlesHearts", "ParticlesStars", "ParticlesBubbles"};

void RegisterGameScenes();

// The park scene's builder: the Game object (audio source and sound table,
// GUI scaling, screen overlay, flying coins), the Savegame object, the main
// camera and the particle templates.
void BuildParkScene();
