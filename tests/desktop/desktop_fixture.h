// The window tests' fixture: a desktop host open on the test display, with a
// fixed step and the CPU renderer, and helpers that read its pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/screen.h"
#include "engine/gui/display_list.h"
#include "engine/host/desktop_host.h"
#include "engine/image/image.h"

namespace desktop_test {

// One pixel, 0..255 per channel.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb ToRgb(const engine::Color& c) {
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

inline Rgb PixelAt(const engine::Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

// `over` laid on `under` at an opacity.
inline Rgb Blend(Rgb under, Rgb over, float alpha) {
    const auto mix = [alpha](int u, int o) { return static_cast<int>(std::lround(u + (o - u) * double{alpha})); };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

// Within a few steps per channel (blending rounds).
inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// How many pixels of a rectangle (whole pixels, top-left origin) pass a test.
inline int CountPixels(const engine::Image& image, const engine::Rect& area, const std::function<bool(Rgb)>& test) {
    int count = 0;
    for (int y = std::max(0, static_cast<int>(area.y)); y < std::min(image.height, static_cast<int>(area.YMax())); ++y) {
        for (int x = std::max(0, static_cast<int>(area.x)); x < std::min(image.width, static_cast<int>(area.XMax())); ++x) {
            if (test(PixelAt(image, x, y))) ++count;
        }
    }
    return count;
}

// Runs a function in its OnGUI, every frame.
class Painter : public engine::Component {
public:
    std::function<void()> paint;
    void OnGUI() override {
        if (paint) paint();
    }
};

class DesktopTest : public testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    static engine::DesktopOptions TestOptions(int width = kWidth, int height = kHeight) {
        engine::DesktopOptions options;
        options.width = width;
        options.height = height;
        options.fixedStep = 1.0f / 60.0f;
        options.renderer = engine::DesktopRenderer::Software;
        return options;
    }

    explicit DesktopTest(engine::DesktopOptions options = TestOptions()) : host(std::move(options)) {}

    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(host.Open()) << "no window on DISPLAY=" << (display ? display : "(unset)");
        // The window system's own events of a new window (shown, pointer
        // entered, focus) come first, so the test's events meet a settled window.
        host.RunFrames(3);
    }

    // Clicks a control of the last GUI pass as a person would: press and
    // release of the left button over it, one frame apart. False when it is not shown.
    bool Click(const engine::gui::DrawCommand* control) {
        if (control == nullptr) return false;
        const glm::vec2 touch = control->TouchPosition();
        const glm::vec2 window{touch.x, static_cast<float>(engine::Screen::Height()) - touch.y};
        host.PostMouseButton(window, true);
        host.RunFrame();
        host.PostMouseButton(window, false);
        host.RunFrame();
        return true;
    }

    // The window's picture after one more frame.
    engine::Image Frame() {
        host.RunFrame();
        std::optional<engine::Image> image = host.Capture();
        EXPECT_TRUE(image.has_value());
        return image ? *image : engine::Image{};
    }

    engine::DesktopHost host;
};

} // namespace desktop_test
