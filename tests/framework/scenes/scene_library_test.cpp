// The scene library: its manifest format and its lookups. The readers of
// both libraries are tested together in library_reader_test.cpp.
#include "framework/flow/scenes/scene_library.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "tests/engine/support/temp_folder.h"

namespace Veskor::Framework {
namespace {

TEST(SceneLibraryTest, ParsesEntriesInOrderWithDefaultsForAbsentKeys) {
    // The records leave out the name, the reference, or parts of the reference in turn. The last
    // one holds the smallest and largest 32-bit values and a name outside ASCII.
    const std::string json = R"({
        "m_List": [
            {"sceneRef": {"m_G": -1, "m_U": 0, "m_I": 0, "m_D": 1}, "sceneName": "game_park"},
            {"sceneRef": {"m_D": 7}, "comment": "keys the format does not name are ignored"},
            {"sceneName": "loading"},
            {"sceneRef": {"m_G": -2147483648, "m_U": 2147483647, "m_I": 3, "m_D": 4}, "sceneName": "Ünïcode"}
        ],
        "version": 3
    })";
    SceneLibrary library;
    std::string error;
    ASSERT_TRUE(SceneLibrary::TryParse(json, library, error)) << error;
    ASSERT_EQ(library.m_List.size(), 4u);
    // The four numbers stand in the order m_G, m_U, m_I, m_D, so the lone m_D of 7 in the next
    // entry lands in the last place and the others stay 0.
    EXPECT_EQ(library.m_List[0], (SceneLibrary::Entry{{-1, 0, 0, 1}, "game_park"}));
    EXPECT_EQ(library.m_List[1], (SceneLibrary::Entry{{0, 0, 0, 7}, ""}));
    EXPECT_EQ(library.m_List[2], (SceneLibrary::Entry{{}, "loading"}));
    EXPECT_EQ(library.m_List[3], (SceneLibrary::Entry{{INT32_MIN, INT32_MAX, 3, 4}, "Ünïcode"}));

    // A missing list is not damage: the object parses and gives an empty library.
    SceneLibrary noList;
    EXPECT_TRUE(SceneLibrary::TryParse("{}", noList, error));
    EXPECT_TRUE(noList.m_List.empty());
}

TEST(SceneLibraryTest, RefusesDamagedTextWholeAndSaysWhy) {
    struct Case {
        const char* json;
        const char* why;
    };
    // The rows go from the whole text down to a single number. 2147483648 and -2147483649 each lie
    // one step outside the signed 32-bit range. A null is refused, although leaving the key out
    // would give the default.
    for (const Case& c : {
             Case{"", "not JSON text"},
             Case{R"({"m_List": [)", "not JSON text"},
             Case{R"([{"sceneName": "a"}])", "not a JSON object"},
             Case{R"({"m_List": {"sceneName": "a"}})", "\"m_List\" is not an array"},
             Case{R"({"m_List": [{"sceneName": "a"}, 5]})", "record 1: not an object"},
             Case{R"({"m_List": [{"sceneName": 5}]})", "record 0: \"sceneName\" is not a string"},
             Case{R"({"m_List": [{"sceneRef": [1, 2, 3, 4]}]})", "record 0: \"sceneRef\" is not an object"},
             Case{R"({"m_List": [{"sceneRef": {"m_G": "1"}}]})", "\"m_G\" is not a 32-bit integer"},
             Case{R"({"m_List": [{"sceneRef": {"m_U": 2147483648}}]})", "\"m_U\" is not a 32-bit integer"},
             Case{R"({"m_List": [{"sceneRef": {"m_I": -2147483649}}]})", "\"m_I\" is not a 32-bit integer"},
             Case{R"({"m_List": [{"sceneRef": {"m_D": 1.5}}]})", "\"m_D\" is not a 32-bit integer"},
             Case{R"({"m_List": [{"sceneRef": {"m_D": null}}]})", "\"m_D\" is not a 32-bit integer"},
         }) {
        SceneLibrary library;
        // An entry put in beforehand shows whether a failed parse changes its target. Both
        // clearing the list and adding the good first record of a bad text would alter the count
        // of 1.
        library.AddScene("kept", {1, 0, 0, 0});
        std::string error;
        EXPECT_FALSE(SceneLibrary::TryParse(c.json, library, error)) << c.json;
        // Looks for a part of the message, since some rows name just the field and leave out the
        // record number.
        EXPECT_NE(error.find(c.why), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(library.m_List.size(), 1u) << c.json;   // untouched
    }
}

TEST(SceneLibraryTest, GetSceneNameAnswersTheFirstMatchingEntry) {
    // Asking before any load must give an empty name and not fail.
    EXPECT_EQ(SceneLibrary::GetSceneName({1, 2, 3, 4}), "");   // nothing loaded yet

    testing_support::TempFolder streaming;
    engine::Paths::SetStreamingAssetsPath(streaming.Path());
    // The first two entries share a reference, so the answer shows which one wins. The third
    // differs from them in m_D alone, so a comparison that skipped that field would answer "first"
    // for it.
    ASSERT_TRUE(engine::Files::WriteAllText(streaming / "scene_library.json", R"({"m_List": [
        {"sceneRef": {"m_G": 1, "m_U": 2, "m_I": 3, "m_D": 4}, "sceneName": "first"},
        {"sceneRef": {"m_G": 1, "m_U": 2, "m_I": 3, "m_D": 4}, "sceneName": "second"},
        {"sceneRef": {"m_G": 1, "m_U": 2, "m_I": 3, "m_D": 5}, "sceneName": "other"}]})"));
    SceneLibrary::LoadAsync();
    ASSERT_TRUE(SceneLibrary::isLoaded());

    EXPECT_EQ(SceneLibrary::GetSceneName({1, 2, 3, 4}), "first");
    EXPECT_EQ(SceneLibrary::GetSceneName({1, 2, 3, 5}), "other");
    EXPECT_EQ(SceneLibrary::GetSceneName({1, 2, 3, 6}), "");
    // A default reference matches no entry and gives an empty name, just like an unlisted one.
    EXPECT_EQ(SceneLibrary::GetSceneName({}), "");
}

TEST(SceneLibraryTest, AssetPathIsTheLowerCasedNameInTheStreamingAssets) {
    // The folder here is an address inside an archive. It must come through unchanged, with the
    // file name added after a slash.
    engine::Paths::SetStreamingAssetsPath("jar:file:///data/app/base.apk!/assets");
    EXPECT_EQ(SceneLibrary::assetPath(), "jar:file:///data/app/base.apk!/assets/scene_library.json");
}

} // namespace
} // namespace Veskor::Framework
