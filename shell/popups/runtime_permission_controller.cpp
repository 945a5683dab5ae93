/*
 * Checks the configured permissions and, if one is missing, shows a dialog and waits for storage
 * access. The dialog's two callbacks lead back to AskForPermissions and Complete, and the phone's
 * answer arrives in OnPermissionResult. The dialog, the answer and the return from a pause can
 * each reach Complete, where the completed flag lets the continuation run just once.
 */
#include "shell/popups/runtime_permission_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/permissions.h"

namespace RuntimePermissionDialog {

RuntimePermissionController* RuntimePermissionController::Create(std::function<void()> _onComplete,
                                                                 bool _autoInit) {
    engine::Object* gate = engine::Instantiate(kTemplate);
    RuntimePermissionController* controller = gate != nullptr ? gate->GetComponent<RuntimePermissionController>() : nullptr;
    if (controller == nullptr) {
        engine::Log::Error("RuntimePermissionController: no gate in " + std::string(kTemplate));
        if (gate != nullptr) engine::Destroy(gate);
        return nullptr;
    }
    controller->OnComplete = std::move(_onComplete);
    // With the permissions held, this already runs the continuation and destroys the gate, so the
    // caller must not rely on the returned pointer staying valid.
    if (_autoInit) controller->OnInit();
    return controller;
}

void RuntimePermissionController::OnInit() {
    m_PermissionTaskList.clear();
    for (const std::string& permission : Permissions) m_PermissionTaskList.push_back({permission, false});
    m_CurrentPermissionID = 0;
    // An empty list counts as nothing missing and completes at once.
    const bool missing = std::any_of(m_PermissionTaskList.begin(), m_PermissionTaskList.end(),
                                     [](const PermissionTask& _task) { return !engine::Permissions::Has(_task.Permission); });
    if (missing) {
        CreateDialog();
    } else {
        Complete();
    }
}

void RuntimePermissionController::CreateDialog() {
    engine::Object* view = engine::Instantiate(RuntimePermissionUITemplate, &GetTransform());
    RuntimePermissionUI* dialog = view != nullptr ? view->GetComponent<RuntimePermissionUI>() : nullptr;
    if (dialog == nullptr) {
        // Without a dialog the player could never answer; the gate lets the app go on.
        engine::Log::Error("RuntimePermissionController: no dialog in template '" + RuntimePermissionUITemplate + "'");
        if (view != nullptr) engine::Destroy(view);
        Complete();
        return;
    }
    m_DialogUI = dialog;
    dialog->m_ModeLocaKeys = PermissionLocaKeys;
    // The callbacks hold a handle and check it, so a call after the gate has gone does nothing.
    engine::Ref<RuntimePermissionController> self = this;
    dialog->AskForPermissions = [self] {
        if (RuntimePermissionController* controller = self.Get()) controller->AskForPermissions();
    };
    dialog->FinishDialog = [self] {
        if (RuntimePermissionController* controller = self.Get()) controller->Complete();
    };
    dialog->ShowPopup(PermissionRequestMode::request);
}

void RuntimePermissionController::AskForPermissions() {
    m_permissioncount += 1;
    // From the third ask the settings page opens as well; the request below is still made.
    if (m_permissioncount > 2) engine::Permissions::OpenAppSettings();
    engine::Ref<RuntimePermissionController> self = this;
    engine::Permissions::Request(std::string(kWriteStorage), [self](bool /*_granted*/) {
        if (RuntimePermissionController* controller = self.Get()) controller->OnPermissionResult();
    });
}

void RuntimePermissionController::OnPermissionResult() {
    // A late answer after completion must not bring up the dialog or the settings page.
    if (completed) return;
    if (engine::Permissions::Has(std::string(kReadStorage))) {
        Complete();
        return;
    }
    RuntimePermissionUI* dialog = m_DialogUI.Get();
    const PermissionRequestMode mode = dialog != nullptr ? dialog->PopupMode() : PermissionRequestMode::off;
    engine::Log::Info("mode: " + std::string(ModeName(mode)));
    // First refusal: count 1 in mode request shows the explanation. Second: count 2 opens the
    // settings whatever the mode. A vanished dialog reads as off and opens them too.
    if (mode != PermissionRequestMode::request || m_permissioncount > 1) {
        engine::Permissions::OpenAppSettings();
    } else if (dialog != nullptr) {
        dialog->ShowPopup(PermissionRequestMode::denied);
    }
}

void RuntimePermissionController::OnApplicationPause(bool _paused) {
    // Reacts only to coming back, and only while a dialog is waiting for an answer.
    if (_paused || completed || !m_DialogUI) return;
    if (engine::Permissions::Has(std::string(kReadStorage))) Complete();
}

void RuntimePermissionController::Complete() {
    if (completed) return;
    // Set before the continuation runs, so a call that re-enters Complete returns at once.
    completed = true;
    // Taken first: the continuation may start things that outlive this gate.
    std::function<void()> continuation = std::move(OnComplete);
    OnComplete = nullptr;
    if (continuation) continuation();
    // With the handle cleared, OnDestroy does not destroy the dialog separately.
    m_DialogUI = nullptr;
    engine::Destroy(&GetObject());
}

// If the gate goes without completing, the continuation is dropped uncalled.
void RuntimePermissionController::OnDestroy() {
    if (RuntimePermissionUI* dialog = m_DialogUI.Get()) engine::Destroy(&dialog->GetObject());
    m_DialogUI = nullptr;
    OnComplete = nullptr;
}

} // namespace RuntimePermissionDialog
