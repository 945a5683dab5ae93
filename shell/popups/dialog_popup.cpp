/*
 * Supplies the default opening and closing, which derived views may replace or reuse.
 */
#include "shell/popups/dialog_popup.h"

#include "engine/core/world.h"

namespace RuntimePermissionDialog {

void DialogPopup::OnOpen() { GetObject().SetActive(true); }

void DialogPopup::OnClose() { engine::Destroy(&GetObject()); }

} // namespace RuntimePermissionDialog
