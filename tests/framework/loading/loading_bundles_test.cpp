// Content bundles through a load: dependency chains, the release step,
// persistence, the shared buffer and its worker, and every bundle fault a
// load has to get past without hanging.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/flow/loading/loading.h"
#include "framework/flow/scenes/bundle_library.h"
#include "tests/engine/support/temp_folder.h"
#include "tests/framework/loading/loading_scene.h"

namespace Veskor::Framework {
namespace {

using loading_test::LoadingScenes;
using Names = std::vector<std::string>;

// Describes one bundle to publish. The file itself is always written correctly; the faults lie in
// what the library says about it.
struct Bundle {
    std::string name;
    bool persistent = false;
    // The names to load, in order. It may contain the bundle itself, as that of game_park does.
    Names chain;
    int64_t listedSize = -1;   // -1: the file's size
    bool wrongChecksum = false;
    // When false the file is still written, but the library has no entry for it.
    bool listed = true;
};

Bundle Make(std::string _name, bool _persistent = false, Names _chain = {}) {
    Bundle bundle;
    bundle.name = std::move(_name);
    bundle.persistent = _persistent;
    bundle.chain = std::move(_chain);
    return bundle;
}

struct FlagsCase {
    // Becomes the end of the test's name, so it must be unique and hold only characters googletest
    // accepts there.
    const char* what;
    Loading::BuildFlags flags;
};

class LoadingBundlesTest : public testing::TestWithParam<FlagsCase> {
protected:
    void SetUp() override {
        // Must come before Publish and before a load, since bundle paths are built from this
        // setting.
        engine::Paths::SetStreamingAssetsPath(m_Streaming.Path());
        ASSERT_TRUE(engine::Files::CreateDirectory(m_Streaming / "bundles"));
    }
    // Writes the bundle files and the library listing them.
    void Publish(const std::vector<Bundle>& _bundles) {
        std::string json = R"({"m_List": [)";
        bool first = true;
        for (const Bundle& b : _bundles) {
            // Each bundle holds exactly one asset, which the persistence test relies on.
            const std::vector<uint8_t> blob = engine::AssetBundle::Build(b.name, {b.name + " asset"});
            ASSERT_TRUE(engine::Files::WriteAllBytes(ApplicationUtility::CombineBundlePath(b.name), blob));
            // Skips the entry after the file is written and before `first` changes, so an unlisted
            // bundle at the front leaves no stray comma in the list.
            if (!b.listed) continue;
            // Flipping the lowest bit gives a checksum that is certain to differ from the real
            // one.
            const uint32_t crc = engine::AssetBundle::Crc32(blob) ^ (b.wrongChecksum ? 1u : 0u);
            const int64_t size = b.listedSize >= 0 ? b.listedSize : static_cast<int64_t>(blob.size());
            std::string chain;
            // Puts each name in quotes and a comma before all but the first; an empty chain gives
            // an empty list.
            for (const std::string& c : b.chain) chain += (chain.empty() ? "\"" : ", \"") + c + "\"";
            json += std::string(first ? "" : ", ") + R"({"bundleName": ")" + b.name + R"(", "bundleSize": )" +
                    std::to_string(size) + R"(, "bundleCRC": )" + std::to_string(crc) +
                    R"(, "isPersistent": )" + (b.persistent ? "true" : "false") + R"(, "dependencyChain": [)" +
                    chain + "]}";
            first = false;
        }
        json += "]}";
        ASSERT_TRUE(engine::Files::WriteAllText(m_Streaming / "bundles/bundle_library.json", json));
    }
    static Names Loaded() {
        Names names;
        for (const auto& bundle : Loading::loadedBundles()) names.push_back(bundle->Name());
        return names;
    }
    // What the engine itself still holds, as against the loader's own list. Comparing both shows
    // that a released bundle is really gone and not just forgotten by the loader.
    static Names HeldByEngine() {
        Names names;
        for (const auto& bundle : engine::AssetBundle::AllLoaded()) names.push_back(bundle->Name());
        return names;
    }
    // The order matters: the fault test changes entries 3, 4 and 5 by index, which are base,
    // game_park_hud and a.
    static std::vector<Bundle> Scenes() {
        return {Make("loading"), Make("shared", true), Make("game_park", false, {"base", "shared", "game_park"}),
                Make("base"), Make("game_park_hud"), Make("a", false, {"shared"})};
    }
    testing_support::TempFolder m_Streaming;
};

TEST_P(LoadingBundlesTest, ChainsLoadFirstAndOnlyPersistentBundlesOutliveTheNextLoad) {
    Publish(Scenes());
    LoadingScenes scenes(GetParam().flags);
    Loading::LoadScene("game_park");
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    // The loading scene's bundle comes first, then the chain in its listed order. game_park is in
    // its own chain and still appears only once.
    EXPECT_EQ(Loaded(), (Names{"loading", "base", "shared", "game_park", "game_park_hud"}));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
    // Index 2 in the order just checked. The reference is kept to compare with the list after the
    // next load.
    const engine::AssetBundleRef shared = Loading::loadedBundles()[2];
    EXPECT_TRUE(engine::HasFlag(shared->hideFlags, engine::HideFlags::DontUnloadUnusedAsset));
    ASSERT_EQ(shared->LoadedAssets().size(), 1u);
    // The flag has to be on the asset as well as on the bundle.
    EXPECT_TRUE(engine::HasFlag(shared->LoadedAssets()[0]->hideFlags, engine::HideFlags::DontUnloadUnusedAsset));
    EXPECT_FALSE(engine::HasFlag(Loading::loadedBundles()[0]->hideFlags, engine::HideFlags::DontUnloadUnusedAsset));

    // The next load releases all but the persistent one, which is not loaded again.
    Loading::LoadScene("a");
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    // shared now comes first because it never left the list, while loading was released and loaded
    // again behind it. The chain of "a" names shared, which is already there and is not added
    // twice.
    EXPECT_EQ(Loaded(), (Names{"shared", "loading", "a"}));
    EXPECT_EQ(HeldByEngine(), (Names{"shared", "loading", "a"}));
    // The same object as before, not a second copy loaded under the same name.
    EXPECT_EQ(Loading::loadedBundles()[0], shared);
}

TEST_P(LoadingBundlesTest, BundleFaultsAreLoggedAndTheLoadGoesOn) {
    std::vector<Bundle> bundles = Scenes();
    bundles[3].wrongChecksum = true;   // base
    bundles[4].listed = false;         // game_park_hud
    bundles[5].listedSize = 1000;      // a: more than its file holds
    Publish(bundles);
    LoadingScenes scenes(GetParam().flags);
    Loading::LoadScene("game_park");
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    // base fails its checksum and the HUD bundle is not listed, so both are absent. game_park is
    // loaded all the same, although base is in its chain.
    EXPECT_EQ(Loaded(), (Names{"loading", "shared", "game_park"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "AssetBundle: checksum of 'base'"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Loading: bundle 'game_park_hud' is not in the bundle library"));
    EXPECT_NE(engine::Find("game_park_hud content"), nullptr);   // the scene itself still loads

    // A listed size the file cannot give: from memory it falls back to the file.
    Loading::LoadScene("a");
    ASSERT_GT(LoadingScenes::RunLoad(), 0);
    EXPECT_EQ(Loaded(), (Names{"shared", "loading", "a"}));
    // The listed size matters only when the bundle is read into memory, so the message is expected
    // only in those runs; "a" gets loaded in all of them.
    if (GetParam().flags.bundleFromMemoryEnabled) {
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "is missing or shorter than its listed 1000 bytes"));
    }
}

// Runs each test above three times, once for each way of reading. The memory and worker cases
// differ only in the last flag.
INSTANTIATE_TEST_SUITE_P(Reads, LoadingBundlesTest,
                         testing::Values(FlagsCase{"file", {true, false, false}},
                                         FlagsCase{"memory", {true, true, false}},
                                         FlagsCase{"worker", {true, true, true}}),
                         [](const testing::TestParamInfo<FlagsCase>& _info) { return _info.param.what; });

TEST(LoadBufferTest, TheBufferHoldsTheLargestBundleInStepsOfOneMebibyte) {
    struct Case {
        int64_t largest;
        int64_t size;
    };
    // Sizes are rounded up to whole steps of 1,048,576 bytes, and an exact multiple stays as it
    // is. 3,000,000,000 bytes need 2,862 steps, which is 3,001,024,512, a value that no longer
    // fits a signed 32-bit integer.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1'048'576}, {1'048'576, 1'048'576}, {1'048'577, 2'097'152},
                                           {3'000'000'000LL, 3'001'024'512LL}}) {
        EXPECT_EQ(Loading::BufferSizeFor(c.largest), c.size) << c.largest;
    }
}

TEST(LoadBufferTest, BundlesTooLargeForMemoryDoNotSizeTheBuffer) {
    testing_support::TempFolder streaming;
    engine::Paths::SetStreamingAssetsPath(streaming.Path());
    ASSERT_TRUE(engine::Files::CreateDirectory(streaming / "bundles"));
    // The first entry is 6 GiB and is passed over. The second, with 1,500,000 bytes, decides the
    // size and rounds up to two steps, 2,097,152.
    ASSERT_TRUE(engine::Files::WriteAllText(streaming / "bundles/bundle_library.json",
                                            R"({"m_List": [{"bundleName": "huge", "bundleSize": 6442450944},
                                                           {"bundleName": "ui", "bundleSize": 1500000}]})"));
    // The library goes first, because the buffer is sized from its entries.
    BundleLibrary::LoadAsync();
    Loading::InitializeLoadBuffer();
    EXPECT_EQ(Loading::loadBuffer().size(), 2'097'152u);
    Loading::InitializeLoadBuffer();   // made once
    EXPECT_EQ(Loading::loadBuffer().size(), 2'097'152u);
}

} // namespace
} // namespace Veskor::Framework
