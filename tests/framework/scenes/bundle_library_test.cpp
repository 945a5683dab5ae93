// The bundle library: its manifest format and its lookups. The readers of
// both libraries are tested together in library_reader_test.cpp.
#include "framework/flow/scenes/bundle_library.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "tests/engine/support/temp_folder.h"

namespace Veskor::Framework {
namespace {

using Manifest = BundleLibrary::Manifest;
using Names = std::vector<std::string>;

TEST(BundleLibraryTest, ParsesEveryFieldWithDefaultsForAbsentKeys) {
    // The size 8589934592 is 2 to the power 33, so it would not survive a 32-bit field, and the
    // CRC 4294967295 is the largest unsigned 32-bit value. The second record adds an unknown
    // nested key, which is skipped. The third has no name and a negative size, and both are
    // accepted.
    const std::string json = R"({"m_List": [
        {"bundleName": "ui", "bundleSize": 8589934592, "bundleCRC": 4294967295, "isPersistent": true,
         "isScene": false, "directDependencies": ["shared"], "dependencyChain": ["base", "shared"]},
        {"bundleName": "game_park", "isScene": true, "extra": {"nested": [1, 2]}},
        {"bundleSize": -5}
    ]})";
    BundleLibrary library;
    std::string error;
    ASSERT_TRUE(BundleLibrary::TryParse(json, library, error)) << error;
    // An assertion, because the lines below index the library and need all three records.
    ASSERT_EQ(library.count(), 3);
    EXPECT_EQ(library[0], (Manifest{"ui", 8589934592, 4294967295u, true, false, {"shared"}, {"base", "shared"}}));
    EXPECT_EQ(library[1], (Manifest{"game_park", 0, 0, false, true, {}, {}}));
    EXPECT_EQ(library[2], (Manifest{"", -5, 0, false, false, {}, {}}));
}

TEST(BundleLibraryTest, RefusesRecordsWithValuesOfTheWrongKindOrRange) {
    struct Case {
        const char* record;
        const char* why;
    };
    // Several rows lie one step outside a range: 4294967296 is one above the unsigned 32-bit
    // limit, and 9223372036854775808 is one above the signed 64-bit limit. Kinds are strict too:
    // 10.0 is refused although its value is whole, and neither 1 nor "true" passes for a boolean.
    for (const Case& c : {
             Case{R"({"bundleCRC": -1})", "\"bundleCRC\" is not an unsigned 32-bit integer"},
             Case{R"({"bundleCRC": 4294967296})", "\"bundleCRC\" is not an unsigned 32-bit integer"},
             Case{R"({"bundleSize": 9223372036854775808})", "\"bundleSize\" is not a 64-bit integer"},
             Case{R"({"bundleSize": 10.0})", "\"bundleSize\" is not a 64-bit integer"},
             Case{R"({"isPersistent": 1})", "\"isPersistent\" is not true or false"},
             Case{R"({"isScene": "true"})", "\"isScene\" is not true or false"},
             Case{R"({"bundleName": ["ui"]})", "\"bundleName\" is not a string"},
             Case{R"({"directDependencies": "shared"})", "\"directDependencies\" is not an array of strings"},
             Case{R"({"dependencyChain": ["base", 7]})", "\"dependencyChain\" is not an array of strings"},
         }) {
        BundleLibrary library;
        std::string error;
        // The bad record is put after a good one. Records are numbered from 0, so the message has
        // to say "record 1".
        const std::string json = std::string(R"({"m_List": [{"bundleName": "ok"}, )") + c.record + "]}";
        EXPECT_FALSE(BundleLibrary::TryParse(json, library, error)) << c.record;
        EXPECT_NE(error.find(std::string("record 1: ") + c.why), std::string::npos) << c.record << " -> " << error;
        // Record 0 was fine, yet it must not be kept: one bad record refuses the whole manifest.
        EXPECT_EQ(library.count(), 0) << c.record;
    }
}

TEST(BundleLibraryTest, ManifestHelpers) {
    // A bundle counts as circular when its own name is in its dependency chain. Here "UI" meets
    // "ui", while the next manifest's chain holds just "base".
    const Manifest ui{"UI", 0, 0, false, false, {"a", "b", "c"}, {"base", "ui"}};
    EXPECT_TRUE(ui.hasCircularDependency());   // the name compares without case
    EXPECT_FALSE((Manifest{"ui", 0, 0, false, false, {}, {"base"}}).hasCircularDependency());
    EXPECT_EQ(ui.ToString(), "bundleName: UI, directDependencies: 3, dependencyChain: 2");
}

