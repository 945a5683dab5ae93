/*
 * Moves the game from one scene to another behind a cover, one load at a time. LoadScene finds the
 * Loading object and starts LoadRoutine, which covers the screen, releases old bundles, shows the
 * loading scene, loads the target and its extra scenes, then covers and uncovers again. Each scene
 * goes through LoadSceneRoutine, which brings in its bundle through LoadBundleRoutine before the
 * scene itself. The busy flag, the read buffer and the list of loaded bundles are class-wide. The
 * buffer can be sized and bundles released only after the bundle library has loaded.
 */
#include "framework/flow/loading/loading.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/quality_settings.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/memory.h"
#include "engine/render/environment.h"
#include "framework/flow/scenes/bundle_library.h"
#include "framework/flow/scenes/scene_library.h"
#include "framework/flow/ui/ui_screen_manager.h"
#include "framework/foundation/core/case_fold.h"
#include "framework/foundation/core/composite_format.h"
#include "framework/foundation/core/gamer.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/messages/framework_messages.h"
#include "framework/foundation/platform/commandline.h"
#include "framework/foundation/platform/platform_utility.h"
#include "framework/foundation/time/time_manager.h"

namespace Veskor::Framework {
namespace {

bool InEditor() {
    const HostPlatform platform = PlatformUtility::GetPlatform();
    return platform == HostPlatform::MacEditor || platform == HostPlatform::WindowsEditor ||
           platform == HostPlatform::LinuxEditor;
}

void SetAlpha(engine::ui::CanvasGroup* _overlay, float _alpha) {
    // The clamp lets alpha land exactly on 0 or 1, the values at which the loops in Fade stop.
    if (_overlay != nullptr) _overlay->alpha = std::clamp(_alpha, 0.0f, 1.0f);
}

void SetOverlayActive(engine::ui::CanvasGroup* _overlay, bool _active) {
    if (_overlay != nullptr) _overlay->GetObject().SetActive(_active);
}

engine::AssetBundleRef HeldBundle(std::string_view _name) {
    // Searches the engine's own list, not s_LoadedBundles, so a bundle loaded elsewhere counts as
    // held too.
    for (const engine::AssetBundleRef& bundle : engine::AssetBundle::AllLoaded()) {
        if (CaseFold::Equal(bundle->Name(), _name)) return bundle;
    }
    return nullptr;
}

} // namespace

Loading::Loading() : Loading(BuildFlags{}) {}
Loading::Loading(BuildFlags _flags) : m_Flags(_flags) {}

// --- requests -----------------------------------------------------------------------------

void Loading::LoadScene(std::string_view _sceneName, SceneNameList _additionalScenes) {
    // A request made during a load is dropped, not queued.
    if (_sceneName.empty() || s_IsLoading) return;
    Loading* loader = engine::FindObjectOfType<Loading>();
    if (loader == nullptr) return;
    loader->Load(ZzzString::ToLower(_sceneName), std::move(_additionalScenes));
}

void Loading::LoadScene(const SceneReference& _scene, SceneNameList _additionalScenes) {
    LoadScene(SceneLibrary::GetSceneName(_scene), std::move(_additionalScenes));
}

void Loading::Load(std::string _sceneName, SceneNameList _additionalScenes) {
    // Name and list are moved in by value, because the routine goes on after the caller's
    // variables are gone.
    StartRoutine(LoadRoutine(std::move(_sceneName), std::move(_additionalScenes)));
}

// --- the buffer ---------------------------------------------------------------------------

int64_t Loading::BufferSizeFor(int64_t _largestBundle) {
    if (_largestBundle <= 0) return 0;
    // Rounds up to a whole number of steps: one byte more than a step gives two steps, while an
    // exact multiple stays as it is.
    return (_largestBundle + (k_BufferStep - 1)) / k_BufferStep * k_BufferStep;
}

void Loading::InitializeLoadBuffer() {
    // The buffer is made once and reused by later loads.
    if (s_LoadBuffer.get()) return;
    // The largest bundle that a read into memory can take; larger ones load from their file.
    int64_t largest = 0;
    for (int i = 0; i < BundleLibrary::GetManifestCount(); ++i) {
        const int64_t size = BundleLibrary::GetManifest(i)->bundleSize;
        // Oversized bundles are left out rather than capped. If none qualifies, the buffer is made
        // with zero bytes, no bundle fits it, and LoadBundleRoutine reads them all from their
        // files.
        if (size <= k_MaxBufferSize) largest = std::max(largest, size);
    }
    s_LoadBuffer = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(BufferSizeFor(largest)));
}

