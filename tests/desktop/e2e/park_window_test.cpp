// The park as a person sees it: the game started in a window as shipped, its
// buttons clicked with the window's mouse, a screenshot kept as an artefact,
// and what the park shows found in its pixels: the HUD's panels where the
// display list puts them, and the boxes.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/host/world_sketch.h"
#include "engine/image/texture.h"
#include "engine/storage/files.h"
#include "game/core/game.h"
#include "game/interaction/cam_control.h"
#include "game/park/park_manager.h"
#include "game/progress/tutorial.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"
#include "scenes/game_scenes.h"
#include "scenes/park_hud.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using desktop_test::Blend;
using desktop_test::CountPixels;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::Rgb;
using desktop_test::ToRgb;
using engine::gui::DrawCommand;

bool IsHudPicture(const std::string& texture) { return texture.starts_with("hud/"); }

// Whole pixels of a rectangle that lie inside it on every side.
engine::Rect InnerPixels(const engine::Rect& r) {
    return engine::Rect::MinMax(std::ceil(r.x), std::ceil(r.y), std::floor(r.XMax()), std::floor(r.YMax()));
}

class ParkWindowTest : public desktop_test::DesktopTest {
protected:
    // Steps of a tenth of a second: the start-up fades are over in few frames.
    ParkWindowTest() : DesktopTest(ParkOptions()) {}
    static engine::DesktopOptions ParkOptions() {
        engine::DesktopOptions options = TestOptions(1024, 768);
        options.fixedStep = 0.1f;
        return options;
    }

    bool InScene(std::string_view name) { return engine::ActiveScene().name == name; }

    // The first start, clicked through the storage dialog and the play
    // button, until the HUD's groups of play have slid in.
    void PlayFromTheFirstStart() {
        NameGameApplication();
        LaunchGame();
        const auto shown = [](std::string_view texture) {
            return [texture] { return engine::gui::LastFrame().FindTexture(texture) != nullptr; };
        };
        // The first start asks for the storage in the intro.
        ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindText("Allow") != nullptr; }, 100));
        ASSERT_TRUE(Click(engine::gui::LastFrame().FindText("Allow")));
        ASSERT_TRUE(host.RunUntil([this] { return InScene(kParkSceneName); }, 400));
        // The start logo fills the middle of the screen until the play button shows.
        ASSERT_TRUE(host.RunUntil(shown(kHudPlayButton), 200));
        ASSERT_TRUE(Click(engine::gui::LastFrame().FindTexture(kHudPlayButton)));
        ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::ingame; }, 20));
        // This player skips the tutorial, whose steps grey the HUD's buttons
        // and put the player into a box.
        Tutorial::FinishTutorialAdhoc();
        if (ParkManager* park = ParkManager::instance) park->OnLeaveBox();
        CamControl::SetStartPosition();
        ASSERT_TRUE(host.RunUntil(
            [] {
                const HUD* hud = HUD::instance;
                return hud && hud->activPopups.empty() && hud->posProgress.IsReady() && hud->posBtnGroup.IsReady() &&
                       hud->posBtnMap.IsReady() && hud->posTime.IsReady();
            },
            200));
    }

    // Saves the window's picture under the build's artefacts and says where.
    void KeepScreenshot(const std::string& name) {
        ASSERT_TRUE(engine::Files::CreateDirectory(PARK_ARTEFACT_DIR));
        const std::string path = std::string(PARK_ARTEFACT_DIR) + "/" + name;
        ASSERT_TRUE(host.SaveScreenshot(path));
        std::printf("screenshot: %s\n", path.c_str());
    }

    // Checks that every HUD panel without a picture and without a text of its
    // own, which nothing drawn after it covers, shows its name's colour over
    // most of its rectangle (the rest is its frame and its name). Returns the
    // names of the panels checked.
    static std::set<std::string> ExpectHudPanelsInTheirColours(const engine::Image& shot) {
        const std::vector<const DrawCommand*> order = engine::gui::LastFrame().DrawOrder();
        std::set<std::string> checked;
        for (size_t i = 0; i < order.size(); ++i) {
            const DrawCommand& c = *order[i];
            if (!IsHudPicture(c.texture) || !c.text.empty()) continue;
            const engine::TextureRef picture = engine::FindTexture(c.texture);
            if (picture && picture->image && picture->image->IsValid()) continue;
            const engine::Rect visible = c.rect.Intersect(c.clip);
            const bool covered = std::any_of(order.begin() + static_cast<std::ptrdiff_t>(i) + 1, order.end(),
                                             [&](const DrawCommand* later) {
                                                 return !later->rect.Intersect(later->clip).Intersect(visible).IsEmpty();
                                             });
            if (covered) continue;
            SCOPED_TRACE(c.texture);
            const engine::Rect inner = InnerPixels(visible);
            EXPECT_FALSE(inner.IsEmpty());
            const Rgb colour = ToRgb(engine::NameColor(c.texture) * c.tint);
            const int shown = CountPixels(shot, inner, [&](Rgb p) { return Near(p, colour); });
            EXPECT_GT(shown, static_cast<int>(inner.width * inner.height * 0.6f)) << "expected " << colour;
            checked.insert(c.texture);
        }
        return checked;
    }
};

TEST_F(ParkWindowTest, FirstStartIsClickedThroughToPlayWithTheHud) {
    const engine::Image empty = Frame();
    PlayFromTheFirstStart();
    const engine::Image shot = Frame();
    KeepScreenshot("park_hud.png");

    // The controls of play show, each where the display list has it (the
    // achievements button lies under its badge of news).
    EXPECT_THAT(ExpectHudPanelsInTheirColours(shot),
                testing::IsSupersetOf(
                    {std::string(kHudHomeButton), std::string(kHudShopButton), std::string(kHudMapButton)}));
    // A box's fill over the bare ground, where nothing of the box's inside lies on it.
    const Rgb ground = PixelAt(empty, 0, 0);
    const Rgb boxFill = Blend(ground, ToRgb(engine::KindColor("Box")), 0.45f);
    EXPECT_GT(CountPixels(shot, {0, 0, 1024, 768}, [&](Rgb c) { return Near(c, boxFill); }), 2000);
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
        EXPECT_THAT(ExpectHudPanelsInTheirColours(shot),
                    testing::IsSupersetOf({std::string(kHudHomeButton), std::string(kHudMapButton)}));
    }
}

} // namespace
