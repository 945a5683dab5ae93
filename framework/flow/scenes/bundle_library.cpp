/*
 * Builds the class-wide list of bundle manifests and answers name and index lookups from it. A
 * reader component fills it: a plain file path is read at once, an address only after its web
 * request has finished. The static lookups go through instance(), so until a library is stored
 * they return null, zero, false or an empty list. Manifests and chains are handed out as pointers
 * and references into the stored library, so they must not be kept across another load, which
 * replaces it.
 */
#include "framework/flow/scenes/bundle_library.h"

#include <algorithm>

#include "engine/core/world.h"
#include "framework/flow/scenes/manifest_reading.h"
#include "framework/foundation/core/composite_format.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/platform/application_utility.h"

namespace Veskor::Framework {
namespace {

constexpr const char* k_Owner = "BundleLibrary";

using ManifestReading::Read;

// Both the lookup and the circularity test compare through this, so "UI" and "ui" are one bundle
// to each of them.
bool SameName(std::string_view _a, std::string_view _b) {
    return ZzzString::Equals(_a, _b, StringComparison::OrdinalIgnoreCase);
}

// A record holding just "bundleName" is accepted, with size 0, checksum 0, both flags false and no
// dependencies. A DamagedManifest thrown by a Read passes through here to ParseRecords.
BundleLibrary::Manifest ReadManifest(const nlohmann::json& _record) {
    BundleLibrary::Manifest manifest;
    Read(_record, "bundleName", manifest.bundleName);
    Read(_record, "bundleSize", manifest.bundleSize);
    Read(_record, "bundleCRC", manifest.bundleCRC);
    Read(_record, "isPersistent", manifest.isPersistent);
    Read(_record, "isScene", manifest.isScene);
    Read(_record, "directDependencies", manifest.directDependencies);
    Read(_record, "dependencyChain", manifest.dependencyChain);
    return manifest;
}

} // namespace

// An empty optional means no reader has stored a result yet; a library without manifests means a
// read ended with no entries.
engine::ClassStatic<std::optional<BundleLibrary>> BundleLibrary::s_Instance{};

// Searches the stored chain alone, not directDependencies: bundle "ui" with the chain {"shared",
// "UI"} counts as circular.
bool BundleLibrary::Manifest::hasCircularDependency() const {
    return std::any_of(dependencyChain.begin(), dependencyChain.end(),
                       [&](const std::string& _name) { return SameName(_name, bundleName); });
}

std::string BundleLibrary::Manifest::ToString() const {
    return CompositeFormat::Format("bundleName: {0}, directDependencies: {1}, dependencyChain: {2}",
                                   {bundleName, static_cast<int>(directDependencies.size()),
                                    static_cast<int>(dependencyChain.size())});
}

BundleLibrary* BundleLibrary::instance() {
    std::optional<BundleLibrary>& library = s_Instance.get();
    return library ? &*library : nullptr;
}

std::string BundleLibrary::assetPath() { return ApplicationUtility::CombineBundlePath(k_FileName); }

void BundleLibrary::LoadAsync() { engine::CreateObject()->AddComponent<BundleLibraryWebRequest>()->LoadAsync(); }

BundleLibrary BundleLibrary::LoadFromFile(const std::string& _path) {
    return ManifestReading::LoadFromFile<BundleLibrary>(k_Owner, _path);
}

bool BundleLibrary::TryParse(std::string_view _json, BundleLibrary& _library, std::string& _error) {
    // Records collect in a local library, so when record 0 is good and record 1 damaged, the one
    // already added is dropped and the caller's library stays as it was.
    BundleLibrary parsed;
    const bool ok = ManifestReading::ParseRecords(_json, _error, [&](const nlohmann::json& _record) {
        parsed.m_List.push_back(ReadManifest(_record));
    });
    if (ok) _library = std::move(parsed);
    return ok;
}

int BundleLibrary::GetManifestCount() {
    const BundleLibrary* library = instance();
    return library ? library->count() : 0;
}

const BundleLibrary::Manifest* BundleLibrary::GetManifest(int _index) {
    const BundleLibrary* library = instance();
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
    // three manifests, 0 to 2 pass.
    if (library == nullptr || _index < 0 || _index >= library->count()) return nullptr;
    return &library->m_List[static_cast<size_t>(_index)];
}

const BundleLibrary::Manifest* BundleLibrary::FindManifest(std::string_view _bundleName) {
    const BundleLibrary* library = instance();
    return library ? library->FindManifestByBundleName(_bundleName) : nullptr;
}

// A linear scan in list order, so a later manifest with the same name is never reached by name,
// only by index.
const BundleLibrary::Manifest* BundleLibrary::FindManifestByBundleName(std::string_view _bundleName) const {
    for (const Manifest& manifest : m_List) {
        if (SameName(manifest.bundleName, _bundleName)) return &manifest;
    }
    return nullptr;
}

bool BundleLibrary::IsPersistent(std::string_view _bundleName) {
    const Manifest* manifest = FindManifest(_bundleName);
    return manifest != nullptr && manifest->isPersistent;
}

const std::vector<std::string>& BundleLibrary::GetDependencyChain(std::string_view _bundleName) {
    // The function returns a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<std::string> k_None;
    const Manifest* manifest = FindManifest(_bundleName);
    return manifest ? manifest->dependencyChain : k_None;
}

int64_t BundleLibrary::GetLargestBundleSize() {
    const BundleLibrary* library = instance();
    if (library == nullptr) return 0;
    // Starting from 0 gives an empty list a defined result; sizes 2048 and 5120 give 5120.
    int64_t largest = 0;
    for (const Manifest& manifest : library->m_List) largest = std::max(largest, manifest.bundleSize);
    return largest;
}

BundleLibraryWebRequest::BundleLibraryWebRequest() {
    GetObject().SetName("Zzz_BundleLibraryWebRequest");
    engine::DontDestroyOnLoad(&GetObject());
}

void BundleLibraryWebRequest::LoadAsync() { StartRoutine(LoadFromWeb()); }

engine::Routine BundleLibraryWebRequest::LoadFromWeb() {
    const std::string path = BundleLibrary::assetPath();
    if (!ManifestReading::IsAddress(path)) {
        // Read before the first wait: loaded by the time LoadAsync returns.
        BundleLibrary::s_Instance = BundleLibrary::LoadFromFile(path);
        co_return;
    }
    // The routine's own shared pointer keeps the request alive over the wait, until its answer has
    // been read.
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(path);
    co_await request->Send();
    // A failed request also stores a library, an empty one, so isLoaded() turns true either way.
    BundleLibrary::s_Instance = ManifestReading::FromAnswer<BundleLibrary>(k_Owner, *request);
}

} // namespace Veskor::Framework
