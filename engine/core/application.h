// engine/core/application.h - facts about the running application.
//
// The application names itself at start-up (product name and identifier);
// the engine uses the name for its data folders. A world reset returns both
// to the engine's defaults.
#pragma once

#include <string>

namespace engine {

// Priority of the background work that loads scenes and content.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class Application {
public:
    [[nodiscard]] static const std::string& Version();       // "1.0.0" unless set
    [[nodiscard]] static const std::string& ProductName();   // "app" unless set
    [[nodiscard]] static const std::string& Identifier();    // "" unless set
    static void SetVersion(std::string version);
    static void SetProductName(std::string name);
    static void SetIdentifier(std::string identifier);
    [[nodiscard]] static bool IsPaused();
    // The frame rate the host aims for; -1 (default) lets the host choose.
    // The headless host steps a fixed time and reads it only to report it.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // background loading; Normal unless set
    [[nodiscard]] static ThreadPriority BackgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    // The start-up splash screen has finished (true unless a host shows one).
    [[nodiscard]] static bool SplashScreenFinished();
    static void SetSplashScreenFinished(bool finished);
    // Asks the host to stop after this frame.
    static void Quit();
    [[nodiscard]] static bool QuitRequested();
};

} // namespace engine
