// Content bundles: the blob format, its checksum, and loading from memory
// and from files with the failures a loader has to survive.
#include "engine/core/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace {

using engine::AssetBundle;

// Builds the small valid bundle that the tests parse, damage and load: two asset names and four
// payload bytes. Parse only returns the contents, while the load calls also compare a checksum if
// one is given and register the bundle under its name. They report failure through the error log
// and a null bundle. A name can be loaded only once at a time, until Unload frees it.
std::vector<uint8_t> Blob(const std::string& name) {
    const std::vector<uint8_t> payload{1, 2, 3, 4};
    return AssetBundle::Build(name, {"hero", "tree"}, payload);
}

// Works on a copy, so the good blob can be patched again. Each patch is an offset and the new byte
// there; offsets past the end are skipped, not written.
std::vector<uint8_t> Patched(std::vector<uint8_t> _bytes, std::initializer_list<std::pair<size_t, uint8_t>> _patches) {
    for (const auto& [at, value] : _patches) {
        if (at < _bytes.size()) _bytes[at] = value;
    }
    return _bytes;
}

TEST(AssetBundleTest, TheChecksumIsZlibsCrc32) {
    const std::string check = "123456789";
    // The standard check value of CRC-32 for the digits 1 to 9; empty input gives 0.
    EXPECT_EQ(AssetBundle::Crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
    EXPECT_EQ(AssetBundle::Crc32({}), 0u);
}

TEST(AssetBundleTest, ABlobParsesBackAndBytesAfterItDoNotCount) {
    std::vector<uint8_t> blob = Blob("ui");
    const size_t size = blob.size();
    blob.resize(size + 100, 0xEE);   // a larger buffer
    const auto contents = AssetBundle::Parse(blob);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->name, "ui");
    EXPECT_EQ(contents->assets, (std::vector<std::string>{"hero", "tree"}));
    EXPECT_EQ(contents->size, size);

    // The checksum covers the bundle's own bytes, not the 100 bytes of padding, yet loading gets
    // the whole buffer and must find the end itself.
    const uint32_t crc = AssetBundle::Crc32(std::span(blob).first(size));
    auto load = AssetBundle::LoadFromMemoryAsync(blob, crc);
    EXPECT_TRUE(load->IsDone());
    ASSERT_TRUE(load->bundle);
    EXPECT_EQ(load->bundle->Name(), "ui");
    EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);
}

TEST(AssetBundleTest, DamagedDataIsRefused) {
    const std::vector<uint8_t> good = Blob("ui");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases{
        {"empty", {}},
        {"wrong magic", {'X', 'B', 'N', 'D', 1, 0, 0, 0}},
        {"cut in the asset table", std::vector<uint8_t>(good.begin(), good.begin() + 16)},
        {"cut in the payload", std::vector<uint8_t>(good.begin(), good.end() - 1)},
    };
    // Offset 4 is the low byte of the version, which a good blob does not have at 2, so this one
    // change is enough for a refusal.
    cases.push_back({"unknown version", Patched(good, {{4, 2}})});
    // The asset count's low bytes: far more names than bytes.
    cases.push_back({"forged asset count", Patched(good, {{12, 0xFF}, {13, 0xFF}})});
    for (const Case& c : cases) {
        EXPECT_FALSE(AssetBundle::Parse(c.bytes)) << c.what;
        // Cleared for each case, so the error found below comes from this load and not from an
        // earlier one.
        engine::Log::Clear();
        auto load = AssetBundle::LoadFromMemoryAsync(c.bytes);
        EXPECT_TRUE(load->IsDone()) << c.what;
        EXPECT_FALSE(load->bundle) << c.what;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "AssetBundle: damaged bundle data")) << c.what;
    }
}

TEST(AssetBundleTest, AWrongChecksumOrANameAlreadyLoadedGivesNoBundle) {
    const std::vector<uint8_t> blob = Blob("ui");
    const uint32_t crc = AssetBundle::Crc32(blob);
    // Flipping one bit makes the expected sum wrong without touching the data.
    EXPECT_FALSE(AssetBundle::LoadFromMemoryAsync(blob, crc ^ 1u)->bundle);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "AssetBundle: checksum of 'ui'"));

    auto first = AssetBundle::LoadFromMemoryAsync(blob, crc)->bundle;
    ASSERT_TRUE(first);
    // Called without a checksum, so the refusal comes from the name alone.
    EXPECT_FALSE(AssetBundle::LoadFromMemoryAsync(blob)->bundle);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "AssetBundle: 'ui' is already loaded"));

    // Unloaded without its objects, the assets taken stay and the name is free again.
    auto assets = first->LoadAllAssetsAsync()->assets;
    ASSERT_EQ(assets.size(), 2u);
    first->Unload(false);
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
    EXPECT_EQ(first->LoadedAssets().size(), 2u);
    EXPECT_TRUE(AssetBundle::LoadFromMemoryAsync(blob)->bundle);
}

TEST(AssetBundleTest, FilesLoadLikeMemoryAndAMissingFileFails) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("asset-bundle-test-" + std::to_string(::getpid()))).string();
    ASSERT_TRUE(engine::Files::CreateDirectory(folder));
    const std::string path = folder + "/ui";
    const std::vector<uint8_t> blob = Blob("ui");
    ASSERT_TRUE(engine::Files::WriteAllBytes(path, blob));
    auto load = AssetBundle::LoadFromFileAsync(path, AssetBundle::Crc32(blob));
    ASSERT_TRUE(load->bundle);
    EXPECT_EQ(load->bundle->AssetNames(), (std::vector<std::string>{"hero", "tree"}));
    EXPECT_FALSE(AssetBundle::LoadFromFileAsync(folder + "/missing")->bundle);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "AssetBundle: cannot read"));
    engine::Files::DeleteDirectory(folder);
}

} // namespace
