/*
 * Draws the HUD and turns its presses into actions in two separate steps. Start builds the sliding
 * groups and the rectangles inside them; OnGameStateChanged then switches groups on or off, Update
 * moves them, and OnGUI draws them where they stand at that moment. A pressed control stores its
 * ButtonID and bids for the focus, and OnGetFocus later runs the matching action through Act, or
 * closes the popup. Update and OnGUI both follow startLogoCounter, so no group moves and no
 * control is drawn until the logo has run out. The static entry points reach the live object
 * through `instance`, which Start sets and OnDestroy clears.
 */
#include "hud/hud/hud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/core/save_values.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_delivery.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/progress.h"
#include "hud/ads/ui_helper_reward.h"
#include "hud/ads/video_ad_controller.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/gui/gui_scaling.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_ui.h"
#include "shell/crosspromo/crosspromo.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "shell/focus/focus_manager.h"
#include "shell/popups/options_menu.h"

namespace {

// A control's place inside its group: the style's left and top margins and its fixed size.
engine::Rect Placed(const engine::gui::GuiStyle& _style) {
    return {static_cast<float>(_style.margin.left), static_cast<float>(_style.margin.top), _style.fixedWidth,
            _style.fixedHeight};
}

// A badge on a button: the button's corner moved by the marker's margins, at the marker's size.
engine::Rect Badge(const engine::Rect& _button, const engine::gui::GuiStyle& _marker) {
    return {_button.x + static_cast<float>(_marker.margin.left), _button.y + static_cast<float>(_marker.margin.top),
            _marker.fixedWidth, _marker.fixedHeight};
}

// Centred horizontally in a group of `_width`, at the style's top margin and fixed size.
engine::Rect Centred(const engine::gui::GuiStyle& _style, float _width) {
    return {(_width - _style.fixedWidth) / 2.0f, static_cast<float>(_style.margin.top), _style.fixedWidth,
            _style.fixedHeight};
}

// Mixes the four fields separately, so position and size change together. `_t` is not clamped: 0
// gives `_from`, 1 gives `_to`, and x going from 100 to 20 at 0.25 gives 80.
engine::Rect Lerp(const engine::Rect& _from, const engine::Rect& _to, float _t) {
    const auto mix = [_t](float _a, float _b) { return _a + (_b - _a) * _t; };
    return {mix(_from.x, _to.x), mix(_from.y, _to.y), mix(_from.width, _to.width), mix(_from.height, _to.height)};
}

glm::vec2 Centre(const engine::Rect& _rect) { return {_rect.x + _rect.width / 2.0f, _rect.y + _rect.height / 2.0f}; }

void PlayButtonSound() {
    if (Game* game = Game::instance) game->PlayButtonSound();
}

} // namespace

// --- lifecycle --------------------------------------------------------------------

void HUD::Awake() {
    audio_ = musicSource ? musicSource.Get() : GetComponent<engine::AudioSource>();
    // Registered even on a HUD that Start will destroy, which is why OnGetFocus checks `instance`
    // first.
    Receive(FocusManager::kGetFocusMessage, [this] { OnGetFocus(); });
    // A duplicate must not take the callbacks from the live HUD.
    if (instance.get() == nullptr) {
        // Both callbacks are static and look up `instance` when called, so they can be registered
        // before Start sets it; until then a call returns at once.
        Store::IngameStore::StoreVisibilityCallback(&HUD::OnStoreOrCrosspromoVisible);
        CrossPromoWrapper::onLockedHUD = &HUD::OnStoreOrCrosspromoVisible;
    }
}

void HUD::Start() {
    // Returning before `instance` is assigned keeps the first HUD in charge, and OnDestroy of this
    // one then finds that it is not the live HUD.
    if (instance.get() != nullptr && instance.get() != this) {
        engine::Destroy(this);
        return;
    }
    instance = this;
    // One counter covers both logo phases. With 4.0 and 0.7 it starts at 4.7; the logo fills the
    // screen until 0.7 is left and shrinks during the rest.
    startLogoCounter = startLogoDuration + startLogoFadeDuration;
    // BuildGroups has to run before ComputeRects, which reads the width of the clock group from
    // posTime.
    BuildGroups();
    PlacePopups();
    ComputeRects();
    ResolveFonts();
}

