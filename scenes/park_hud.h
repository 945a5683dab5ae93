// scenes/park_hud.h - the park's HUD: its styles, pictures and music, and
// the popup records with their elements.
//
// The HUD sits on the Game object, before Game, so that its focus receiver
// runs first and Game's releases the focus a popup button leaves held. It
// plays its music through an audio source of its own, added after Game's:
//
//   engine::Object* gameObject = engine::CreateObject("Game");
//   ... GuiScaling, Game's AudioSource, overlay, flying coins ...
//   BuildHud(*gameObject);
//   auto* game = gameObject->AddComponent<Game>();
//
// Pictures are named textures (the host draws them by name); the ones whose
// size the HUD reads are loaded with it. Virtual units (GuiScaling).
#pragma once

#include <string_view>

namespace engine {
class Object;
}

class HUD;

// Pictures that the tests and a drawing host look for.
inline constexpr std::string_view kHudPlayButton = "hud/btn_play";
inline constexpr std::string_view kHudHomeButton = "hud/btn_home";
inline constexpr std::string_view kHudMapButton = "hud/btn_map";
inline constexpr std::string_view kHudAchievementsButton = "hud/btn_achievements";
inline constexpr std::string_view kHudShopButton = "hud/btn_shop";
inline constexpr std::string_view kHudVideoButton = "hud/btn_video";
inline constexpr std::string_view kHudHelperCareButton = "hud/btn_helper_care";
inline constexpr std::string_view kHudHelperCleanButton = "hud/btn_helper_clean";
inline constexpr std::string_view kHudFinishDayButton = "hud/btn_finish_day";
inline constexpr std::string_view kHudLogo = "hud/logo";
inline constexpr std::string_view kPopupClose = "popup/btn_close";
inline constexpr std::string_view kPopupOk = "popup/btn_ok";
inline constexpr std::string_view kPopupYes = "popup/btn_yes";
inline constexpr std::string_view kPopupNo = "popup/btn_no";
inline constexpr std::string_view kPopupClockout = "popup/clockout";
inline constexpr std::string_view kPopupMapHouse = "popup/map_house_";   // + the kind's member name

// Adds the music's audio source and the HUD, with every scene value, to `_gameObject`.
HUD* BuildHud(engine::Object& _gameObject);
