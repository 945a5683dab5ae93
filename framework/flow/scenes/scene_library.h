// framework/flow/scenes/scene_library.h - the table from scene references to scene names.
//
// Authored data names scenes by SceneReference; the engine loads them by
// name. The scene library maps one to the other. An authoring tool writes it
// as "scene_library.json" in the streaming-assets folder:
//
//   {"m_List": [{"sceneRef": {"m_G": -1, "m_U": 0, "m_I": 0, "m_D": 1}, "sceneName": "game_park"}]}
//
// and the application reads it once at start-up into the class-wide
// instance, where it stays for the life of the process. A missing, damaged
// or unreachable manifest gives an empty library (see manifest_reading.h).
//
//   if (!SceneLibrary::isLoaded()) SceneLibrary::LoadAsync();   // a file: loaded when this returns
//   ...
//   std::string name = SceneLibrary::GetSceneName(m_Scene);    // "" when not listed
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "engine/core/routine.h"
#include "framework/foundation/core/scene_reference.h"

namespace Veskor::Framework {

class SceneLibrary {
public:
    struct Entry {
        SceneReference sceneRef;
        std::string sceneName;   // the name the engine loads
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr std::string_view k_FileName = "scene_library.json";

    // the loaded library
    [[nodiscard]] static SceneLibrary* instance();   // null until a reader has stored one
    [[nodiscard]] static bool isLoaded() { return instance() != nullptr; }
    [[nodiscard]] static std::string assetPath();    // streaming-assets folder + "scene_library.json"

    // loading
    // Starts a new reader object (one per call; test isLoaded first where it matters).
    static void LoadAsync();
    // The library in the file; an empty one when the file is missing or damaged.
    [[nodiscard]] static SceneLibrary LoadFromFile(const std::string& _path);
    // The manifest format; false (and `_library` untouched) with the fault in `_error`.
    [[nodiscard]] static bool TryParse(std::string_view _json, SceneLibrary& _library, std::string& _error);

    // lookups in the loaded library
    // The name of the first entry with the same reference; "" when none or not loaded.
    [[nodiscard]] static std::string GetSceneName(const SceneReference& _sceneRef);

    // authoring
    [[nodiscard]] static SceneLibrary EditorCreateSceneLibrary() { return SceneLibrary{}; }
    void AddScene(std::string _sceneName, const SceneReference& _sceneRef);

    std::vector<Entry> m_List;

private:
    friend class SceneLibraryWebRequest;
    static engine::ClassStatic<std::optional<SceneLibrary>> s_Instance;
};

// Reads the scene library into SceneLibrary's instance. Names its object
// "Zzz_SceneLibraryWebRequest" and keeps it across scene loads; the object is
// never destroyed.
class SceneLibraryWebRequest : public engine::Component {
public:
    SceneLibraryWebRequest();
    // Starts the reading routine (again).
    void LoadAsync();

private:
    engine::Routine LoadFromWeb();
};

} // namespace Veskor::Framework
