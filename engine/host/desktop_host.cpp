/*
 * Opens one SDL window and runs the engine inside it, a frame at a time. RunFrame calls the
 * scripts, turns queued SDL events into pointer, key and pause changes, steps the engine, lets the
 * sound follow and shows the result. Drawing happens inside the engine step through a hook and
 * goes to an off-screen canvas, which is then copied to the window; paused frames and captures
 * reuse that canvas. Textures for text and pictures are cached by use and belong to the renderer,
 * so they go before it. The Post methods queue made-up events that take the same path as real
 * ones.
 */
#include "engine/host/desktop_host.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/gui/display_list.h"
#include "engine/gui/font.h"
#include "engine/gui/gui.h"
#include "engine/host/desktop_audio.h"
#include "engine/host/mouse_fingers.h"
#include "engine/host/world_sketch.h"
#include "engine/image/pictures.h"
#include "engine/image/texture.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace engine {
namespace {

// --- keys -------------------------------------------------------------------------

constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_RETURN, KeyCode::Return},     {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},           {SDLK_SPACE, KeyCode::Space},
    {SDLK_LCTRL, KeyCode::LeftControl},   {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},   {SDLK_LALT, KeyCode::LeftAlt},      {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
};

// Runs of keys that both sides number in the same order.
struct KeyRun {
    SDL_Keycode first;
    KeyCode key;
    // The run covers first up to, but not including, first + count.
    int count;
};
constexpr KeyRun kKeyRuns[] = {
    {SDLK_0, KeyCode::Alpha0, 10},
    {SDLK_a, KeyCode::A, 26},
    {SDLK_F1, KeyCode::F1, 12},
};

// The single keys are looked up first, then the runs by offset: SDLK_c lies 2 after SDLK_a, so it
// becomes the key code 2 after A. A key in neither table gives None, which Handle drops.
KeyCode ToKeyCode(SDL_Keycode sym) {
    for (const auto& [sdl, key] : kNamedKeys) {
        if (sdl == sym) return key;
    }
    for (const KeyRun& run : kKeyRuns) {
        if (sym >= run.first && sym < run.first + run.count)
            return static_cast<KeyCode>(static_cast<int>(run.key) + (sym - run.first));
    }
    return KeyCode::None;
}

// The reverse of ToKeyCode over the same two tables, so a key added there works in both
// directions. A key code found in neither gives SDLK_UNKNOWN, and PostKey then posts nothing.
SDL_Keycode ToSdlKey(KeyCode key) {
    for (const auto& [sdl, named] : kNamedKeys) {
        if (named == key) return sdl;
    }
    for (const KeyRun& run : kKeyRuns) {
        const int offset = static_cast<int>(key) - static_cast<int>(run.key);
        if (offset >= 0 && offset < run.count) return run.first + offset;
    }
    return SDLK_UNKNOWN;
}

// --- colours and rectangles ---------------------------------------------------------

constexpr SDL_Color kBackground{58, 84, 60, 255};       // the ground
constexpr SDL_Color kGridColor{255, 255, 255, 40};
constexpr float kEdgeAlpha = 0.35f;
constexpr int kLabelSize = 11;                           // world labels, pixels
constexpr int kPanelNameSize = 10;                       // names on picture-less panels
// Used by DrawText when a command gives neither a font size nor a font name.
constexpr int kDefaultFontSize = 16;
// Upper bound for a scaled font size, so that a large GUI matrix cannot ask for enormous glyph
// textures.
constexpr int kMaxFontSize = 256;
constexpr int kCacheAge = 120;                           // frames a text or picture stays unused

// Clamps before scaling, since a value outside 0 to 1 would not fit the byte. It rounds to
// nearest: 0.5 becomes 127.5 and then 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
Color Darker(const Color& c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// The pixels a clip rectangle leaves, rounded outwards.
SDL_Rect ClipPixels(const Rect& r) {
    // Rounding outwards keeps pixels that are only partly covered: x from 10.4 to 20.2 gives 10 to
    // 21, a width of 11. An inverted rectangle ends up with size 0, not a negative one.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.XMax())), y1 = static_cast<int>(std::ceil(r.YMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A world shape's label: its object's name without the folder ("deco/bowl_water_std" is "bowl_water_std").
std::string LabelOf(std::string_view name) {
    // A name that ends in a slash is kept whole, because cutting it would leave an empty label.
    const size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos || slash + 1 == name.size() ? name : name.substr(slash + 1));
}

// The casts to unsigned char are needed because std::tower-style character functions such as
// std::tolower are undefined for negative char values, which UTF-8 bytes can be. An empty text
// contains nothing.
bool ContainsNoCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// --- the renderer ---------------------------------------------------------------------

// What the OpenGL driver calls itself ("llvmpipe (LLVM 15.0.6, 256 bits)"),
// asked of a hidden window; "" where OpenGL cannot be had.
std::string OpenGlRendererName() {
    // OpenGL can only be asked through a context, and a context needs a window, so a hidden one of
    // a single pixel is made and destroyed again before returning.
    SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) return "";
    std::string name;
    // Creating the context also makes it current, which glGetString depends on.
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int kGlRenderer = 0x1F01;
        void* address = SDL_GL_GetProcAddress("glGetString");
        GetString getString = nullptr;
        static_assert(sizeof getString == sizeof address);
        // The address arrives as a data pointer; copying its bytes avoids a direct cast to a
        // function pointer, and the assertion above makes sure both have the same size.
        std::memcpy(&getString, &address, sizeof getString);
        if (const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr) {
            // Copied into the string now, because the driver owns the text and the context is
            // deleted next.
            name = reinterpret_cast<const char*>(text);
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// OpenGL drivers that draw on the CPU, slower there than SDL's own software renderer.
bool DrawsOnTheCpu(std::string_view glRenderer) {
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};
    return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                       [&](std::string_view name) { return ContainsNoCase(glRenderer, name); });
}

// Software or not, and why, for the options' choice.
struct RendererChoice {
    bool software = false;
    std::string why;
};

