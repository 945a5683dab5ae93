/*
 * Connects static calls to the one registered menu and its view. Init must come before SetState,
 * which passes the state to the view and switches the button; the view's own Update does the
 * sliding. ShowPolicy does not check for Init.
 */
#include "shell/popups/options_menu.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "shell/loca/loca_manager.h"
#include "shell/popups/options_menu_ui.h"
#include "shell/popups/ui_place.h"

std::string_view StateName(OptionsMenu::State _state) {
    switch (_state) {
        case OptionsMenu::State::hide: return "hide";
        case OptionsMenu::State::start: return "start";
        case OptionsMenu::State::full: return "full";
    }
    return "undefined";
}

OptionsMenu::OptionsMenu() {
    instance = this;
    initialized = false;
}

OptionsMenu::~OptionsMenu() {
    // A newer menu may already have registered itself; only the current instance clears the
    // pointer.
    if (instance.get() == this) instance = nullptr;
}

bool OptionsMenu::Init(StandardDelegate _callback) {
    OptionsMenu* menu = instance;
    if (menu == nullptr) {
        engine::Log::Error("Config - Init(): not instantiated!");
        return false;
    }
    // Takes the root, so that the whole hierarchy holding the menu is kept.
    engine::DontDestroyOnLoad(&menu->GetTransform().Root().GetObject());
    menu->GetObject().SetActive(true);
    onButtonClickCallback = std::move(_callback);
    engine::Log::Info("Config - Init()!");
    if (OptionsMenuUI* view = menu->ui.Get()) {
        if (engine::Object* button = view->objStartButton.Get()) {
            button->SetActive(false);
            // Must be read while the button is at rest, since the view adds its slide offset to
            // this value.
            view->posStartButton = GetUiPosition(*button);
        }
    }
    initialized = true;
    return true;
}

void OptionsMenu::SetState(State _state) {
    if (!initialized) {
        engine::Log::Info("Config: SetState() - Config not initialized!");
        return;
    }
    engine::Log::Info("Config: SetState - " + std::string(StateName(_state)));
    OptionsMenu* menu = instance;
    OptionsMenuUI* view = menu != nullptr ? menu->ui.Get() : nullptr;
    if (view == nullptr) return;
    view->state = _state;
    if (engine::Object* button = view->objStartButton.Get()) button->SetActive(_state == State::start);
}

void OptionsMenu::ShowPolicy() {
    // Matches "de" anywhere in the locale text, so "de" and "de-DE" both select the German page.
    const bool german = LocaManager::activeLocale.get().find("de") != std::string::npos;
    engine::Device::OpenUrl(std::string(german ? urlPolicyDE : urlPolicy));
    if (onButtonClickCallback.get()) onButtonClickCallback.get()();
}
