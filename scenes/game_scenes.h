// scenes/game_scenes.h - the game's set-up: its name, its scenes and how it starts.
//
// The app names itself before it opens the preferences (their default file
// lies in a folder named after the product), then launches the game; tests
// that start the game as shipped do the same after a world reset.
//
//   NameGameApplication();
//   engine::Prefs::Open(engine::Prefs::DefaultPath());
//   LaunchGame();           // registers the scenes and requests the first one
//   host.RunFrames(2);      // loaded, started, Game on the start screen
//
// Tests of one scene register the scenes and load it themselves:
//   RegisterGameScenes();
//   engine::LoadScene(kParkSceneIndex);
#pragma once

#include <string_view>

inline constexpr std::string_view kProductName = "ShelterPark";
inline constexpr std::string_view kProductIdentifier = "com.veskor.shelterpark";

inline constexpr int kParkSceneIndex = 2;
inline constexpr std::string_view kParkSceneName = "park";

// The park's particle-effect templates (prefab names, which are also the
// created objects' names).
inline constexpr std::string_view kParkParticleEffects[] = {"ParticlesHearts", "ParticlesStars", "ParticlesBubbles"};

// Product name and identifier of the running application.
void NameGameApplication();
void RegisterGameScenes();
// Registers the scenes and requests the scene the shipped game starts with;
// it loads in the next frame.
void LaunchGame();

// The park scene's builder: the Game object (audio source and sound table,
// GUI scaling, screen overlay, flying coins), the Savegame object, the camera
// with its control, the item bar, the box touch handling and the particle
// templates.
void BuildParkScene();