// An explicit wish is answered without the OpenGL probe. Otherwise software wins when there is no
// OpenGL or when its driver name matches a known CPU renderer. The reason ends up in the log line
// Open writes.
RendererChoice ChooseRenderer(DesktopRenderer asked) {
    if (asked == DesktopRenderer::Software) return {true, "asked for"};
    if (asked == DesktopRenderer::Hardware) return {false, "asked for"};
    const std::string gl = OpenGlRendererName();
    if (gl.empty()) return {true, "no OpenGL here"};
    if (DrawsOnTheCpu(gl)) return {true, "OpenGL here is " + gl + ", drawn on the CPU"};
    return {false, "OpenGL here is " + gl};
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool software) {
    if (software) {
        // The software renderer's own lines; the default draws every point of a line as a point of its own.
        SDL_SetHint(SDL_HINT_RENDER_LINE_METHOD, "2");
        // Drawn on the CPU, the window's own frame buffer stays off the GPU too.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    // Hints are process-wide, so those set for an earlier software window have to be taken back
    // before this renderer is created.
    SDL_ResetHint(SDL_HINT_RENDER_LINE_METHOD);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
}

// Seconds of the real clock since the first call; the engine's real-time source.
double RealNow() {
    // Set during the first call, before the counter is read below, so the difference cannot be
    // negative and the first result is about 0.
    static const Uint64 origin = SDL_GetPerformanceCounter();
    return static_cast<double>(SDL_GetPerformanceCounter() - origin) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

// --- the window -------------------------------------------------------------------

struct DesktopHost::Window {
    enum Face { Regular, Bold, FaceCount };
    // Indexed by Face, so the order must match the enum.
    static constexpr const char* kFaceFiles[FaceCount] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int lastUsed = 0;
    };
    struct CachedPicture {
        // Which image the texture was made from. Holding a reference keeps its address from being
        // reused, so comparing pointers in Picture reliably tells a new image from the old one.
        std::shared_ptr<const Image> source;
        SDL_Texture* texture = nullptr;
        int lastUsed = 0;
    };

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* canvas = nullptr;     // the screen as last drawn
    int canvasWidth = 0;
    int canvasHeight = 0;
    bool canvasStale = false;          // the screen's size changed since the canvas was made
    int width = 0;                     // the screen: the window's size
    int height = 0;
    bool ttf = false;
    std::string fontFolder;
    // Set when the options give a fixed step: frames then advance by that step, without waiting
    // and without the real clock.
    bool fixedClock = false;

    // True once the canvas holds a finished frame; before that there is nothing to present while
    // paused or to capture.
    bool drawn = false;
    bool paused = false;
    bool closing = false;
    bool shift[2] = {false, false};
    // Keys now down, each listed once, so that Pause can release them.
    std::vector<KeyCode> held;
    MouseFingers fingers;
    DesktopAudio audio;                // silent when there is no sound device
    glm::vec2 mouse{0.0f};             // screen pixels, bottom-left origin
    // 0 means there is no earlier frame to measure from, and ClockStep then uses the nominal step.
    Uint64 frameStart = 0;             // of the last stepped frame, real clock

    int frame = 0;                     // frames drawn, for the caches
    std::map<std::pair<int, int>, TTF_Font*> fonts;     // (face, pixels)
    // Set for a whole face at the first failed load, whatever the size, so the file is not tried
    // again and the warning comes once.
    bool faceMissing[FaceCount] = {false, false};
    std::map<std::string, CachedText> texts;
    std::map<std::string, CachedPicture> pictures;

    ~Window();

    // events
    void PollEvents();
    void Handle(const SDL_Event& e);
    [[nodiscard]] glm::vec2 ToScreen(int x, int y) const;
    void Pause(bool pause);
    void CloseRequested();
    void Resized(int newWidth, int newHeight);

    // frames
    float ClockStep();
    void WaitForNextFrame() const;

    // drawing
    bool MakeCanvas();
    void Draw();
    void Present();
    void DrawWorld();
    void DrawCommand(const gui::DrawCommand& c);
    void DrawPanel(const std::string& name, const Rect& rect, const Color& tint, bool showName);
    void DrawText(const gui::DrawCommand& c);
    void DrawLabel(const std::string& text, const std::vector<glm::vec2>& centres, std::vector<SDL_FRect>& placed);
    bool DrawSprite(const SketchShape& shape);
    void FillPolygon(const std::vector<glm::vec2>& points, const Color& color);
    void SetColor(const Color& c) const;
    void SetClip(const Rect& clip) const;
    [[nodiscard]] Rect ScreenRect() const { return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}; }
    TTF_Font* Font(Face face, int pixels);
    const CachedText* Text(const std::string& text, Face face, int pixels, int wrap, int align);
    SDL_Texture* Picture(const std::string& name);
    void Evict();
};

// The order matters: textures go before the renderer that owns them, fonts before TTF_Quit, and
// the renderer before its window. The null checks are there because Open also destroys a window
// that was only partly built. The audio member closes itself after this body.
DesktopHost::Window::~Window() {
    for (auto& [key, text] : texts) SDL_DestroyTexture(text.texture);
    for (auto& [key, picture] : pictures) SDL_DestroyTexture(picture.texture);
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (canvas) SDL_DestroyTexture(canvas);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    // The video system stays up for the process: shutting it down unloads the
    // window system's libraries, and reopening a window would load them again.
}

// --- events -------------------------------------------------------------------------

void DesktopHost::Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) Handle(e);
}

// Window coordinates to screen pixels. The screen follows the window's size,
// so this is the identity once the window system has reported a new size.
glm::vec2 DesktopHost::Window::ToScreen(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // The same fit as in Present, undone: with a window of 1000 x 600 and a screen of 800 x 600
    // the scale is 1 and the side bars are 100 wide, so window x 100 is screen x 0. Resized keeps
    // width and height at 1 or more, so the divisions hold.
    const float scale = std::min(static_cast<float>(w) / static_cast<float>(width),
                                 static_cast<float>(h) / static_cast<float>(height));
    const glm::vec2 offset{(static_cast<float>(w) - static_cast<float>(width) * scale) * 0.5f,
                           (static_cast<float>(h) - static_cast<float>(height) * scale) * 0.5f};
    const glm::vec2 canvasPoint = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) - offset) / scale;
    // SDL counts y downwards from the top, while the engine's pointer counts upwards from the
    // bottom.
    return {canvasPoint.x, static_cast<float>(height) - canvasPoint.y};
}

