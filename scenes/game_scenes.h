// scenes/game_scenes.h - the game's set-up: its name, its scenes and how it starts.
//
// The app names itself before it opens the preferences (their default file
// lies in a folder named after the product), then launches the game; tests
// that start the game as shipped do the same after a world reset.
//
//   NameGameApplication();
//   engine::Prefs::Open(engine::Prefs::DefaultPath());
//   LaunchGame();           // registers the scenes and requests scene 0
//   host.RunUntil([] { return Game::state == Game::GameState::start; }, 60);   // "IntroPlayed" set
//
// Tests of one scene register the scenes and load it themselves:
//   RegisterGameScenes();
//   engine::LoadScene(kParkSceneIndex);
#pragma once

#include <string_view>

#include "game/core/scene_index.h"

inline constexpr std::string_view kProductName = "ShelterPark";
inline constexpr std::string_view kProductIdentifier = "com.veskor.shelterpark";

// Build indices (kStartSceneIndex, kIntroSceneIndex, kParkSceneIndex) and names.
inline constexpr std::string_view kStartSceneName = "start";
inline constexpr std::string_view kIntroSceneName = "intro";
inline constexpr std::string_view kParkSceneName = "park";

// The project's quality levels, lowest first; scene 0 picks one by name.
inline constexpr std::string_view kQualityLevels[] = {"low", "medium", "high"};

// The park's particle-effect templates (prefab names, which are also the
// created objects' names).
inline constexpr std::string_view kParkParticleEffects[] = {"ParticlesHearts", "ParticlesStars", "ParticlesBubbles"};

// Product name and identifier of the running application.
void NameGameApplication();
// The scenes, the shell's templates and the quality levels.
void RegisterGameScenes();
// Registers the scenes and requests scene 0, as the shipped game starts; it
// loads in the next frame and goes on to the intro (first start) or the park.
void LaunchGame();

// Scene 0: the quality setter with the localisation manager.
void BuildStartScene();
// Scene 1: the intro with its overlay, music, skip tap and intro objects.
void BuildIntroScene();

// The park scene's builder: the Game object (audio source and sound table,
// GUI scaling, screen overlay, flying coins, the HUD), the coin store's object, the
// Savegame object, the camera with its control, the item bar, the box touch
// handling and the particle templates.
void BuildParkScene();
