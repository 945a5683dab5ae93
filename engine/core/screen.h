// engine/core/screen.h - the screen (or window) size in pixels.
//
// Screen space has its origin at the bottom left and y up; the
// immediate-mode GUI has its origin at the top left and y down.
#pragma once

namespace engine {

class Screen {
public:
    [[nodiscard]] static int Width();     // default 1024
    [[nodiscard]] static int Height();    // default 768
    [[nodiscard]] static float Dpi();     // default 160
    static void SetSize(int width, int height);
    [[nodiscard]] static bool FullScreen();   // default false (a window)
    // The size and full-screen flag the host switches to.
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetDpi(float dpi);
};

} // namespace engine