namespace {

// The window an event belongs to; 0 for events of the whole application.
Uint32 EventWindow(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT: return e.window.windowID;
        case SDL_MOUSEMOTION: return e.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e.button.windowID;
        case SDL_MOUSEWHEEL: return e.wheel.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return e.key.windowID;
        default: return 0;
    }
}

} // namespace

// Takes one queued event, real or posted, and passes it to the pointer, keyboard, pause or resize
// code. Runs from PollEvents, before the engine steps, so a change is seen in the same frame.
void DesktopHost::Window::Handle(const SDL_Event& e) {
    // A window closed before this one may still have events queued.
    const Uint32 target = EventWindow(e);
    if (target != 0 && target != SDL_GetWindowID(window)) return;
    switch (e.type) {
        case SDL_QUIT:
            CloseRequested();
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Pause(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Pause(false);
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE) CloseRequested();
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized(e.window.data1, e.window.data2);
            return;
        case SDL_MOUSEMOTION:
            mouse = ToScreen(e.motion.x, e.motion.y);
            fingers.Move(mouse);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            mouse = ToScreen(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) {
                // The pointer is moved to the button event's own position first, as a click may
                // come without a motion event before it.
                fingers.Move(mouse);
                if (down) fingers.Press(mouse, shift[0] || shift[1]);
                else fingers.Release();
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                // The buttons are numbered 0 left, 1 right and 2 middle, the order PostMouseButton
                // uses as well.
                fingers.Button(1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                fingers.Button(2, down);
            }
            return;
        }
        case SDL_MOUSEWHEEL: {
            // A system with reversed scrolling reports the opposite sign; turning it back gives a
            // turn one meaning everywhere. A flipped -2 counts as 2.
            const float turns = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            fingers.Wheel(mouse, turns);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat sends further key-down events while a key is held; only the real press
            // and the real release count.
            if (e.key.repeat != 0) return;
            const bool down = e.type == SDL_KEYDOWN;
            const KeyCode key = ToKeyCode(e.key.keysym.sym);
            if (key == KeyCode::None) return;
            // Each shift key has its own flag, so letting go of one while the other is down still
            // counts as shift.
            if (key == KeyCode::LeftShift) shift[0] = down;
            if (key == KeyCode::RightShift) shift[1] = down;
            // Removing the key before adding it keeps the list free of duplicates, even if a
            // second press arrives without a release.
            std::erase(held, key);
            if (down) held.push_back(key);
            Input::SetKey(key, down);
            return;
        }
        default:
            return;
    }
}

// Moves between running and paused. A repeated call with the same state does nothing, so focus
// loss followed by closing announces the pause and saves the preferences once.
void DesktopHost::Window::Pause(bool pause) {
    if (pause == paused) return;
    paused = pause;
    if (pause) {
        // Nothing stays pressed in a window that no longer sees the release.
        fingers.CancelAll();
        // These keys get their release here because the real key-up goes to another window. It
        // happens before the pause is announced.
        for (const KeyCode key : held) Input::SetKey(key, false);
        held.clear();
        shift[0] = shift[1] = false;
        audio.SetPaused(true);
        Log::Info("DesktopHost: focus lost, the application pauses");
        SetApplicationPaused(true);
        // Saved after the pause call, so preferences written during that call are stored too.
        Prefs::Save();
    } else {
        Log::Info("DesktopHost: focus back, the application resumes");
        SetApplicationPaused(false);
        audio.SetPaused(false);
        // The time away is not a frame's step.
        frameStart = 0;
    }
}

void DesktopHost::Window::CloseRequested() {
    // Closing the last window makes SDL send both a window close and a quit event; the second one
    // stops here.
    if (closing) return;
    closing = true;
    Log::Info("DesktopHost: window closed");
    // Closing goes through the pause first, so keys are released and preferences saved before the
    // quit. If the window is already paused, that has been done.
    Pause(true);
    Application::Quit();
}

// The engine's screen takes the window's size at once, so this frame lays out
// for it; the canvas follows when the frame draws.
void DesktopHost::Window::Resized(int newWidth, int newHeight) {
    // At least 1 in each direction, because ToScreen divides by these sizes and a texture needs a
    // pixel.
    width = std::max(1, newWidth);
    height = std::max(1, newHeight);
    Screen::SetSize(width, height);
    canvasStale = true;
}

// --- frames -------------------------------------------------------------------------

float DesktopHost::Window::ClockStep() {
    // A target rate of 0 or less means none was chosen, and the default applies. WaitForNextFrame
    // uses the same rule, so the first step and the waiting agree.
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float step = frameStart == 0 ? 1.0f / static_cast<float>(rate)
                                       : static_cast<float>(static_cast<double>(now - frameStart) /
                                                            static_cast<double>(SDL_GetPerformanceFrequency()));
    frameStart = now;
    // A long stall, such as a window being dragged, reaches the game as a step of at most
    // kMaxStep; the time beyond that is dropped.
    return std::min(step, kMaxStep);
}