std::span<const uint8_t> Loading::loadBuffer() {
    const auto& buffer = s_LoadBuffer.get();
    return buffer ? std::span<const uint8_t>(*buffer) : std::span<const uint8_t>();
}

// --- engine hooks -------------------------------------------------------------------------

void Loading::Awake() {
    if (m_Flags.bundleFromMemoryEnabled) m_LoadThread = std::make_unique<LoadBufferWorker>();
    for (engine::ui::CanvasGroup* overlay : {m_TransitionFromSplashscreen.Get(), m_Transition.Get()}) {
        SetOverlayActive(overlay, false);
        SetAlpha(overlay, 0.0f);
    }
    // Applied to the root because this object may sit deeper in a hierarchy; it has to outlive the
    // Single loads that LoadRoutine makes.
    engine::DontDestroyOnLoad(&GetTransform().Root().GetObject());
}

// Destroying the worker joins its thread, so this waits for a read in progress to finish.
void Loading::OnDestroy() { m_LoadThread.reset(); }

// --- the load -----------------------------------------------------------------------------

engine::Routine Loading::Fade(engine::ui::CanvasGroup* _overlay, float _speed, bool _fadeListener) {
    if (_overlay == nullptr) co_return;
    // The overlay can be destroyed between frames, so both loops test this handle again before
    // each step.
    engine::Ref<engine::ui::CanvasGroup> overlay = _overlay;
    const auto step = [&] {
        // Speed is alpha per second, and its sign picks the direction. Starting at 0 with speed 2,
        // a frame of 0.1 s gives alpha 0.2 and, with _fadeListener, volume 0.8. Unscaled time
        // keeps the fade independent of the game's time scale.
        SetAlpha(overlay.Get(), overlay->alpha + _speed * engine::Time::UnscaledDeltaTime());
        if (_fadeListener) engine::AudioListener::SetVolume(1.0f - overlay->alpha);
    };
    if (_speed > 0.0f) {
        while (overlay && overlay->alpha < 1.0f) {
            step();
            co_await engine::NextFrame{};
        }
    } else {
        while (overlay && overlay->alpha > 0.0f) {
            step();
            co_await engine::NextFrame{};
        }
    }
}

