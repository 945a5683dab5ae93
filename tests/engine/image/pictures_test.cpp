// The product's pictures by name: the language's first, then the common
// ones; a file that does not decode is named once and counts as none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/image/image.h"
#include "engine/image/pictures.h"
#include "engine/storage/files.h"
#include "tests/engine/support/temp_folder.h"

namespace {

// A content folder whose pictures are one pixel each, told apart by their red.
class PicturesTest : public testing::Test {
protected:
    void SetUp() override {
        // The content root is shared by the whole process, so the old one is kept and put back in
        // TearDown for the tests that follow.
        savedRoot = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot(content.Path());
    }
    void TearDown() override { engine::Resources::SetContentRoot(savedRoot); }

    // The file is given relative to the pictures folder, with its language folder first. The
    // assert leaves only this helper, so a failed write is reported while the test goes on.
    void Put(const std::string& file, uint8_t red) {
        const std::string path = content / ("pictures/" + file);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(engine::Files::WriteAllBytes(path, engine::EncodePng({1, 1, {red, 0, 0, 255}})));
    }
    static int Red(std::string_view name) {
        // The pointer is held in a local so that the image stays alive while its first byte, the
        // red of the only pixel, is read. -1 stands for no picture, a value no byte can have.
        const std::shared_ptr<const engine::Image> picture = engine::Pictures::Find(name);
        return picture ? picture->pixels[0] : -1;
    }

    // Deleted with the fixture, after TearDown has pointed the content root elsewhere.
    testing_support::TempFolder content;
    std::string savedRoot;
};

TEST_F(PicturesTest, TheLanguagesPictureComesFirstThenTheCommonOne) {
    Put("de/hud/play.png", 1);
    Put("de-at/hud/play.png", 2);
    Put("common/hud/play.png", 3);
    Put("common/hud/sun.png", 4);
    struct Case {
        const char* language;
        const char* name;
        int red;   // -1: none
    };
    // de_AT finds the folder de-at, so case and the separator do not matter; de-ch has no folder
    // and falls back to de, and en to common. A name that climbs out with ".." or starts with a
    // slash finds nothing, even where such a file exists. A language of that sort is passed over,
    // and the common picture is used.
    const Case cases[] = {
        {"de", "hud/play", 1},       {"de_AT", "hud/play", 2},   {"de-ch", "hud/play", 1},
        {"en", "hud/play", 3},       {"", "hud/play", 3},        {"de", "hud/sun", 4},
        {"de", "hud/moon", -1},      {"de", "../de/hud/play", -1}, {"de", "/hud/play", -1},
        {"../common", "hud/sun", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.name);
        engine::Pictures::SetLanguage(c.language);
        EXPECT_EQ(Red(c.name), c.red);
        // PathOf must agree with Find: the path is empty exactly where no picture is found.
        EXPECT_EQ(engine::Pictures::PathOf(c.name).empty(), c.red < 0);
    }
}

TEST_F(PicturesTest, AFileThatIsNoPictureIsNamedOnceAndCountsAsNone) {
    const std::string path = content / "pictures/common/broken.png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(engine::Files::WriteAllText(path, "not a picture"));
    EXPECT_EQ(engine::Pictures::Find("broken"), nullptr);
    // The second call must give none again without another error, which the count of 1 below
    // confirms.
    EXPECT_EQ(engine::Pictures::Find("broken"), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Pictures: " + path));
    // The file stays as it is.
    EXPECT_EQ(engine::Files::ReadAllText(path), "not a picture");
}

TEST_F(PicturesTest, AnotherLanguageOrContentFolderFindsItsOwn) {
    Put("de/word.png", 1);
    Put("en/word.png", 2);
    engine::Pictures::SetLanguage("de");
    // Read before the switch, so that a picture kept under the bare name would come back wrongly
    // as 1 for en.
    EXPECT_EQ(Red("word"), 1);
    engine::Pictures::SetLanguage("en");
    EXPECT_EQ(Red("word"), 2);

    testing_support::TempFolder other;
    // The new folder is empty and the language is still en, so a red of 2 here would be a picture
    // kept from the old folder.
    engine::Resources::SetContentRoot(other.Path());
    EXPECT_EQ(Red("word"), -1);
}

} // namespace
