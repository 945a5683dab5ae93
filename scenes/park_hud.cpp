/*
 * Turns literal layout numbers and picture names into one ready HUD component. Small helpers each
 * produce a style, Element wraps a style with its hint and anchor, and one builder per kind of
 * popup assembles such elements into a record. BuildHud attaches the audio source and the HUD to
 * the object, fills the HUD's fields and returns the HUD. Hints such as "close" and "house" repeat
 * within a record, so they can't tell its elements apart: keep the element order when editing a
 * list.
 */
#include "scenes/park_hud.h"

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/gui/font.h"
#include "engine/image/texture.h"
#include "game/animals/animal_data.h"
#include "hud/hud/hud.h"
#include "scenes/gui_styles.h"

namespace {

using engine::gui::GuiStyle;
using engine::gui::RectOffset;
using engine::gui::TextAnchor;

// A button: its pressed look is the picture with "_pressed".
GuiStyle ButtonStyle(std::string_view _background, float _width, float _height, RectOffset _margin = {}) {
    GuiStyle style = FixedStyle(_background, _width, _height, _margin);
    // Hover and active share one picture, so a button named "popup/btn_ok" also needs a picture
    // named "popup/btn_ok_pressed".
    style.hover.background = style.active.background = std::string(_background) + "_pressed";
    return style;
}

// Starts without a picture. Callers that want one behind the text, such as Window, the level star
// and the badges, set normal.background on the result. Margins run left, right, top, bottom.
GuiStyle Text(float _width, float _height, RectOffset _margin, const char* _font, int _size, TextAnchor _alignment) {
    GuiStyle style = FixedStyle("", _width, _height, _margin);
    style.font = engine::LoadFont(_font);
    style.fontSize = _size;
    style.alignment = _alignment;
    return style;
}

PopupStyleInfo Element(const char* _hint, GuiStyle _style, TextAnchor _anchor = TextAnchor::UpperLeft) {
    PopupStyleInfo element;
    element.hint = _hint;
    // The style came in by value, so moving it spares a second copy and leaves a caller's own
    // variable, such as the map's marker, intact.
    element.style = std::move(_style);
    element.anchor = _anchor;
    return element;
}

// Fills what the popups have in common, all of them centred. Fields not set here keep the
// PopupInfo defaults unless a builder changes them afterwards, as the clockout and the map do with
// fadeSpeed.
PopupInfo Popup(const char* _id, PopupType _type, glm::vec2 _size, Direction _from, const char* _sound) {
    PopupInfo popup;
    popup.id = _id;
    popup.type = _type;
    popup.size = _size;
    popup.anchor = TextAnchor::MiddleCenter;
    popup.fadeDirection = _from;
    popup.sound = engine::LoadAudioClip(_sound, 0.6f);
    return popup;
}

// A window whose first element is its frame and text, the rest below it.
PopupStyleInfo Window(const char* _hint, std::string_view _picture, glm::vec2 _size, RectOffset _padding = {}) {
    GuiStyle style = Text(_size.x, _size.y, {}, "editor_standard", 28, TextAnchor::UpperLeft);
    style.normal.background = std::string(_picture);
    // The padding keeps the text clear of the elements laid over the window. In the adoption popup
    // the family picture ends at 40 + 200 = 240 and the text starts at 270; the buttons reach 30 +
    // 70 = 100 from the bottom and the text stops at 140.
    style.padding = _padding;
    style.wordWrap = true;
    return Element(_hint, style);
}

PopupStyleInfo CloseCross() {
    // The margins that count are those on the anchored sides: 12 from the right and 12 from the
    // top.
    return Element("close", ButtonStyle(kPopupClose, 64.0f, 64.0f, {0, 12, 12, 0}), TextAnchor::UpperRight);
}

PopupStyleInfo OkButton(int _bottom) {
    return Element("close", ButtonStyle(kPopupOk, 200.0f, 70.0f, {0, 0, 0, _bottom}), TextAnchor::LowerCenter);
}

PopupInfo ClockoutPopup() {
    // First of the records: its elements cover the centred square of the screen.
    PopupInfo popup = Popup("clockout", PopupType::clockout, {-1.0f, -1.0f}, Direction::alpha, "popup_clockout");
    popup.fadeSpeed = 1.5f;
    popup.alphaBg = 0.9f;
    popup.styles = {Element("night", ButtonStyle(kPopupClockout, 0.0f, 0.0f)),
                    Element("tap to go on", ButtonStyle("popup/clockout_tap", 0.0f, 0.0f))};
    return popup;
}

// Holds two layouts in one record: a window with the level at the top and room for icons below,
// and one with the level alone in the middle.
PopupInfo LevelUpPopup() {
    const glm::vec2 size{620.0f, 440.0f};
    PopupInfo popup = Popup("levelup", PopupType::levelup, size, Direction::top, "popup_levelup");
    PopupStyleInfo withIcons = Window("level, above the new items", "popup/levelup", size, {0, 0, 110, 0});
    withIcons.style.font = engine::LoadFont("editor_bold");
    withIcons.style.fontSize = 96;
    withIcons.style.alignment = TextAnchor::UpperCenter;
    // Copied after the font, size and alignment are set, so this variant inherits the large bold
    // level and changes only its hint, alignment and padding. Copying earlier would lose the font.
    PopupStyleInfo alone = withIcons;
    alone.hint = "level, no new items";
    alone.style.alignment = TextAnchor::MiddleCenter;
    alone.style.padding = {};
    const auto icon = [](const char* _hint, int _left, int _right) {
        return Element(_hint, FixedStyle("", 96.0f, 96.0f, {_left, _right, 0, 120}), TextAnchor::LowerCenter);
    };
    // Two windows come first, then a button for each, then the icons for three items and those for
    // two. Three icons are offset by 140, two by 70 to either side, so neighbours are equally far
    // apart in both sets.
    popup.styles = {withIcons, alone, OkButton(28), OkButton(28),
                    icon("left of three", 0, 140), icon("middle", 0, 0), icon("right of three", 140, 0),
                    icon("left of two", 0, 70), icon("right of two", 70, 0)};
    return popup;
}

PopupInfo AnimalStatsPopup() {
    const glm::vec2 size{760.0f, 520.0f};
    PopupInfo popup = Popup("animalStats", PopupType::animalStats, size, Direction::bottom, "popup_open");
    PopupStyleInfo title = Window("title and frame", "popup/stats", size);
    // The alternative look starts as a full copy, so the rare frame differs in its picture only.
    // Changes to the title's style belong above this line to reach both.
    title.altStyle = title.style;
    title.altStyle.normal.background = "popup/stats_rare";
    // The bars share their left edge and size, and only the top varies. Steps of 50 with a height
    // of 32 leave 18 between them; the slider thumb has the same height of 32.
    const auto bar = [](const char* _hint, std::string_view _picture, int _top) {
        return Element(_hint, FixedStyle(_picture, 360.0f, 32.0f, {330, 0, _top, 0}));
    };
    popup.styles = {
        title,
        Element("name", Text(380.0f, 50.0f, {300, 0, 30, 0}, "editor_bold", 36, TextAnchor::MiddleLeft)),
        Element("slider thumb", FixedStyle("popup/slider_thumb", 24.0f, 32.0f)),
        bar("weight", "popup/bar_weight", 110),
        bar("wellness", "popup/bar_wellness", 160),
        bar("health", "popup/bar_health", 210),
        bar("condition", "popup/bar_condition", 260),
        CloseCross(),
        Element("kind", FixedStyle("", 80.0f, 80.0f, {40, 0, 30, 0})),
        Element("portrait", FixedStyle("", 220.0f, 220.0f, {40, 0, 130, 0})),
        Element("affliction icon", FixedStyle("", 64.0f, 64.0f, {330, 0, 330, 0})),
        Element("affliction", Text(320.0f, 40.0f, {410, 0, 330, 0}, "editor_standard", 28, TextAnchor::MiddleLeft)),
        Element("medication", Text(320.0f, 40.0f, {410, 0, 380, 0}, "editor_standard", 28, TextAnchor::MiddleLeft)),
        Element("rare", FixedStyle("popup/rare_badge", 120.0f, 40.0f, {600, 0, 30, 0})),
    };
    return popup;
}

PopupInfo AdoptionPopup() {
    const glm::vec2 size{720.0f, 480.0f};
    PopupInfo popup = Popup("adoption", PopupType::adoption, size, Direction::top, "popup_open");
    popup.styles = {
        Window("the request", "popup/adoption", size, {270, 40, 90, 140}),
        CloseCross(),
        Element("yes", ButtonStyle(kPopupYes, 200.0f, 70.0f, {0, 130, 0, 30}), TextAnchor::LowerCenter),
        Element("no", ButtonStyle(kPopupNo, 200.0f, 70.0f, {130, 0, 0, 30}), TextAnchor::LowerCenter),
        Element("the family", FixedStyle("", 200.0f, 200.0f, {40, 0, 90, 0})),
    };
    return popup;
}

// A text window with a picture and a close button (the tutor and the finish-day popup).
PopupInfo NotePopup(const char* _id, PopupType _type, std::string_view _frame, std::string_view _picture,
                    Direction _from) {
    // Both notes share this layout. The picture ends at 30 + 120 = 150 and the text begins at 170;
    // the button reaches 24 + 70 = 94 from the bottom, below the text's limit of 110.
    const glm::vec2 size{640.0f, 320.0f};
    PopupInfo popup = Popup(_id, _type, size, _from, "popup_open");
    popup.styles = {Window("the text", _frame, size, {170, 30, 40, 110}),
                    Element("picture", FixedStyle(_picture, 120.0f, 120.0f, {30, 0, 80, 0})), OkButton(24)};
    return popup;
}

// A window drawn over another component's content (the achievements, the shop).
PopupInfo FramePopup(const char* _id, PopupType _type, glm::vec2 _size, Direction _from, std::string_view _title,
                     std::string_view _frame) {
    PopupInfo popup = Popup(_id, _type, _size, _from, "popup_open");
    // A height that is not positive becomes 0 for the frame's style, while the record keeps the
    // value as passed. The achievements pass -1 and get a frame height of 0; the shop passes 700
    // and keeps it.
    const float height = _size.y > 0.0f ? _size.y : 0.0f;
    popup.styles = {
        Element("title", FixedStyle(_title, 400.0f, 60.0f, {0, 0, 10, 0}), TextAnchor::UpperCenter),
        Element("frame", FixedStyle(_frame, _size.x, height)),
        CloseCross(),
        Element("coins", Text(200.0f, 50.0f, {30, 0, 14, 0}, "editor_counter", 36, TextAnchor::MiddleLeft)),
    };
    return popup;
}

PopupInfo MapPopup(const std::vector<AnimalType>& _houses) {
    PopupInfo popup = Popup("map", PopupType::map, {960.0f, 640.0f}, Direction::alpha, "popup_map");
    popup.fadeSpeed = 3.0f;
    popup.styles = {Element("map", FixedStyle("popup/map", 960.0f, 640.0f)), CloseCross()};
    // Houses fill rows of four from the left. Index 5 gives column 1 and row 1, so left 40 + 225 =
    // 265 and top 90 + 135 = 225. The fourth row ends at 495 + 110 = 605 within the map's 640; a
    // fifth would start at 630 and run over, so the grid holds 16 houses.
    for (size_t i = 0; i < _houses.size(); ++i) {
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        popup.styles.push_back(Element("house", ButtonStyle(std::string(kPopupMapHouse) + EnumToString(_houses[i]),
                                                            180.0f, 110.0f, {40 + column * 225, 0, 90 + row * 135, 0})));
    }
    GuiStyle marker = Text(36.0f, 36.0f, {}, "editor_bold", 32, TextAnchor::MiddleCenter);
    marker.normal.background = "popup/marker";
    marker.normal.textColor = engine::Color{0.85f, 0.1f, 0.1f, 1.0f};
    // Goes in after the houses, so its index depends on their number: house i sits at 2 + i,
    // behind the map and the cross, and the marker at 2 plus the number of houses.
    popup.styles.push_back(Element("care missing", marker));
    return popup;
}

} // namespace