// Sleeps for what is left of the frame's share of time, counted from the moment ClockStep noted.
// The event handling before that moment is therefore not part of it.
void DesktopHost::Window::WaitForNextFrame() const {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    const double left = 1.0 / rate - elapsed;
    // SDL_Delay takes whole milliseconds and the fraction is cut: at a rate of 50 with 5.5 ms
    // used, 14.5 ms are left and 14 are slept. A frame that ran over does not wait.
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

// --- drawing ------------------------------------------------------------------------

// A canvas at the screen's size; false (the old one kept) when none can be made.
// In the window's own pixel format, so that showing it is a plain copy.
bool DesktopHost::Window::MakeCanvas() {
    Uint32 format = SDL_GetWindowPixelFormat(window);
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    // The new canvas is made before the old one is given up, so a failure leaves something to draw
    // on.
    SDL_Texture* made = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (made == nullptr) {
        Log::Error("DesktopHost: no canvas of " + std::to_string(width) + " x " + std::to_string(height) + " (" +
                   SDL_GetError() + ")");
        return false;
    }
    // The canvas replaces the window's pixels when shown; blending would mix them with what was
    // there.
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    if (canvas) SDL_DestroyTexture(canvas);
    canvas = made;
    // The canvas keeps its own size apart from the screen's, as the two differ between a resize
    // and the next draw, or when no new canvas could be made. Present and Capture go by this one.
    canvasWidth = width;
    canvasHeight = height;
    return true;
}

// Draws the finished frame onto the canvas: the background, the world, then the GUI commands over
// it. Called through the frame hook that RunFrame sets, so it runs within the engine's step and
// does not touch the window itself.
void DesktopHost::Window::Draw() {
    ++frame;
    // Tried once per size: a canvas that cannot be made is not asked for every frame.
    if (canvasStale) {
        canvasStale = false;
        // Several resizes in a row may end at the old size, and then the canvas still fits.
        if (canvasWidth != width || canvasHeight != height) MakeCanvas();
    }
    SDL_SetRenderTarget(renderer, canvas);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer);
    DrawWorld();
    for (const gui::DrawCommand* c : gui::LastFrame().DrawOrder()) DrawCommand(*c);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    drawn = true;
    // Cleaning up comes after the last draw call, because the drawing methods hold pointers into
    // the caches. A texture goes after 120 to 239 unused frames: last used in frame 100, it is 20
    // old at frame 120 and stays, then 140 old at frame 240 and goes.
    if (frame % kCacheAge == 0) Evict();
}

// The canvas onto the window: one copy. The canvas matches the window once
// drawn; until then (a paused window) it is scaled to fit, and only then is
// the window cleared first, for the bars beside it.
void DesktopHost::Window::Present() {
    SDL_SetRenderTarget(renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w != canvasWidth || h != canvasHeight) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    const auto cw = static_cast<float>(canvasWidth), ch = static_cast<float>(canvasHeight);
    // The smaller ratio fits the whole canvas without distortion. An 800 x 600 canvas in a 1000 x
    // 600 window keeps scale 1 and starts at x 100, with a bar of 100 on each side.
    const float scale = std::min(static_cast<float>(w) / cw, static_cast<float>(h) / ch);
    const SDL_FRect shown{(static_cast<float>(w) - cw * scale) * 0.5f, (static_cast<float>(h) - ch * scale) * 0.5f,
                          cw * scale, ch * scale};
    SDL_RenderCopyF(renderer, canvas, nullptr, &shown);
    SDL_RenderPresent(renderer);
}

void DesktopHost::Window::SetColor(const Color& c) const {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
}

void DesktopHost::Window::SetClip(const Rect& clip) const {
    const SDL_Rect r = ClipPixels(clip);
    SDL_RenderSetClipRect(renderer, &r);
}

// Builds a fan of triangles around the first point, which fits convex outlines. Five points give
// 0-1-2, 0-2-3 and 0-3-4; fewer than three enclose no area and draw nothing.
void DesktopHost::Window::FillPolygon(const std::vector<glm::vec2>& points, const Color& color) {
    if (points.size() < 3) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const glm::vec2& p : points) vertices.push_back({{p.x, p.y}, c, {0.0f, 0.0f}});
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void DesktopHost::Window::DrawWorld() {
    const Camera* camera = Camera::Main();
    // Without a main camera the background stays empty, and the GUI is still drawn over it.
    if (camera == nullptr) return;
    const WorldSketch sketch = SketchWorld(*camera);
    SDL_SetRenderDrawColor(renderer, kGridColor.r, kGridColor.g, kGridColor.b, kGridColor.a);
    for (const SketchLine& line : sketch.grid) SDL_RenderDrawLineF(renderer, line.from.x, line.from.y, line.to.x, line.to.y);

    // Remembers which shapes were drawn with their picture, as the label loop further down leaves
    // those out.
    std::vector<bool> pictured(sketch.shapes.size(), false);
    for (size_t i = 0; i < sketch.shapes.size(); ++i) {
        const SketchShape& shape = sketch.shapes[i];
        // A sprite whose picture cannot be drawn falls through and appears as a plain coloured
        // shape with a label.
        if (shape.kind == SketchShape::Kind::Sprite && DrawSprite(shape)) {
            pictured[i] = true;
            continue;
        }
        FillPolygon(shape.outline, shape.color.WithAlpha(shape.color.a * kShapeFillAlpha));
        SetColor(Darker(shape.color, 0.55f).WithAlpha(shape.color.a * kEdgeAlpha));
        for (const SketchLine& edge : shape.edges) SDL_RenderDrawLineF(renderer, edge.from.x, edge.from.y, edge.to.x, edge.to.y);
        SetColor(Darker(shape.color, 0.75f));
        for (size_t k = 0; k < shape.outline.size(); ++k) {
            const glm::vec2& a = shape.outline[k];
            // The remainder joins the last point back to the first: with four points, k = 3 leads
            // to point 0.
            const glm::vec2& b = shape.outline[(k + 1) % shape.outline.size()];
            SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
        }
    }
    // Labels on top, the nearest shapes' first, each where it covers no other
    // (a small shape's below or above it, a large one's on it first); one
    // that finds no such place is left out.
    std::vector<SDL_FRect> placed;
    // Shapes are painted in list order, later ones over earlier ones, so walking backwards gives
    // the front ones first choice of place. The decrement sits in the condition because an
    // unsigned index cannot go below 0; an empty list runs no round.
    for (size_t i = sketch.shapes.size(); i-- > 0;) {
        const SketchShape& shape = sketch.shapes[i];
        if (pictured[i]) continue;   // a sprite shows its picture, not its name
        float top = shape.labelAt.y, bottom = shape.labelAt.y;
        // The outline's highest and lowest points on the screen, starting from the label point so
        // that an empty outline still gives a usable position.
        for (const glm::vec2& p : shape.outline) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        const glm::vec2 below{shape.labelAt.x, bottom + static_cast<float>(kLabelSize)};
        const glm::vec2 above{shape.labelAt.x, top - static_cast<float>(kLabelSize)};
        std::vector<glm::vec2> places{below, above};
        // The order is the order of preference. A marker is too small to carry text, so it keeps
        // just the places below and above.
        if (shape.kind != SketchShape::Kind::Marker) places.insert(places.begin(), shape.labelAt);
        DrawLabel(LabelOf(shape.label), places, placed);
    }
}

