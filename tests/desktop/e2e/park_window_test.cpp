// The park as a person sees it: the game started in a window, a screenshot
// kept as an artefact, and the park's boxes found in its pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/host/world_sketch.h"
#include "engine/storage/files.h"
#include "scenes/game_scenes.h"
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
    // Steps of a twentieth of a second: the start-up fade is over in few frames.
    ParkWindowTest() : DesktopTest(ParkOptions()) {}
    static engine::DesktopOptions ParkOptions() {
        engine::DesktopOptions options = TestOptions(1024, 768);
        options.fixedStep = 0.05f;
        return options;
    }

    // Saves the window's picture under the build's artefacts and says where.
    void KeepScreenshot(const std::string& name) {
        ASSERT_TRUE(engine::Files::CreateDirectory(PARK_ARTEFACT_DIR));
        const std::string path = std::string(PARK_ARTEFACT_DIR) + "/" + name;
        ASSERT_TRUE(host.SaveScreenshot(path));
        std::printf("screenshot: %s\n", path.c_str());
    }
};

TEST_F(ParkWindowTest, ParkShowsItsBoxes) {
    const engine::Image empty = Frame();
    NameGameApplication();
    LaunchGame();
    host.RunFrames(50);
    const engine::Image shot = Frame();
    KeepScreenshot("park_window.png");

    // A box's fill over the bare ground, where nothing of the box's inside lies on it.
    const Rgb ground = PixelAt(empty, 0, 0);
    const Rgb boxFill = Blend(ground, ToRgb(engine::KindColor("Box")), engine::DesktopHost::kShapeFillAlpha);
    EXPECT_GT(CountPixels(shot, {0, 0, 1024, 768}, [&](Rgb c) { return Near(c, boxFill); }), 2000);
}

} // namespace
