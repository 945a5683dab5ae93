/*
 * Assembles the park's decoration shop and the decorations it sells. BuildDecoShop fills a
 * DecoShop component with the catalogue from DecoShopCategories and the looks from StyleShop while
 * its object is inactive, then switches it on. BuildParkDecorations places the matching scene
 * objects with their camera poses. The two halves meet in the ids of kParkDecorations: the same
 * array entry names the item on sale and the decoration's decoID, so an id changed there changes
 * on both sides at once.
 */
#include "scenes/deco_shop.h"

#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gui/font.h"
#include "engine/input/drag_recognizer.h"
#include "game/interaction/camera_target.h"
#include "hud/decoshop/deco_object.h"
#include "scenes/gui_styles.h"
#include "scenes/park_interaction.h"

namespace {

// The shop's block in the park's save text.
constexpr int kDecoShopSaveId = 7;

using engine::gui::GuiStyle;
using engine::gui::TextAnchor;

// Hover and active repeat the normal picture, so pointing at or pressing the box does not change
// its look. The focused picture is not set here; a style that needs one sets it afterwards, as the
// tab ends do.
GuiStyle Placed(float _width, float _height, engine::gui::RectOffset _margin, std::string_view _background = "") {
    GuiStyle style = FixedStyle(_background, _width, _height, _margin);
    style.hover.background = style.active.background = style.normal.background;
    return style;
}

// Builds on Placed, so the box rules are the same, and starts with black text. Callers that want
// another colour or a background set it on the returned style.
GuiStyle Text(float _width, float _height, engine::gui::RectOffset _margin, int _size, TextAnchor _alignment,
              const char* _font) {
    GuiStyle style = Placed(_width, _height, _margin);
    style.fontSize = _size;
    style.alignment = _alignment;
    style.font = engine::LoadFont(_font);
    style.normal.textColor = engine::Color::Black();
    return style;
}

// An item of the item bar, shown with the bar's own icon.
DecoShopItem BarItem(const char* _id, int _level, int _costs) {
    // The id doubles as the picture's file name: "toy_log" gets the icon "items/toy_log". The
    // fields not set here keep the defaults of DecoShopItem.
    DecoShopItem item;
    item.id = _id;
    item.icon = std::string("items/") + _id;
    item.level = _level;
    item.costs = _costs;
    return item;
}

// A decoration of the park, in the gold frame.
DecoShopItem ParkItem(std::string_view _id, int _level, int _costs) {
    // Takes its pictures from the shop's own folder: "park_bench" gets "decoshop/park_bench".
    // Clearing inventoryItem sets it apart from the items made by BarItem.
    DecoShopItem item;
    item.id = std::string(_id);
    item.icon = "decoshop/" + item.id;
    item.level = _level;
    item.costs = _costs;
    item.inventoryItem = false;
    item.variation = 1;
    return item;
}

// One tab name yields two pictures: "owl" gives "decoshop/tab_owl" and "decoshop/tab_owl_h", so
// both have to exist for a new category.
DecoCategory Category(AnimalType _type, const char* _tab, std::vector<DecoShopItem> _items) {
    DecoCategory category;
    category.type = _type;
    category.items = std::move(_items);
    category.texTab = std::string("decoshop/tab_") + _tab;
    category.texTabH = category.texTab + "_h";
    return category;
}

void StyleShop(DecoShop& _shop) {
    // The order counts: the gold frame is the second entry, index 1, which fits the variation 1
    // that ParkItem gives.
    _shop.styleItemFrame = {Placed(220, 170, {60, 60, 110, 20}, "decoshop/frame"),
                            Placed(220, 170, {60, 60, 110, 20}, "decoshop/frame_gold")};
    _shop.styleItemPicture = Placed(140, 110, {40, 0, 12, 0});
    _shop.styleBought = Placed(48, 48, {160, 0, 8, 0}, "decoshop/bought");
    // In the corner where a bought item shows its mark, off the item's picture.
    _shop.styleLocked = Placed(48, 48, {160, 0, 8, 0}, "decoshop/lock");
    _shop.styleLevel = Text(100, 30, {60, 0, 126, 0}, 22, TextAnchor::MiddleCenter, "editor_bold");
    // The price text is 90 wide from 50, so it ends at 140; the coin starts at 150. Right
    // alignment keeps the last digit beside the coin however long the price is.
    _shop.styleCosts = Text(90, 30, {50, 0, 128, 0}, 24, TextAnchor::MiddleRight, "editor_counter");
    _shop.styleCoin = Placed(30, 30, {150, 0, 128, 0}, "decoshop/coin");

    _shop.styleTabStart = Placed(60, 90, {}, "decoshop/tab_left");
    _shop.styleTabStart.focused.background = "decoshop/tab_left_off";
    _shop.styleTabEnd = Placed(60, 90, {}, "decoshop/tab_right");
    _shop.styleTabEnd.focused.background = "decoshop/tab_right_off";
    _shop.styleTabButton = Placed(90, 90, {0, 0, 0, 8});
    _shop.styleTabMarker = Text(30, 30, {62, 0, 2, 0}, 18, TextAnchor::MiddleCenter, "editor_bold");
    _shop.styleTabMarker.normal.background = "decoshop/badge";
    _shop.styleTabMarker.normal.textColor = engine::Color::White();
    // Copied after the badge and the white text are set, so both markers look alike; a change made
    // to the first one below this line would not reach the second.
    _shop.styleTabMarkerBuy = _shop.styleTabMarker;

    _shop.stylePopupConfirm = Placed(520, 320, {});
    // One line of question above the item's frame.
    _shop.styleWndConfirm = Text(520, 320, {}, 22, TextAnchor::UpperCenter, "editor_standard");
    _shop.styleWndConfirm.normal.background = "decoshop/confirm_window";
    _shop.styleWndConfirm.padding = {24, 24, 24, 0};
    _shop.styleWndConfirm.wordWrap = true;
    _shop.styleBtnConfirmYes = Placed(140, 64, {0, 300, 0, 24}, "decoshop/btn_yes");
    _shop.styleBtnConfirmNo = Placed(140, 64, {0, 80, 0, 24}, "decoshop/btn_no");
    _shop.styleConfirmFrame = Placed(220, 150, {150, 0, 70, 0}, "decoshop/frame");
    _shop.styleConfirmPicture = Placed(140, 100, {40, 0, 8, 0});
    _shop.styleConfirmCosts = Text(90, 30, {50, 0, 112, 0}, 24, TextAnchor::MiddleRight, "editor_counter");
    _shop.styleConfirmCoin = Placed(30, 30, {150, 0, 112, 0}, "decoshop/coin");
    _shop.texBuyBG = "decoshop/dim";
}

} // namespace

