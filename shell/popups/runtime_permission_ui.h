// shell/popups/runtime_permission_ui.h - the storage-permission dialog's view.
//
// Shows the request text or, after a refusal, the refusal text (the two text
// ids in m_ModeLocaKeys) and turns the player's buttons into the gate's
// steps: in request mode confirm asks the phone and refuse switches to the
// refusal text; in denied mode confirm asks again and refuse quits the app.
// The back key acts as the refuse button. On phones before SDK level 29 a
// confirm ends the gate without asking. The controller
// (runtime_permission_controller.h) sets the two operations.
//
//   view->m_ModeLocaKeys = {"PERMISSION_REQUEST", "PERMISSION_DENIED"};
//   view->ShowPopup(RuntimePermissionDialog::PermissionRequestMode::request);
//   confirm->onClick.AddListener([view, confirm] { view->ButtonPress(confirm); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/popups/dialog_popup.h"

namespace RuntimePermissionDialog {

enum class PermissionRequestMode : int32_t {
    off = 0,
    request = 1,
    denied = 2,
};

// "off", "request" or "denied".
[[nodiscard]] std::string_view ModeName(PermissionRequestMode _mode);

class RuntimePermissionUI : public DialogPopup {
public:
    static constexpr int kLastSdkWithoutRequest = 28;   // earlier phones grant at install time

    // set by the controller
    std::function<void()> AskForPermissions;
    std::function<void()> FinishDialog;
    std::vector<std::string> m_ModeLocaKeys;            // [0] request text, [1] refusal text

    PermissionRequestMode m_PopupMode = PermissionRequestMode::off;
    [[nodiscard]] PermissionRequestMode PopupMode() const { return m_PopupMode; }

    // Bound to the confirm and refuse buttons.
    void ButtonPress(engine::ui::Button* _button);
    // Shows the dialog with the mode's text; off hides it.
    void ShowPopup(PermissionRequestMode _mode);
    void HidePopup() { ShowPopup(PermissionRequestMode::off); }

    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] std::string ModeText(PermissionRequestMode _mode) const;
};

} // namespace RuntimePermissionDialog
