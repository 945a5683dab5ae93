// The park as a person sees it: the game started in a window as shipped, its
// buttons clicked and its items dragged with the window's mouse, screenshots
// kept as artefacts, and what the park shows found in its pixels: each
// control as the picture the product ships for it, the decoration shop's
// items through its frame, a purchase's coins and the bought bowl in the box,
// the achievements' rows, the day's end message and the store's entries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/host/world_sketch.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_equipment.h"
#include "game/park/animal_house.h"
#include "game/interaction/inventory.h"
#include "game/park/day_manager.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/gui/gui_scaling.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_ui.h"
#include "shell/loca/loca_manager.h"
#include "tests/desktop/e2e/park_window_fixture.h"

namespace {

using desktop_test::Blend;
using desktop_test::CountPixels;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::Rgb;
using desktop_test::ToRgb;
using engine::gui::DrawCommand;
using park_window::ParkWindowTest;

bool IsHudPicture(const std::string& texture) { return texture.starts_with("hud/"); }

AnimalBox* HomeBox() { return ParkManager::instance->GetHouse(AnimalType::squirrel)->boxes.front().Get(); }

// How many pixels of a rectangle differ between two pictures of the window.
int Changed(const engine::Image& before, const engine::Image& after, const engine::Rect& area) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
            if (!Near(PixelAt(before, x, y), PixelAt(after, x, y), 24)) ++count;
        }
    }
    return count;
}

TEST_F(ParkWindowTest, FirstStartIsClickedThroughToPlayWithTheHudInItsPictures) {
    const engine::Image empty = Frame();
    PlayFromTheFirstStart();
    const engine::Image shot = Frame();
    KeepScreenshot("park_hud.png");

    // The controls of play show as their pictures (the achievements button under its badge of news).
    for (std::string_view button : {kHudHomeButton, kHudAchievementsButton, kHudShopButton, kHudMapButton}) {
        SCOPED_TRACE(button);
        const std::vector<const DrawCommand*> drawn = Drawing(button);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_GT(ShownAsItsPicture(shot, *drawn.front()), 0.9f);
    }
    // A box's fill over the bare ground, where nothing of the box's inside lies on it.
    const Rgb ground = PixelAt(empty, 0, 0);
    const Rgb boxFill = Blend(ground, ToRgb(engine::KindColor("Box")), 0.45f);
    EXPECT_GT(CountPixels(shot, {0, 0, 1024, 768}, [&](Rgb c) { return Near(c, boxFill); }), 2000);
}

// What the window draws every frame (the world's shapes, the display list,
// the sound) is held, as the frame's own look-ups are: a steady frame of play
// searches no part of the world.
TEST_F(ParkWindowTest, ASteadyFrameOfPlayInTheWindowSearchesNoPartOfTheWorld) {
    PlayFromTheFirstStart();
    host.RunFrames(30);
    for (int frame = 0; frame < 30; ++frame) {
        const uint64_t before = engine::WorldSearchCount();
        host.RunFrame();
        ASSERT_EQ(engine::WorldSearchCount(), before) << "frame " << frame;
    }
}

