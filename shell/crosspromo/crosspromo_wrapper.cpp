/*
 * Connects CrossPromo to the game's texts, fonts, HUD and focus handling. Init gathers the options
 * and hands over two callbacks, which CrossPromoUI uses to lock the game before its wall opens and
 * to release it on exit. Both end in FocusManager::Lock and in the class-wide HUD handler.
 */
#include "shell/crosspromo/crosspromo_wrapper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/gui/font.h"
#include "shell/focus/focus_manager.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/loca_manager.h"
#include "shell/online/internal_path.h"

CrossPromoWrapper::CrossPromoWrapper() {
    instance = this;
    // When the focus message arrives, the HUD is locked again and the continuation last stored by
    // RequestLock runs once more.
    Receive(FocusManager::kGetFocusMessage, [this] {
        LockHud(true);
        if (onLockedCrossPromo) onLockedCrossPromo();
    });
}

CrossPromoWrapper::~CrossPromoWrapper() {
    // Clears the pointer only if it still names this object, so destroying an older wrapper does
    // not unregister a newer one.
    if (instance.get() == this) instance = nullptr;
}

void CrossPromoWrapper::LockHud(bool _locked) {
    // The handler is optional; until one is set, lock changes are not passed on.
    if (onLockedHUD.get()) onLockedHUD.get()(_locked);
}

void CrossPromoWrapper::Init() {
    engine::Log::Info("CrossPromoWrapper: Init()");
    CrossPromo::Options options;
    options.platform = CrossPromo::PlatformID::google;
    // The first config for this platform that is not marked full wins.
    const auto config = std::find_if(configs.begin(), configs.end(), [&](const PlatformConfig& _c) {
        return _c.platform == options.platform && !_c.full;
    });
    if (config != configs.end()) {
        options.id = config->id;
        options.parentalMode = config->parental;
    }
    options.textStartButton = LocaManager::GetString("BUTTON_NEWS");
    options.textTitleBanner = LocaManager::GetString("NEWS_HEADER");
    options.textParentPopup = LocaManager::GetString("PARENTAL_INFO");
    options.textParentButton = LocaManager::GetString("PARENTAL_CONFIRM");
    options.fontStartButton = FontManager::GetFont(FontType::bold);
    options.fontTitleBanner = FontManager::GetFont(FontType::bold);
    options.fontStartButtonCounter = FontManager::GetFont(FontType::counter);
    options.fontParentCounter = FontManager::GetFont(FontType::counter);
    options.fontParentPopup = FontManager::GetFont(FontType::normal);
    options.fontParentButton = FontManager::GetFont(FontType::normal);
    options.fadeMode = false;
    options.refreshInterval = 300.0f;
    options.language = LocaManager::activeLocale;
    options.setCanvasOrder = true;
    options.canvasOrderFull = canvasOrderFront;
    options.canvasOrderStandard = canvasOrderBack;
    // The callbacks are stored in the options and may outlive this component; once it is gone they
    // do nothing.
    engine::Ref<CrossPromoWrapper> self = this;
    options.requestFocusCallback = [self](CrossPromo::StandardDelegate _continuation) {
        if (CrossPromoWrapper* wrapper = self.Get()) wrapper->RequestLock(std::move(_continuation));
    };
    options.releaseFocusCallback = [self] {
        if (CrossPromoWrapper* wrapper = self.Get()) wrapper->ReleaseLock();
    };
    options.urlFacebookBrowser = urlFacebookBrowser;
    options.urlFacebookApp = urlFacebookApp;
    options.pathSaveFile = InternalPath::GetPath(nameSaveFile);

    // Without a matching config CrossPromo::Init is not called and only the error is logged.
    if (config == configs.end()) {
        engine::Log::Error("CrossPromoWrapper: no suitable config found for " + std::string(PlatformName(options.platform)));
        return;
    }
    CrossPromo::Init(options);
}

void CrossPromoWrapper::Show(bool _show) {
    engine::Log::Info(std::string("CrossPromoWrapper: Show ") + (_show ? "True" : "False"));
    CrossPromo::SetState(_show ? CrossPromo::State::start : CrossPromo::State::hide);
}

void CrossPromoWrapper::RequestLock(CrossPromo::StandardDelegate _continuation) {
    // Stored for the focus message handler, yet also run directly below, so opening does not wait
    // for that message. By then focus is locked and the HUD informed.
    onLockedCrossPromo = _continuation;
    FocusManager::Lock(true);
    LockHud(true);
    if (_continuation) _continuation();
}

void CrossPromoWrapper::ReleaseLock() {
    LockHud(false);
    // Only asks for the unlock; FocusManager lifts the lock at the end of its next LateUpdate.
    FocusManager::Lock(false);
}
