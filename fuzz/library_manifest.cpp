// The scene and bundle manifests, as the libraries' readers parse them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/flow/scenes/bundle_library.h"
#include "framework/flow/scenes/scene_library.h"
#include "framework/foundation/platform/unicode_utility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Veskor::Framework;
    // A downloaded manifest is decoded by its byte-order mark first; a file is read as it stands.
    const std::string decoded = UnicodeUtility::GetString({data, size});
    for (std::string_view text : {std::string_view(reinterpret_cast<const char*>(data), size), std::string_view(decoded)}) {
        std::string error;
        SceneLibrary scenes;
        if (SceneLibrary::TryParse(text, scenes, error)) {
            for (const SceneLibrary::Entry& entry : scenes.m_List) (void)entry.sceneRef.isValid();
        }
        BundleLibrary bundles;
        if (BundleLibrary::TryParse(text, bundles, error)) {
            for (const BundleLibrary::Manifest& manifest : bundles.m_List) {
                (void)manifest.hasCircularDependency();
                (void)bundles.FindManifestByBundleName(manifest.bundleName);
            }
        }
    }
    return 0;
}
