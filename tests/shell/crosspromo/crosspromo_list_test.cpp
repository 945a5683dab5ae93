// Reading the cross-promotion list text: header, the server's and the
// cache's banner lines, and every line that must be skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "shell/crosspromo/crosspromo_list.h"

namespace {

// Feeds list texts straight to ReadCrossPromoList, with neither world nor server, and checks what
// comes back. The first line of a text is a version with an optional language behind a bar; each
// later line is a banner, either link and address or, from the cache, link, address, name and
// version. Trouble is graded: a bad banner line is dropped and the rest stands, an unusable text
// yields a status and a warning, and a version that is not a number throws.
TEST(CrossPromoList, BannerLines) {
    struct Case {
        const char* line;
        bool kept;
        const char* name;
        int64_t version;
        const char* link;
        bool fromCache;
    };
    // In the server's form the name follows the last slash and the version follows the question
    // mark: "apng.png?12" gives "apng.png" and 12, and replacing both "png" parts makes
    // "ajpg.jpg". A third field switches to the cache's form, where the name is taken as written,
    // a missing version counts as 0 and a fifth field is ignored.
    const Case cases[] = {
        // the server's form: name and version from the address, "png" read as "jpg"
        {"https://store/a | https://cdn/x/b1.png?7", true, "b1.jpg", 7, "https://store/a", false},
        {"  linkB|https://cdn/b2.jpg?3  ", true, "b2.jpg", 3, "linkB", false},
        {"l|https://pngcdn/png/apng.png?12", true, "ajpg.jpg", 12, "l", false},
        // the cache's form, with and without a version
        {"l|https://cdn/b1.png?7|b1.jpg|7", true, "b1.jpg", 7, "l", true},
        {"l|whatever|b1.jpg", true, "b1.jpg", 0, "l", true},
        {"l|u|b1.jpg|9|extra", true, "b1.jpg", 9, "l", true},
        // skipped
        {"just-a-link", false, "", 0, "", false},
        {"l|", false, "", 0, "", false},
        {"l|https://cdn/b1.png", false, "", 0, "", false},
        {"l|b1.png?7", false, "", 0, "", false},
        {"l|https://cdn?7/b1.png", false, "", 0, "", false},
        {"l|https://cdn/b1.png?seven", false, "", 0, "", false},
        {"l|u|b1.jpg|seven", false, "", 0, "", false},
        // names that would leave the cache folder or hide there
        {"l|https://cdn/x/..?7", false, "", 0, "", false},
        {"l|u|../../etc/passwd|1", false, "", 0, "", false},
        {"l|u|sub/b1.jpg|1", false, "", 0, "", false},
        {"l|u|.hidden|1", false, "", 0, "", false},
        {"l|u|b1 .jpg|1", false, "", 0, "", false},
        {"l|https://cdn/%2e%2e?7", false, "", 0, "", false},
        {"l|https://cdn/?7", false, "", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The header is valid in each case, so an empty banner list can only come from the line
        // under test. The status stays ok even when that line is dropped.
        const CrossPromoList list = ReadCrossPromoList(std::string("5|en\n") + c.line + "\n", "server");
        ASSERT_EQ(list.status, CrossPromoList::Status::ok);
        // Must be fatal: front() below is undefined on an empty vector.
        ASSERT_EQ(list.banners.size(), c.kept ? 1u : 0u);
        if (!c.kept) continue;
        const CrossPromoListEntry& entry = list.banners.front();
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.version, c.version);
        EXPECT_EQ(entry.link, c.link);
        EXPECT_EQ(entry.fromCache, c.fromCache);
        EXPECT_EQ(entry.index, 1);
    }
}

TEST(CrossPromoList, HeaderAndLineNumbers) {
    // Each line ends in "\r\n"; the language and address compared below show that the "\r" does
    // not stay attached.
    const CrossPromoList list = ReadCrossPromoList("12|de-de\r\n\r\nA|https://c/a.jpg?1\r\nB|https://c/b.jpg?2\r\n", "local");
    ASSERT_EQ(list.status, CrossPromoList::Status::ok);
    EXPECT_EQ(list.version, 12);
    EXPECT_TRUE(list.hasLanguage);
    EXPECT_EQ(list.language, "de-de");
    ASSERT_EQ(list.banners.size(), 2u);
    EXPECT_EQ(list.banners[0].index, 2);   // the empty line still counts
    EXPECT_EQ(list.banners[1].index, 3);
    EXPECT_EQ(list.banners[0].url, "https://c/a.jpg?1");

    // Without a bar the language counts as missing, which differs from an empty one.
    EXPECT_FALSE(ReadCrossPromoList("7\nA|https://c/a.jpg?1", "local").hasLanguage);
}

TEST(CrossPromoList, WholeTextsThatAreNotTaken) {
    struct Case {
        const char* text;
        CrossPromoList::Status status;
        const char* line;
    };
    // A web page is recognised both in place of the header and after a good one. A version
    // followed by a line break and nothing else is empty, while a version with only spaces and no
    // line break has its lines missing.
    const Case cases[] = {
        {"", CrossPromoList::Status::empty, "CrossPromo: server data empty"},
        {"5\n", CrossPromoList::Status::empty, "CrossPromo: server data empty"},
        {"<!DOCTYPE html><html><body>404</body></html>", CrossPromoList::Status::empty, "CrossPromo: server data empty"},
        {"5|en\n<html>\n", CrossPromoList::Status::empty, "CrossPromo: server data empty"},
        {"5    ", CrossPromoList::Status::linesMissing, "CrossPromo: server data lines missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, since several expect the same warning and an earlier one would
        // satisfy the check.
        engine::Log::Clear();
        EXPECT_EQ(ReadCrossPromoList(c.text, "server").status, c.status);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, c.line));
    }
}

TEST(CrossPromoList, HeaderThatIsNotANumberRaises) {
    // In turn: a word, a number too large for 32 bits (the largest signed one is 2147483647), no
    // version at all, and digits followed by a letter.
    for (const char* text : {"five|en\nA|u|a|1\n", "99999999999|en\nA|u|a|1\n", "|en\nA|u|a|1\n", "5x\nA|u|a|1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)ReadCrossPromoList(text, "local"), CrossPromoFormatError);
    }
    // Spaces around the number are allowed, unlike the letter in "5x".
    EXPECT_EQ(ReadCrossPromoList(" 5 |en\nA|u|a|1\n", "local").version, 5);
}

} // namespace
