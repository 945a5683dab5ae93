// Whole-file reads and writes, UTF-16 text, folders and the app's paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/storage/utf16.h"
#include "tests/engine/support/scoped_env.h"
#include "tests/engine/support/temp_folder.h"

namespace {

using engine::Files;
using engine::Paths;
using Bytes = std::vector<uint8_t>;

class FilesTest : public testing::Test {
protected:
    // gtest builds a new fixture object for each TEST_F, so each test works in a TempFolder of its
    // own.
    testing_support::TempFolder folder;
};

TEST_F(FilesTest, WriteReplacesTheFileAndLeavesNothingElse) {
    const std::string path = folder / "cache.bin";
    const Bytes first = {1, 2, 3};
    // Shorter than the first content on purpose: a write that kept the old tail would read back as
    // {0, 255, 3}.
    const Bytes second = {0, 255};
    ASSERT_TRUE(Files::WriteAllBytes(path, first));
    EXPECT_EQ(Files::ReadAllBytes(path), first);
    ASSERT_TRUE(Files::WriteAllBytes(path, second));
    EXPECT_EQ(Files::ReadAllBytes(path), second);
    // Writing nothing still leaves a file. Reading it gives an empty vector, which differs from
    // the nullopt of a missing file.
    ASSERT_TRUE(Files::WriteAllBytes(path, Bytes{}));
    EXPECT_EQ(Files::ReadAllBytes(path), Bytes{});
    EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{path});
}

TEST_F(FilesTest, FailedWritesAndReadsLogAndKeepWhatWasThere) {
    ASSERT_TRUE(Files::CreateDirectory(folder / "taken"));
    ASSERT_TRUE(Files::WriteAllText(folder / "taken/inner.txt", "kept"));
    // Three ways for a write to fail: the parent folder is missing, the target is itself a folder,
    // and the path ends in a slash and so names no file.
    const std::string targets[] = {folder / "missing/file.bin", folder / "taken", folder.Path() + "/"};
    for (const std::string& target : targets) {
        // Cleared in each round, so that the error found below belongs to this target and not to
        // the one before.
        engine::Log::Clear();
        EXPECT_FALSE(Files::WriteAllBytes(target, Bytes{1})) << target;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Files: cannot write")) << target;
    }
    EXPECT_EQ(Files::ReadAllText(folder / "taken/inner.txt"), "kept");
    // "taken" is there but is a folder, and ListFiles leaves folders out, so the expected list is
    // empty.
    EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{});   // no temporary left behind

    engine::Log::Clear();
    EXPECT_EQ(Files::ReadAllBytes(folder / "nothing.bin"), std::nullopt);
    EXPECT_TRUE(engine::Log::Contains("Files: cannot read"));
}

TEST_F(FilesTest, TextDropsAUtf8ByteOrderMark) {
    const std::string path = folder / "commandline.txt";
    // EF BB BF is the UTF-8 form of U+FEFF. ReadAllText strips it, so the five bytes come back as
    // two characters.
    ASSERT_TRUE(Files::WriteAllBytes(path, Bytes{0xEF, 0xBB, 0xBF, 'a', 'b'}));
    EXPECT_EQ(Files::ReadAllText(path), "ab");
    ASSERT_TRUE(Files::WriteAllText(path, "\xC3\xA4-x"));
    // The raw bytes show that WriteAllText puts no mark in front and leaves the UTF-8 as it was.
    EXPECT_EQ(Files::ReadAllBytes(path), (Bytes{0xC3, 0xA4, '-', 'x'}));
}

