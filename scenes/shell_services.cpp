/*
 * Builds the park scene's cross-promotion wall, options button and logging objects, and registers
 * the builders of views that are made later by template name. BuildShellServices registers the
 * banner prefab, builds the options canvas and then the wall, and hands back the wrapper that
 * carries the platform configs. RegisterShellTemplates covers the permission gate and its dialog,
 * which are linked by a template name and not by a pointer. A click travels from a button's
 * listener through an engine::Ref to the view that handles it, and is dropped when that Ref yields
 * null.
 */
#include "scenes/shell_services.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ui_elements.h"
#include "shell/crosspromo/crosspromo.h"
#include "shell/crosspromo/crosspromo_banner.h"
#include "shell/crosspromo/crosspromo_popup.h"
#include "shell/crosspromo/crosspromo_ui.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "shell/loca/loca_text.h"
#include "shell/online/online_debug.h"
#include "shell/online/online_tester.h"
#include "shell/popups/options_menu.h"
#include "shell/popups/options_menu_ui.h"
#include "shell/popups/runtime_permission_controller.h"
#include "shell/popups/runtime_permission_ui.h"

namespace {

// The remote log's receiver is not part of the shipped configuration.
constexpr const char* kRemoteLogProject = "ShelterPark";
constexpr const char* kSocialPageBrowser = "https://social.veskor-games.example/shelterpark";
constexpr const char* kSocialPageApp = "fb://page/veskorgames";
constexpr const char* kCrossPromoAppId = "shelterpark";
constexpr const char* kCrossPromoAppIdFull = "shelterparkfull";

// --- the options button ------------------------------------------------------------------

void BuildOptionsMenu() {
    engine::Object* root = MakeCanvas("OptionsMenu", 1);
    auto* menu = root->AddComponent<OptionsMenu>();
    auto* view = root->AddComponent<OptionsMenuUI>();
    menu->ui = view;
    engine::ui::Button* button = MakeButton("PolicyButton", root, {0.0f, 0.0f}, {24.0f, 24.0f}, {96.0f, 96.0f}, "btn_privacy");
    // The view needs this pointer to reach the button, which starts inactive and so stays out of
    // sight until it is switched on.
    view->objStartButton = &button->GetObject();
    button->GetObject().SetActive(false);
    engine::Ref<OptionsMenuUI> ui = view;
    engine::Ref<engine::Object> target = &button->GetObject();
    // Refs are captured instead of raw pointers, so a view that no longer exists gives null and
    // the click is ignored. The button's object goes along so that OnClick knows which control was
    // pressed.
    button->onClick.AddListener([ui, target] {
        if (OptionsMenuUI* menuUi = ui.Get()) menuUi->OnClick(target.Get());
    });
}

// --- the cross-promotion --------------------------------------------------------------------

engine::Object* BuildParentalGate(engine::Object* _parent) {
    engine::Object* gate = MakeElement("ParentalGate", _parent, {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 420.0f});
    gate->AddComponent<engine::ui::Image>()->sprite = "crosspromo_parental_bg";
    auto* popup = gate->AddComponent<CrossPromoPopup>();
    popup->textParentPopup = MakeText("Info", gate, {0.5f, 1.0f}, {0.0f, -30.0f}, {580.0f, 200.0f}, 26);
    engine::ui::Button* hold = MakeButton("HoldButton", gate, {0.5f, 0.0f}, {0.0f, 40.0f}, {320.0f, 90.0f}, "crosspromo_hold");
    popup->textParentButton = MakeText("Label", &hold->GetObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 80.0f}, 28);
    popup->textCounter = MakeText("Counter", gate, {0.5f, 0.5f}, {0.0f, -20.0f}, {120.0f, 80.0f}, 48);
    // A hold needs the press and the release as separate events, which a plain onClick does not
    // give. PointerDown therefore goes to OnDown and PointerUp to OnUp; without one of them the
    // popup would miss the start or the end of the hold.
    auto* trigger = hold->GetObject().AddComponent<engine::ui::EventTrigger>();
    engine::Ref<CrossPromoPopup> ref = popup;
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [ref](engine::ui::BaseEventData&) {
        if (CrossPromoPopup* p = ref.Get()) p->OnDown();
    });
    trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [ref](engine::ui::BaseEventData&) {
        if (CrossPromoPopup* p = ref.Get()) p->OnUp();
    });
    engine::ui::Button* close = MakeButton("CloseButton", gate, {1.0f, 1.0f}, {-10.0f, -10.0f}, {64.0f, 64.0f}, "btn_close");
    close->onClick.AddListener([ref] {
        if (CrossPromoPopup* p = ref.Get()) p->Close();
    });
    return gate;
}

