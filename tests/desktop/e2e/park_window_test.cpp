// The park as a person sees it: the game started in a window as shipped, its
// buttons clicked with the window's mouse, a screenshot kept as an artefact,
// and what the park shows found in its pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/host/world_sketch.h"
#include "engine/storage/files.h"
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

class ParkWindowTest : public desktop_test::DesktopTest {
protected:
    // Steps of a twentieth of a second: the start-up fades are over in few frames.
    ParkWindowTest() : DesktopTest(ParkOptions()) {}
    static engine::DesktopOptions ParkOptions() {
        engine::DesktopOptions options = TestOptions(1024, 768);
        options.fixedStep = 0.05f;
        return options;
    }

    // Clicks the control showing `text` as a person would: press and release
    // of the left button over it, one frame apart. False when it is not shown.
    bool Click(std::string_view text) {
        const engine::gui::DrawCommand* button = engine::gui::LastFrame().FindText(text);
        if (button == nullptr) return false;
        const glm::vec2 touch = button->TouchPosition();
        const glm::vec2 window{touch.x, static_cast<float>(engine::Screen::Height()) - touch.y};
        host.PostMouseButton(window, true);
        host.RunFrame();
        host.PostMouseButton(window, false);
        host.RunFrame();
        return true;
    }

    bool InScene(std::string_view name) { return engine::ActiveScene().name == name; }

    // Saves the window's picture under the build's artefacts and says where.
    void KeepScreenshot(const std::string& name) {
        ASSERT_TRUE(engine::Files::CreateDirectory(PARK_ARTEFACT_DIR));
        const std::string path = std::string(PARK_ARTEFACT_DIR) + "/" + name;
        ASSERT_TRUE(host.SaveScreenshot(path));
        std::printf("screenshot: %s\n", path.c_str());
    }
};

TEST_F(ParkWindowTest, FirstStartIsClickedThroughToThePark) {
    const engine::Image empty = Frame();
    NameGameApplication();
    LaunchGame();
    // The first start asks for the storage in the intro.
    ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindText("Allow") != nullptr; }, 100));
    ASSERT_TRUE(Click("Allow"));
    ASSERT_TRUE(host.RunUntil([this] { return InScene(kParkSceneName); }, 400));
    // The start logo fills the middle of the screen until the play button shows.
    ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindTexture(kHudPlayButton) != nullptr; }, 200));
    host.RunFrames(10);
    const engine::Image shot = Frame();
    KeepScreenshot("park_window.png");

    // A box's fill over the bare ground, where nothing of the box's inside lies on it.
    const Rgb ground = PixelAt(empty, 0, 0);
    const Rgb boxFill = Blend(ground, ToRgb(engine::KindColor("Box")), engine::DesktopHost::kShapeFillAlpha);
    EXPECT_GT(CountPixels(shot, {0, 0, 1024, 768}, [&](Rgb c) { return Near(c, boxFill); }), 2000);
}

} // namespace