// A sprite's picture on its quad, tinted; false when the picture has no pixels.
bool DesktopHost::Window::DrawSprite(const SketchShape& shape) {
    SDL_Texture* picture = Picture(shape.picture);
    // Needs exactly four points, one for each corner of the picture. False tells DrawWorld to draw
    // the shape itself.
    if (picture == nullptr || shape.outline.size() != 4) return false;
    const SDL_Color c = ToSdl(shape.color);
    // Matched to the outline by index: its points must run from the picture's top left to top
    // right, bottom right and bottom left. The tint travels with the vertices, as
    // SDL_RenderGeometry ignores the colour set on the texture.
    constexpr SDL_FPoint kCorners[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) vertices[i] = {{shape.outline[i].x, shape.outline[i].y}, c, kCorners[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, picture, vertices, 4, indices, 6);
    return true;
}

void DesktopHost::Window::DrawLabel(const std::string& text, const std::vector<glm::vec2>& centres,
                                    std::vector<SDL_FRect>& placed) {
    const CachedText* label = Text(text, Regular, kLabelSize, 0, 0);
    if (label == nullptr) return;
    const auto free = [&placed](const SDL_FRect& r) {
        return std::none_of(placed.begin(), placed.end(), [&r](const SDL_FRect& other) { return SDL_HasIntersectionF(&r, &other); });
    };
    const auto w = static_cast<float>(label->width), h = static_cast<float>(label->height);
    const auto spot = std::find_if(centres.begin(), centres.end(), [&](glm::vec2 c) {
        // Rounded to whole pixels so the letters are not smeared between two. The chosen rectangle
        // is computed the same way below, so what was tested is what gets drawn.
        return free({std::round(c.x - w * 0.5f), std::round(c.y - h * 0.5f), w, h});
    });
    if (spot == centres.end()) return;
    const SDL_FRect at{std::round(spot->x - w * 0.5f), std::round(spot->y - h * 0.5f), w, h};
    // Recorded so that the labels drawn later in this frame avoid it.
    placed.push_back(at);
    // A dark shadow keeps white letters readable on any colour.
    SDL_SetTextureColorMod(label->texture, 0, 0, 0);
    SDL_SetTextureAlphaMod(label->texture, 160);
    SDL_FRect shadow{at.x + 1.0f, at.y + 1.0f, at.w, at.h};
    SDL_RenderCopyF(renderer, label->texture, nullptr, &shadow);
    SDL_SetTextureColorMod(label->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(label->texture, 255);
    SDL_RenderCopyF(renderer, label->texture, nullptr, &at);
}

void DesktopHost::Window::DrawCommand(const gui::DrawCommand& c) {
    using gui::CommandKind;
    Rect visible = c.clip.Intersect(ScreenRect());
    // A filled image shows the part of its picture up to its fill, uncompressed.
    if (c.kind == CommandKind::UiImage) {
        // The fill cuts the visible part and leaves the picture's own rectangle alone: a value of
        // 0.25 on a width of 200 shows the left 50 units of the full-size picture.
        visible = visible.Intersect({c.rect.x, c.rect.y, c.rect.width * std::clamp(c.value, 0.0f, 1.0f), c.rect.height});
    }
    // An image without a picture name still counts as a panel; DrawPanel fills it with the plain
    // tint.
    const bool panel = !c.texture.empty() || c.kind == CommandKind::UiImage;
    if (panel && !visible.IsEmpty()) {
        SetClip(visible);
        const bool picture = c.kind == CommandKind::Texture || c.kind == CommandKind::UiImage;
        // A control that has its own text does not also get its background's name written beneath
        // it.
        DrawPanel(c.texture, c.rect, c.tint, picture || c.text.empty());
    }
    // Outside the panel's test on purpose, since overflowing text may be visible where its control
    // is not. DrawText works out its own clip.
    if (!c.text.empty()) DrawText(c);
}

void DesktopHost::Window::DrawPanel(const std::string& name, const Rect& rect, const Color& tint, bool showName) {
    if (tint.a <= 0.0f) return;
    const SDL_FRect r = ToSdl(rect);
    if (name.empty()) {
        SetColor(tint);
        SDL_RenderFillRectF(renderer, &r);
        return;
    }
    if (SDL_Texture* picture = Picture(name)) {
        const SDL_Color t = ToSdl(tint);
        // The cached texture is shared by every command with this name and keeps its last tint, so
        // colour and alpha are both set before each copy.
        SDL_SetTextureColorMod(picture, t.r, t.g, t.b);
        SDL_SetTextureAlphaMod(picture, t.a);
        SDL_RenderCopyF(renderer, picture, nullptr, &r);
        return;
    }
    // No picture: a panel in the name's colour, framed, with the name in a corner.
    const Color fill = NameColor(name) * tint;
    SetColor(fill);
    SDL_RenderFillRectF(renderer, &r);
    SetColor(Darker(fill, 0.6f));
    SDL_RenderDrawRectF(renderer, &r);
    // The name needs its 10 pixels and 4 more for spacing, so panels lower than 14 stay unnamed.
    if (!showName || rect.height < static_cast<float>(kPanelNameSize) + 4.0f) return;
    if (const CachedText* text = Text(name, Regular, kPanelNameSize, 0, 0)) {
        const SDL_FRect at{rect.x + 3.0f, rect.y + 2.0f, static_cast<float>(text->width), static_cast<float>(text->height)};
        SDL_SetTextureColorMod(text->texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(text->texture, Channel(0.6f * tint.a));
        SDL_RenderCopyF(renderer, text->texture, nullptr, &at);
    }
}

void DesktopHost::Window::DrawText(const gui::DrawCommand& c) {
    // Retained UI text carries its final colour; the text of other commands is multiplied by the
    // tint as well.
    const Color color = c.kind == gui::CommandKind::UiText ? c.textColor : c.textColor * c.tint;
    if (color.a <= 0.0f) return;
    int size = c.fontSize;
    // A size of 0 or less falls back to the named font's own size, or to the default when no font
    // is named.
    if (size <= 0) size = c.font.empty() ? kDefaultFontSize : LoadFont(c.font)->size;
    // The font is opened at its final pixel size, which keeps scaled text sharp: size 20 at a
    // scale of 1.5 is rendered at 30.
    const int pixels = std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * c.scale.y)), 1, kMaxFontSize);
    // The font's name only selects the bold or the regular face; both come from the host's own
    // files.
    const Face face = ContainsNoCase(c.font, "bold") ? Bold : Regular;

    // Padding is in GUI units while the rectangle is already in screen pixels, so each side is
    // scaled before it is taken off.
    const Rect inner = Rect::MinMax(c.rect.x + static_cast<float>(c.padding.left) * c.scale.x,
                                    c.rect.y + static_cast<float>(c.padding.top) * c.scale.y,
                                    c.rect.XMax() - static_cast<float>(c.padding.right) * c.scale.x,
                                    c.rect.YMax() - static_cast<float>(c.padding.bottom) * c.scale.y);
    // This relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5,
    // which gives column 2 and row 1.
    const int column = static_cast<int>(c.alignment) % 3;     // left, centre, right
    const int row = static_cast<int>(c.alignment) / 3;        // upper, middle, lower
    // For SDL_ttf a wrap width of 0 means that lines break at newline characters alone.
    const int wrap = c.wordWrap ? std::max(1, static_cast<int>(inner.width)) : 0;
    const CachedText* text = Text(c.text, face, pixels, wrap, column);
    if (text == nullptr) return;

    const auto w = static_cast<float>(text->width), h = static_cast<float>(text->height);
    // Text wider than its space sticks out evenly when centred: 140 in a width of 100 starts 20 to
    // the left.
    const float x = column == 0 ? inner.x : column == 1 ? inner.x + (inner.width - w) * 0.5f : inner.XMax() - w;
    const float y = row == 0 ? inner.y : row == 1 ? inner.y + (inner.height - h) * 0.5f : inner.YMax() - h;

    // Overflowing text is cut only where a group cut the control, not at its own edges.
    Rect clip = c.clip;
    if (c.clipping == gui::TextClipping::Overflow) {
        const Rect screen = ScreenRect();
        // A clip edge at or beyond the control's own edge means no group cut that side, so the
        // text may run on to the screen's edge. For a control from x 10, a clip from 10 opens up
        // to 0, while a clip from 50 stays at 50.
        const float x0 = c.clip.x <= c.rect.x ? screen.x : c.clip.x;
        const float y0 = c.clip.y <= c.rect.y ? screen.y : c.clip.y;
        const float x1 = c.clip.XMax() >= c.rect.XMax() ? screen.XMax() : c.clip.XMax();
        const float y1 = c.clip.YMax() >= c.rect.YMax() ? screen.YMax() : c.clip.YMax();
        clip = Rect::MinMax(x0, y0, x1, y1);
    }
    clip = clip.Intersect(ScreenRect());
    if (clip.IsEmpty()) return;
    SetClip(clip);
    const SDL_Color s = ToSdl(color);
    SDL_SetTextureColorMod(text->texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(text->texture, s.a);
    const SDL_FRect at{std::round(x), std::round(y), w, h};
    SDL_RenderCopyF(renderer, text->texture, nullptr, &at);
}

// --- fonts, texts and pictures --------------------------------------------------------

TTF_Font* DesktopHost::Window::Font(Face face, int pixels) {
    // Without SDL_ttf or without the face's file the answer is null, and the text is skipped while
    // everything else goes on drawing.
    if (!ttf || faceMissing[face]) return nullptr;
    const auto key = std::make_pair(static_cast<int>(face), pixels);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string path = fontFolder + "/" + kFaceFiles[face];
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (font == nullptr) {
        faceMissing[face] = true;
        Log::Warning("DesktopHost: no font at " + path + " (" + TTF_GetError() + "), its texts are not drawn");
        return nullptr;
    }
    fonts[key] = font;
    return font;
}

// The text in white (colour and alpha are set per copy); null for a text that cannot be drawn.
const DesktopHost::Window::CachedText* DesktopHost::Window::Text(const std::string& text, Face face, int pixels,
                                                                 int wrap, int align) {
    // Everything that changes the rendered pixels is part of the key. The text comes last, so a
    // bar inside it cannot be confused with the separators after the numbers. Colour is left out,
    // as it is applied at each copy.
    const std::string key = std::to_string(face) + "|" + std::to_string(pixels) + "|" + std::to_string(wrap) + "|" +
                            std::to_string(align) + "|" + text;
    if (auto it = texts.find(key); it != texts.end()) {
        it->second.lastUsed = frame;
        // Entries of a std::map do not move when others are added, so the pointer holds until
        // Evict removes the entry.
        return &it->second;
    }
    TTF_Font* font = Font(face, pixels);
    if (font == nullptr) return nullptr;
    // The alignment is a setting of the shared font object, so it is set again before each new
    // rendering.
    TTF_SetFontWrappedAlign(font, align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrap));
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    CachedText cached{texture, surface->w, surface->h, frame};
    SDL_FreeSurface(surface);
    // A failure is not cached; the next request for the same text tries again.
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &(texts[key] = cached);
}

