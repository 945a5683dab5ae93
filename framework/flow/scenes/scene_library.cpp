/*
 * Turns the scene manifest into one class-wide lookup from scene reference to scene name.
 * LoadAsync puts a reader component on a new object; its routine reads a plain path directly or
 * waits for a web request, and both routes store their result in s_Instance. GetSceneName then
 * searches whatever is stored there, so a lookup made before the first store finds nothing.
 */
#include "framework/flow/scenes/scene_library.h"

#include "engine/core/world.h"
#include "framework/flow/scenes/manifest_reading.h"
#include "framework/foundation/platform/application_utility.h"

namespace Veskor::Framework {
namespace {

constexpr const char* k_Owner = "SceneLibrary";

using ManifestReading::Read;

SceneReference ReadSceneReference(const nlohmann::json& _object) {
    SceneReference ref;
    Read(_object, "m_G", ref.m_G);
    Read(_object, "m_U", ref.m_U);
    Read(_object, "m_I", ref.m_I);
    Read(_object, "m_D", ref.m_D);
    return ref;
}

SceneLibrary::Entry ReadEntry(const nlohmann::json& _record) {
    SceneLibrary::Entry entry;
    // A record without a sceneRef object still yields an entry; it keeps the default-constructed
    // reference.
    if (const nlohmann::json* ref = ManifestReading::ReadObject(_record, "sceneRef")) {
        entry.sceneRef = ReadSceneReference(*ref);
    }
    Read(_record, "sceneName", entry.sceneName);
    return entry;
}

} // namespace

engine::ClassStatic<std::optional<SceneLibrary>> SceneLibrary::s_Instance{};

SceneLibrary* SceneLibrary::instance() {
    std::optional<SceneLibrary>& library = s_Instance.get();
    return library ? &*library : nullptr;
}

std::string SceneLibrary::assetPath() { return ApplicationUtility::CombineStreamingAssetsPath(k_FileName); }

void SceneLibrary::LoadAsync() { engine::CreateObject()->AddComponent<SceneLibraryWebRequest>()->LoadAsync(); }

SceneLibrary SceneLibrary::LoadFromFile(const std::string& _path) {
    return ManifestReading::LoadFromFile<SceneLibrary>(k_Owner, _path);
}

bool SceneLibrary::TryParse(std::string_view _json, SceneLibrary& _library, std::string& _error) {
    // Records collect in a local, so a fault in the third record cannot leave the caller with a
    // library of two.
    SceneLibrary parsed;
    const bool ok = ManifestReading::ParseRecords(_json, _error, [&](const nlohmann::json& _record) {
        parsed.m_List.push_back(ReadEntry(_record));
    });
    if (ok) _library = std::move(parsed);
    return ok;
}

std::string SceneLibrary::GetSceneName(const SceneReference& _sceneRef) {
    const SceneLibrary* library = instance();
    if (library == nullptr) return {};
    for (const Entry& entry : library->m_List) {
        if (entry.sceneRef == _sceneRef) return entry.sceneName;
    }
    return {};
}

void SceneLibrary::AddScene(std::string _sceneName, const SceneReference& _sceneRef) {
    // Duplicates are not checked: a second entry with the same reference is stored, but
    // GetSceneName stops at the first.
    m_List.push_back(Entry{_sceneRef, std::move(_sceneName)});
}

SceneLibraryWebRequest::SceneLibraryWebRequest() {
    GetObject().SetName("Zzz_SceneLibraryWebRequest");
    // A web read can span several frames, and a scene load in between must not take the object
    // that runs it.
    engine::DontDestroyOnLoad(&GetObject());
}

void SceneLibraryWebRequest::LoadAsync() { StartRoutine(LoadFromWeb()); }

engine::Routine SceneLibraryWebRequest::LoadFromWeb() {
    const std::string path = SceneLibrary::assetPath();
    if (!ManifestReading::IsAddress(path)) {
        // Read before the first wait: loaded by the time LoadAsync returns.
        SceneLibrary::s_Instance = SceneLibrary::LoadFromFile(path);
        co_return;
    }
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(path);
    co_await request->Send();
    // Assigned only once the request has finished, so during a first web load instance() stays
    // null.
    SceneLibrary::s_Instance = ManifestReading::FromAnswer<SceneLibrary>(k_Owner, *request);
}

} // namespace Veskor::Framework
