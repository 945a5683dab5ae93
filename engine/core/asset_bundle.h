// engine/core/asset_bundle.h - content bundles: named sets of assets loaded from a file or from memory.
//
// A bundle is one binary blob (little-endian):
//
//   "EBND"                    magic
//   u32  version              1
//   u16  name length, name    the bundle's name (UTF-8, 1 to 255 bytes)
//   u32  asset count, then per asset: u16 length, name
//   u32  payload length, payload bytes (the assets' data, opaque here)
//
// and nothing after it counts: a blob read into a larger buffer loads the
// same. The checksum of a bundle is the CRC-32 (as zlib computes it) of
// exactly those bytes. A load with a checksum other than 0 refuses a bundle
// whose checksum differs. At most one bundle of a name is loaded at a time.
// Loads finish when the call returns; failures (no file, damaged data, a
// checksum mismatch, the name already loaded) give a done load without a
// bundle and an "AssetBundle: ..." error line.
//
//   auto load = engine::AssetBundle::LoadFromFileAsync(path);
//   co_await engine::Await(load);
//   if (auto bundle = load->bundle) bundle->Unload(false);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class AssetBundle;
using AssetBundleRef = std::shared_ptr<AssetBundle>;

// One asset taken from a bundle; it stays usable after the bundle is unloaded
// without its objects.
struct BundleAsset {
    std::string name;
    HideFlags hideFlags = HideFlags::None;
};
using BundleAssetRef = std::shared_ptr<BundleAsset>;

// A bundle load; `bundle` is null when it failed.
struct AssetBundleLoad : AsyncOperation {
    AssetBundleRef bundle;
};

// A load of all assets of a bundle.
struct AssetBundleAssetsLoad : AsyncOperation {
    std::vector<BundleAssetRef> assets;
};

class AssetBundle {
public:
    static constexpr uint32_t kVersion = 1;

    // the parsed form of a blob
    struct Contents {
        std::string name;
        std::vector<std::string> assets;
        size_t size = 0;       // bytes the bundle takes from the start of the blob
    };
    // Null for bytes that do not start with a whole bundle.
    [[nodiscard]] static std::optional<Contents> Parse(std::span<const uint8_t> bytes);
    // The blob of a bundle (for authoring tools and tests).
    [[nodiscard]] static std::vector<uint8_t> Build(const std::string& name, const std::vector<std::string>& assets,
                                                    std::span<const uint8_t> payload = {});
    [[nodiscard]] static uint32_t Crc32(std::span<const uint8_t> bytes);

    // loading (crc 0: not checked)
    [[nodiscard]] static std::shared_ptr<AssetBundleLoad> LoadFromFileAsync(const std::string& path, uint32_t crc = 0);
    // The bytes are read during the call; the caller may reuse the buffer afterwards.
    [[nodiscard]] static std::shared_ptr<AssetBundleLoad> LoadFromMemoryAsync(std::span<const uint8_t> bytes,
                                                                              uint32_t crc = 0);
    // Every loaded bundle, in load order.
    [[nodiscard]] static std::vector<AssetBundleRef> AllLoaded();

    // this bundle
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<std::string>& AssetNames() const { return assetNames_; }
    [[nodiscard]] bool IsLoaded() const { return loaded_; }
    // Loads every asset (the same objects on every call).
    [[nodiscard]] std::shared_ptr<AssetBundleAssetsLoad> LoadAllAssetsAsync();
    // Leaves the loaded bundles; with true the assets taken from it go too.
    void Unload(bool unloadAllLoadedObjects);
    [[nodiscard]] const std::vector<BundleAssetRef>& LoadedAssets() const { return assets_; }

    HideFlags hideFlags = HideFlags::None;

    AssetBundle(std::string name, std::vector<std::string> assetNames);

private:
    std::string name_;
    std::vector<std::string> assetNames_;
    std::vector<BundleAssetRef> assets_;
    bool loaded_ = true;
};

} // namespace engine
