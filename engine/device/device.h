// engine/device/device.h - facts about the device, and stand-ins for phone
// services that have no Linux counterpart.
//
// Every value has a sensible default on this machine and can be set from
// tests and from the command line (the app passes its switches through).
#pragma once

#include <string>
#include <vector>

namespace engine {

class Device {
public:
    // The OS locale as language-REGION ("de-DE", "en-US"); default from the
    // environment (LC_ALL, LC_MESSAGES, LANG: "de_DE.UTF-8" -> "de-DE"), else "en-US".
    [[nodiscard]] static std::string Locale();
    static void SetLocale(std::string locale);       // "" returns to the environment's

    [[nodiscard]] static int SystemMemoryMB();       // default: the machine's, else 2048
    static void SetSystemMemoryMB(int megabytes);
    [[nodiscard]] static std::string Model();        // "Linux PC" unless set
    static void SetModel(std::string model);
    // The graphics device type's name; "Null" (nothing renders) unless set.
    [[nodiscard]] static std::string GraphicsDeviceType();
    static void SetGraphicsDeviceType(std::string name);
    [[nodiscard]] static int SdkLevel();             // the phone OS API level stand-in; default 29
    static void SetSdkLevel(int level);

    // activity indicator (a spinner over the app)
    static void StartActivityIndicator();
    static void StopActivityIndicator();
    [[nodiscard]] static bool ActivityIndicatorShown();

    // The app's private files folder as the phone's runtime reports it (the
    // activity's files directory, canonical); default: the canonical form of
    // Paths::PersistentDataPath(). Set reports a text as given ("" = default).
    [[nodiscard]] static std::string FilesDirectory();
    static void SetFilesDirectory(std::string path);

    // links (browser, store page, mail): recorded; with the desktop opener on,
    // an http, https or mailto link is also handed to xdg-open as its one
    // argument (never through a shell). Off by default, so tests only record.
    static void OpenUrl(const std::string& url);
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();
    static void SetDesktopOpener(bool enabled);
};

} // namespace engine