void HUD::OnDestroy() {
    // Without this test a duplicate destroying itself would clear the callbacks that the live HUD
    // still needs.
    if (instance.get() != this) return;
    instance = nullptr;
    Store::IngameStore::StoreVisibilityCallback(nullptr);
    CrossPromoWrapper::onLockedHUD = nullptr;
}

// Gives each group its resting rectangle first and then one beyond a screen edge to slide to. Both
// are worked out here from the margins, the fixed sizes and the scaled screen size, so changing a
// style afterwards does not move its group.
void HUD::BuildGroups() {
    const float W = GuiScaling::scaledWidth;
    const float H = GuiScaling::scaledHeight;
    const auto l = [](const engine::gui::GuiStyle& _s) { return static_cast<float>(_s.margin.left); };
    const auto r = [](const engine::gui::GuiStyle& _s) { return static_cast<float>(_s.margin.right); };
    const auto t = [](const engine::gui::GuiStyle& _s) { return static_cast<float>(_s.margin.top); };
    const auto b = [](const engine::gui::GuiStyle& _s) { return static_cast<float>(_s.margin.bottom); };

    const engine::gui::GuiStyle& logo = styleLogo;
    posLogo = UIpos({l(logo), t(logo), logo.fixedWidth, logo.fixedHeight},
                    {l(logo), -logo.fixedHeight, logo.fixedWidth, logo.fixedHeight}, 1.75f, 2.0f, 0.0f, 1.0f, true);
    // Set after the assignment above, because that replaces the whole UIpos, callback included.
    posLogo.callback = [this](bool _fadedIn) { OnLogoFade(_fadedIn); };

    const engine::gui::GuiStyle& bar = styleProgressBG;
    // The off place leaves the bar's lower edge above the screen by its top margin plus 50: height
    // 80 and margin 10 give y = -140, so the bar ends at -60.
    posProgress = UIpos({l(bar), t(bar), bar.fixedWidth, bar.fixedHeight},
                        {l(bar), -bar.fixedHeight - t(bar) - 50.0f, bar.fixedWidth, bar.fixedHeight}, 2.0f, 1.0f, 0.0f,
                        -2.0f, false);

    const engine::gui::GuiStyle& finger = styleFinger;
    posFinger = UIpos({(W - finger.fixedWidth) / 2.0f, (H - finger.fixedHeight) / 2.0f, finger.fixedWidth,
                       finger.fixedHeight},
                      {(W - finger.fixedWidth) / 2.0f, -H, finger.fixedWidth, finger.fixedHeight}, 0.75f, 1.0f, 1.0f,
                      -2.0f, false);

    const engine::gui::GuiStyle& back = styleBtnBack;
    const engine::gui::GuiStyle& store = styleBtnStore;
    // The group is as wide as the back button with both its side margins and sits flush with the
    // right screen edge. Margins of 10 and 20 around a 100 wide button give 130, so the group
    // starts at W - 130.
    const float G = l(back) + back.fixedWidth + r(back);
    posBtnGroup = UIpos({W - G, 0.0f, G, back.fixedHeight + t(store)},
                        {W - G, -t(store) - store.fixedHeight - 50.0f, G, store.fixedHeight + t(store)}, 2.0f, 1.0f,
                        0.0f, -2.0f, false);

    const engine::gui::GuiStyle& map = styleBtnMap;
    posBtnMap = UIpos({W - r(map) - map.fixedWidth, H - b(map) - map.fixedHeight, map.fixedWidth, map.fixedHeight},
                      {W - r(map) - map.fixedWidth, H + 50.0f, map.fixedWidth, map.fixedHeight}, 2.0f, 1.0f, 0.0f,
                      -2.0f, false);

    const engine::gui::GuiStyle& helper = styleBtnHelperCare;
    // This group leaves through the right edge, whereas the map and tutor groups leave through the
    // bottom.
    posBtnHelper = UIpos({W - r(helper) - helper.fixedWidth, H - b(helper) - helper.fixedHeight, helper.fixedWidth,
                          helper.fixedHeight},
                         {W + 50.0f, H - b(helper) - helper.fixedHeight, helper.fixedWidth, helper.fixedHeight}, 2.0f,
                         1.0f, 0.0f, -2.0f, false);

    const float w = std::max(styleTimeBG.fixedWidth, styleDay.fixedWidth);
    // Takes the tallest of the three, because the finish button replaces the day label at the end
    // of the day and has to fit the same group.
    const float h = std::max({styleTimeBG.fixedHeight + t(styleTimeBG),
                              styleDay.fixedHeight + t(styleTimeBG) + t(styleDay),
                              styleBtnFinishDay.fixedHeight + t(styleTimeBG) + t(styleBtnFinishDay)});
    posTime = UIpos({(W - w) / 2.0f, 0.0f, w, h}, {(W - w) / 2.0f, -50.0f - styleTimeBG.fixedHeight, w, h}, 2.0f, 1.0f,
                    0.0f, -2.0f, false);

    const engine::gui::GuiStyle& tutor = styleBtnTutor;
    posBtnTutor = UIpos({l(tutor), H - tutor.fixedHeight - b(tutor), tutor.fixedWidth, tutor.fixedHeight},
                        {l(tutor), H + 50.0f, tutor.fixedWidth, tutor.fixedHeight}, 2.0f, 1.0f, 0.0f, -2.0f, false);
}

