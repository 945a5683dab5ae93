// engine/device/permissions.h - a stand-in for the phone's runtime permissions.
//
// As on the phone, nothing is granted at first and a request is answered
// asynchronously: the callback runs on the main loop at the start of a later
// frame, never inside Request. The answer is the player's: yes unless a test
// (or a command-line switch) sets it. A yes grants the permission before the
// callback runs. As on the phone, granting
// "android.permission.WRITE_EXTERNAL_STORAGE" also grants
// "android.permission.READ_EXTERNAL_STORAGE" (one permission group).
// Everything here resets with ResetWorld.
//
//   engine::Permissions::SetAnswer("android.permission.WRITE_EXTERNAL_STORAGE", false);
//   engine::Permissions::Request("android.permission.WRITE_EXTERNAL_STORAGE",
//                                [](bool granted) { if (!granted) ShowDenied(); });
//   engine::StepFrame(1.0f / 60);   // the callback runs here
#pragma once

#include <functional>
#include <string>

namespace engine {

class Permissions {
public:
    // state
    [[nodiscard]] static bool Has(const std::string& name);
    static void SetGranted(const std::string& name, bool granted);

    // asking the player
    static void Request(const std::string& name, std::function<void(bool granted)> callback);
    static void SetAnswer(const std::string& name, bool granted);   // what requests for the name answer from now on
    [[nodiscard]] static int PendingRequests();                     // asked, not yet answered

    // the app's page in the system settings: recorded, not opened
    static void OpenAppSettings();
    [[nodiscard]] static int AppSettingsOpened();                   // how many times
};

} // namespace engine
