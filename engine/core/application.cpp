/*
 * Holds the application's settings and flags in one AppState, which the static accessors read and
 * write directly. Nothing here acts on a value: Quit, for example, only raises a flag that
 * QuitRequested reports. A world reset replaces the whole state, so each field returns to its
 * initialiser.
 */
#include "engine/core/application.h"

#include "engine/core/reset.h"

namespace engine {
namespace {
struct AppState {
    std::string version = "1.0.0";
    std::string product = "app";
    std::string identifier;
    bool paused = false;
    bool quit = false;
    int targetFrameRate = -1;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::Normal;
    bool splashScreenFinished = true;
};
// Built on first call, so the state exists even when another file's static initialiser asks for it
// first.
AppState& State() {
    static AppState state;
    return state;
}
// The comma expression gives the constant a value, so registration runs during static
// initialisation. A new AppState field is covered by the reset automatically.
const bool kResetRegistered = (RegisterReset([] { State() = AppState{}; }), true);
} // namespace

const std::string& Application::Version() { return State().version; }
const std::string& Application::ProductName() { return State().product; }
const std::string& Application::Identifier() { return State().identifier; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
void Application::SetProductName(std::string name) { State().product = std::move(name); }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
bool Application::IsPaused() { return State().paused; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
ThreadPriority Application::BackgroundLoadingPriority() { return State().backgroundLoadingPriority; }
void Application::SetBackgroundLoadingPriority(ThreadPriority priority) { State().backgroundLoadingPriority = priority; }
bool Application::SplashScreenFinished() { return State().splashScreenFinished; }
void Application::SetSplashScreenFinished(bool finished) { State().splashScreenFinished = finished; }
void Application::Quit() { State().quit = true; }
bool Application::QuitRequested() { return State().quit; }

namespace detail {
// Application offers no setter for the pause flag; this function is the way to change it.
void SetApplicationPausedFlag(bool paused) { State().paused = paused; }
} // namespace detail

} // namespace engine
