// hud/hud/hud.h - the park's overlay: the start screen with its logo and play
// button, the sliding control groups of play (experience bar with coins and
// level and the video button, map button, the helper buttons, button group,
// day clock, tutorial finger), the back key,
// the start-screen music, and the popup queue for the park's events.
//
// It draws in every GUI pass on the virtual screen of GuiScaling. Its buttons
// never act inside the GUI pass: a press records a ButtonID in `lastButton`
// and bids for the input focus (UI for its controls, Popup for a popup's);
// the action runs when the focus manager grants the bid in a later LateUpdate
// ("OnGetFocus"). The HUD lets a UI grant go itself; after a popup button it
// keeps the focus for the next receiver on its object to release (Game's).
//
//   HUD::OnGameStateChanged(Game::GameState::ingame);   // Game, after each change
//   HUD::ShowPopup(PopupType::levelup);                  // queued behind the one on screen
//   if (HUD::IsPopupActive()) return;                    // a gesture handler
//   if (HUD::IsStoreVisible()) return;                   // nothing of the park is drawn
//
// Place it on the Game object before Game (so its focus receiver runs first),
// with an AudioSource of its own for the music (`musicSource`). One live
// instance: a second HUD destroys itself when it starts and leaves the
// shared callbacks to the first. The popup records (`popups`) and the group
// styles are scene data; the records must not be added or removed once the
// HUD has started (the queue points into them).
//
// Class-wide operations do nothing (or answer false / undef / the origin)
// while there is no live HUD.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/core/reset.h"
#include "engine/gui/style.h"
#include "engine/image/texture.h"
#include "game/core/enum_names.h"
#include "game/core/game.h"
#include "game/core/vocabulary.h"
#include "hud/gui/popup_info.h"
#include "hud/gui/ui_pos.h"

class HUD : public engine::Component {
public:
    // What the last press was. The HUD's controls use home to map and video;
    // close, yes, no and mapAnimal belong to popups; buy and restore to nothing.
    enum class ButtonID : int32_t {
        home = 0, shop = 1, achievements = 2, truck = 3, zoo = 4, tutor = 5, play = 6, close = 7, yes = 8, no = 9,
        store = 10, finishDay = 11, buy = 12, map = 13, restore = 14, mapAnimal = 15, video = 16,
    };
    // How DrawButton draws: std is a plain label while a popup is active,
    // popup always a button, off always a label.
    enum class ButtonType : int32_t { undef = 0, std = 1, popup = 2, off = 3 };

    // --- scene settings ---------------------------------------------------------
    // Every style's margin and fixed size place its control (virtual units).
    float startLogoDuration = 4.0f;            // seconds the logo fills the screen
    float startLogoFadeDuration = 0.7f;        // seconds it then shrinks to its resting place
    engine::gui::GuiStyle styleLogo;           // normal background: the logo
    engine::AudioClipRef music;                // the start screen's, looping
    engine::Ref<engine::AudioSource> musicSource;   // on this object; the first one when left empty

    // experience bar group
    engine::gui::GuiStyle styleProgressBG;     // group background and placement
    engine::gui::GuiStyle styleProgress;       // the bar's frame
    engine::TextureRef texProgressBar;         // the fill; its size is the full bar
    engine::gui::GuiStyle styleLevel;
    engine::gui::GuiStyle styleMoney;
    engine::gui::GuiStyle styleBtnVideo;       // below the bar: its margins from the bar's lower left

    // day clock group
    engine::gui::GuiStyle styleTimeBG;
    engine::gui::GuiStyle styleDay;
    engine::gui::GuiStyle styleBtnFinishDay;
    engine::TextureRef texSun;
    glm::vec2 sunMoveCenter{0.0f};             // the sun's arc inside the clock background
    glm::vec2 sunMoveScaling{0.0f};

    // buttons
    engine::gui::GuiStyle styleBtnMap;
    engine::gui::GuiStyle styleBtnBack;
    engine::gui::GuiStyle styleBtnShop;
    engine::gui::GuiStyle styleShopMarker;
    engine::gui::GuiStyle styleBtnStore;
    engine::gui::GuiStyle styleStoreMarker;
    engine::gui::GuiStyle styleBtnAchievements;
    engine::gui::GuiStyle styleAchievementsMarker;
    engine::gui::GuiStyle styleBtnHelperCare;  // places the helper group
    engine::gui::GuiStyle styleBtnHelperClean; // above the care button by its bottom margin
    engine::gui::GuiStyle styleBtnTutor;       // places the tutor group
    engine::gui::GuiStyle styleBtnTruck;       // its normal background follows the vehicle
    engine::gui::GuiStyle styleBtnZoo;         // its backgrounds follow the request's picture
    engine::gui::GuiStyle styleBtnPlay;
    engine::gui::GuiStyle styleFinger;         // normal background: the tutorial finger
    engine::gui::GuiStyle styleSpecialOffer;   // only its font is resolved

    // popups
    std::string texBgPopup;                    // the dimming picture
    std::vector<PopupInfo> popups;             // one record per popup; the first of a type is used
    std::vector<AnimalType> mapAnimalTypes;    // one per map button, in button order
    float tutorialFingerSpeed = 1.8f;          // radians per second

