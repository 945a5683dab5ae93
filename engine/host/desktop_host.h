// engine/host/desktop_host.h - drives the frame loop in a window, played with a mouse.
//
// The window shows what the engine holds, and nothing else: the world through
// the main camera as flat shapes (engine/host/world_sketch.h), a sprite as
// its picture, then the last GUI pass's display list (retained UI first,
// then the immediate-mode GUI by depth) with textures by name, texts in the
// DejaVu fonts at the recorded sizes, colours and clipping. A texture name
// is drawn as its picture, with its transparency: the pixels a texture of
// that name holds (a downloaded banner), else the product's picture
// (engine/image/pictures.h, in the picture language); a name with neither is
// a coloured panel with its name in a corner.
//
// The engine's screen is the window: a resize sets engine::Screen to the
// new size at the next frame's start, and that frame lays out and draws at
// it (the cameras' aspect, and whatever the game derives from the screen's
// size). The host only reports the size; what follows it is the engine's
// and the game's. A paused window keeps its last picture, scaled to fit.
//
// Input: the left button is one finger; with Shift held it lands a second
// finger mirrored about the window's centre, so moving the mouse pinches; the
// wheel pinches about the pointer (engine/host/mouse_fingers.h). The mouse is
// also reported as a mouse, and every key reaches engine::Input (Escape is
// the back key). Losing the focus pauses the application and saves the
// preferences, as a phone does when sent to the background, and no frame
// runs until it comes back and the application resumes. Closing the window
// pauses, saves and asks the application to quit.
//
// Sound: after each frame the host hands the sound device what the engine's
// audio sources sound (engine/host/desktop_audio.h); in the background the
// output is held. Without a sound device one warning line says so and the
// window runs silent.
//
//   engine::DesktopHost host;                     // 1024 x 768, the real clock
//   if (!host.Open()) return RunHeadless();       // no display: one error line
//   engine::LoadScene(2);
//   host.Run();                                   // until the window closes
//
// Tests step a fixed time per frame without waiting and push synthetic
// window-system events, which take the same road as real ones:
//   engine::DesktopOptions options;
//   options.fixedStep = 1.0f / 60;
//   engine::DesktopHost host(options);
//   host.Open();
//   host.PostMouseButton({512, 384}, true);       // window pixels, top-left origin
//   host.RunFrames(2);
//   std::optional<engine::Image> shot = host.Capture();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/image/image.h"
#include "engine/input/input.h"

namespace engine {

class DesktopAudio;

// What draws the window's pixels.
enum class DesktopRenderer {
    Fastest,     // on the CPU where OpenGL itself draws on the CPU (Mesa's llvmpipe or
                 // softpipe, as under Xvfb), else through the GPU
    Software,    // on the CPU (the same pixels on every machine)
    Hardware,    // through the graphics driver (OpenGL)
};

struct DesktopOptions {
    int width = 1024;                  // window and screen size in pixels
    int height = 768;
    std::string title;                 // "" the application's product name
    float fixedStep = 0.0f;            // seconds per frame, run without waiting; 0 follows the real clock
    DesktopRenderer renderer = DesktopRenderer::Fastest;
    std::string fontFolder = "/usr/share/fonts/truetype/dejavu";
};

class DesktopHost {
public:
    // The frame rate the real clock aims for when the application sets none.
    static constexpr int kDefaultFrameRate = 60;
    // A longer real frame (a stall, a breakpoint) steps only this much time.
    static constexpr float kMaxStep = 1.0f / 3.0f;
    // Opacity of a world shape's fill over what lies behind it.
    static constexpr float kShapeFillAlpha = 0.45f;

    explicit DesktopHost(DesktopOptions options = {});
    ~DesktopHost();                    // closes the window
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // --- the window ---------------------------------------------------------------
    // Opens the window and sets engine::Screen to its size (and again after
    // every resize). False, with a "DesktopHost: ..." error line, when there
    // is no display to open it on. The info line names the renderer and why.
    bool Open();
    void Close();
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] const DesktopOptions& Options() const { return options_; }
    // Resizes the window as a person dragging its corner would.
    void ResizeWindow(int width, int height);

    // --- running ------------------------------------------------------------------
    // A script runs at the start of every frame, before the window's events,
    // with the frame's number (Time::FrameCount() of the frame about to run).
    int AddScript(std::function<void(int frame)> script);
    void ClearScripts();

    // One frame: scripts, the window's events, then (unless paused) the
    // engine's frame and the drawing. Does nothing once the window is closed.
    void RunFrame();
    // Frames until `count` ran, the application quits or the window closes.
    void RunFrames(int count);
    // Runs until `done` is true after a frame, or maxFrames have run; true when done.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Runs until the application quits or the window closes.
    void Run();
    // Whether the window has lost the focus (the application is paused).
    [[nodiscard]] bool Paused() const;
    // The window's sound; null while closed or without a sound device.
    [[nodiscard]] const DesktopAudio* Audio() const;

    // The renderer drawing the open window ("software", "opengl", ...); "" while closed.
    [[nodiscard]] std::string RendererName() const;

    // --- what the window shows ----------------------------------------------------
    // The last frame drawn, at the screen's size it was drawn at; empty before the first frame.
    [[nodiscard]] std::optional<Image> Capture() const;
    // The same as a PNG file; false with an error line when it cannot be written.
    bool SaveScreenshot(const std::string& path) const;

    // --- synthetic window-system events -------------------------------------------
    // Queued like the window system's own and handled at the next frame's
    // start; positions are window pixels, origin at the top left.
    void PostMouseMotion(glm::vec2 windowPixel);
    void PostMouseButton(glm::vec2 windowPixel, bool down, int button = 0);
    void PostWheel(float turns);
    void PostKey(KeyCode key, bool down);
    void PostFocus(bool gained);
    void PostClose();

private:
    struct Window;

    DesktopOptions options_;
    std::unique_ptr<Window> window_;   // null while closed
    std::vector<std::function<void(int)>> scripts_;
};

} // namespace engine