void HUD::ComputeRects() {
    rectProgressBar = Placed(styleProgress);
    rectLevel = Placed(styleLevel);
    rectMoney = Placed(styleMoney);
    rectBtnBack = Placed(styleBtnBack);
    rectBtnStore = Placed(styleBtnStore);
    rectBtnShop = Placed(styleBtnShop);
    rectBtnAchievements = Placed(styleBtnAchievements);
    rectBtnTruck = Placed(styleBtnTruck);
    rectBtnZoo = Placed(styleBtnZoo);
    // Badges copy the position of their button, so the button rectangles must be set first. A
    // button at x = 10 with a marker margin of 60 puts the badge at x = 70.
    rectStoreMarker = Badge(rectBtnStore, styleStoreMarker);
    rectShopMarker = Badge(rectBtnShop, styleShopMarker);
    rectAchievementsMarker = Badge(rectBtnAchievements, styleAchievementsMarker);
    rectBtnPlay = {(GuiScaling::scaledWidth - styleBtnPlay.fixedWidth) / 2.0f,
                   (GuiScaling::scaledHeight - styleBtnPlay.fixedHeight) / 2.0f, styleBtnPlay.fixedWidth,
                   styleBtnPlay.fixedHeight};
    // Centred needs the width of the enclosing group, since these rectangles are relative to the
    // clock group and not to the screen.
    const float clockWidth = posTime.rectOn.width;
    rectTimeBG = Centred(styleTimeBG, clockWidth);
    rectDay = Centred(styleDay, clockWidth);
    rectBtnFinishDay = Centred(styleBtnFinishDay, clockWidth);
}

// Replaces each style's font with the one Game returns for it. Without a Game the fonts stay as
// the scene set them.
void HUD::ResolveFonts() {
    const Game* game = Game::instance;
    if (!game) return;
    for (engine::gui::GuiStyle* style :
         {&styleMoney, &styleSpecialOffer, &styleDay, &styleShopMarker, &styleStoreMarker, &styleAchievementsMarker}) {
        style->font = game->GetFont(style->font);
    }
}

// --- class-wide state ---------------------------------------------------------------

void HUD::OnGameStateChanged(Game::GameState _state) {
    // Start shows the logo and hides the play groups, ingame does the reverse, and in every other
    // state both are switched off.
    HUD* hud = instance;
    if (!hud) return;
    const bool start = _state == Game::GameState::start;
    hud->posLogo.SetOnOff(start);
    // While the logo is still running these controls must wait; Update shows them when the counter
    // runs out.
    if (start && hud->startLogoCounter <= 0.0f) {
        OptionsMenu::SetState(OptionsMenu::State::start);
        CrossPromoWrapper::Show(true);
        Store::IngameStoreUI::ShowStartButton(true);
    }
    const bool play = _state == Game::GameState::ingame;
    // posFinger is not in this list: it is switched by ShowTutorialFinger and HideTutorialFinger,
    // whatever the game state.
    for (UIpos* group : {&hud->posBtnMap, &hud->posBtnHelper, &hud->posBtnGroup, &hud->posProgress, &hud->posTime,
                         &hud->posBtnTutor}) {
        group->SetOnOff(play);
    }
}

