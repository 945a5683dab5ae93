#include "hud/gui/popup_info.h"

void PopupInfo::Show(bool _show) {
    if (!_show) return;
    pos.SetOnOff(true);
}
