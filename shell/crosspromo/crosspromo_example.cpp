/*
 * Fills an options record with fixed sample values and hands it to CrossPromo::Init when the
 * component starts. The fonts are read at that moment, so they must be assigned before Start; the
 * two focus callbacks later switch crosspromoFullscreen.
 */
#include "shell/crosspromo/crosspromo_example.h"

#include "engine/core/handle.h"
#include "engine/storage/files.h"

CrossPromo::Options CrossPromoExample::SampleOptions() {
    CrossPromo::Options options;
    options.platform = CrossPromo::PlatformID::google;
    options.id = "samplegame";
    options.parentalMode = false;
    options.language = "de-de";
    options.textStartButton = "More Games";
    options.textTitleBanner = "More games from Veskor";
    options.textParentPopup = "Dear parents,Hold down...";
    options.textParentButton = "continue";
    options.fontStartButton = fontBold;
    options.fontTitleBanner = fontBold;
    options.fontStartButtonCounter = fontCounter;
    options.fontParentCounter = fontCounter;
    options.fontParentPopup = fontNormal;
    options.fontParentButton = fontNormal;
    options.setCanvasOrder = true;
    options.canvasOrderFull = 2;
    options.canvasOrderStandard = 0;
    options.refreshInterval = 300.0f;
    // The callbacks are kept in class-wide options and can outlive this component, so they hold a
    // handle and test it instead of capturing this.
    engine::Ref<CrossPromoExample> self = this;
    options.requestFocusCallback = [self](CrossPromo::StandardDelegate _continuation) {
        if (_continuation) _continuation();
        if (CrossPromoExample* example = self.Get()) example->crosspromoFullscreen = true;
    };
    options.releaseFocusCallback = [self] {
        if (CrossPromoExample* example = self.Get()) example->crosspromoFullscreen = false;
    };
    // An empty lambda can be called, whereas calling an empty std::function throws.
    options.onButtonClickCallback = [] {};
    options.urlFacebookBrowser = "https://social.veskor-games.example/samplegame";
    options.urlFacebookApp = "fb://page/veskorgames";
    // The folder part before the last slash is where Init has the pictures stored.
    options.pathSaveFile = engine::Paths::PersistentDataPath() + "/crosspromo.sav";
    return options;
}

void CrossPromoExample::Start() { CrossPromo::Init(SampleOptions()); }