TEST_F(ParkWindowTest, HudIsScaledIntoAResizedWindow) {
    PlayFromTheFirstStart();
    struct Case {
        int width, height;
    };
    const Case cases[] = {
        {800, 600},     // smaller, the same shape
        {1280, 600},    // wider
        {900, 760},     // narrower than the virtual screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        host.ResizeWindow(c.width, c.height);
        host.RunFrame();
        const engine::Image shot = Frame();
        ASSERT_EQ(shot.width, c.width);
        ASSERT_EQ(shot.height, c.height);
        const float factor = std::min(static_cast<float>(c.height) / 768.0f, static_cast<float>(c.width) / 1024.0f);
        EXPECT_FLOAT_EQ(GuiScaling::factor, factor);

        const engine::Rect window{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        for (const DrawCommand& command : engine::gui::LastFrame().commands) {
            if (!IsHudPicture(command.texture)) continue;
            EXPECT_EQ(command.rect.Intersect(window), command.rect) << command.texture << " outside the window";
        }
        for (std::string_view button : {kHudHomeButton, kHudMapButton}) {
            ASSERT_EQ(Drawing(button).size(), 1u) << button;
            EXPECT_GT(ShownAsItsPicture(shot, *Drawing(button).front()), 0.85f) << button;
        }
    }
}

TEST_F(ParkWindowTest, TheShopShowsItsItemsThroughItsFrameAndABoughtBowlGoesIntoTheBox) {
    PlayFromTheFirstStart();
    Store::IngameStore::AddCoins(100);
    ASSERT_TRUE(OpenWithHudButton(kHudShopButton, PopupType::decoShop));
    const engine::Image shop = Frame();
    KeepScreenshot("park_shop.png");

    // Every item of the park's tab lies inside the frame's rectangle and shows as its picture.
    ASSERT_EQ(Drawing("popup/shop_frame").size(), 1u);
    const engine::Rect frame = Drawing("popup/shop_frame").front()->rect;
    int items = 0;
    for (const DecoShopItem& item : DecoShop::instance->categories.front().items) {
        SCOPED_TRACE(item.icon);
        const std::vector<const DrawCommand*> drawn = Drawing(item.icon);
        ASSERT_EQ(drawn.size(), 1u);
        const engine::Rect visible = drawn.front()->rect.Intersect(drawn.front()->clip);
        if (visible.IsEmpty()) continue;   // below the window's edge
        EXPECT_EQ(visible.Intersect(frame), visible);
        EXPECT_GT(ShownAsItsPicture(shop, *drawn.front()), 0.9f);
        ++items;
    }
    EXPECT_GE(items, 6);

    // The wooden bowl bought through the confirmation: the shop's coin count falls by its price.
    const DecoShopItem& bowl = DecoShop::instance->categories.front().items.front();
    ASSERT_EQ(bowl.id, "bowl_food_wood");
    const int coins = Store::IngameStore::coins;
    const DrawCommand* count = engine::gui::LastFrame().FindText(std::to_string(coins));
    ASSERT_NE(count, nullptr);
    const engine::Rect countRect = count->rect;
    ASSERT_TRUE(Click(Drawing(bowl.icon).front()));
    ASSERT_TRUE(host.RunUntil([] { return DecoShop::selectedItem >= 0; }, 10));
    // The confirmation shows the item through its frame, over the dimmed shop.
    host.RunFrames(10);
    const engine::Image confirm = Frame();
    KeepScreenshot("park_shop_confirm.png");
    ASSERT_EQ(Drawing(bowl.icon).size(), 2u);
    EXPECT_GT(ShownAsItsPicture(confirm, *Drawing(bowl.icon).back()), 0.9f);
    ASSERT_TRUE(Click(Button("decoshop/btn_yes")));
    host.RunFrames(2);
    EXPECT_TRUE(DecoShop::IsDecoBought(bowl.id));
    EXPECT_EQ(Store::IngameStore::coins.get(), coins - bowl.costs);
    EXPECT_NE(engine::gui::LastFrame().FindText(std::to_string(coins - bowl.costs)), nullptr);
    host.PostMouseMotion({512, 740});
    const engine::Image bought = Frame();
    KeepScreenshot("park_shop_bought.png");
    EXPECT_GT(Changed(shop, bought, park_window::InnerPixels(countRect)), 20) << "the coin count's digits";

    // Out of the shop (and of a level the purchase reached), into the starter's box.
    ASSERT_TRUE(Click(Button(kPopupClose)));
    ASSERT_TRUE(host.RunUntil([] { return HUD::GetActivePopup() != PopupType::decoShop; }, 40));
    host.RunFrames(10);
    if (HUD::GetActivePopup() == PopupType::levelup) {
        ASSERT_TRUE(Click(Button(kPopupOk)));
    }
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 40));
    AnimalBox* home = HomeBox();
    ClickAt(WindowPointOf(home->GetTransform().Position() + glm::vec3(0.0f, 1.5f, 0.0f)));
    ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition() && !CamControl::IsZooming(); }, 100));
    ASSERT_FALSE(Drawing("itembar/tab_deco").empty());
    ASSERT_TRUE(Click(Drawing("itembar/tab_deco").front()));
    ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 40));
    host.RunFrame();
    ASSERT_EQ(Drawing(bowl.icon).size(), 1u) << "the bar's decoration tab lists the bowl";
    const BoxEquipment* food = home->GetEquipment(BoxEquipmentType::food);
    Drag(ToWindow(Drawing(bowl.icon).front()->TouchPosition()),
         WindowPointOf(food->GetTransform().Position() + glm::vec3(0.0f, 0.3f, 0.0f)), 12);
    EXPECT_EQ(food->decoID, bowl.id);
    host.RunFrames(10);
    const engine::Image box = Frame();
    KeepScreenshot("park_box_bowl.png");
    const engine::WorldSketch sketch = engine::SketchWorld(*engine::Camera::Main());
    const auto placed = std::find_if(sketch.shapes.begin(), sketch.shapes.end(),
                                     [](const engine::SketchShape& s) { return s.label == "deco/bowl_food_wood"; });
    ASSERT_NE(placed, sketch.shapes.end()) << "the box shows the bowl";
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const glm::vec2& p : placed->outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const engine::Color c = placed->color;
    const Rgb edge = ToRgb({c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, 1.0f});
    EXPECT_GT(CountPixels(box, engine::Rect::MinMax(lo.x - 1, lo.y - 1, hi.x + 2, hi.y + 2),
                          [&](Rgb pixel) { return Near(pixel, edge, 12); }),
              8);
}