TEST(Utf16, DecodesWithOrWithoutBomAndReplacesBadUnits) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string utf8;
    };
    // Units are little-endian: E4 00 is U+00E4, which is C3 A4 in UTF-8. A surrogate pair joins
    // into one code point: D83D and DC3F give 0x10000 + (0x3D << 10) + 0x3F = 0x1F43F. A lone
    // surrogate or a leftover odd byte becomes U+FFFD (EF BF BD), and the text after it is still
    // decoded. The NUL row passes a length, as a plain literal would end at its first byte.
    const Case cases[] = {
        {"empty", {}, ""},
        {"bom only", {0xFF, 0xFE}, ""},
        {"with bom", {0xFF, 0xFE, 'A', 0, 0xE4, 0}, "A\xC3\xA4"},
        {"without bom", {'A', 0, 0xAC, 0x20}, "A\xE2\x82\xAC"},
        {"surrogate pair", {0x3D, 0xD8, 0x3F, 0xDC}, "\xF0\x9F\x90\xBF"},
        {"lone high surrogate", {0x3D, 0xD8, 'A', 0}, "\xEF\xBF\xBD" "A"},
        {"high surrogate at end", {'A', 0, 0x3D, 0xD8}, "A\xEF\xBF\xBD"},
        {"lone low surrogate", {0x3F, 0xDC, 'B', 0}, "\xEF\xBF\xBD" "B"},
        {"odd trailing byte", {'A', 0, 'B'}, "A\xEF\xBF\xBD"},
        {"NUL kept", {0, 0, 'C', 0}, std::string("\0C", 2)},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Utf16LeToUtf8(c.bytes), c.utf8) << c.name;
}

TEST(Utf16, EncodesUtf8AndReplacesBadSequences) {
    struct Case {
        const char* name;
        std::string utf8;
        Bytes bytes;   // without the byte-order mark
    };
    // FD FF is U+FFFD in little-endian order. The number of replacements matters: a valid start
    // that is cut short gives one for the whole piece (E2 82), while bytes that cannot form a
    // valid sequence give one apiece, so C0 AF gives two and F4 90 80 80 gives four.
    const Case cases[] = {
        {"ascii and latin", "A\xC3\xA4", {'A', 0, 0xE4, 0}},
        {"astral", "\xF0\x9F\x90\xBF", {0x3D, 0xD8, 0x3F, 0xDC}},
        {"truncated", "\xC3", {0xFD, 0xFF}},
        {"truncated then ascii", "\xE2\x82" "A", {0xFD, 0xFF, 'A', 0}},
        {"overlong", "\xC0\xAF", {0xFD, 0xFF, 0xFD, 0xFF}},
        {"encoded surrogate", "\xED\xA0\x80", {0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF}},
        {"stray continuation", "\x80" "A", {0xFD, 0xFF, 'A', 0}},
    };
    // The false argument leaves the byte-order mark out, which is why the expected bytes begin
    // with the text itself.
    for (const Case& c : cases) EXPECT_EQ(engine::Utf8ToUtf16Le(c.utf8, false), c.bytes) << c.name;
}

TEST_F(FilesTest, Utf16FileHasABomAndReadsBack) {
    const std::string path = folder / "crosspromo.sav";
    // The last name holds a character beyond U+FFFF, so a surrogate pair has to survive the trip
    // through the file as well.
    const std::string text = "3|de\nhttps://example.invalid/a|pic.png|Name \xF0\x9F\x90\xBF|2\n";
    ASSERT_TRUE(Files::WriteUtf16Text(path, text));
    const auto bytes = Files::ReadAllBytes(path);
    ASSERT_TRUE(bytes.has_value());
    // A fatal check, because begin() + 4 below would run past the end of a shorter vector.
    ASSERT_GE(bytes->size(), 4u);
    // FF FE is the little-endian mark, followed by '3' as the unit 33 00.
    EXPECT_EQ((Bytes(bytes->begin(), bytes->begin() + 4)), (Bytes{0xFF, 0xFE, '3', 0}));
    EXPECT_EQ(Files::ReadUtf16Text(path), text);
    EXPECT_EQ(Files::ReadUtf16Text(folder / "absent.sav"), std::nullopt);
}

