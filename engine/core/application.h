// engine/core/application.h - facts about the running application.
//
// The application names itself at start-up (product name and identifier);
// the engine uses the name for its data folders. A world reset returns both
// to the engine's defaults.
#pragma once

#include <string>

namespace engine {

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
    // Asks the host to stop after this frame.
    static void Quit();
    [[nodiscard]] static bool QuitRequested();
};

} // namespace engine