// The picture of that name as a texture: the pixels a texture of the name
// holds (a downloaded banner), else the product's picture (engine/image/pictures.h);
// null when the name has neither.
SDL_Texture* DesktopHost::Window::Picture(const std::string& name) {
    std::shared_ptr<const Image> image;
    // A loaded texture with valid pixels takes precedence over a product picture of the same name.
    if (const TextureRef loaded = FindTexture(name); loaded && loaded->image && loaded->image->IsValid()) {
        image = loaded->image;
    } else {
        image = Pictures::Find(name);
    }
    auto it = pictures.find(name);
    // Compares image objects, not pixels: a name that now leads to another image gets a new
    // texture.
    if (it != pictures.end() && it->second.source == image) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    // The entry's image was replaced or has gone, so its texture is freed before a new one is made
    // or null is returned.
    if (it != pictures.end()) {
        SDL_DestroyTexture(it->second.texture);
        pictures.erase(it);
    }
    if (!image || !image->IsValid()) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    if (texture == nullptr) return nullptr;
    // The last argument is the length of a row in bytes, with four bytes for each pixel and no gap
    // between rows.
    SDL_UpdateTexture(texture, nullptr, image->pixels.data(), image->width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pictures[name] = {std::move(image), texture, frame};
    return texture;
}

// Frees the textures not used for kCacheAge frames. Pointers that Text or Picture returned earlier
// may be invalid afterwards, so it must not run in the middle of drawing.
void DesktopHost::Window::Evict() {
    std::erase_if(texts, [this](auto& entry) {
        if (frame - entry.second.lastUsed < kCacheAge) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    std::erase_if(pictures, [this](auto& entry) {
        if (frame - entry.second.lastUsed < kCacheAge) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// --- the host -------------------------------------------------------------------------

DesktopHost::DesktopHost(DesktopOptions options) : options_(std::move(options)) {}

DesktopHost::~DesktopHost() { Close(); }

// Builds the window in a local object and stores it in window_ only when everything needed is
// there, so a failed Open leaves the host closed. Text and sound are optional: without them a
// warning is logged and the window still opens. Calling it while open changes nothing.
bool DesktopHost::Open() {
    if (window_) return true;
    // A click into an unfocused window is a press, as a tap is on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The video system outlives a closed window, so a second Open usually finds it running and
    // skips the start.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_Init(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("DesktopHost: no window (") + SDL_GetError() + ")");
        SDL_Quit();
        return false;
    }
    // Without a display the library falls back to drawing into memory, where
    // nobody sees the window; only someone who asks for that gets it.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The driver is accepted when the environment variable names the very one in use: "dummy"
    // asked for and "dummy" running goes on, while "dummy" with nothing asked fails.
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        Log::Error("DesktopHost: no window (no display, only the " + std::string(driver) + " video driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    auto w = std::make_unique<Window>();
    w->width = std::max(1, options_.width);
    w->height = std::max(1, options_.height);
    w->fontFolder = options_.fontFolder;
    w->fixedClock = options_.fixedStep > 0.0f;
    const std::string title = options_.title.empty() ? Application::ProductName() : options_.title;
    RendererChoice choice = ChooseRenderer(options_.renderer);
    w->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w->width, w->height,
                                 SDL_WINDOW_RESIZABLE);
    if (w->window != nullptr) {
        w->renderer = CreateRenderer(w->window, choice.software);
        // A failed hardware renderer gets one second attempt in software; a failed software
        // renderer has nothing to fall back on.
        if (w->renderer == nullptr && !choice.software) {
            Log::Warning(std::string("DesktopHost: no renderer through the graphics driver (") + SDL_GetError() +
                         "), drawing on the CPU");
            choice = {true, "no renderer through the graphics driver"};
            w->renderer = CreateRenderer(w->window, true);
        }
    }
    // The half-made window closes with `w`.
    if (w->renderer == nullptr) {
        Log::Error(std::string("DesktopHost: no window (") + SDL_GetError() + ")");
        return false;
    }
    if (!w->MakeCanvas()) return false;
    // Without blending, the alpha of lines and filled shapes would be ignored and the faint grid
    // would come out solid white.
    SDL_SetRenderDrawBlendMode(w->renderer, SDL_BLENDMODE_BLEND);
    w->ttf = TTF_Init() == 0;
    if (!w->ttf) Log::Warning(std::string("DesktopHost: no text drawing (") + TTF_GetError() + ")");
    w->audio.Open();

    // Whatever a window before this one left behind is not this window's.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Screen::SetSize(w->width, w->height);
    // With a fixed step the engine keeps its own real-time source, so a run does not depend on
    // this machine's clock. Close takes the source away under the same condition.
    if (!w->fixedClock) Time::SetRealtimeSource(&RealNow);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer, &info);
    Log::Info("DesktopHost: window " + std::to_string(w->width) + " x " + std::to_string(w->height) + ", renderer " +
              info.name + " (" + choice.why + ")");
    window_ = std::move(w);
    return true;
}

// The flag is read before the window object goes. Destroying that object frees its textures,
// fonts, renderer and sound device; closing twice is harmless, as the second call finds no window.
void DesktopHost::Close() {
    if (!window_) return;
    if (!window_->fixedClock) Time::SetRealtimeSource(nullptr);
    window_.reset();
}

bool DesktopHost::IsOpen() const { return window_ != nullptr; }

std::string DesktopHost::RendererName() const {
    if (!window_) return "";
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window_->renderer, &info) != 0 || info.name == nullptr) return "";
    return info.name;
}

void DesktopHost::ResizeWindow(int width, int height) {
    // This just asks the window system. The engine's screen size changes when the resulting size
    // event is handled in a later PollEvents.
    if (window_) SDL_SetWindowSize(window_->window, std::max(1, width), std::max(1, height));
}

// Returns the script's position in the list, 0 for the first. ClearScripts empties the list, and
// the numbering then starts again.
int DesktopHost::AddScript(std::function<void(int frame)> script) {
    scripts_.push_back(std::move(script));
    return static_cast<int>(scripts_.size()) - 1;
}

void DesktopHost::ClearScripts() { scripts_.clear(); }

// Runs one whole frame, or nothing when there is no window or a quit was requested. The order is
// fixed: scripts, events, the engine's step with drawing inside it, sound, then the window.
void DesktopHost::RunFrame() {
    if (!window_ || Application::QuitRequested()) return;
    Window& w = *window_;
    // Step 1 of the frame: scripts, then what the window system reported.
    const int frame = Time::FrameCount() + 1;
    // Scripts run before the events are polled, so what they post is handled in this same frame.
    // They also run while paused, which lets a script bring the focus back.
    for (size_t i = 0; i < scripts_.size(); ++i) scripts_[i](frame);
    w.PollEvents();
    // Asked again because a script or a close event may have requested the quit just now.
    if (Application::QuitRequested()) return;
    if (w.paused) {
        // Nothing runs in the background; the window keeps its last picture.
        if (w.drawn) w.Present();
        // With a null event SDL waits up to 50 ms but leaves the event in the queue for the next
        // PollEvents. This keeps a background window from using a full CPU core and still wakes it
        // promptly.
        if (!w.fixedClock) SDL_WaitEventTimeout(nullptr, 50);
        return;
    }
    const float step = w.fixedClock ? options_.fixedStep : w.ClockStep();
    w.fingers.BeginFrame(step);
    // The window draws at the frame's drawing step, and only in its own frames.
    std::function<void()> before = SetFrameHook(FrameHook::Draw, [&w] { w.Draw(); });
    StepFrame(step);
    // The lambda refers to this window, so the earlier hook goes back as soon as the step is over.
    SetFrameHook(FrameHook::Draw, std::move(before));
    // After the step, so the device hears the sources as this frame left them.
    w.audio.Follow();
    w.Present();
    if (!w.fixedClock) w.WaitForNextFrame();
}

void DesktopHost::RunFrames(int count) {
    // Stops early when the window closes or a quit is requested; a count of 0 or less runs
    // nothing.
    for (int i = 0; i < count && window_ && !Application::QuitRequested(); ++i) RunFrame();
}

// Tests the condition after each frame, not before the first. If the window is gone or a quit was
// requested, its answer at that point is the result; when maxFrames is used up the result is
// false.
bool DesktopHost::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (!window_ || Application::QuitRequested()) return done();
        RunFrame();
        if (done()) return true;
    }
    return false;
}

