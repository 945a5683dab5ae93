/*
 * Drives the real game on the headless host into repeatable states. The starts build on each
 * other: the caller resets the world first, the launch then runs to the start screen, and play
 * begins from there with the boxes refilled. A state not reached comes back as false.
 */
#include "bench/support/park_states.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/core/game.h"
#include "game/interaction/cam_control.h"
#include "game/park/park_manager.h"
#include "game/progress/tutorial.h"
#include "scenes/game_scenes.h"

namespace bench {

void StartWorld() {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
}

bool StartShippedGame(engine::HeadlessHost& host) {
    // Set before the launch, so the game starts as one whose intro has been played.
    engine::Prefs::SetInt("IntroPlayed", 1);
    LaunchGame();
    return host.RunUntil([] { return Game::state == Game::GameState::start; }, 120);
}

bool StartParkInPlay(engine::HeadlessHost& host, int animals, bool finishTutorial) {
    if (!StartShippedGame(host)) return false;
    Game::SetNextState(Game::GameState::ingame);
    if (!host.RunUntil([] { return Game::state == Game::GameState::ingame; }, 10)) return false;
    ParkManager* park = ParkManager::instance;
    const std::vector<AnimalBox*> boxes = park->AllBoxes();
    // Emptying every box first leaves the loop below to decide which are occupied.
    for (AnimalBox* box : boxes) {
        if (box->animal) box->RemoveAnimal();
        box->SetCleaned(true);
    }
    // Stops at the last box: with 48 boxes, asking for 50 fills 48, and the final count check
    // fails.
    for (int i = 0; i < animals && i < static_cast<int>(boxes.size()); ++i) {
        AnimalInfo info;
        info.animalType = boxes[static_cast<size_t>(i)]->animalType;
        // Alternates 0, 1, 0 along the boxes; set before the affliction lookup, which takes it.
        info.sex = i % 2;
        info.affliction = AnimalData::instance->GetAffliction(info.animalType, info.sex);
        info.health = 0.5f;
        boxes[static_cast<size_t>(i)]->AddAnimal(info);
    }
    if (finishTutorial) {
        Tutorial::FinishTutorialAdhoc();
        park->OnLeaveBox();
        CamControl::SetStartPosition();
        // The camera's flight to its start ends within a second.
        host.RunFrames(62);
    }
    // Destroyed animals go, new ones start and the first walks begin.
    host.RunFrames(30);
    return park->GetNumAnimals() == animals && (!finishTutorial || !Tutorial::isActive);
}

} // namespace bench