HUD* BuildHud(engine::Object& _gameObject) {
    auto* music = _gameObject.AddComponent<engine::AudioSource>();
    auto* hud = _gameObject.AddComponent<HUD>();
    hud->musicSource = music;
    hud->music = engine::LoadAudioClip("music_start", 48.0f);

    hud->styleLogo = FixedStyle(kHudLogo, 300.0f, 150.0f, {20, 0, 10, 0});

    // Short of the day clock in the middle of the reference screen, which would hide the bar's end.
    hud->styleProgressBG = FixedStyle("hud/xp_bg", 356.0f, 96.0f, {10, 0, 10, 0});
    hud->styleProgress = FixedStyle("hud/xp_frame", 250.0f, 28.0f, {100, 0, 14, 0});
    // The fill has the frame's size of 250 by 28; change both together.
    hud->texProgressBar = engine::LoadTexture("hud/xp_fill", 250, 28);
    hud->styleLevel = Text(76.0f, 76.0f, {10, 0, 10, 0}, "editor_bold", 40, TextAnchor::MiddleCenter);
    hud->styleLevel.normal.background = "hud/xp_star";
    hud->styleMoney = Text(200.0f, 40.0f, {140, 0, 48, 0}, "editor_counter", 34, TextAnchor::MiddleLeft);
    hud->styleBtnVideo = ButtonStyle(kHudVideoButton, 140.0f, 50.0f, {20, 0, 6, 0});

    hud->styleTimeBG = FixedStyle("hud/clock_bg", 280.0f, 110.0f);
    hud->styleDay = Text(220.0f, 36.0f, {0, 0, 70, 0}, "editor_bold", 30, TextAnchor::MiddleCenter);
    // Short of the sun's path at the day's end, which reaches the clock's right edge.
    hud->styleBtnFinishDay = ButtonStyle(kHudFinishDayButton, 130.0f, 40.0f, {0, 0, 66, 0});
    hud->texSun = engine::LoadTexture("hud/sun", 48, 48);
    // The centre is half the clock's width of 280. A horizontal reach of 110 spans 30 to 250,
    // which leaves room for half of the 48 wide sun at either end.
    hud->sunMoveCenter = {140.0f, 70.0f};
    hud->sunMoveScaling = {110.0f, 50.0f};

    // The button group is a column at the right edge: home, achievements, shop, store.
    hud->styleBtnBack = ButtonStyle(kHudHomeButton, 90.0f, 90.0f, {10, 10, 10, 0});
    // Each top margin is 100 more than the one before, which leaves 10 between buttons 90 high.
    hud->styleBtnAchievements = ButtonStyle(kHudAchievementsButton, 90.0f, 90.0f, {10, 10, 110, 0});
    hud->styleBtnShop = ButtonStyle(kHudShopButton, 90.0f, 90.0f, {10, 10, 210, 0});
    hud->styleBtnStore = ButtonStyle("hud/btn_store", 90.0f, 90.0f, {10, 10, 310, 0});
    GuiStyle badge = Text(36.0f, 36.0f, {62, 0, -6, 0}, "editor_counter", 24, TextAnchor::MiddleCenter);
    badge.normal.background = "hud/badge";
    // Each marker gets its own copy of the badge, so a later change to one leaves the others as
    // they are.
    hud->styleAchievementsMarker = hud->styleShopMarker = hud->styleStoreMarker = badge;
    hud->styleBtnMap = ButtonStyle(kHudMapButton, 110.0f, 110.0f, {0, 12, 0, 12});
    // The map button takes up 12 + 110 = 122 from the right edge, so a right margin of 140 keeps
    // the helper buttons beside it.
    hud->styleBtnHelperCare = ButtonStyle(kHudHelperCareButton, 90.0f, 90.0f, {0, 140, 0, 22});
    hud->styleBtnHelperClean = ButtonStyle(kHudHelperCleanButton, 90.0f, 90.0f, {0, 140, 0, 100});
    hud->styleBtnTutor = ButtonStyle("hud/btn_tutor", 90.0f, 90.0f, {12, 0, 0, 12});
    // A column below the video button.
    hud->styleBtnTruck = ButtonStyle("hud/btn_truck", 130.0f, 80.0f, {12, 0, 172, 0});
    // The truck button ends at 172 + 80 = 252, so this one follows with a gap of 10.
    hud->styleBtnZoo = ButtonStyle("hud/btn_zoo", 100.0f, 100.0f, {12, 0, 262, 0});
    hud->styleBtnPlay = ButtonStyle(kHudPlayButton, 280.0f, 120.0f);
    hud->styleFinger = FixedStyle("hud/finger", 80.0f, 80.0f);
    hud->styleSpecialOffer = Text(200.0f, 40.0f, {}, "editor_bold", 28, TextAnchor::MiddleCenter);

    hud->texBgPopup = "popup/dim";
    // Must be set before the popups are built, because MapPopup makes one button per entry of this
    // list, in the same order. Changing the list later would not change the map's buttons.
    hud->mapAnimalTypes = DeliverableAnimalTypes();
    hud->popups = {
        ClockoutPopup(),
        LevelUpPopup(),
        AnimalStatsPopup(),
        AdoptionPopup(),
        NotePopup("finish_day", PopupType::finish_day, "popup/finish_day", "popup/finish_day_icon", Direction::top),
        NotePopup("tutor", PopupType::tutor, "popup/tutor", "popup/tutor_face", Direction::bottom),
        MapPopup(hud->mapAnimalTypes),
        FramePopup("achievements", PopupType::achievements, {780.0f, -1.0f}, Direction::right,
                   "popup/achievements_title", "popup/achievements_frame"),
        FramePopup("decoShop", PopupType::decoShop, {1000.0f, 700.0f}, Direction::bottom, "popup/shop_title",
                   "popup/shop_frame"),
    };
    return hud;
}