TEST_F(ParkWindowTest, TheAchievementsShowTheirRowsInsideTheirFrame) {
    PlayFromTheFirstStart();
    ASSERT_TRUE(OpenWithHudButton(kHudAchievementsButton, PopupType::achievements));
    const engine::Image shot = Frame();
    KeepScreenshot("park_achievements.png");

    ASSERT_EQ(Drawing("popup/achievements_frame").size(), 1u);
    const engine::Rect frame = Drawing("popup/achievements_frame").front()->rect;
    int rows = 0;
    for (const char* row : {"achievement_open", "achievement_reached", "achievement_collected"}) {
        for (const DrawCommand* drawn : Drawing(row)) {
            const engine::Rect visible = drawn->rect.Intersect(drawn->clip).Intersect({0, 0, 1024, 768});
            if (visible.IsEmpty()) continue;
            SCOPED_TRACE(row);
            EXPECT_GE(visible.x, frame.x);
            EXPECT_LE(visible.XMax(), frame.XMax());
            // Their titles and rewards lie on them.
            EXPECT_GT(ShownAsItsPicture(shot, *drawn), 0.6f);
            ++rows;
        }
    }
    EXPECT_GE(rows, 5);
    for (const char* title : {"ACH_FEEDER", "ACH_WATER", "ACH_LITTER"}) {
        const DrawCommand* text = engine::gui::LastFrame().FindText(LocaManager::GetString(title));
        ASSERT_NE(text, nullptr) << title;
        EXPECT_TRUE(frame.Contains(text->rect.Center())) << title;
    }
}

class ParkWindowDayTest : public ParkWindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(ParkWindowDayTest, TheDaysEndShowsItsMessageAndATapStartsTheNext) {
    PlayFromTheFirstStart(GetParam());
    // The starter squirrel has had its care; the evening has come.
    AnimalBox* home = HomeBox();
    for (BoxEquipmentType type : {BoxEquipmentType::water, BoxEquipmentType::food, BoxEquipmentType::litter}) {
        home->GetEquipment(type)->SetCharge(1);
    }
    home->animal->numMedication(1);
    DayManager::instance->SetEvening();
    ASSERT_TRUE(Click(Button(kHudFinishDayButton)));
    ASSERT_TRUE(host.RunUntil([] { return HUD::GetActivePopup() == PopupType::clockout && HUD::counterBgPopup >= 1.0f; }, 40));
    host.PostMouseMotion({4, 4});   // off the message, which shows its pressed look under the mouse
    const engine::Image shot = Frame();
    KeepScreenshot(std::string("park_day_end_") + GetParam() + ".png");

    ASSERT_EQ(Drawing(kPopupClockout).size(), 1u);
    const DrawCommand& message = *Drawing(kPopupClockout).front();
    EXPECT_GT(ShownAsItsPicture(shot, message), 0.9f);
    // Its words: white letters on the night.
    const int letters =
        CountPixels(shot, park_window::InnerPixels(message.rect), [](Rgb c) { return Near(c, {255, 255, 255}, 20); });
    EXPECT_GT(letters, 3000);

    ASSERT_TRUE(Click(Button(kPopupClockout)));
    ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, 40));
    EXPECT_EQ(DayManager::numDays.get(), 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, ParkWindowDayTest, testing::Values("en-US", "de-DE"));

TEST_F(ParkWindowTest, TheStoreScreenShowsItsEntries) {
    PlayFromTheFirstStart();
    // Opened as its button opens it: the shipped catalogue is owned from the start, so none shows.
    Store::IngameStoreUI::Show();
    ASSERT_TRUE(host.RunUntil([] { return HUD::IsStoreVisible(); }, 10));
    host.RunFrames(5);
    const engine::Image shot = Frame();
    KeepScreenshot("park_store.png");

    int entries = 0;
    for (const Store::IapItem& item : Store::IngameStore::instance->items) {
        SCOPED_TRACE(item.icon);
        const std::vector<const DrawCommand*> drawn = Drawing(item.icon);
        if (item.state == Store::IapState::hidden) continue;
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_GT(ShownAsItsPicture(shot, *drawn.front()), 0.9f);
        ++entries;
    }
    EXPECT_GE(entries, 2);
    for (const DrawCommand* entry : Drawing("store/entry")) EXPECT_GT(ShownAsItsPicture(shot, *entry), 0.6f);
}

} // namespace
