// framework/foundation/platform/application_utility.h - build and application facts.
//
// Constant build flags, quitting, version-control texts, paths into the
// streaming-assets folder and the scene names of the build. A build scene's
// name is its registered name without folder or extension; the add-on scenes
// of a scene S are those whose names begin with S + "_" (ignoring case).
//
//   std::string manifest = ApplicationUtility::CombineStreamingAssetsPath("SceneLibrary.json");
//   std::vector<std::string> games;
//   ApplicationUtility::GetGameSceneNames(games, false);   // "game_..." main scenes
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veskor::Framework {

class ApplicationUtility {
public:
    ApplicationUtility() = delete;

    // constant build flags (debug build, profiling build, content bundles in use,
    // bundles read into memory, memory reads on a worker thread)
    static constexpr bool isDebug = false;
    static constexpr bool isProfile = false;
    static constexpr bool bundleEnabled = false;
    static constexpr bool bundleFromMemoryEnabled = false;
    static constexpr bool bundleThreadEnabled = false;
    [[nodiscard]] static std::string bundleUsageString();   // "bundleEnabled=False"

    // the engine's target frame rate; a set is ignored on the web player
    [[nodiscard]] static int targetFrameRate();
    static void setTargetFrameRate(int _framesPerSecond);

    // quitting
    [[nodiscard]] static bool supportsQuit();                // Mac, Windows and Linux players
    static void Quit();                                      // only where supported
    [[nodiscard]] static bool supportsSystemCommandline();   // all but Android (the engine's value)

    // version control
    [[nodiscard]] static const std::string& versionControlRevision();   // "no rev"
    [[nodiscard]] static const std::string& versionControlHash();       // "0000000"

    // paths: the streaming-assets folder joined with the lower-cased file name
    [[nodiscard]] static std::string CombineStreamingAssetsPath(std::string_view _fileName);
    [[nodiscard]] static std::string CombineBundlePath(std::string_view _fileName);   // ... + "bundles/" + name

    // scene names of the build, appended to `_list` in build order
    static void GetSceneNames(std::vector<std::string>& _list, bool _includeAddonScenes);
    static void GetAddonSceneNamesFor(std::string_view _scene, std::vector<std::string>& _list);
    static void GetGameSceneNames(std::vector<std::string>& _list, bool _includeAddonScenes);
};

} // namespace Veskor::Framework