void HUD::OnStoreOrCrosspromoVisible(bool _visible) {
    HUD* hud = instance;
    if (!hud) return;
    FocusManager::Lock(_visible);
    // Before the item bar: the bar refuses to show while the store is visible.
    hud->storeVisible = _visible;
    if (Game::state == Game::GameState::start) {
        hud->posLogo.SetOnOff(!_visible);
    } else if (Game::state == Game::GameState::ingame) {
        if (_visible) {
            // The item bar belongs to an animal box, so it comes back after closing only if the
            // player is still in one.
            Inventory::Show(false);
        } else if (ParkManager::actAnimalBox()) {
            Inventory::Show(true);
        }
    }
    (void)CrossPromo::GetBannerData();
    engine::Log::Info(std::string("OnStoreOrCrosspromoVisible(") + (_visible ? "True" : "False") + ")");
}

bool HUD::IsStoreVisible() {
    const HUD* hud = instance;
    return hud && hud->storeVisible;
}

// DrawHelperButtons sets the flag itself when it opens the dialog. OnGUI draws nothing until it is
// cleared, as a call here with false does.
void HUD::SetHelperVisible(bool _visible) {
    if (HUD* hud = instance) hud->helperVisible = _visible;
}

void HUD::ShowTutorialFinger() {
    if (HUD* hud = instance) hud->posFinger.SetOnOff(true);
}

void HUD::HideTutorialFinger() {
    if (HUD* hud = instance) hud->posFinger.SetOnOff(false);
}

glm::vec2 HUD::GetButtonCenter(TutorialTarget _target) {
    const HUD* hud = instance;
    if (!hud) return glm::vec2(0.0f);
    // Uses rectOn and not rectCurrent, so the answer does not change while a group slides.
    // Controls inside a group need its origin added: a group at x = 1000 and a 100 wide button at
    // x = 20 give 1070. Zoo, truck and map are already in screen coordinates.
    const glm::vec2 group{hud->posBtnGroup.rectOn.x, hud->posBtnGroup.rectOn.y};
    const glm::vec2 clock{hud->posTime.rectOn.x, hud->posTime.rectOn.y};
    switch (_target) {
    case TutorialTarget::btnShop: return group + Centre(hud->rectBtnShop);
    case TutorialTarget::btnAchievements: return group + Centre(hud->rectBtnAchievements);
    case TutorialTarget::btnBack: return group + Centre(hud->rectBtnBack);
    case TutorialTarget::btnClockout: return clock + Centre(hud->rectBtnFinishDay);
    case TutorialTarget::btnZoo: return Centre(hud->rectBtnZoo);
    case TutorialTarget::btnTransporter: return Centre(hud->rectBtnTruck);
    case TutorialTarget::btnMap: return Centre(hud->posBtnMap.rectOn);
    default: return glm::vec2(0.0f);
    }
}

// --- per frame ----------------------------------------------------------------------

void HUD::Update() {
    if (instance.get() != this) return;
    const Game::GameState state = Game::state;
    // In other states nothing below runs: the back key is ignored, and the music volume, the
    // groups and the popups stand still.
    if (state != Game::GameState::start && state != Game::GameState::ingame) return;
    OnBackKey();
    UpdateMusic();
    // The back key and the music already work during the logo, but groups and popups wait. The
    // step may carry the counter below zero, hence the `<=` test; the outer test then fails on the
    // next frame, so the start controls are shown once.
    if (startLogoCounter > 0.0f) {
        startLogoCounter -= engine::Time::DeltaTime();
        // The start screen's controls; a game taken into play before the logo
        // ran out (there is no play button until then) shows none of them.
        if (startLogoCounter <= 0.0f && state == Game::GameState::start) {
            CrossPromoWrapper::Show(true);
            Store::IngameStoreUI::ShowStartButton(true);
            OptionsMenu::SetState(OptionsMenu::State::start);
        }
        return;
    }
    for (UIpos* group : {&posLogo, &posProgress, &posBtnGroup, &posBtnMap, &posTime, &posBtnTutor, &posFinger,
                         &posBtnHelper}) {
        group->Update();
    }
    AdvancePopups();
}

// One press undoes one layer, the topmost first, and acts directly without bidding for the focus.
// With a single popup open inside an animal box, the first press closes the popup, the second
// (once it has gone) leaves the box, the third asks for the start screen, and one more there
// quits.
void HUD::OnBackKey() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Locked: the store screen closes; the wall takes the key itself.
    if (FocusManager::IsLocked()) {
        if (storeVisible) Store::IngameStoreUI::Close();
        return;
    }
    if (IsPopupActive()) {
        if (Game* game = Game::instance) game->PlaySound(SoundType::btnClose);
        ClosePopup(ButtonID::close);
        return;
    }
    if (ParkManager::actAnimalBox()) {
        LeaveBoxTo(true);
        return;
    }
    if (Game::state == Game::GameState::ingame) {
        Game::SetNextState(Game::GameState::start);
        return;
    }
    // Only the start state gets this far, because Update lets through just start and ingame.
    Inventory::ReleaseItem();
    engine::Application::Quit();
}