void DesktopHost::Run() {
    while (window_ && !Application::QuitRequested()) RunFrame();
}

bool DesktopHost::Paused() const { return window_ && window_->paused; }

const DesktopAudio* DesktopHost::Audio() const { return window_ && window_->audio.IsOpen() ? &window_->audio : nullptr; }

// Reads the canvas, not the window, so windows lying on top and bars at the sides do not appear.
// The image has the canvas's size, which may still be the old one after a resize. Empty before the
// first drawn frame.
std::optional<Image> DesktopHost::Capture() const {
    if (!window_ || !window_->drawn) return std::nullopt;
    Window& w = *window_;
    Image image;
    image.width = w.canvasWidth;
    image.height = w.canvasHeight;
    // Widened to size_t before multiplying, so the product is not computed in int. 800 x 600 needs
    // 1,920,000 bytes.
    image.pixels.resize(static_cast<size_t>(w.canvasWidth) * static_cast<size_t>(w.canvasHeight) * 4);
    SDL_SetRenderTarget(w.renderer, w.canvas);
    const int read =
        SDL_RenderReadPixels(w.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w.canvasWidth * 4);
    // Set back before the result is checked, so a failed read does not leave the canvas as the
    // target.
    SDL_SetRenderTarget(w.renderer, nullptr);
    if (read != 0) {
        Log::Error(std::string("DesktopHost: cannot read the window's pixels (") + SDL_GetError() + ")");
        return std::nullopt;
    }
    return image;
}