// The park's tab is listed by rising level, from 1 to 6, mixing bar items with the three park
// decorations.
std::vector<DecoCategory> DecoShopCategories() {
    return {
        Category(AnimalType::none, "park",
                 {BarItem("bowl_food_wood", 1, 30), BarItem("bowl_water_stone", 1, 30),
                  ParkItem(kParkDecorations[0], 2, 150), BarItem("bed_cushion", 2, 60), BarItem("toy_log", 3, 50),
                  ParkItem(kParkDecorations[1], 3, 200), BarItem("toy_pumpkin", 4, 80),
                  ParkItem(kParkDecorations[2], 5, 400), BarItem("toy_christmas_tree", 6, 120)}),
        Category(AnimalType::squirrel, "squirrel", {BarItem("toy_climbing_tree", 4, 90)}),
        Category(AnimalType::owl, "owl", {BarItem("bed_nest", 3, 70)}),
        Category(AnimalType::wolf, "wolf", {BarItem("toy_ball", 2, 60)}),
        Category(AnimalType::deer, "deer", {BarItem("toy_salt_lick", 3, 70)}),
    };
}

DecoShop* BuildDecoShop() {
    engine::Object* object = engine::CreateObject("DecoShop");
    object->SetActive(false);   // registers with the save registry once its settings are in
    object->AddComponent<engine::DragRecognizer>();
    auto* shop = object->AddComponent<DecoShop>();
    // The id marks the shop's block in the save text, so another number would no longer match
    // blocks already saved.
    shop->saveId = kDecoShopSaveId;
    shop->categories = DecoShopCategories();
    StyleShop(*shop);
    object->SetActive(true);
    return shop;
}

void BuildParkDecorations() {
    struct Placement {
        std::string_view id;
        glm::vec3 position;
    };
    const Placement placements[] = {
        {kParkDecorations[0], {12.0f, 0.0f, -12.0f}},
        {kParkDecorations[1], {42.0f, 0.0f, -12.0f}},
        {kParkDecorations[2], {27.0f, 0.0f, -20.0f}},
    };
    engine::Object* root = engine::CreateObject("ParkDecorations");
    // The camera stands 8 above and 10 before the decoration: for the bench at (12, 0, -12) that
    // is (12, 8, -22), with the bench itself as the target.
    for (const Placement& placement : placements) {
        engine::Object* object = engine::CreateObject(std::string(placement.id), &root->GetTransform());
        object->GetTransform().localPosition = placement.position;
        auto* decoration = object->AddComponent<DecoObject>();
        decoration->decoID = std::string(placement.id);
        // The pose lives beside the decoration: the decoration is hidden until bought.
        decoration->m_BoughtCameraTarget =
            AddCameraPose(std::string(placement.id) + "_CamPosition", &root->GetTransform(),
                          placement.position + glm::vec3(0.0f, 8.0f, -10.0f), placement.position, 60.0f);
    }
}