// Does nothing at all without a current box, so the item bar is left as it is too. The box is read
// before OnLeaveBox, while it is still the current one. With `_freeCamera` false the caller must
// have set the camera itself, as the truck button does.
void HUD::LeaveBoxTo(bool _freeCamera) {
    AnimalBox* box = ParkManager::actAnimalBox();
    if (!box) return;
    if (_freeCamera) CamControl::SetState(CamState::free, box->camPositionLeave.Get());
    if (ParkManager* park = ParkManager::instance) park->OnLeaveBox();
    Inventory::Show(false);
}

void HUD::UpdateMusic() {
    engine::AudioSource* source = audio_.Get();
    if (!source) return;
    // The ramp moves by 0.5 a second, so a full fade takes two seconds. musicCounter is kept
    // between states, so coming back in the middle of a fade-out continues from the level reached.
    const float step = 0.5f * engine::Time::DeltaTime();
    if (Game::state == Game::GameState::start) {
        musicCounter = std::min(1.0f, musicCounter + step);
        source->volume = std::clamp(musicCounter, 0.0f, 1.0f);
        // The clip begins at volume 0; from the next frame on the volume follows musicCounter.
        if (!source->IsPlaying() && music) {
            source->volume = 0.0f;
            source->clip = music;
            source->loop = true;
            source->Play();
        }
        return;
    }
    // Once the fade-out is finished the source is not touched again until the start state returns.
    if (musicCounter <= 0.0f) return;
    musicCounter -= step;
    source->volume = std::clamp(musicCounter, 0.0f, 1.0f);
    if (musicCounter <= 0.0f) {
        source->Stop();
        // The stopped source is left at full volume instead of the faded 0; the next start of the
        // music sets its own volume.
        source->volume = 1.0f;
    }
}

// --- focus --------------------------------------------------------------------------

void HUD::OnGetFocus() {
    if (instance.get() != this) return;
    const FocusPriority priority = FocusManager::GetFocusPriority();
    if (priority == FocusPriority::Popup) {
        // The focus stays held: Game's receiver on this object lets it go.
        ClosePopup(lastButton);
        return;
    }
    // A grant at another priority is not this HUD's to act on, so it is neither used nor released.
    if (priority != FocusPriority::UI) return;
    // A popup may have come up between the press and the grant. The press is then dropped, but the
    // focus must still be handed back.
    if (IsPopupActive()) {
        FocusManager::ReleaseFocus(&GetObject());
        return;
    }
    Act(lastButton);
    FocusManager::ReleaseFocus(&GetObject());
    PlayButtonSound();
}

void HUD::Act(ButtonID _button) {
    ParkManager* park = ParkManager::instance;
    switch (_button) {
    case ButtonID::home:
        // The home button has two meanings: inside a box it leaves the box, elsewhere it goes back
        // to the start screen, the same order as the back key.
        if (ParkManager::actAnimalBox()) {
            LeaveBoxTo(true);
        } else {
            Game::SetNextState(Game::GameState::start);
        }
        break;
    case ButtonID::shop: ShowPopup(PopupType::decoShop); break;
    case ButtonID::achievements: ShowPopup(PopupType::achievements); break;
    case ButtonID::truck: {
        const AnimalDelivery* vehicle = ParkManager::transporter.get().Get();
        // The camera is sent to the vehicle first, and LeaveBoxTo(false) then leaves it there
        // instead of moving it to the box's leave position. Without a vehicle the target is null.
        CamControl::SetState(CamState::transporter, vehicle ? vehicle->camTarget.Get() : nullptr);
        LeaveBoxTo(false);
        break;
    }
    case ButtonID::zoo:
        if (park) park->ShowRequest();
        break;
    case ButtonID::tutor: ShowPopup(PopupType::tutor); break;
    case ButtonID::play:
        engine::Log::Info("PLAY");
        Game::SetNextState(Game::GameState::ingame);
        CrossPromoWrapper::Show(false);
        OptionsMenu::SetState(OptionsMenu::State::hide);
        break;
    case ButtonID::finishDay:
        if (DayManager* day = DayManager::instance) day->FinishDay();
        break;
    case ButtonID::map: ShowPopup(PopupType::map); break;
    case ButtonID::store: Store::IngameStoreUI::Show(); break;
    case ButtonID::video:
        if (VideoAdController* ads = Game::AdController()) ads->StartAd(Placements::rewardedVideo);
        break;
    default: break;
    }
}