bool DesktopHost::SaveScreenshot(const std::string& path) const {
    const std::optional<Image> image = Capture();
    // Either nothing has been drawn yet or reading failed; Capture has already logged the second
    // case.
    if (!image) return false;
    if (!Files::WriteAllBytes(path, EncodePng(*image))) {
        Log::Error("DesktopHost: cannot write the screenshot " + path);
        return false;
    }
    return true;
}

// --- synthetic events -------------------------------------------------------------------

void DesktopHost::PostMouseMotion(glm::vec2 windowPixel) {
    // Posted positions are window pixels counted from the top left, like SDL's own; Handle turns
    // them into screen positions when the queue is next polled.
    if (!window_) return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window_->window);
    e.motion.x = static_cast<Sint32>(std::lround(windowPixel.x));
    e.motion.y = static_cast<Sint32>(std::lround(windowPixel.y));
    SDL_PushEvent(&e);
}

void DesktopHost::PostMouseButton(glm::vec2 windowPixel, bool down, int button) {
    if (!window_) return;
    constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    // Keeps the index within the table above, which maps 0, 1 and 2 to left, right and middle.
    if (button < 0 || button > 2) return;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window_->window);
    e.button.button = kButtons[button];
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(windowPixel.x));
    e.button.y = static_cast<Sint32>(std::lround(windowPixel.y));
    SDL_PushEvent(&e);
}

void DesktopHost::PostWheel(float turns) {
    if (!window_) return;
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(window_->window);
    // The whole-number field drops fractions, so half a turn is 0 there and 0.5 in preciseY, the
    // field Handle reads. The turn applies at the last known pointer position.
    e.wheel.y = static_cast<Sint32>(turns);
    e.wheel.preciseY = turns;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void DesktopHost::PostKey(KeyCode key, bool down) {
    const SDL_Keycode sym = ToSdlKey(key);
    if (!window_ || sym == SDLK_UNKNOWN) return;
    // Zeroed, so the repeat count is 0 and Handle takes the event as a real press or release.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window_->window);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    SDL_PushEvent(&e);
}

// Leads to Pause through Handle, just as when the window system reports a focus change; the host's
// state changes at the next poll, not here.
void DesktopHost::PostFocus(bool gained) {
    if (!window_) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_->window);
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

// Asks for closing as the window's close button does: Handle pauses the application and requests
// the quit. The window itself stays until Close or the destructor.
void DesktopHost::PostClose() {
    if (!window_) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_->window);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
}

} // namespace engine