TEST_F(FilesTest, FoldersAndDeletion) {
    // Neither "savegame" nor "a" exists yet, so CreateDirectory has to make the parents too.
    const std::string deep = folder / "savegame/a/b";
    ASSERT_TRUE(Files::CreateDirectory(deep));
    ASSERT_TRUE(Files::CreateDirectory(deep));   // already there
    EXPECT_TRUE(Files::DirectoryExists(deep));
    // Exists answers for files and DirectoryExists for folders. A path that is there satisfies one
    // of them, not both.
    EXPECT_FALSE(Files::Exists(deep));

    const std::string file = folder / "savegame/1_banner.png";
    ASSERT_TRUE(Files::WriteAllText(file, "png"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_FALSE(Files::DirectoryExists(file));
    EXPECT_FALSE(Files::CreateDirectory(file));   // a file is in the way

    EXPECT_FALSE(Files::Delete(folder / "savegame"));   // a folder is not a file
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    // Delete reports whether the file is gone afterwards, not whether this call removed it, so
    // repeating it succeeds. DeleteDirectory below follows the same rule.
    EXPECT_TRUE(Files::Delete(file));                   // already gone

    // The folder still holds a/b, so the deletion has to be recursive.
    EXPECT_TRUE(Files::DeleteDirectory(folder / "savegame"));
    EXPECT_FALSE(Files::DirectoryExists(folder / "savegame"));
    EXPECT_TRUE(Files::DeleteDirectory(folder / "savegame"));
}

TEST_F(FilesTest, ListFilesGivesSortedFilePathsOnly) {
    // Written out of order, so that creation order cannot pass for sorting.
    for (const char* name : {"b.png", "a.png", "c.sav"}) ASSERT_TRUE(Files::WriteAllText(folder / name, name));
    ASSERT_TRUE(Files::CreateDirectory(folder / "sub"));
    ASSERT_TRUE(Files::WriteAllText(folder / "sub/d.png", "d"));
    // The entries are full paths that can go straight back into the other calls. The search does
    // not descend: sub/d.png is absent.
    EXPECT_EQ(Files::ListFiles(folder.Path()),
              (std::vector<std::string>{folder / "a.png", folder / "b.png", folder / "c.sav"}));
    EXPECT_TRUE(Files::ListFiles(folder / "missing").empty());
}

TEST(Paths, IsSafeFileName) {
    struct Case {
        std::string name;
        bool safe;
    };
    // A safe name is a single path component. Both kinds of slash, an embedded NUL, the empty name
    // and the two special names "." and ".." are refused, while dots inside or in front of a
    // longer name are fine. The NUL row passes its length, since a plain literal would arrive as
    // the harmless "a".
    const Case cases[] = {
        {"3_banner.png", true},  {"a..b", true},        {".hidden", true},
        {"", false},             {".", false},          {"..", false},
        {"../x", false},         {"a/b", false},        {"/etc", false},
        {"a\\b", false},         {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Paths::IsSafeFileName(c.name), c.safe) << c.name;
}

TEST(Paths, DefaultsAndOverrides) {
    testing_support::ScopedEnv env;
    env.Set("XDG_DATA_HOME", "/xdg");
    // Until a product name is set, the last part of the path is "app".
    EXPECT_EQ(Paths::UserDataFolder(), "/xdg/app");
    engine::Application::SetProductName("Sample");
    EXPECT_EQ(Paths::UserDataFolder(), "/xdg/Sample");
    EXPECT_EQ(Paths::PersistentDataPath(), "/xdg/Sample");
    EXPECT_EQ(Paths::StreamingAssetsPath(), engine::Resources::ContentRoot() + "/streaming");
    // The parent of the cache folder is left open here; the product name has to be its last part.
    EXPECT_TRUE(Paths::TemporaryCachePath().ends_with("/Sample"));

    Paths::SetPersistentDataPath("/data/files");
    Paths::SetStreamingAssetsPath("/data/streaming");
    EXPECT_EQ(Paths::PersistentDataPath(), "/data/files");
    EXPECT_EQ(Paths::StreamingAssetsPath(), "/data/streaming");

    engine::ResetWorld();
    // The name is set again after the reset because the expected path ends in it; what is under
    // test is that the override has gone.
    engine::Application::SetProductName("Sample");
    EXPECT_EQ(Paths::PersistentDataPath(), "/xdg/Sample");
    Paths::SetPersistentDataPath("/data/files");
    // An empty path removes the override and brings the default back, without a reset.
    Paths::SetPersistentDataPath("");
    EXPECT_EQ(Paths::PersistentDataPath(), "/xdg/Sample");
}

} // namespace
