// shell/popups/runtime_permission_controller.h - the storage-permission gate.
//
// Made from the template "Templates/RuntimePermissionDialog_WRITE_EXTERNAL".
// When the permissions are held the gate completes at once; otherwise it
// shows its dialog (runtime_permission_ui.h), asks the phone when the player
// confirms, explains again after a refusal, opens the app's settings page
// once the phone no longer asks (from the third ask on, or after a later
// refusal), and completes when the permission arrives - also when the player
// grants it on the settings page and comes back. Completing calls OnComplete
// once, however many answers arrive, and destroys the gate's object.
//
//   RuntimePermissionDialog::RuntimePermissionController::Create([this] { StartIntro(); }, true);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "shell/popups/runtime_permission_ui.h"

namespace RuntimePermissionDialog {

// One permission to check.
struct PermissionTask {
    std::string Permission;
    bool isRequesting = false;
};

class RuntimePermissionController : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "Templates/RuntimePermissionDialog_WRITE_EXTERNAL";
    static constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr std::string_view kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";

    // the caller's continuation
    std::function<void()> OnComplete;
    // template settings
    std::vector<std::string> PermissionLocaKeys;                 // given to the dialog
    std::vector<std::string> Permissions{std::string(kWriteStorage)};
    std::string RuntimePermissionUITemplate;                     // the dialog view's template

    // Instantiates the gate's template and keeps the continuation; with
    // autoInit runs the check at once. Null (error line) without the template.
    static RuntimePermissionController* Create(std::function<void()> _onComplete, bool _autoInit);
    // Runs the check.
    void Init() { OnInit(); }

    // the dialog, while it exists
    [[nodiscard]] RuntimePermissionUI* DialogUI() const { return m_DialogUI.Get(); }

    void OnApplicationPause(bool _paused) override;   // coming back: a grant on the settings page
    void OnDestroy() override;

private:
    void OnInit();
    void CreateDialog();
    void AskForPermissions();
    void OnPermissionResult();
    void Complete();

    std::vector<PermissionTask> m_PermissionTaskList;
    int m_CurrentPermissionID = -1;
    int m_permissioncount = 0;               // how many times the player has asked
    engine::Ref<RuntimePermissionUI> m_DialogUI;
    bool completed = false;
};

} // namespace RuntimePermissionDialog