void Loading::ReleaseBundles() {
    auto& bundles = s_LoadedBundles.get();
    // Runs backwards so that an erase shifts only entries already visited. Bundles are appended
    // after their dependencies, so they are also unloaded before them.
    for (size_t i = bundles.size(); i-- > 0;) {
        const engine::AssetBundleRef& bundle = bundles[i];
        const bool live = bundle && bundle->IsLoaded();
        // Live persistent bundles stay loaded and listed; entries that are no longer live are
        // erased without an unload or a question about their name.
        if (live && BundleLibrary::IsPersistent(bundle->Name())) continue;
        if (live) bundle->Unload(false);
        bundles.erase(bundles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

engine::Routine Loading::LoadRoutine(std::string _sceneName, SceneNameList _additionalScenes) {
    // 1-4: cover choice, remembered settings
    const double t0 = engine::Time::RealtimeSinceStartup();
    // Cleared only on the last line of this routine. Any early co_return added below must clear it
    // too, or LoadScene would ignore every later request.
    s_IsLoading = true;
    TimeManager::setPause(true);
    const bool signedIn = Gamer::isSignedIn();
    // A signed-in player sees the normal cover fade in from transparent. Otherwise the splash
    // cover starts opaque and needs no fade.
    const engine::Ref<engine::ui::CanvasGroup> chosen = signedIn ? m_Transition : m_TransitionFromSplashscreen;
    const float loadingUncoverSpeed = signedIn ? k_LoadingUncoverSpeed : k_SplashUncoverSpeed;
    // Both quality settings are read before they are changed below, and put back once the scenes
    // are in.
    const float lodBias = engine::QualitySettings::LodBias();
    const int vSyncCount = engine::QualitySettings::VSyncCount();
    engine::QualitySettings::SetVSyncCount(0);
    SetOverlayActive(chosen.Get(), true);
    SetAlpha(chosen.Get(), signedIn ? 0.0f : 1.0f);

    // 5-7: covered
    if (signedIn) co_await Fade(chosen.Get(), k_CoverSpeed, true);
    Message::Send(UnloadingSceneMessage{});
    // The fade has already brought the volume to 0 for a signed-in player; the splash path had no
    // fade, so it is silenced here.
    engine::AudioListener::SetVolume(0.0f);
    engine::AudioListener::SetPause(false);
    engine::QualitySettings::SetLodBias(0.1f);
    if (auto* listener = engine::FindObjectOfType<engine::AudioListener>()) {
        engine::Transform& t = listener->GetTransform();
        t.SetPosition(glm::vec3(0.0f));
        // The glm constructor takes w first, so this is the identity rotation.
        t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t.localScale = glm::vec3(1.0f);
    }

    // 8-12: libraries, buffer, bundles of the last scene
    if (!SceneLibrary::isLoaded()) SceneLibrary::LoadAsync();
    // Both libraries are started before either is waited for, so their loads can overlap.
    if (m_Flags.bundleEnabled && !BundleLibrary::isLoaded()) BundleLibrary::LoadAsync();
    co_await engine::Until{[] { return SceneLibrary::isLoaded(); }};
    co_await engine::Until{[this] { return !m_Flags.bundleEnabled || BundleLibrary::isLoaded(); }};
    // Has to follow the waits: the buffer size comes from the manifests, and ReleaseBundles asks
    // the library which bundles are persistent.
    if (m_Flags.bundleFromMemoryEnabled) InitializeLoadBuffer();
    ReleaseBundles();
    co_await engine::NextFrame{};

    // 13-18: the loading scene with its menu screen
    co_await LoadSceneRoutine(std::string(k_LoadingSceneName), engine::LoadSceneMode::Single);
    // Comes after the Single load, when the previous scene no longer holds its assets.
    co_await engine::Await(engine::Memory::UnloadUnusedAssets());
    // The loading scene's roots are kept alive through the target's Single load, so its screen
    // stays up meanwhile. They are remembered here because they must be destroyed by hand later.
    std::vector<engine::Ref<engine::Object>> loadingRoots;
    for (engine::Object* root : engine::RootObjects(engine::SceneByName(k_LoadingSceneName))) {
        engine::DontDestroyOnLoad(root);
        loadingRoots.emplace_back(root);
    }
    // Only the last root is searched, so the order of root objects in the loading scene matters.
    UIScreenManager* screenManager =
        loadingRoots.empty() ? nullptr : loadingRoots.back()->GetComponent<UIScreenManager>();
    Message::Send(LoadingSceneMessage{});
    Message::Send(ResetMessageSystemMessage{});
    if (screenManager != nullptr) {
        screenManager->GetObject().SetActive(true);
        screenManager->PushScreen(screenManager->defaultScreen());
    } else {
        engine::Log::Warning("Loading: the last root object of the scene 'loading' has no UIScreenManager");
    }
    co_await Fade(chosen.Get(), -loadingUncoverSpeed, false);

    // 19-23: the target scene, the game's step, the extra scenes
    const double minimumEnd = InEditor() ? engine::Time::RealtimeSinceStartup() + k_EditorMinimumSeconds : 0.0;
    // Seeded before the target scene loads, so that random numbers drawn while it starts are
    // repeatable. A negative argument wraps: -1 becomes 4294967295.
    if (Commandline::Exists("-RandomSeed")) {
        engine::Random::Seed(static_cast<uint32_t>(Commandline::GetInt("-RandomSeed", 0)));
    }
    co_await LoadSceneRoutine(_sceneName, engine::LoadSceneMode::Single);
    co_await OnCustomLoadRoutine(_sceneName);
    // Taken from the back, so the list {"a", "b"} loads b first and then a. A null or empty list
    // adds nothing.
    while (_additionalScenes && !_additionalScenes->empty()) {
        std::string extra = std::move(_additionalScenes->back());
        _additionalScenes->pop_back();
        co_await LoadSceneRoutine(std::move(extra), engine::LoadSceneMode::Additive);
    }

    // 24-25: settings back, the editor's minimum
    engine::QualitySettings::SetLodBias(lodBias);
    engine::QualitySettings::SetVSyncCount(vSyncCount);
    if (PlatformUtility::platform() == HostPlatform::Switch) {
        // On this platform a scene such as "main_menu" gets a vertical sync count of 1, whatever
        // was remembered; other scenes keep the remembered count.
        const bool menu = ZzzString::Find(_sceneName, "menu", 0, StringComparison::OrdinalIgnoreCase) != std::string::npos;
        engine::QualitySettings::SetVSyncCount(menu ? 1 : vSyncCount);
    }
    co_await engine::Until{[minimumEnd] { return engine::Time::RealtimeSinceStartup() >= minimumEnd; }};

    // 26-29: covered again, the loading scene goes, the engine settles
    SetAlpha(m_Transition.Get(), 0.0f);
    SetOverlayActive(m_Transition.Get(), true);
    co_await Fade(m_Transition.Get(), k_LoadingUncoverSpeed, false);
    // Done under the full cover, so the loading screen is not seen to vanish. A root may already
    // be gone, hence the test.
    for (const engine::Ref<engine::Object>& root : loadingRoots) {
        if (root) engine::Destroy(root.Get());
    }
    co_await engine::Until{[] { return engine::Application::SplashScreenFinished(); }};
    // One collection per frame, spread out while the cover still hides any hitch.
    for (int i = 0; i < k_GarbageCollections; ++i) {
        engine::Memory::CollectGarbage();
        co_await engine::NextFrame{};
    }

    // 30-33: the new scene uncovered
    Message::Send(LoadingSceneCompletedMessage{});
    engine::Environment::UpdateGlobalIllumination();
    // The routine paused time at its start and has no matching setPause(false); time is handed
    // back through this call.
    TimeManager::Reset();
    engine::AudioListener::SetPause(false);
    // The volume rises as the cover fades: at alpha 0.25 it is 0.75, and it ends at 1.
    co_await Fade(m_Transition.Get(), -k_CoverSpeed, true);
    if constexpr (ApplicationUtility::isDebug) {
        // The time runs from the start of the routine, so it includes the fades and the editor's
        // minimum wait.
        engine::Log::Info(CompositeFormat::Format("Loading scene '{0}' completed in '{1:F2}' seconds.",
                                                  {_sceneName, engine::Time::RealtimeSinceStartup() - t0}));
    }
    SetOverlayActive(m_TransitionFromSplashscreen.Get(), false);
    SetOverlayActive(m_Transition.Get(), false);
    s_IsLoading = false;
}

engine::Routine Loading::LoadSceneRoutine(std::string _sceneName, engine::LoadSceneMode _mode) {
    // The bundle bears the scene's name and has to be in before the engine is asked for the scene.
    if (m_Flags.bundleEnabled) co_await LoadBundleRoutine(_sceneName, true);
    // An unknown scene is logged by the engine; the load goes on without it.
    if (auto load = engine::LoadScene(_sceneName, _mode)) co_await engine::Await(load);
    std::vector<std::string> addons;
    ApplicationUtility::GetAddonSceneNamesFor(_sceneName, addons);
    // Recursive, so an addon brings its own bundle and its own addons. Addons are Additive
    // whatever _mode is, since a Single load would replace the scene they belong to.
    for (std::string& addon : addons) co_await LoadSceneRoutine(std::move(addon), engine::LoadSceneMode::Additive);
}

engine::Routine Loading::LoadBundleRoutine(std::string _bundleName, bool _loadDependencyChain) {
    // A dependency shared by several bundles is loaded once; later calls for it end here.
    if (!m_Flags.bundleEnabled || HeldBundle(_bundleName)) co_return;
    if (_loadDependencyChain) {
        // The chain is walked once at the top, and its members are loaded with false so that they
        // do not expand chains of their own. If the chain for "park" is {"shared", "park"}, only
        // "shared" is loaded here and "park" follows below.
        const std::vector<std::string> chain = BundleLibrary::GetDependencyChain(_bundleName);
        for (const std::string& dependency : chain) {
            if (!CaseFold::Equal(dependency, _bundleName)) co_await LoadBundleRoutine(dependency, false);
        }
    }
    const std::string path = ApplicationUtility::CombineBundlePath(_bundleName);
    // Without its manifest a bundle has no checksum to verify, so it is not loaded.
    const BundleLibrary::Manifest* manifest = BundleLibrary::FindManifest(_bundleName);
    if (manifest == nullptr) {
        engine::Log::Error("Loading: bundle '" + _bundleName + "' is not in the bundle library; not loaded");
        co_return;
    }
    const uint32_t crc = manifest->bundleCRC;

    std::shared_ptr<engine::AssetBundleLoad> load;
    const auto& buffer = s_LoadBuffer.get();
    // Testing for a size above 0 first keeps a negative one from turning into a huge unsigned
    // value.
    const bool fits = buffer && manifest->bundleSize > 0 &&
                      static_cast<uint64_t>(manifest->bundleSize) <= buffer->size();
    if (m_Flags.bundleFromMemoryEnabled && fits) {
        LoadBufferWorker::Outcome read;
        if (m_Flags.bundleThreadEnabled && m_LoadThread) {
            m_LoadThread->Request(path, manifest->bundleSize, buffer);
            // Waiting this way lets frames go on during the read, whereas the direct ReadBundle
            // call below holds up the main loop until it is done.
            co_await engine::Until{[this] { return !m_LoadThread || !m_LoadThread->IsBusy(); }};
            if (m_LoadThread) read = m_LoadThread->outcome();
        } else {
            read = LoadBufferWorker::ReadBundle(path, manifest->bundleSize, *buffer);
        }
        if (read.ok) {
            // The span is cut to the bytes just read, because the buffer is usually larger and may
            // hold the rest of an earlier bundle. It is a view of the shared buffer, so the next
            // read must not begin before this load is awaited below.
            load = engine::AssetBundle::LoadFromMemoryAsync(std::span(*buffer).first(static_cast<size_t>(read.size)), crc);
        } else {
            engine::Log::Error("Loading: " + read.error + "; loading it from its file");
        }
    }
    // Reached with no load when memory loading is off, the bundle does not fit, or the read
    // failed. The checksum is passed on either way.
    if (!load) load = engine::AssetBundle::LoadFromFileAsync(path, crc);
    co_await engine::Await(load);
    engine::AssetBundleRef bundle = load->bundle;
    if (!bundle) co_return;   // logged by the engine
    if (BundleLibrary::IsPersistent(bundle->Name())) {
        // The flags on the bundle and on each of its assets keep them through the
        // UnloadUnusedAssets call of later loads. ReleaseBundles spares the bundle itself.
        bundle->hideFlags = bundle->hideFlags | engine::HideFlags::DontUnloadUnusedAsset;
        auto assets = bundle->LoadAllAssetsAsync();
        co_await engine::Await(assets);
        for (const engine::BundleAssetRef& asset : assets->assets) {
            asset->hideFlags = asset->hideFlags | engine::HideFlags::DontUnloadUnusedAsset;
        }
    }
    // Only bundles that loaded are recorded, for ReleaseBundles to go through at the next scene
    // change.
    s_LoadedBundles.get().push_back(std::move(bundle));
}

} // namespace Veskor::Framework
