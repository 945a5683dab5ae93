// shell/crosspromo/crosspromo_wrapper.h - the game's side of the cross-promotion.
//
// Builds the options from the game's settings, texts and fonts (the Google
// Play edition's config of `configs`) and initialises CrossPromo. Its focus
// operations lock the rest of the game while the wall is open: on opening
// the focus manager is locked and the HUD told (onLockedHUD with true); on
// closing the HUD is told first, then the focus manager unlocked.
//
//   crossPromoWrapper->Init();                 // Game::Start
//   CrossPromoWrapper::Show(true);             // the HUD, on the start screen
//   CrossPromoWrapper::onLockedHUD = [](bool _locked) { ... };   // the HUD, when created
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "shell/crosspromo/crosspromo.h"

class CrossPromoWrapper : public engine::Component {
public:
    struct PlatformConfig {
        CrossPromo::PlatformID platform = CrossPromo::PlatformID::undef;
        bool full = false;          // the config of a full edition
        std::string id;             // the app id on the server
        bool parental = false;
    };

    // scene settings
    std::vector<PlatformConfig> configs;
    std::string nameSaveFile = "crosspromo.sav";
    std::string urlFacebookBrowser;
    std::string urlFacebookApp;
    int canvasOrderFront = 2;
    int canvasOrderBack = 0;

    // class-wide
    static inline engine::ClassStatic<CrossPromoWrapper*> instance{nullptr};
    static inline engine::ClassStatic<std::function<void(bool)>> onLockedHUD{};   // set by the HUD

    CrossPromoWrapper();    // becomes the instance; receives "OnGetFocus"
    ~CrossPromoWrapper() override;

    // Builds the options and initialises the cross-promotion.
    void Init();
    // start (true) or hide (false), logged.
    static void Show(bool _show);

    // the focus operations handed to the wall
    void RequestLock(CrossPromo::StandardDelegate _continuation);
    void ReleaseLock();

private:
    static void LockHud(bool _locked);

    CrossPromo::StandardDelegate onLockedCrossPromo;
};
