// framework/flow/loading/loading.h - switching scenes behind full-screen overlays.
//
// A load covers the screen, silences the audio listener, shows the
// intermediate scene "loading" with its menu screen, loads the target scene
// with its content bundles, its add-on scenes ("<scene>_...") and the extra
// scenes the caller asked for, runs the game's own loading step, collects
// garbage, resets game time and uncovers the new scene. All fades run in
// real time. Over the message bus it sends, in order: UnloadingSceneMessage
// (covered), LoadingSceneMessage then ResetMessageSystemMessage (the loading
// scene is up), LoadingSceneCompletedMessage (the new scene is in).
//
// The loader is abstract: a game derives its own, implements
// OnCustomLoadRoutine and places it in its first scene; the loader's object
// survives scene loads. Without a loader in the loaded scenes, LoadScene does
// nothing. A request while a load runs, or with an empty name, is dropped.
//
//   class GameLoading : public Loading {
//   protected:
//       engine::Routine OnCustomLoadRoutine(std::string _scene) override { co_await WarmUp(_scene); }
//   };
//   auto extra = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"hud"});
//   Loading::LoadScene("Game_Park", extra);   // loads "game_park", then "hud"; `extra` ends empty
//
// Content bundles (when the build flags switch them on) are loaded before
// their scene, each after its dependency chain, from their file or from one
// shared buffer (sized once for the largest bundle, in steps of 1 MiB) that
// the loader or its worker thread (load_buffer_worker.h) fills. A bundle's
// listed checksum is always verified; a bundle larger than the buffer, or
// one the buffer read failed for, loads from its file instead. Persistent
// bundles stay loaded across loads; the others are unloaded when the next
// load starts.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset_bundle.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/flow/loading/load_buffer_worker.h"
#include "framework/foundation/core/scene_reference.h"
#include "framework/foundation/core/verify.h"
#include "framework/foundation/platform/application_utility.h"

namespace Veskor::Framework {

// Extra scenes to load after the target scene; the load empties the list.
using SceneNameList = std::shared_ptr<std::vector<std::string>>;

class Loading : public engine::Component, public IVerify {
public:
    // The build flags the loader follows (the application's constants unless a loader passes others).
    struct BuildFlags {
        bool bundleEnabled = ApplicationUtility::bundleEnabled;
        bool bundleFromMemoryEnabled = ApplicationUtility::bundleFromMemoryEnabled;
        bool bundleThreadEnabled = ApplicationUtility::bundleThreadEnabled;
    };

    static constexpr std::string_view k_LoadingSceneName = "loading";
    static constexpr int64_t k_BufferStep = 1'048'576;
    // Bundle sizes are 32-bit counts in a read: larger bundles load from their file.
    static constexpr int64_t k_MaxBufferSize = 0x7FF0'0000;
    static constexpr float k_CoverSpeed = 1.5f;          // alpha per second, fading the listener along
    static constexpr float k_LoadingUncoverSpeed = 3.0f;
    static constexpr float k_SplashUncoverSpeed = 1.0f;
    static constexpr float k_EditorMinimumSeconds = 3.0f;
    static constexpr int k_GarbageCollections = 10;

    // requests
    // Lower-cases the name and starts the first loader's load; ignored for an
    // empty name, during a load, or without a loader. Its first step runs at once.
    static void LoadScene(std::string_view _sceneName, SceneNameList _additionalScenes = nullptr);
    // The scene library's name for the reference.
    static void LoadScene(const SceneReference& _scene, SceneNameList _additionalScenes = nullptr);
    // Starts this loader's load as it stands: no tests, no lower-casing.
    void Load(std::string _sceneName, SceneNameList _additionalScenes);
    [[nodiscard]] static bool isLoading() { return s_IsLoading; }

    // bundles
    // Makes the shared buffer once, by the size rule; later calls do nothing.
    static void InitializeLoadBuffer();
    [[nodiscard]] static std::span<const uint8_t> loadBuffer();
    [[nodiscard]] static const std::vector<engine::AssetBundleRef>& loadedBundles() { return s_LoadedBundles.get(); }
    // The buffer size for a largest listed bundle: the next multiple of 1 MiB.
    [[nodiscard]] static int64_t BufferSizeFor(int64_t _largestBundle);

    // engine hooks
    void Awake() override;       // hides both overlays, survives loads, starts the worker when used
    void OnDestroy() override;   // ends the worker
    void Verify(VerifyArgs&) override {}

    // scene settings
    engine::Ref<engine::ui::CanvasGroup> m_TransitionFromSplashscreen;   // while no player is signed in: covers at once
    engine::Ref<engine::ui::CanvasGroup> m_Transition;                   // fades in and out

protected:
    Loading();                               // the application's build flags
    explicit Loading(BuildFlags _flags);
    // The game's own loading steps, after the target scene is in.
    virtual engine::Routine OnCustomLoadRoutine(std::string _sceneName) = 0;

    [[nodiscard]] const BuildFlags& buildFlags() const { return m_Flags; }
    [[nodiscard]] LoadBufferWorker* worker() const { return m_LoadThread.get(); }

private:
    engine::Routine LoadRoutine(std::string _sceneName, SceneNameList _additionalScenes);
    engine::Routine LoadSceneRoutine(std::string _sceneName, engine::LoadSceneMode _mode);
    engine::Routine LoadBundleRoutine(std::string _bundleName, bool _loadDependencyChain);
    engine::Routine Fade(engine::ui::CanvasGroup* _overlay, float _speed, bool _fadeListener);
    void ReleaseBundles();

    BuildFlags m_Flags;
    std::unique_ptr<LoadBufferWorker> m_LoadThread;

    static inline engine::ClassStatic<bool> s_IsLoading{false};
    static inline engine::ClassStatic<std::shared_ptr<std::vector<uint8_t>>> s_LoadBuffer{};
    static inline engine::ClassStatic<std::vector<engine::AssetBundleRef>> s_LoadedBundles{};
};

} // namespace Veskor::Framework