// Puts the cross-promotion and its wall on one canvas object, then adds the news button, the
// banner panel with its grid and the parental gate, and last the wrapper on an object of its own.
// The wall gets its parts through the pointers assigned here, so a part that is replaced must be
// assigned again.
CrossPromoWrapper* BuildCrossPromo() {
    engine::Object* root = MakeCanvas("CrossPromo", 0);
    auto* promo = root->AddComponent<CrossPromo>();
    auto* wall = root->AddComponent<CrossPromoUI>();
    promo->ui = wall;
    wall->canvasSetOrder = root->GetComponent<engine::ui::Canvas>();
    wall->mask = engine::LoadTexture("crosspromo_mask", 256, 128);
    wall->shadow = engine::LoadTexture("crosspromo_shadow", 256, 128);
    // Only the name is stored. It must equal the one BuildShellServices registers, which is why
    // both use the same constant.
    wall->bannerTemplate = std::string(kCrossPromoBannerTemplate);
    engine::Ref<CrossPromoUI> ui = wall;
    // Shared by the news, social and exit buttons, which end in one OnClick and differ by the
    // object passed. The target is made anew in each call, so a listener keeps its own button.
    const auto bindClick = [ui](engine::ui::Button* _button) {
        engine::Ref<engine::Object> target = &_button->GetObject();
        _button->onClick.AddListener([ui, target] {
            if (CrossPromoUI* w = ui.Get()) w->OnClick(target.Get());
        });
    };

    engine::ui::Button* news = MakeButton("NewsButton", root, {1.0f, 0.0f}, {-24.0f, 24.0f}, {160.0f, 120.0f}, "btn_news");
    bindClick(news);
    wall->objStartButton = &news->GetObject();
    wall->textStartButton = MakeText("Label", &news->GetObject(), {0.5f, 0.0f}, {0.0f, 8.0f}, {150.0f, 36.0f}, 24);
    // The badge is a child of the news button, as the label is, so switching the button off hides
    // them with it.
    engine::Object* badge = MakeElement("NewCounter", &news->GetObject(), {1.0f, 1.0f}, {8.0f, 8.0f}, {48.0f, 48.0f});
    badge->AddComponent<engine::ui::Image>()->sprite = "badge_new";
    wall->objNewCounter = badge;
    wall->textNewCounter = MakeText("Count", badge, {0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f}, 24);

    engine::Object* banners = MakeElement("Banners", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {1024.0f, 768.0f});
    banners->AddComponent<engine::ui::Image>()->sprite = "crosspromo_bg";
    wall->objBanners = banners;
    wall->textTitleBanner = MakeText("Title", banners, {0.5f, 1.0f}, {0.0f, -20.0f}, {800.0f, 60.0f}, 36);
    engine::Object* group = MakeElement("BannerGroup", banners, {0.5f, 0.5f}, {0.0f, -20.0f}, {900.0f, 560.0f});
    auto* grid = group->AddComponent<engine::ui::GridLayoutGroup>();
    // The cell has the size that BuildBannerView gives a banner. Two columns take 2 * 420 + 20 =
    // 860 of the group's 900 units and three rows take 3 * 160 + 2 * 20 = 520 of its 560, so six
    // banners fit; a change of size has to be made in both places.
    grid->cellSize = {420.0f, 160.0f};
    grid->spacing = {20.0f, 20.0f};
    wall->bannerGroup = group;
    // The first child stands for the hidden template, so banner n sits at sibling n.
    MakeElement("BannerTemplate", group, {0.0f, 1.0f}, {0.0f, 0.0f}, {420.0f, 160.0f})->SetActive(false);
    engine::ui::Button* social = MakeButton("FacebookButton", banners, {0.0f, 0.0f}, {20.0f, 20.0f}, {96.0f, 96.0f}, "btn_facebook");
    bindClick(social);
    wall->objBtnFacebook = &social->GetObject();
    engine::ui::Button* exit = MakeButton("ExitButton", banners, {1.0f, 1.0f}, {-20.0f, -20.0f}, {80.0f, 80.0f}, "btn_close");
    bindClick(exit);
    wall->objBtnExit = &exit->GetObject();
    // The gate is never switched off by itself here. As a child of the banners it is hidden
    // together with them.
    wall->popup = BuildParentalGate(banners)->GetComponent<CrossPromoPopup>();
    // Hidden until the cross-promotion starts; without a config it never does.
    news->GetObject().SetActive(false);
    banners->SetActive(false);

    auto* wrapper = engine::CreateObject("CrossPromoWrapper")->AddComponent<CrossPromoWrapper>();
    // The second field goes with the app id: false with the plain id, true with the full one.
    // Google has an entry for both, Amazon only for the plain id.
    wrapper->configs = {
        {CrossPromo::PlatformID::google, false, kCrossPromoAppId, true},
        {CrossPromo::PlatformID::google, true, kCrossPromoAppIdFull, true},
        {CrossPromo::PlatformID::amazon, false, kCrossPromoAppId, true},
    };
    wrapper->urlFacebookBrowser = kSocialPageBrowser;
    wrapper->urlFacebookApp = kSocialPageApp;
    return wrapper;
}

// --- templates ---------------------------------------------------------------------------