    // --- run-time state -----------------------------------------------------------
    UIpos posLogo, posProgress, posBtnGroup, posBtnMap, posBtnHelper, posTime, posBtnTutor, posFinger;
    // Rectangles inside their group (screen positions for truck, zoo and play).
    engine::Rect rectBtnPlay, rectProgressBar, rectLevel, rectMoney;
    engine::Rect rectBtnBack, rectBtnStore, rectStoreMarker, rectBtnShop, rectShopMarker;
    engine::Rect rectBtnAchievements, rectAchievementsMarker, rectBtnTruck, rectBtnZoo;
    engine::Rect rectTimeBG, rectDay, rectBtnFinishDay;
    engine::Rect rectBtnHelperClean;           // where the clean button was drawn last
    float timeFinger = 0.0f;                   // the finger's angle
    float startLogoCounter = 0.0f;             // seconds of logo left
    float musicCounter = 0.0f;                 // 0..1, the music's volume ramp
    bool storeVisible = false;                 // the store screen or the cross-promotion wall is open
    bool helperVisible = false;                // the helper dialog is open
    std::vector<PopupInfo*> activPopups;       // the queue; its head is on screen

    static inline engine::ClassStatic<HUD*> instance{nullptr};
    static inline engine::ClassStatic<ButtonID> lastButton{ButtonID::home};
    static inline engine::ClassStatic<AnimalType> lastMapAnimal{AnimalType::none};
    static inline engine::ClassStatic<float> counterBgPopup{0.0f};   // the head's progress; 0 with no popup
    static inline engine::ClassStatic<std::vector<std::string>> newItemIcons{};   // shown by the level-up popup

    // --- class-wide operations ----------------------------------------------------
    // game state and visibility
    static void OnGameStateChanged(Game::GameState _state);   // which groups slide in
    // The store screen's and the cross-promotion wall's callback: locks the
    // focus and makes the HUD draw nothing while `_visible`.
    static void OnStoreOrCrosspromoVisible(bool _visible);
    [[nodiscard]] static bool IsStoreVisible();
    static void SetHelperVisible(bool _visible);
    static void ShowTutorialFinger();
    static void HideTutorialFinger();
    // Centre of a control's resting place (virtual units), for the tutorial marker.
    [[nodiscard]] static glm::vec2 GetButtonCenter(TutorialTarget _target);

    // popups
    // Queues the scene's first record of the type; ignored when that type is
    // on screen already or the scene has none. The first of an empty queue
    // comes in at once and takes the input focus from whoever holds it.
    static void ShowPopup(PopupType _type);
    static void ShowPopup(PopupType _type, const std::vector<std::string>& _strings);
    // Closes the head with the button's outcome (once: a head already going
    // off only plays the button sound); the button sound plays.
    static void ClosePopup(ButtonID _button);
    // Sends every queued record of the type off; the head slides out.
    static void ClosePopup(PopupType _type);
    [[nodiscard]] static bool IsPopupActive();       // a popup is on screen or waiting
    [[nodiscard]] static bool HasNoActivePopup();    // the queue is empty (and no store screen is shown)
    [[nodiscard]] static PopupType GetActivePopup();  // the head while it is wanted on screen, else undef
    static void SetNewsItemIcons(const std::vector<std::string>& _icons);

    // The rectangle of `_size` (a size of 0 or less: the scaled screen side)
    // placed in `_parent` by the margins and the nine-way anchor.
    [[nodiscard]] static engine::Rect CreateRectPosition(glm::vec2 _parent, glm::vec2 _size,
                                                         const engine::gui::RectOffset& _margins,
                                                         engine::gui::TextAnchor _anchor);

    // --- instance operations ------------------------------------------------------
    // A label (returns false) for off, and for std while a popup is active; else a button.
    bool DrawButton(const engine::Rect& _rect, std::string_view _text, const engine::gui::GuiStyle& _style,
                    ButtonType _type);
    void FinishDay();                          // ends the day at once, for a control to bind
    void OnNewsPopupClosed();                  // for the news popup: play, cross-promotion and options hidden
    void OnGetFocus();                         // acts on `lastButton`
    void OnLogoFade(bool /*_fadeIn*/) {}       // the logo's slide callback

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    // set-up
    void BuildGroups();
    void PlacePopups();
    void ComputeRects();
    void ResolveFonts();

    // per frame
    void OnBackKey();
    void UpdateMusic();
    void AdvancePopups();
    void LeaveBoxTo(bool _freeCamera);

    // the GUI pass
    void DrawStartLogo();
    void DrawExperienceBar();
    void DrawMapButton();
    void DrawHelperButtons();
    void DrawButtonGroup();
    void DrawFinger();
    void DrawDayClock();
    void DrawPopup();
    void DrawAnimalStats(const PopupInfo& _popup);
    void DrawLevelUp(const PopupInfo& _popup);
    void DrawMap(const PopupInfo& _popup);
    void Press(ButtonID _button);             // a control: bids at UI
    // Element `_index` of the popup as a button bidding at Popup (a label while
    // the popup slides out); true when pressed.
    bool PopupButton(const PopupInfo& _popup, size_t _index, ButtonID _id);
    void Act(ButtonID _button);

    // popups
    void Queue(PopupType _type, const std::vector<std::string>& _strings);
    void Close(ButtonID _button);
    [[nodiscard]] bool PopupActive() const;

    engine::Ref<engine::AudioSource> audio_;
};

template <>
struct EnumNames<HUD::ButtonID> {
    using B = HUD::ButtonID;
    static constexpr auto members = std::to_array<EnumMember<B>>({
        {B::home, "home"}, {B::shop, "shop"}, {B::achievements, "achievements"}, {B::truck, "truck"},
        {B::zoo, "zoo"}, {B::tutor, "tutor"}, {B::play, "play"}, {B::close, "close"}, {B::yes, "yes"},
        {B::no, "no"}, {B::store, "store"}, {B::finishDay, "finishDay"}, {B::buy, "buy"}, {B::map, "map"},
        {B::restore, "restore"}, {B::mapAnimal, "mapAnimal"}, {B::video, "video"},
    });
};
static_assert(IsSequentialFromZero<HUD::ButtonID>());
