/*
 * Stores the size, density and full-screen flag in one function-local struct that the static
 * functions read and write. Setters change only these stored values and call no window system. The
 * registered reset assigns a fresh struct, which brings back the defaults.
 */
#include "engine/core/screen.h"

#include "engine/core/reset.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1024;
    int height = 768;
    float dpi = 160.0f;
    bool fullScreen = false;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
const bool kResetRegistered = (RegisterReset([] { State() = ScreenState{}; }), true);
} // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
bool Screen::FullScreen() { return State().fullScreen; }
void Screen::SetResolution(int width, int height, bool fullScreen) {
    SetSize(width, height);
    State().fullScreen = fullScreen;
}

} // namespace engine