void HUD::FinishDay() {
    // Calls FinishDayAdhoc, whereas the button in the clock goes through Act to DayManager's
    // FinishDay.
    if (DayManager* day = DayManager::instance) day->FinishDayAdhoc();
}

void HUD::OnNewsPopupClosed() {
    // These are the steps of the play button in Act; a change to one usually belongs in the other.
    Game::SetNextState(Game::GameState::ingame);
    CrossPromoWrapper::Show(false);
    OptionsMenu::SetState(OptionsMenu::State::hide);
}

// --- the GUI pass ---------------------------------------------------------------------

bool HUD::DrawButton(const engine::Rect& _rect, std::string_view _text, const engine::gui::GuiStyle& _style,
                     ButtonType _type) {
    // The label keeps the control visible but cannot be pressed, so the controls beneath a popup
    // go dead without vanishing. ButtonType::popup passes this test because a popup's own buttons
    // have to work while IsPopupActive is true.
    if (_type == ButtonType::off || (_type == ButtonType::std && IsPopupActive())) {
        engine::gui::Label(_rect, _text, _style);
        return false;
    }
    return engine::gui::Button(_rect, _text, _style);
}

void HUD::Press(ButtonID _button) {
    // Set before the bid, since OnGetFocus reads it. There is one slot for all buttons: a second
    // press before the grant replaces the first, and only the later one acts.
    lastButton = _button;
    FocusManager::RequestFocus(&GetObject(), FocusPriority::UI);
}

void HUD::OnGUI() {
    if (instance.get() != this || storeVisible || helperVisible) return;
    GuiScaling::SetScaling(true);
    if (startLogoCounter > 0.0f) {
        DrawStartLogo();
        return;
    }
    DrawExperienceBar();
    DrawMapButton();
    DrawHelperButtons();
    DrawButtonGroup();
    DrawFinger();
    if (posLogo.IsVisible()) engine::gui::DrawTexture(posLogo.rectCurrent, styleLogo.normal.background);
    DrawDayClock();
    // Drawn directly and not through DrawButton, so it still takes presses while a popup is
    // active; OnGetFocus then drops them.
    if (Game::state == Game::GameState::start && engine::gui::Button(rectBtnPlay, "", styleBtnPlay)) {
        Press(ButtonID::play);
    }
    // Comes last so that the popup lies over the other controls.
    DrawPopup();
    GuiScaling::SetScaling(false);
}

void HUD::DrawStartLogo() {
    const engine::Rect square = GuiScaling::scaledScreenSquare;
    engine::gui::depth = 0;
    if (startLogoCounter > startLogoFadeDuration) {
        // Works on a copy, because the style's fixed size is that of the resting logo and posLogo
        // was built from it.
        engine::gui::GuiStyle full = styleLogo;
        full.fixedWidth = square.width;
        full.fixedHeight = square.height;
        engine::gui::Label(square, "", full);
    } else {
        // Runs from 0 to 1 as the counter falls: with a fade of 0.7 and 0.35 left it is 0.5,
        // halfway between the full square and the resting place.
        const float t = startLogoFadeDuration > 0.0f ? 1.0f - startLogoCounter / startLogoFadeDuration : 1.0f;
        engine::gui::DrawTexture(Lerp(square, posLogo.rectOn, t), styleLogo.normal.background);
    }
    engine::gui::depth = 1;
}