class BundleLibraryLookupTest : public testing::Test {
protected:
    // The folder has to exist before the file is written, and the path must be set before
    // LoadAsync looks for the manifest. A plain path is read at once, so no frames are stepped. A
    // failed assertion leaves this helper but not the test that called it.
    void Load(const std::string& _json) {
        engine::Paths::SetStreamingAssetsPath(m_Streaming.Path());
        ASSERT_TRUE(engine::Files::CreateDirectory(m_Streaming / "bundles"));
        ASSERT_TRUE(engine::Files::WriteAllText(m_Streaming / "bundles/bundle_library.json", _json));
        BundleLibrary::LoadAsync();
        ASSERT_TRUE(BundleLibrary::isLoaded());
    }
    testing_support::TempFolder m_Streaming;
};

TEST_F(BundleLibraryLookupTest, FindsByNameWithoutCaseAndAnswersUnlistedNamesEmpty) {
    // before the library is loaded nothing is found
    EXPECT_EQ(BundleLibrary::FindManifest("ui"), nullptr);
    // The static lookups must work without a loaded library and answer with null, zero, false or
    // an empty list.
    EXPECT_EQ(BundleLibrary::GetManifestCount(), 0);
    EXPECT_FALSE(BundleLibrary::IsPersistent("ui"));
    EXPECT_TRUE(BundleLibrary::GetDependencyChain("ui").empty());
    EXPECT_EQ(BundleLibrary::GetLargestBundleSize(), 0);

    // Two names differ only in case and have different sizes, which shows which record each lookup
    // uses.
    Load(R"({"m_List": [
        {"bundleName": "ui", "bundleSize": 300, "isPersistent": true, "dependencyChain": ["shared"]},
        {"bundleName": "UI", "bundleSize": 900},
        {"bundleName": "shared", "bundleSize": 100}]})");
    const Manifest* ui = BundleLibrary::FindManifest("UI");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->bundleName, "ui");   // the first of the two
    // Compares addresses: the lookup by name and the one by index must lead to the same stored
    // record.
    EXPECT_EQ(BundleLibrary::instance()->FindManifestByBundleName("Shared"), BundleLibrary::GetManifest(2));
    EXPECT_TRUE(BundleLibrary::IsPersistent("Ui"));
    EXPECT_FALSE(BundleLibrary::IsPersistent("shared"));
    EXPECT_EQ(BundleLibrary::GetDependencyChain("ui"), (Names{"shared"}));

    EXPECT_EQ(BundleLibrary::FindManifest("missing"), nullptr);
    EXPECT_FALSE(BundleLibrary::IsPersistent("missing"));
    EXPECT_TRUE(BundleLibrary::GetDependencyChain("missing").empty());

    EXPECT_EQ(BundleLibrary::GetManifestCount(), 3);
    // With three records the valid indices are 0 to 2. One past the end and a negative index both
    // give null.
    EXPECT_EQ(BundleLibrary::GetManifest(3), nullptr);
    EXPECT_EQ(BundleLibrary::GetManifest(-1), nullptr);
    // The 900 belongs to the second "UI" record, which no search by name reaches, so the maximum
    // has to run over the whole list.
    EXPECT_EQ(BundleLibrary::GetLargestBundleSize(), 900);
}

TEST_F(BundleLibraryLookupTest, LargestSizeOfAnEmptyLibraryIsZero) {
    // An empty list still counts as loaded, as Load itself asserts, and the maximum over no
    // records is 0.
    Load(R"({"m_List": []})");
    EXPECT_EQ(BundleLibrary::GetManifestCount(), 0);
    EXPECT_EQ(BundleLibrary::GetLargestBundleSize(), 0);
}

TEST(BundleLibraryTest, AssetPathIsInTheBundleFolder) {
    // No file is needed, since only the path is put together.
    engine::Paths::SetStreamingAssetsPath("/data/streaming");
    EXPECT_EQ(BundleLibrary::assetPath(), "/data/streaming/bundles/bundle_library.json");
}

} // namespace
} // namespace Veskor::Framework
