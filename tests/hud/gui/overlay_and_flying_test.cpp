// The screen overlay's fades and the flying coin and experience numbers, read
// back from the display list.
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "hud/gui/flying_money.h"
#include "hud/gui/flying_xp.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/screen_overlay.h"
#include "shell/fonts/font_manager.h"

namespace {

// Runs the overlay and the flying numbers through simulated frames and checks what was drawn by
// looking up commands in the last display list. The fixture provides a 1920 x 1080 screen with a
// scaling component, which gives factor 1.40625; each test then builds its own object, advances
// time and compares alpha, position and the GUI state left behind. A step of 1/64 s is a power of
// two, so sums of steps are exact and a test can stop at a precise moment such as a quarter of a
// second.
constexpr float kStep = 1.0f / 64.0f;

void Seconds(float _s) {
    // Adding 0.5 rounds to the nearest whole number of frames: 0.25 s runs 16 frames and 0.1 s
    // runs 6.
    for (int i = 0; i < static_cast<int>(_s / kStep + 0.5f); ++i) engine::StepFrame(kStep);
}

class OverlayTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::ConstructBatch([] { engine::CreateObject("scaling")->AddComponent<GuiScaling>(); });
    }
    static ScreenOverlay* MakeOverlay(float _fadeTime) {
        ScreenOverlay* overlay = nullptr;
        engine::ConstructBatch([&] {
            overlay = engine::CreateObject("overlay")->AddComponent<ScreenOverlay>();
            overlay->fadeTime = _fadeTime;
        });
        return overlay;
    }
};

TEST_F(OverlayTest, StaysCoveredUntilFadedOutThenDrawsNothing) {
    ScreenOverlay* overlay = MakeOverlay(0.5f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(overlay->GetAlpha(), 1.0f);
    const engine::gui::DrawCommand* cover = engine::gui::LastFrame().FindTexture("black");
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->rect, (engine::Rect{0, 0, 1920, 1920}));   // real pixels, the longer side
    EXPECT_EQ(cover->depth, overlay->guiDepth);
    EXPECT_EQ(engine::gui::matrix, GuiScaling::matrix.get());    // scaling is left on

    overlay->FadeOut(true);
    // With a fade time of 0.5 s each frame takes 1/32 off the alpha, so 16 frames bring it from 1
    // to 0.5.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(engine::gui::LastFrame().FindTexture("black")->tint.a, 0.5f);
    Seconds(0.25f);
    EXPECT_LE(overlay->GetAlpha(), 0.0f);
    Seconds(0.1f);
    EXPECT_FALSE(engine::gui::LastFrame().FindTexture("black"));
    // The scaling must also be on after a frame in which the overlay had nothing to draw.
    EXPECT_EQ(engine::gui::matrix, GuiScaling::matrix.get());
}

TEST_F(OverlayTest, FadeTimeOfZeroFadesOneUnitPerSecond) {
    ScreenOverlay* overlay = MakeOverlay(0.0f);
    overlay->FadeOut(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(overlay->GetAlpha(), 0.5f);
    overlay->FadeOut(false);
    // Without the cap, a full second would lift the alpha from 0.5 to 1.5.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(overlay->GetAlpha(), 1.0f);    // capped at opaque
}

TEST_F(OverlayTest, FlyingCoinsShowTheirSignedValueAlongTheirFlight) {
    // The style set below names no font; the labels are expected to take this shared one, so it
    // has to be loaded before they are drawn.
    FontManager::fontBold = engine::LoadFont("bold");
    FlyingMoney* money = nullptr;
    engine::ConstructBatch([&] {
        money = engine::CreateObject("money")->AddComponent<FlyingMoney>();
        money->posStart = {100, 400};
        money->posEnd = {900, 0};
        money->styleFont.fixedWidth = 80;
        money->styleFont.fixedHeight = 30;
        money->styleFont.margin = {5, 0, 2, 0};
    });
    engine::StepFrame(kStep);           // Start
    money->Show(10);
    money->Show(-5);
    Seconds(0.25f);
    const engine::gui::DisplayList& list = engine::gui::LastFrame();
    const auto labels = list.All(engine::gui::CommandKind::Label);
    ASSERT_EQ(labels.size(), 6u);       // shadow, number and icon for each coin
    ASSERT_TRUE(list.FindText("+10"));
    ASSERT_TRUE(list.FindText("+-5"));
    // The number's label: the group's corner at a quarter of the way plus the style's margins.
    const engine::gui::DrawCommand* number = labels[1];
    // A quarter of the way from (100, 400) to (900, 0) is (300, 300); the left margin adds 5 and
    // the top margin 2. The screen factor does not enter into this rectangle.
    EXPECT_EQ(number->rect, (engine::Rect{300 + 5, 300 + 2, 80, 30}));
    // The alpha is 1 minus the progress. Both coins start in the same frame on the same path, so
    // the values hold for either.
    EXPECT_FLOAT_EQ(number->tint.a, 0.75f);
    EXPECT_EQ(number->font, "bold");
    EXPECT_EQ(labels[0]->font, "bold");                // the shadow
    // The GUI colour is shared, so a fade that did not put white back would tint whatever is drawn
    // next.
    EXPECT_EQ(engine::gui::color, engine::Color::White());

    // This completes one second, the length of the flight, after which the coins are removed from
    // the list.
    Seconds(0.75f);
    EXPECT_TRUE(money->Coins().empty());
    EXPECT_FALSE(engine::gui::LastFrame().FindText("+10"));
}

TEST_F(OverlayTest, FlyingXpRisesFadesOverItsSecondHalfAndIsGone) {
    engine::gui::GuiStyle style;
    style.fixedWidth = 100;
    style.fixedHeight = 40;
    engine::Object* object = engine::CreateObject("FlyingXP");
    // The number moves by -100 virtual pixels, that is upwards, over a lifetime of 2 s.
    object->AddComponent<FlyingXP>()->Setup(25, -100.0f, 2.0f, style);
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<engine::Object> alive = object;

    struct Check {
        float at;          // seconds since set-up
        float alpha;
    };
    float elapsed = 0.0f;
    for (const Check c : {Check{0.5f, 1.0f}, Check{1.0f, 1.0f}, Check{1.5f, 0.5f}}) {
        Seconds(c.at - elapsed);
        elapsed = c.at;
        const engine::gui::DrawCommand* label = engine::gui::LastFrame().FindText("25");
        ASSERT_TRUE(label) << c.at;
        // The alpha stays at 1 for the first of the two seconds and then falls evenly, so at 1.5 s
        // it is 0.5.
        EXPECT_FLOAT_EQ(label->tint.a, c.alpha) << c.at;
        EXPECT_EQ(label->depth, 10);
        // Centred, 30 % down the virtual screen, drawn in the scaled transform.
        const float f = GuiScaling::factor;
        // The recorded rectangle is in real pixels, so the virtual position is multiplied by the
        // factor: (1365.33 - 100) / 2 = 632.67 becomes 889.69.
        EXPECT_NEAR(label->rect.x, (GuiScaling::scaledWidth - 100.0f) / 2.0f * f, 1e-3) << c.at;
        // At 0.5 s the number has risen 25 from 230.4, and 205.4 * 1.40625 = 288.84.
        EXPECT_NEAR(label->rect.y, (0.3f * 768.0f - 100.0f * c.at / 2.0f) * f, 1e-2) << c.at;
    }
    EXPECT_EQ(engine::gui::matrix, glm::mat4(1.0f));     // scaling is left off
    EXPECT_EQ(engine::gui::color, engine::Color::White());
    Seconds(0.5f);
    EXPECT_FALSE(alive);
}

} // namespace
