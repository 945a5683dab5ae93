// The virtual GUI screen: factor, sizes, helper rectangles and the transform.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/input/gesture.h"
#include "hud/gui/gui_scaling.h"

namespace {

// Checks how the component maps the real screen to a virtual one: the factor is the smaller of
// longer side / 1024 and shorter side / 768, and the scaled sizes are the real ones divided by it.
// The helper sets the screen size before it builds the component, because the set-up reads that
// size. The results sit in static members, so the tests read them through the class, most of them
// straight after set-up. The later tests keep the component alive, change the screen or add
// another component, and step a frame to see which values follow.
GuiScaling* MakeScaling(int _w, int _h, float _xMargin = 0.0f, float _yMargin = 0.0f) {
    engine::Screen::SetSize(_w, _h);
    GuiScaling* made = nullptr;
    // The margins are assigned inside the batch so that they are in place when the set-up builds
    // the matrix; the matrix test reads 12 and 7 back without stepping a frame.
    engine::ConstructBatch([&] {
        made = engine::CreateObject("scaling")->AddComponent<GuiScaling>();
        made->m_xMargin = _xMargin;
        made->m_yMargin = _yMargin;
    });
    return made;
}

TEST(GuiScalingTest, FactorAndSizesForEveryScreenShape) {
    struct Case {
        int w, h;
        float factor, scaledW, scaledH;
    };
    // The smaller ratio wins: 1920 / 1024 is 1.875 and 1080 / 768 is 1.40625, so the factor is
    // 1.40625 and the virtual width grows to 1920 / 1.40625 = 1365.33. On the square screen the
    // width ratio of 1 wins, and the height becomes 1024.
    const Case cases[] = {
        {1920, 1080, 1.40625f, 1365.3334f, 768.0f},
        {1080, 1920, 1.40625f, 1365.3334f, 768.0f},    // portrait reported: the same
        {2048, 1536, 2.0f, 1024.0f, 768.0f},
        {1024, 1024, 1.0f, 1024.0f, 1024.0f},
        {0, 0, 1.0f, 0.0f, 0.0f},                     // no size: the factor falls back to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Each row needs a fresh world: with the previous row's component still alive, the new one
        // would give way to it and leave the old values standing.
        engine::ResetWorld();
        MakeScaling(c.w, c.h);
        EXPECT_FLOAT_EQ(GuiScaling::factor, c.factor);
        EXPECT_FLOAT_EQ(GuiScaling::scaledWidth, c.scaledW);
        EXPECT_FLOAT_EQ(GuiScaling::scaledHeight, c.scaledH);
        // The real sizes are ordered by length, not by orientation, so 1080 x 1920 also has a real
        // width of 1920.
        EXPECT_FLOAT_EQ(GuiScaling::realWidth, static_cast<float>(std::max(c.w, c.h)));
        EXPECT_FLOAT_EQ(GuiScaling::realHeight, static_cast<float>(std::min(c.w, c.h)));
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "GuiScaling: screen of 0 x 0 pixels"));
}

TEST(GuiScalingTest, DerivedRectanglesDiagonalsAndMatrix) {
    MakeScaling(1920, 1080, 12.0f, 7.0f);
    EXPECT_EQ(GuiScaling::realScreenRect.get(), (engine::Rect{0, 0, 1920, 1080}));
    EXPECT_FLOAT_EQ(GuiScaling::realDiagonal, std::sqrt(1920.0f * 1920.0f + 1080.0f * 1080.0f));
    EXPECT_NEAR(GuiScaling::scaledDiagonal, std::sqrt(1365.3334f * 1365.3334f + 768.0f * 768.0f), 1e-3);
    EXPECT_EQ(GuiScaling::scaledScreenRect.get(), (engine::Rect{0, 0, GuiScaling::scaledWidth, 768}));
    // The square takes the shorter virtual side and is centred along the longer one: (1365.33 -
    // 768) / 2 = 298.67 from the left.
    const engine::Rect square = GuiScaling::scaledScreenSquare;
    EXPECT_NEAR(square.x, (1365.3334f - 768.0f) / 2.0f, 1e-3);
    EXPECT_EQ(square.width, 768.0f);
    EXPECT_EQ(square.height, 768.0f);

    // The margins are added after scaling and so count in real pixels: 100 * 1.40625 + 12 =
    // 152.625.
    const glm::vec4 p = GuiScaling::matrix.get() * glm::vec4(100, 200, 0, 1);
    EXPECT_FLOAT_EQ(p.x, 12.0f + 140.625f);
    EXPECT_FLOAT_EQ(p.y, 7.0f + 281.25f);

    GuiScaling::SetScaling(true);
    EXPECT_EQ(engine::gui::matrix, GuiScaling::matrix.get());
    GuiScaling::SetScaling(false);
    EXPECT_EQ(engine::gui::matrix, glm::mat4(1.0f));
}

TEST(GuiScalingTest, CreateRectScaledCentresOnZeroAndFillsOnZeroSize) {
    MakeScaling(1920, 1080);
    // A position of 0 with a size above 0 centres that axis: (1365.33 - 200) / 2 = 582.67 and (768
    // - 100) / 2 = 334.
    const engine::Rect centred = GuiScaling::CreateRectScaled(0, 0, 200, 100);
    EXPECT_NEAR(centred.x, 582.6667f, 1e-3);
    EXPECT_FLOAT_EQ(centred.y, 334.0f);
    EXPECT_EQ(GuiScaling::CreateRectScaled(0, 0, 0, 0), GuiScaling::scaledScreenRect.get());
    // The axes are decided separately: x keeps its 10, while the zero height stretches to 768 and
    // replaces the -5 with 0.
    EXPECT_EQ(GuiScaling::CreateRectScaled(10, -5, 100, 0), (engine::Rect{10, 0, 100, 768}));
}