void HUD::DrawExperienceBar() {
    if (!posProgress.IsVisible()) return;
    const engine::Rect& group = posProgress.rectCurrent;
    engine::gui::BeginGroup(group);
    engine::gui::Label({0.0f, 0.0f, group.width, group.height}, "", styleProgressBG);
    engine::gui::Label(rectProgressBar, "", styleProgress);
    if (texProgressBar) {
        const auto width = static_cast<float>(texProgressBar->width);
        const auto height = static_cast<float>(texProgressBar->height);
        // The bar fills by clipping, not by stretching: the inner group is cut to the XP share
        // while the texture keeps its full size. A 200 wide texture at visibleXp 0.25 shows its
        // left 50 units.
        engine::gui::BeginGroup({rectProgressBar.x, rectProgressBar.y, Progress::visibleXp * width, height});
        engine::gui::DrawTexture({0.0f, 0.0f, rectProgressBar.width, rectProgressBar.height}, texProgressBar->name);
        engine::gui::EndGroup();
    }
    engine::gui::Label(rectMoney, FormatInt(Store::IngameStore::coins), styleMoney);
    // Levels count from 0 internally, so level 0 is shown as 1.
    engine::gui::Label(rectLevel, FormatInt(Progress::level + 1), styleLevel);
    engine::gui::EndGroup();

    const VideoAdController* ads = Game::AdController();
    // Drawn after EndGroup because it hangs below the bar, outside the group, and so needs the
    // group's position added: a group at y = 10 with height 80 and a top margin of 5 give y = 95.
    // It appears only once the bar has stopped sliding.
    if (!ParkManager::actAnimalBox() && ads && ads->coinRewardsLeft() && posProgress.IsReady()) {
        const engine::Rect video{group.x + static_cast<float>(styleBtnVideo.margin.left),
                                 group.y + group.height + static_cast<float>(styleBtnVideo.margin.top),
                                 styleBtnVideo.fixedWidth, styleBtnVideo.fixedHeight};
        if (engine::gui::Button(video, "", styleBtnVideo)) Press(ButtonID::video);
    }
}

void HUD::DrawMapButton() {
    if (!posBtnMap.IsVisible()) return;
    if (DrawButton(posBtnMap.rectCurrent, "", styleBtnMap, ButtonType::std)) Press(ButtonID::map);
}

void HUD::DrawHelperButtons() {
    const VideoAdController* ads = Game::AdController();
    // The helpers first appear when numDays reaches 3, and they stay hidden inside an animal box
    // or without an active ad controller.
    if (!posBtnHelper.IsVisible() || DayManager::numDays <= 2 || ParkManager::actAnimalBox() || !ads ||
        !ads->isActive()) {
        return;
    }
    const engine::Rect care = posBtnHelper.rectCurrent;
    // Recomputed at each draw so that it slides along with the care button. The bottom margin is
    // measured between the two top edges and is not the gap: care at y = 600 with a margin of 110
    // puts this button at 490.
    rectBtnHelperClean = {care.x, care.y - static_cast<float>(styleBtnHelperClean.margin.bottom),
                          styleBtnHelperClean.fixedWidth, styleBtnHelperClean.fixedHeight};
    // They open the dialog at once, without the focus protocol.
    const auto helper = [this](const engine::Rect& _rect, const engine::gui::GuiStyle& _style, bool _used,
                               UIHelperReward::RewardType _type) {
        if (_used) {
            // The GUI colour applies to whatever is drawn next, so it must be set back to white or
            // later controls would be half transparent too.
            engine::gui::color = engine::Color::White().WithAlpha(0.5f);
            engine::gui::Label(_rect, "", _style);
            engine::gui::color = engine::Color::White();
        } else if (DrawButton(_rect, "", _style, ButtonType::std)) {
            UIHelperReward::Show(_type);
            // Takes effect from the next GUI pass; the rest of the HUD is still drawn in this one.
            helperVisible = true;
        }
    };
    helper(care, styleBtnHelperCare, UIHelperReward::caringUsed, UIHelperReward::RewardType::care);
    helper(rectBtnHelperClean, styleBtnHelperClean, UIHelperReward::cleaningUsed, UIHelperReward::RewardType::clean);
}

