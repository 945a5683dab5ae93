/*
 * Runs the permission dialog as a small state machine held in m_PopupMode: ShowPopup sets
 * visibility, text and mode together, and ButtonPress reads the mode to choose the next step.
 * Update sends the back key through the same ButtonPress, so key and buttons share one path. A
 * confirm leaves through one of the two callbacks and does nothing if that callback is unset.
 */
#include "shell/popups/runtime_permission_ui.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "shell/loca/loca_manager.h"

namespace RuntimePermissionDialog {

std::string_view ModeName(PermissionRequestMode _mode) {
    switch (_mode) {
        case PermissionRequestMode::off: return "off";
        case PermissionRequestMode::request: return "request";
        case PermissionRequestMode::denied: return "denied";
    }
    return "undefined";
}

void RuntimePermissionUI::ButtonPress(engine::ui::Button* _button) {
    // The null test keeps a null button from matching an unset confirm field; null therefore
    // counts as refuse.
    const bool confirm = _button != nullptr && _button == m_ButtonConfig.Get();
    // Tested ahead of the mode, so on SDK 28 a confirm finishes the dialog in every mode, while on
    // 29 it goes on to the switch.
    if (confirm && engine::Device::SdkLevel() <= kLastSdkWithoutRequest) {
        if (FinishDialog) FinishDialog();
        return;
    }
    switch (m_PopupMode) {
        case PermissionRequestMode::request:
            if (confirm) {
                if (AskForPermissions) AskForPermissions();
            } else {
                ShowPopup(PermissionRequestMode::denied);
            }
            break;
        case PermissionRequestMode::denied:
            if (confirm) {
                if (AskForPermissions) AskForPermissions();
            } else {
                engine::Application::Quit();
            }
            break;
        case PermissionRequestMode::off:
            break;
    }
}

std::string RuntimePermissionUI::ModeText(PermissionRequestMode _mode) const {
    const size_t key = _mode == PermissionRequestMode::request ? 0 : 1;
    // With a single key in the list, denied asks for key 1, which is out of range, and the text
    // stays empty.
    if (_mode == PermissionRequestMode::off || key >= m_ModeLocaKeys.size()) return {};
    return LocaManager::GetString(m_ModeLocaKeys[key]);
}

void RuntimePermissionUI::ShowPopup(PermissionRequestMode _mode) {
    engine::Log::Info("RuntimePermissionCheck :: ShowPopup  " + std::string(ModeName(_mode)));
    GetObject().SetActive(_mode != PermissionRequestMode::off);
    if (engine::ui::Text* field = m_LabelField.Get()) field->text = ModeText(_mode);
    m_PopupMode = _mode;
}

void RuntimePermissionUI::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ButtonPress(m_ButtonDenied.Get());
}

void RuntimePermissionUI::OnDestroy() { AskForPermissions = nullptr; }

} // namespace RuntimePermissionDialog
