// engine/core/application.h - facts about the running application.
#pragma once

#include <string>

namespace engine {

class Application {
public:
    [[nodiscard]] static const std::string& Version();       // "1.0.0" unless set
    [[nodiscard]] static const std::string& ProductName();   // "ShelterPark" unless set
    [[nodiscard]] static const std::string& Identifier();    // "com.veskor.shelterpark" unless set
    static void SetVersion(std::string version);
    static void SetProductName(std::string name);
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