void HUD::DrawButtonGroup() {
    // This also hides the truck and zoo buttons further down, although they are drawn outside the
    // group.
    if (!posBtnGroup.IsVisible()) return;
    engine::gui::BeginGroup(posBtnGroup.rectCurrent);
    // A sliding group shows its buttons as labels.
    const ButtonType type = posBtnGroup.IsReady() ? ButtonType::std : ButtonType::off;
    if (DrawButton(rectBtnBack, "", styleBtnBack, type)) Press(ButtonID::home);
    if (DrawButton(rectBtnAchievements, "", styleBtnAchievements, type)) Press(ButtonID::achievements);
    if (ActionCounter::numNew > 0) {
        engine::gui::Label(rectAchievementsMarker, FormatInt(ActionCounter::numNew), styleAchievementsMarker);
    }
    if (DrawButton(rectBtnShop, "", styleBtnShop, type)) Press(ButtonID::shop);
    if (DecoShop::numNew > 0) engine::gui::Label(rectShopMarker, FormatInt(DecoShop::numNew), styleShopMarker);
    // With nothing available the store button disappears together with its marker, while the other
    // buttons lose only their markers.
    if (const int available = Store::IngameStore::numItemsAvailable; available > 0) {
        if (DrawButton(rectBtnStore, "", styleBtnStore, type)) Press(ButtonID::store);
        engine::gui::Label(rectStoreMarker, FormatInt(available), styleStoreMarker);
    }
    engine::gui::EndGroup();
    // While a popup is queued the truck and zoo buttons vanish instead of turning into labels. The
    // return must stay after EndGroup, so that every BeginGroup is closed.
    if (!activPopups.empty()) return;

    const AnimalData* catalogue = AnimalData::instance;
    if (const auto& pending = ParkManager::newAnimal.get(); pending && pending->ready) {
        const int picture = pending->deliveryVar;
        // An index outside the catalogue leaves the style with the picture it had before. The
        // style itself is changed, so the new picture stays until the next valid one.
        if (catalogue && picture >= 0 && picture < static_cast<int>(catalogue->transporterPics.size())) {
            styleBtnTruck.normal.background = catalogue->transporterPics[static_cast<size_t>(picture)];
        }
        if (engine::gui::Button(rectBtnTruck, "", styleBtnTruck)) Press(ButtonID::truck);
    }
    const ParkManager* park = ParkManager::instance;
    if (park && park->IsRequestActive()) {
        const int picture = ParkManager::requestPic;
        if (catalogue && picture >= 0 && picture < static_cast<int>(catalogue->adoptionPics.size())) {
            const AdoptionPic& pic = catalogue->adoptionPics[static_cast<size_t>(picture)];
            styleBtnZoo.normal.background = pic.iconN;
            // Hover and pressed share one picture.
            styleBtnZoo.hover.background = pic.iconH;
            styleBtnZoo.active.background = pic.iconH;
        }
        if (engine::gui::Button(rectBtnZoo, "", styleBtnZoo)) Press(ButtonID::zoo);
    }
}

void HUD::DrawFinger() {
    if (!posFinger.IsOn()) return;
    // The angle advances only while the finger is switched on, so it resumes where it stopped. At
    // 1.8 radians a second one circle takes about 3.5 seconds; with y growing downwards it runs
    // clockwise, 60 units from the resting place.
    timeFinger += engine::Time::DeltaTime() * tutorialFingerSpeed;
    const engine::Rect& at = posFinger.rectCurrent;
    engine::gui::DrawTexture({at.x + 60.0f * std::cos(timeFinger), at.y + 60.0f * std::sin(timeFinger), at.width,
                              at.height},
                             styleFinger.normal.background);
}

void HUD::DrawDayClock() {
    if (!posTime.IsVisible()) return;
    engine::gui::BeginGroup(posTime.rectCurrent);
    engine::gui::DrawTexture(rectTimeBG, styleTimeBG.normal.background);
    DayManager* day = DayManager::instance;
    if (texSun) {
        // 0 at day start, 1 at its end: the sun rises left, stands highest at noon, sets right.
        const float r = day ? day->GetRelDayTime() : 0.0f;
        const auto w = static_cast<float>(texSun->width);
        const auto h = static_cast<float>(texSun->height);
        const float angle = std::numbers::pi_v<float> * r;
        // The sun's centre follows half an ellipse, and half its size is then taken off to get the
        // corner. With centre (100, 80), scaling (70, 50) and r = 0.25 the angle is 45 degrees,
        // which puts the centre at about (50.5, 44.6) inside the clock background.
        engine::gui::DrawTexture({sunMoveCenter.x + rectTimeBG.x - sunMoveScaling.x * std::cos(angle) - w / 2.0f,
                                  sunMoveCenter.y + rectTimeBG.y - sunMoveScaling.y * std::sin(angle) - h / 2.0f, w, h},
                                 texSun->name);
    }
    // The finish button and the day label share one place in the clock, so just one of them is
    // drawn. Without a DayManager it is the label.
    if (day && day->ReadyToFinish()) {
        if (engine::gui::Button(rectBtnFinishDay, "", styleBtnFinishDay)) Press(ButtonID::finishDay);
    } else {
        engine::gui::Label(rectDay, DayManager::labelDay.get(), styleDay);
    }
    engine::gui::EndGroup();
}
