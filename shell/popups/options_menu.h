// shell/popups/options_menu.h - the start screen's privacy-policy button.
//
// OptionsMenu is the class-wide front: the game initialises it when the park
// starts (with its button sound as the click callback), the HUD switches its
// state as the game state changes, and ShowPolicy opens the privacy policy in
// the browser - the German page when the active locale contains "de", else
// the English one. OptionsMenuUI (options_menu_ui.h) shows and slides the button.
//
//   OptionsMenu::Init([] { Game::instance->PlayButtonSound(); });
//   OptionsMenu::SetState(OptionsMenu::State::start);   // the button slides in
//   OptionsMenu::SetState(OptionsMenu::State::hide);    // and vanishes at once
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"

class OptionsMenuUI;

class OptionsMenu : public engine::Component {
public:
    // Only start shows the button.
    enum class State : int32_t {
        hide = 0,
        start = 1,
        full = 2,
    };
    using StandardDelegate = std::function<void()>;

    static constexpr std::string_view urlPolicyDE = "https://www.veskor-games.example/datenschutz/";
    static constexpr std::string_view urlPolicy = "https://www.veskor-games.example/privacy-policy/";

    // scene setting
    engine::Ref<OptionsMenuUI> ui;

    // class-wide state
    static inline engine::ClassStatic<OptionsMenu*> instance{nullptr};
    static inline engine::ClassStatic<bool> initialized{false};
    static inline engine::ClassStatic<StandardDelegate> onButtonClickCallback{};

    OptionsMenu();    // becomes the instance; initialized = false
    ~OptionsMenu() override;

    // Keeps the instance across scene loads, hides the button and remembers
    // its resting place; false (error line) without an instance.
    static bool Init(StandardDelegate _callback);
    // Shows the button exactly in start; before Init only a log line.
    static void SetState(State _state);
    // Opens the policy page for the active locale, then the click callback.
    static void ShowPolicy();
};

// "hide", "start" or "full".
[[nodiscard]] std::string_view StateName(OptionsMenu::State _state);