engine::Object* BuildBannerView() {
    engine::Object* view = engine::CreateObject("Banner");
    MakeRect(view, {0.0f, 1.0f}, {0.0f, 0.0f}, {420.0f, 160.0f});
    auto* banner = view->AddComponent<CrossPromoBanner>();
    auto* background = view->AddComponent<engine::ui::Image>();
    background->sprite = "crosspromo_banner_bg";
    banner->imgBg = background;
    // Unlike the other buttons built here, this one gets no listener in its builder.
    view->AddComponent<engine::ui::Button>();
    auto* picture = MakeElement("Picture", view, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 140.0f})->AddComponent<engine::ui::Image>();
    // The picture covers 400 by 140 of the 420 by 160 banner. With its raycast off, a touch on it
    // lands on the background, which shares its object with the button.
    picture->raycastTarget = false;
    banner->imgBanner = picture;
    return view;
}

engine::Object* BuildPermissionGate() {
    engine::Object* root = MakeCanvas("RuntimePermissionDialog", 100);
    auto* controller = root->AddComponent<RuntimePermissionDialog::RuntimePermissionController>();
    controller->PermissionLocaKeys = {"PERMISSION_REQUEST", "PERMISSION_DENIED"};
    // The controller knows its dialog by name only, so RegisterShellTemplates has to register
    // BuildPermissionDialog under this same constant.
    controller->RuntimePermissionUITemplate = std::string(kPermissionDialogTemplate);
    return root;
}

engine::Object* BuildPermissionDialog() {
    engine::Object* dialog = engine::CreateObject("PermissionDialog");
    MakeRect(dialog, {0.5f, 0.5f}, {0.0f, 0.0f}, {1024.0f, 768.0f});
    auto* view = dialog->AddComponent<RuntimePermissionDialog::RuntimePermissionUI>();
    // Made before the popup, so that it lies under it as the earlier child. Black at alpha 0.6
    // lets 40 percent of the scene through: a channel of 200 shows as 80.
    engine::ui::Button* blend = MakeButton("Blend", dialog, {0.5f, 0.5f}, {0.0f, 0.0f}, {1024.0f, 768.0f}, "");
    blend->GetObject().GetComponent<engine::ui::Image>()->color = engine::Color::Black().WithAlpha(0.6f);
    view->m_ButtonBlend = blend;
    engine::Object* popup = MakeElement("Popup", dialog, {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 460.0f});
    popup->AddComponent<engine::ui::Image>()->sprite = "popup_bg";
    view->m_PopupRect = popup->GetComponent<engine::ui::RectTransform>();
    view->m_LabelHeader = MakeText("Header", popup, {0.5f, 1.0f}, {0.0f, -20.0f}, {640.0f, 60.0f}, 34);
    view->m_LabelField = MakeText("Field", popup, {0.5f, 0.5f}, {0.0f, 30.0f}, {640.0f, 220.0f}, 26);
    engine::ui::Button* confirm = MakeButton("Confirm", popup, {1.0f, 0.0f}, {-30.0f, 30.0f}, {260.0f, 80.0f}, "btn_yes");
    view->m_ButtonConfig = confirm;
    view->m_ButtonConfigLabel = MakeLocaText("Label", &confirm->GetObject(), {240.0f, 70.0f}, "PERMISSION_CONFIRM");
    engine::ui::Button* refuse = MakeButton("Refuse", popup, {0.0f, 0.0f}, {30.0f, 30.0f}, {260.0f, 80.0f}, "btn_no");
    view->m_ButtonDenied = refuse;
    view->m_ButtonDeniedLabel = MakeLocaText("Label", &refuse->GetObject(), {240.0f, 70.0f}, "PERMISSION_REFUSE");
    engine::Ref<RuntimePermissionDialog::RuntimePermissionUI> ref = view;
    // Both answers share ButtonPress, which receives the pressed button and not its object. The
    // blend is handed to the view above but gets no listener in this loop.
    for (engine::ui::Button* button : {confirm, refuse}) {
        engine::Ref<engine::ui::Button> target = button;
        button->onClick.AddListener([ref, target] {
            if (auto* v = ref.Get()) v->ButtonPress(target.Get());
        });
    }
    return dialog;
}

} // namespace

CrossPromoWrapper* BuildShellServices() {
    engine::CreateObject("OnlineTester")->AddComponent<OnlineTester>();
    auto* remoteLog = engine::CreateObject("OnlineDebug")->AddComponent<OnlineDebug>();
    remoteLog->project = kRemoteLogProject;
    // Registered before the wall is built, since the wall refers to this prefab by name.
    engine::RegisterPrefab(std::string(kCrossPromoBannerTemplate), BuildBannerView);
    BuildOptionsMenu();
    return BuildCrossPromo();
}

void RegisterShellTemplates() {
    // The two entries form a chain: the first builds the gate, and the gate's controller holds the
    // name of the second. Registering only one would leave the gate without its dialog.
    engine::RegisterPrefab(std::string(RuntimePermissionDialog::RuntimePermissionController::kTemplate), BuildPermissionGate);
    engine::RegisterPrefab(std::string(kPermissionDialogTemplate), BuildPermissionDialog);
}