TEST(GuiScalingTest, FingerInScaledRectIncludesTheEdges) {
    MakeScaling(2048, 1536);   // factor 2
    const engine::Rect r{100, 100, 50, 20};
    struct Case {
        glm::vec2 touch;   // pixels, origin bottom left
        bool inside;
    };
    // A touch is flipped to a top-left origin and divided by the factor: 1536 - 220 lies 220
    // pixels below the top, so the first touch becomes (125, 110). The right edge is at 150, which
    // 300 / 2 just meets and 301 / 2 = 150.5 passes.
    const Case cases[] = {
        {{250, 1536 - 220}, true},     // centre
        {{300, 1536 - 220}, true},     // exactly on the right edge
        {{301, 1536 - 220}, false},
        {{200, 1536 - 200}, true},     // top-left corner
        {{250, 1536 - 241}, false},    // below the bottom edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuiScaling::IsFingerInScaledRect(c.touch, r), c.inside) << c.touch.x << "," << c.touch.y;
    }
}

// What the gesture recognisers' listeners see of the scaling in their frame.
class GestureTimeProbe : public engine::Component {
public:
    // At this order the probe records what a gesture listener would read, so the test fails if the
    // scaling is updated later in the frame than the gestures.
    static constexpr int kExecutionOrder = engine::kGestureExecutionOrder;
    float seenFactor = 0.0f;
    void Update() override { seenFactor = GuiScaling::factor; }
};

TEST(GuiScalingTest, FollowsTheScreenSizeFromTheFrameItChangesIn) {
    GuiScaling* scaling = MakeScaling(1024, 768, 12.0f, 7.0f);
    auto* probe = engine::CreateObject("probe")->AddComponent<GestureTimeProbe>();
    engine::StepFrame(1.0f / 60.0f);
    struct Case {
        int w, h;
        float factor, scaledW, scaledH;
    };
    // In the last row 900 / 1024 = 0.87890625 is below 760 / 768, so the width decides and the
    // height becomes 760 / 0.87890625 = 864.71.
    const Case cases[] = {
        {1920, 1080, 1.40625f, 1365.3334f, 768.0f},
        {800, 600, 0.78125f, 1024.0f, 768.0f},      // smaller than the virtual screen
        {600, 800, 0.78125f, 1024.0f, 768.0f},      // the same turned upright
        {900, 760, 0.87890625f, 1024.0f, 864.7111f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::SetSize(c.w, c.h);
        engine::StepFrame(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(GuiScaling::factor, c.factor);
        EXPECT_FLOAT_EQ(probe->seenFactor, c.factor);
        EXPECT_FLOAT_EQ(GuiScaling::scaledWidth, c.scaledW);
        EXPECT_NEAR(GuiScaling::scaledHeight, c.scaledH, 1e-3);
        EXPECT_EQ(GuiScaling::realScreenRect.get(),
                  (engine::Rect{0, 0, static_cast<float>(std::max(c.w, c.h)), static_cast<float>(std::min(c.w, c.h))}));
        EXPECT_EQ(GuiScaling::scaledScreenRect.get(), (engine::Rect{0, 0, GuiScaling::scaledWidth, GuiScaling::scaledHeight}));
        // The margins stay; the scale is the new factor.
        const glm::vec4 p = GuiScaling::matrix.get() * glm::vec4(100, 200, 0, 1);
        EXPECT_FLOAT_EQ(p.x, 12.0f + 100.0f * c.factor);
        EXPECT_FLOAT_EQ(p.y, 7.0f + 200.0f * c.factor);
    }

    // Once the component is gone the values stay as they were.
    engine::Destroy(&scaling->GetObject());
    engine::StepFrame(1.0f / 60.0f);
    // A live component would turn this size into factor 2, so the last row's factor shows that
    // nothing follows the screen any more.
    engine::Screen::SetSize(2048, 1536);
    engine::StepFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(GuiScaling::factor, 0.87890625f);
}

TEST(GuiScalingTest, SecondComponentDestroysItselfWhileTheFirstLives) {
    GuiScaling* first = MakeScaling(2048, 1536);
    // The object is kept, not the component, because the component removes itself and a pointer to
    // it would dangle.
    engine::Object* second = &MakeScaling(1024, 768)->GetObject();
    // The helper has already set the screen to 1024 x 768, so this has to be checked before a
    // frame passes: the first component follows the screen and would then move to factor 1.
    EXPECT_FLOAT_EQ(GuiScaling::factor, 2.0f);     // the second's set-up changed nothing
    engine::StepFrame(1.0f / 60.0f);
    EXPECT_EQ(GuiScaling::instance.get().Get(), first);
    EXPECT_EQ(second->GetComponent<GuiScaling>(), nullptr);

    engine::Destroy(&first->GetObject());
    // The frame lets the destruction finish, so that the third component finds the place free and
    // is not dropped like the second.
    engine::StepFrame(1.0f / 60.0f);
    GuiScaling* third = MakeScaling(1920, 1080);
    EXPECT_EQ(GuiScaling::instance.get().Get(), third);
    EXPECT_FLOAT_EQ(GuiScaling::factor, 1.40625f);
}

} // namespace
