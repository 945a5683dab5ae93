// engine/device/advertisement.h - a stand-in for the phone's advertisement
// service: videos shown by placement name, with the viewer's result.
//
// As on the phone, the service is initialised once with the game's id and a
// test flag, and a shown video reports its result to a callback on the main
// loop at the start of a later frame, never inside Show. Nothing leaves the
// machine: a video is a stretch of unscaled game time (3 s unless set), after
// which it reports the result set for it. By default the device supports the
// service, every placement is ready once the service is initialised and every
// video is watched to the end. A request that cannot be shown (no support,
// not initialised, not ready, another video playing) reports Failed in the
// next frame. Tests set other answers; everything resets with ResetWorld.
//
//   engine::Advertisement::Initialize("3158427", false);
//   if (engine::Advertisement::IsReady("rewardedVideo"))
//       engine::Advertisement::Show("rewardedVideo", [](engine::ShowResult r) { if (r == ...) Reward(); });
//   engine::Advertisement::SetResult(engine::ShowResult::Skipped);   // the next videos are closed early
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What became of a shown video.
enum class ShowResult : int32_t {
    Failed = 0,     // it could not be shown
    Skipped = 1,    // the viewer closed it early
    Finished = 2,   // watched to the end
};

class Advertisement {
public:
    using ResultCallback = std::function<void(ShowResult result)>;

    // the service
    static void Initialize(std::string gameId, bool testMode);    // nothing on a device without support
    [[nodiscard]] static bool IsSupported();
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static bool IsShowing();                        // a video is playing
    [[nodiscard]] static bool IsReady(std::string_view placement);
    // Plays a video of the placement; the callback (may be empty) gets its result later.
    static void Show(std::string placement, ResultCallback callback);

    // what the device answers from now on
    static void SetSupported(bool supported);                     // default true
    static void SetReady(bool ready);                             // every placement, once initialised; default true
    static void SetResult(ShowResult result);                     // of the videos shown from now; default Finished
    static void SetVideoSeconds(float seconds);                   // unscaled game time per video; default 3

    // what happened
    [[nodiscard]] static const std::string& GameId();             // "" before Initialize
    [[nodiscard]] static bool TestMode();
    [[nodiscard]] static const std::vector<std::string>& ShownPlacements();   // videos that played, oldest first
};

} // namespace engine
