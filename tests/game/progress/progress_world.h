// The action sink's neighbours as the park scene holds them: the Game object
// (GUI scaling, audio, usage statistics), Progress, the ActionCounter with
// its window's drag recogniser, and the DayManager. Tests give the tables.
#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/input/drag_recognizer.h"
#include "game/core/game.h"
#include "game/park/day_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/analytics_manager.h"
#include "game/progress/progress.h"
#include "hud/gui/gui_scaling.h"

// Sets up the small scene shared by the progress tests and hands back pointers to its main
// components. Build creates the objects but runs no frame, so the caller has to step the engine
// once before relying on anything a component does at its start. The struct only borrows its
// pointers: the objects belong to the engine's world, and copying the struct copies no object.
struct ProgressWorld {
    Game* game = nullptr;
    Progress* progress = nullptr;
    ActionCounter* counter = nullptr;
    DayManager* day = nullptr;

    // Builds the objects; they start in the next frame.
    static ProgressWorld Build(std::vector<ActionInfo> _actions, std::vector<AchievementInfo> _achievements = {}) {
        ProgressWorld world;
        engine::Object* gameObject = engine::CreateObject("Game");
        gameObject->AddComponent<GuiScaling>();
        gameObject->AddComponent<engine::AudioSource>();
        gameObject->AddComponent<AnalyticsManager>();
        world.game = gameObject->AddComponent<Game>();
        // The clip names are what the tests count in the audio log, so renaming one here breaks
        // those checks.
        world.game->sounds = {{SoundType::coins, {engine::LoadAudioClip("coins")}},
                              {SoundType::btnStd, {engine::LoadAudioClip("button")}},
                              {SoundType::collectAchievement, {engine::LoadAudioClip("collect")}}};

        engine::Object* progressObject = engine::CreateObject("Progress");
        progressObject->AddComponent<engine::AudioSource>();
        world.progress = progressObject->AddComponent<Progress>();
        // Progress, the counter and the DayManager each get a save id of their own.
        world.progress->saveId = 4;
        world.progress->soundXP = engine::LoadAudioClip("xp");

        engine::Object* counterObject = engine::CreateObject("ActionCounter");
        // Added before the counter, so the recogniser and the audio source are already on the
        // object when it joins.
        counterObject->AddComponent<engine::DragRecognizer>();
        counterObject->AddComponent<engine::AudioSource>();
        world.counter = counterObject->AddComponent<ActionCounter>();
        world.counter->saveId = 6;
        // Set before the first frame, so the counter starts with its full tables.
        world.counter->actions = std::move(_actions);
        world.counter->achievements = std::move(_achievements);
        world.counter->soundAchievement = engine::LoadAudioClip("achievement");

        world.day = engine::CreateObject("DayManager")->AddComponent<DayManager>();
        world.day->saveId = 3;
        return world;
    }

    // A stage list for an achievement: thresholds and their coins.
    static AchievementInfo Achievement(ActionType _action, AnimalType _animal,
                                       std::vector<std::pair<int, int>> _stages) {
        AchievementInfo info;
        info.loca = "ACH_TEST";
        info.action = _action;
        info.animal = _animal;
        // The order given is kept and becomes the stage index that saves and the window use;
        // nothing is sorted, so callers list rising thresholds. The other stage fields keep their
        // defaults.
        for (const auto& [count, reward] : _stages) {
            AchievementCount stage;
            stage.count = count;
            stage.reward = reward;
            info.counts.push_back(stage);
        }
        return info;
    }
};
