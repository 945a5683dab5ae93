// framework/flow/scenes/bundle_library.h - the list of content bundles and their dependencies.
//
// The twin of the scene library for content bundles: an authoring tool
// writes "bundle_library.json" into the streaming-assets folder "bundles/",
// one manifest per bundle with its size, checksum, persistence flag and the
// chain of bundles to load before it:
//
//   {"m_List": [{"bundleName": "ui", "bundleSize": 5120, "bundleCRC": 3735928559,
//                "isPersistent": true, "isScene": false,
//                "directDependencies": ["shared"], "dependencyChain": ["shared"]}]}
//
// The scene loader reads it when bundles are in use. It is read once into
// the class-wide instance and kept; a missing, damaged or unreachable
// manifest gives an empty library (see manifest_reading.h). Bundle names
// compare without ASCII case.
//
//   BundleLibrary::LoadAsync();
//   ...
//   for (const std::string& dependency : BundleLibrary::GetDependencyChain("ui")) Load(dependency);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "engine/core/routine.h"

namespace Veskor::Framework {

class BundleLibrary {
public:
    struct Manifest {
        std::string bundleName;                        // also its file name under "bundles/"
        int64_t bundleSize = 0;                        // bytes of the bundle file
        uint32_t bundleCRC = 0;                        // checksum verified when loaded from memory
        bool isPersistent = false;                     // stays loaded across scene changes
        bool isScene = false;                          // holds a scene
        std::vector<std::string> directDependencies;   // bundles it refers to directly
        std::vector<std::string> dependencyChain;      // every bundle to load before it, in load order

        // Its own name is in its dependency chain.
        [[nodiscard]] bool hasCircularDependency() const;
        // "bundleName: {0}, directDependencies: {1}, dependencyChain: {2}" (name and the two lengths)
        [[nodiscard]] std::string ToString() const;
        friend bool operator==(const Manifest&, const Manifest&) = default;
    };

    static constexpr std::string_view k_FileName = "bundle_library.json";

    // the loaded library
    [[nodiscard]] static BundleLibrary* instance();   // null until a reader has stored one
    [[nodiscard]] static bool isLoaded() { return instance() != nullptr; }
    [[nodiscard]] static std::string assetPath();     // streaming assets + "bundles/bundle_library.json"

    // loading
    // Starts a new reader object (one per call; test isLoaded first where it matters).
    static void LoadAsync();
    // The library in the file; an empty one when the file is missing or damaged.
    [[nodiscard]] static BundleLibrary LoadFromFile(const std::string& _path);
    // The manifest format; false (and `_library` untouched) with the fault in `_error`.
    [[nodiscard]] static bool TryParse(std::string_view _json, BundleLibrary& _library, std::string& _error);

    // lookups in the loaded library; before it is loaded they find nothing
    [[nodiscard]] static int GetManifestCount();
    [[nodiscard]] static const Manifest* GetManifest(int _index);            // null outside the list
    [[nodiscard]] static const Manifest* FindManifest(std::string_view _bundleName);   // first match, or null
    [[nodiscard]] static bool IsPersistent(std::string_view _bundleName);    // false for an unlisted name
    // The chain of the named bundle; empty for an unlisted name.
    [[nodiscard]] static const std::vector<std::string>& GetDependencyChain(std::string_view _bundleName);
    [[nodiscard]] static int64_t GetLargestBundleSize();                     // 0 for an empty library

    // this library
    [[nodiscard]] int count() const { return static_cast<int>(m_List.size()); }
    [[nodiscard]] const Manifest& operator[](int _index) const { return m_List.at(static_cast<size_t>(_index)); }
    [[nodiscard]] const Manifest* FindManifestByBundleName(std::string_view _bundleName) const;

    // authoring
    void AddManifest(Manifest _manifest) { m_List.push_back(std::move(_manifest)); }

    std::vector<Manifest> m_List;

private:
    friend class BundleLibraryWebRequest;
    static engine::ClassStatic<std::optional<BundleLibrary>> s_Instance;
};

// Reads the bundle library into BundleLibrary's instance. Names its object
// "Zzz_BundleLibraryWebRequest" and keeps it across scene loads; the object
// is never destroyed.
class BundleLibraryWebRequest : public engine::Component {
public:
    BundleLibraryWebRequest();
    // Starts the reading routine (again).
    void LoadAsync();

private:
    engine::Routine LoadFromWeb();
};

} // namespace Veskor::Framework
