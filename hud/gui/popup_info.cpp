/*
 * Switches a popup's slide target on and plays its sound if a game instance exists.
 */
#include "hud/gui/popup_info.h"

#include "game/core/game.h"

void PopupInfo::Show(bool _show) {
    if (!_show) return;
    pos.SetOnOff(true);
    if (Game::instance) Game::instance->PlaySound(sound);
}
