// Runs of the game as the park executable makes them, one after the other
// over one preferences file on disk in a temporary folder: each run starts
// from a fresh world, as a new process of the game would.
//
//   AppRuns runs;
//   runs.Start();                      // scene 0 is requested; loads are recorded
//   host.RunUntil(...);
//   AppRuns::Quit();                   // preferences saved and closed
//   runs.Start();                      // the next run finds what the last one left
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "scenes/game_scenes.h"

class AppRuns {
public:
    AppRuns() {
        std::string folder = (std::filesystem::temp_directory_path() / "park-runs-XXXXXX").string();
        EXPECT_NE(::mkdtemp(folder.data()), nullptr);
        dir_ = folder;
        prefsPath_ = (dir_ / "prefs.sqlite").string();
    }
    ~AppRuns() {
        engine::Prefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    AppRuns(const AppRuns&) = delete;
    AppRuns& operator=(const AppRuns&) = delete;

    // What app/park does before its frames run, on a German device (with a
    // screen of `screenWidth` x `screenHeight` when they are set).
    void Start() {
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        if (screenWidth > 0) engine::Screen::SetSize(screenWidth, screenHeight);
        engine::Device::SetLocale("de-DE");
        NameGameApplication();
        ASSERT_TRUE(engine::Prefs::Open(prefsPath_));
        loaded.clear();
        engine::OnSceneLoaded([this](const engine::Scene& _scene, engine::LoadSceneMode) {
            loaded.push_back(_scene.buildIndex);
        });
        LaunchGame();
    }
    // What app/park does when its frames have run.
    static void Quit() {
        engine::Prefs::Save();
        engine::Prefs::Close();
    }

    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<int> loaded;     // build indices of the scenes loaded in this run

private:
    std::filesystem::path dir_;
    std::string prefsPath_;
};
