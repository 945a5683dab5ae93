/*
 * Answers questions about the running build and lists its scenes. Quitting and frame-rate changes
 * depend on the platform that PlatformUtility reports and are silently skipped where it does not
 * allow them. The scene lists share one source: AppendBuildScenes adds the plain names in build
 * order, and the public methods then erase what was not asked for. The erasing loops walk
 * backwards, so that an erase never shifts an entry they have still to visit.
 */
#include "framework/foundation/platform/application_utility.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

constexpr auto k_IgnoreCase = StringComparison::OrdinalIgnoreCase;

// The build list's name of a scene: its file name without extension.
std::string SceneFileName(const std::string& _path) { return std::filesystem::path(_path).stem().string(); }

void AppendBuildScenes(std::vector<std::string>& _list) {
    const int count = engine::SceneCountInBuildSettings();
    for (int i = 0; i < count; ++i) {
        const std::string name = engine::SceneNameByBuildIndex(i);
        // A scene without a name is left out, so positions in the list may differ from build
        // indices.
        if (!name.empty()) _list.push_back(SceneFileName(name));
    }
}

bool IsAddonOf(std::string_view _name, std::string_view _scene) {
    // The underscore keeps siblings apart: "hub_ui" belongs to "hub", "hub2" does not. Deeper
    // names count too, so "hub_ui_top" belongs to both "hub" and "hub_ui".
    const std::string prefix = std::string(_scene) + "_";
    return ZzzString::StartsWith(_name, prefix, k_IgnoreCase);
}

} // namespace

std::string ApplicationUtility::bundleUsageString() {
    return std::string("bundleEnabled=") + (bundleEnabled ? "True" : "False");
}

int ApplicationUtility::targetFrameRate() { return engine::Application::TargetFrameRate(); }

void ApplicationUtility::setTargetFrameRate(int _framesPerSecond) {
    if (PlatformUtility::platform() == HostPlatform::WebPlayer) return;
    engine::Application::SetTargetFrameRate(_framesPerSecond);
}

bool ApplicationUtility::supportsQuit() {
    const HostPlatform p = PlatformUtility::platform();
    return p == HostPlatform::MacPlayer || p == HostPlatform::WindowsPlayer || p == HostPlatform::LinuxPlayer;
}

void ApplicationUtility::Quit() {
    if (supportsQuit()) engine::Application::Quit();
}

bool ApplicationUtility::supportsSystemCommandline() { return PlatformUtility::GetPlatform() != HostPlatform::Android; }

const std::string& ApplicationUtility::versionControlRevision() {
    static const std::string k_InternalRevision = "no rev";
    return k_InternalRevision;
}

const std::string& ApplicationUtility::versionControlHash() {
    static const std::string k_InternalHash = "0000000";
    return k_InternalHash;
}

std::string ApplicationUtility::CombineStreamingAssetsPath(std::string_view _fileName) {
    // Only the file name is lower-cased; the folder keeps its case. The name must be relative,
    // since joining an absolute path discards the folder.
    return (std::filesystem::path(engine::Paths::StreamingAssetsPath()) / ZzzString::ToLower(_fileName)).string();
}

std::string ApplicationUtility::CombineBundlePath(std::string_view _fileName) {
    return (std::filesystem::path(engine::Paths::StreamingAssetsPath()) / ("bundles/" + ZzzString::ToLower(_fileName)))
        .string();
}

void ApplicationUtility::GetSceneNames(std::vector<std::string>& _list, bool _includeAddonScenes) {
    AppendBuildScenes(_list);
    if (_includeAddonScenes) return;
    for (size_t e = 0; e < _list.size(); ++e) {
        // Only entries after e are tested, so a main scene must come before its add-ons in build
        // order: "hub", "hub_ui", "menu" shrinks to "hub", "menu".
        for (size_t i = _list.size(); i-- > e + 1;) {
            if (IsAddonOf(_list[i], _list[e])) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ApplicationUtility::GetAddonSceneNamesFor(std::string_view _scene, std::vector<std::string>& _list) {
    const size_t start = _list.size();
    AppendBuildScenes(_list);
    // Entries the caller already had lie below start and stay untouched. The scene itself is not
    // listed, as its name lacks the trailing underscore.
    for (size_t i = _list.size(); i-- > start;) {
        const std::string name = SceneFileName(_list[i]);
        if (name.empty() || !IsAddonOf(name, _scene)) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ApplicationUtility::GetGameSceneNames(std::vector<std::string>& _list, bool _includeAddonScenes) {
    const size_t start = _list.size();
    GetSceneNames(_list, _includeAddonScenes);
    for (size_t i = _list.size(); i-- > start;) {
        // The prefix includes the underscore, so a scene named just "game" is dropped.
        if (!ZzzString::StartsWith(_list[i], "game_", k_IgnoreCase))
            _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Veskor::Framework
