// The save registry: the stored form, distribution of blocks, and every way a
// load can fail without losing the stored save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "game/core/rc4.h"
#include "game/core/savegame.h"
#include "tests/engine/support/raw_sqlite.h"
#include "tests/engine/support/temp_folder.h"
#include "tests/game/core/save_blocks.h"

namespace {

using Pairs = std::vector<std::pair<int, std::string>>;

// What every stored save relies on, written out: a rename loses every player's park.
constexpr const char* kSaveKey = "saveData";
constexpr const char* kVersionKey = "saveDataVersion";
// A new Savegame component has to carry this same key by default. The tests encrypt with this
// constant and the component decrypts with its own key, so if the two differ, the stored blocks no
// longer reach their components.
constexpr const char* kCipherKey = "ShelterPark-SaveKey-1";

// SetUp puts one Savegame into the world before the test creates its blocks. The tests then drive
// it through the static StartGame and Save, and judge it by three things: what the blocks
// received, what was logged, and what the preferences hold.
class SavegameTest : public testing::Test {
protected:
    void SetUp() override { savegame = NewSavegame(); }

    // The component belongs to the object it sits on, so the returned pointer is borrowed and
    // lasts no longer than the world. Code that resets the world has to take a new one.
    static Savegame* NewSavegame() { return engine::CreateObject("Savegame")->AddComponent<Savegame>(); }
    static std::string Key() { return kCipherKey; }

    // What a previous run left in the store.
    static void Store(const std::string& _text) {
        // The text is encrypted as given and not checked, so a test can store any sequence of
        // lines.
        engine::Prefs::SetString(kSaveKey, RC4::Encrypt(Key(), _text));
        // This is why the blocks loaded after Store expect 50 as the first half of each pair.
        engine::Prefs::SetInt(kVersionKey, 50);
    }
    // Text that is not Base64 yields a marker instead of an empty optional, so a comparison fails
    // with something readable.
    static std::string StoredText() {
        return RC4::Decrypt(Key(), engine::Prefs::GetString(kSaveKey)).value_or("<not base64>");
    }
    // A new run of the app on the same store: the world starts over, the preferences stay.
    void NextRun() {
        // The preferences are read out before the reset and written back after it, so the store
        // survives whatever the reset does to them. HasKey keeps a missing save apart from a
        // stored empty text, which GetString alone would not show.
        const bool has = engine::Prefs::HasKey(kSaveKey);
        const std::string stored = engine::Prefs::GetString(kSaveKey);
        // Here -1 means that no version is stored. The key then stays absent in the next run too,
        // which the case without a version relies on.
        const int version = engine::Prefs::GetInt(kVersionKey, -1);
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        if (has) engine::Prefs::SetString(kSaveKey, stored);
        if (version != -1) engine::Prefs::SetInt(kVersionKey, version);
        // The component is created after the preferences are back, so it starts on the same store
        // that the previous run left.
        savegame = NewSavegame();
    }

    // Entering play loads and fails: nothing handed out, the reason logged, and
    // the save that follows refused.
    static void StartAndFailToLoad(const TestBlock& _block, const char* _logged, const char* _what) {
        // The result says that this call made the run's one load attempt, not that the attempt
        // succeeded. A failed load returns true as well, and Savegame::loaded tells the two apart.
        EXPECT_TRUE(Savegame::StartGame()) << _what;
        EXPECT_FALSE(Savegame::loaded) << _what;
        EXPECT_TRUE(_block.received.empty()) << _what;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, _logged)) << _what;
        // This checks that the save is refused. The caller still has to compare the store itself,
        // since the expected content differs from test to test.
        Savegame::Save();
        EXPECT_TRUE(engine::Log::Contains("NO SAVE, CAUSE NOT LOADED!!!")) << _what;
    }

    // Needed where a test changes savegameKey on the component; loading and saving go through
    // static functions.
    Savegame* savegame = nullptr;
};

// Block 3 is created before block 1, so sorting by id would give a different text from the one
// expected below.
TEST_F(SavegameTest, FirstRunStartsANewGameAndSavesEveryBlockInRegistrationOrder) {
    TestBlock* park = TestBlock::Create(3, "a|b");
    TestBlock* day = TestBlock::Create(1, "4|120.5");

    EXPECT_TRUE(Savegame::StartGame());
    EXPECT_TRUE(Savegame::loaded);
    // A pair holds the version and the data. With nothing stored, a block gets version 0 and an
    // empty text, which it can tell from 50 and an empty text: an existing save that lacks this
    // block.
    EXPECT_EQ(park->received, (Pairs{{0, ""}}));
    EXPECT_EQ(day->received, (Pairs{{0, ""}}));
    // A missing block is reported as an error when a save exists but lacks the id. On a first run
    // there is no save to lack it.
    EXPECT_FALSE(engine::Log::Contains("No SaveData found"));

    Savegame::Save();
    EXPECT_TRUE(engine::Log::Contains("SAVE!!!"));
    // A block takes two lines, its id and its data, and both end in a line feed. Block 3 with
    // "a|b" therefore becomes "3\na|b\n".
    EXPECT_EQ(StoredText(), "3\na|b\n1\n4|120.5\n");
    EXPECT_EQ(engine::Prefs::GetInt(kVersionKey), 50);

    // The load happens once per run.
    EXPECT_FALSE(Savegame::StartGame());
    // Still one entry: the refused second call did not hand the data out again.
    EXPECT_EQ(park->received.size(), 1u);
}

// The stored text and the registered components overlap without matching: 1 and 4 are in both, 9
// is only stored, and 7 is only registered.
TEST_F(SavegameTest, StoredBlocksReachTheirComponentsAndUnknownBlocksSurvive) {
    Store("1\na|b\n9\nfrom an older version\n4\n0\n");
    TestBlock* one = TestBlock::Create(1, "A");
    TestBlock* four = TestBlock::Create(4, "B");
    TestBlock* seven = TestBlock::Create(7, "C");   // new since that save

    Savegame::StartGame();
    EXPECT_EQ(one->received, (Pairs{{50, "a|b"}}));
    EXPECT_EQ(four->received, (Pairs{{50, "0"}}));
    EXPECT_EQ(seven->received, (Pairs{{50, ""}}));
    // The missing block is logged as an error but does not fail the load, so the Save below still
    // writes.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "No SaveData found for 7"));
    EXPECT_TRUE(engine::Log::Contains("LOAD: " + engine::Prefs::Name()));
    EXPECT_TRUE(engine::Log::Contains("Savegame ParseSaveData: 1\na|b\n"));

    Savegame::Save();
    // Stored blocks keep their places, with new data for 1 and 4 and the old text for 9, which has
    // no component. Block 7 was not in the save and is appended at the end.
    EXPECT_EQ(StoredText(), "1\nA\n9\nfrom an older version\n4\nB\n7\nC\n");
}

// A save without a version is handed out as 50, while an existing number is passed on unchanged.
TEST_F(SavegameTest, ComponentsGetTheStoredVersion) {
    struct Case {
        int stored;        // -1: no "saveDataVersion"
        int expected;
    };
    for (const Case c : {Case{-1, 50}, Case{49, 49}, Case{50, 50}}) {
        // Written without Store, which would also set the version to 50 and hide the case where it
        // is missing.
        engine::Prefs::SetString(kSaveKey, RC4::Encrypt(Key(), "2\nx\n"));
        if (c.stored == -1) {
            engine::Prefs::DeleteKey(kVersionKey);
        } else {
            engine::Prefs::SetInt(kVersionKey, c.stored);
        }
        // The load happens once per run, so each case needs a run of its own.
        NextRun();
        TestBlock* block = TestBlock::Create(2);
        Savegame::StartGame();
        EXPECT_EQ(block->received, (Pairs{{c.expected, "x"}})) << "stored version " << c.stored;
    }
}

// The clash is settled when the second component registers, before any load. The second one stays
// in the world but takes no part in loading or saving.
TEST_F(SavegameTest, DuplicateSaveIdIsRefusedAndTheFirstKeepsTheBlock) {
    Store("5\nmine\n");
    TestBlock* first = TestBlock::Create(5, "first", "Park");
    TestBlock* second = TestBlock::Create(5, "second", "Shop");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Savegame: id of Shop ("));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "TestBlock) is identical to Park ("));
    // Loading and saving follow this list, so being absent from it is what keeps "second" out of
    // both checks below.
    EXPECT_EQ(Savegame::SaveClasses(), (std::vector<ISavedata*>{first}));

    Savegame::StartGame();
    EXPECT_EQ(first->received, (Pairs{{50, "mine"}}));
    EXPECT_TRUE(second->received.empty());
    Savegame::Save();
    EXPECT_EQ(StoredText(), "5\nfirst\n");
}

// A block with no data is still a block: its id line is followed by an empty line.
TEST_F(SavegameTest, EmptyBlockRoundTrips) {
    TestBlock::Create(7, "");
    Savegame::StartGame();
    Savegame::Save();
    EXPECT_EQ(StoredText(), "7\n\n");

    NextRun();
    TestBlock* again = TestBlock::Create(7, "later");
    Savegame::StartGame();
    EXPECT_EQ(again->received, (Pairs{{50, ""}}));
    // A block missing from the save would also have received 50 and an empty text, so the absence
    // of this error is what proves that the empty block was found.
    EXPECT_FALSE(engine::Log::Contains("No SaveData found"));
}

// The component exists but StartGame was not called. Neither key may appear, since a version
// without a save would be a half-written store.
TEST_F(SavegameTest, SaveBeforeTheLoadWritesNothing) {
    TestBlock::Create(1, "fresh");
    Savegame::Save();
    EXPECT_TRUE(engine::Log::Contains("NO SAVE, CAUSE NOT LOADED!!!"));
    EXPECT_FALSE(engine::Prefs::HasKey(kSaveKey));
    EXPECT_FALSE(engine::Prefs::HasKey(kVersionKey));
}

// A load that fails hands out nothing and disables saving, so the stored text
// stays exactly as it was.
TEST_F(SavegameTest, DamagedStoreFailsTheLoadAndKeepsTheStoredText) {
    struct Case {
        const char* what;
        std::string stored;      // the raw preference text
        // A fragment of the error message, chosen to show which check stopped the load.
        const char* logged;
    };
    const Case cases[] = {
        {"not Base64", "this is not base64!", "not Base64"},
        {"cut Base64", RC4::Encrypt(Key(), "1\na\n").substr(1), "not Base64"},
        {"id not a number", RC4::Encrypt(Key(), "1\na\nfour\nb\n"), "block id 'four' is not a number"},
        {"id out of range", RC4::Encrypt(Key(), "99999999999\na\n"), "is not a number"},
        // Cut short at any place inside a block: nothing of it is read.
        {"cut inside the last data", RC4::Encrypt(Key(), "1\na\n4\n12|3"), "ends inside block 4 (number 2 of the"},
        {"cut before the last line feed", RC4::Encrypt(Key(), "1\na\n4\n12|3|0"), "ends inside block 4 (number 2"},
        {"cut after an id", RC4::Encrypt(Key(), "1\na\n4\n"), "ends inside block 4 (number 2 of the text)"},
        {"cut inside an id", RC4::Encrypt(Key(), "1\na\n4"), "ends inside block 4 (number 2 of the text)"},
        {"cut inside the first block", RC4::Encrypt(Key(), "1\na|b|"), "ends inside block 1 (number 1 of the text)"},
        {"cut inside a damaged id", RC4::Encrypt(Key(), "1\na\n4x"), "ends inside block number 2 of the text"},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetString(kSaveKey, c.stored);
        NextRun();
        TestBlock* block = TestBlock::Create(1, "new data");
        StartAndFailToLoad(*block, c.logged, c.what);
        // The raw preference text is compared, not its decrypted form, so even an equivalent
        // rewrite of the save would show.
        EXPECT_EQ(engine::Prefs::GetString(kSaveKey), c.stored) << c.what;
        // Not retried on a later entry into play either.
        EXPECT_FALSE(Savegame::StartGame()) << c.what;
        EXPECT_TRUE(block->received.empty()) << c.what;
    }
}

// A stored save that cannot be read counts as a failed load, whatever the
// damage: the park is never replaced by a new game.
TEST_F(SavegameTest, UnreadableStoredSaveIsKept) {
    const std::string good = RC4::Encrypt(Key(), "1\na|b\n");
    const std::string otherKey = RC4::Encrypt("not the key of this build", "1\na|b\n2\n4|120.5\n");
    // Noise with a line feed in it could be split into lines and fail with another message than
    // the "holds no block" expected below. This check also confirms that the text is valid Base64,
    // so the load gets as far as decrypting it.
    ASSERT_EQ(RC4::Decrypt(Key(), otherKey).value().find('\n'), std::string::npos);   // noise without a block

    struct Case {
        const char* what;
        std::string row;       // type and value of the stored "saveData" row
        const char* logged;
    };
    // The rows pair a type number with a value that may not fit it. Type 0 is also used for the
    // integer version and type 2 for the readable texts, so the blob and the null each contradict
    // their type column.
    const Case cases[] = {
        {"an integer", "0, 7", "is not a text"},
        {"a real", "1, 1.5", "is not a text"},
        {"a null", "2, NULL", "is not a text"},
        {"a blob under the integer type", "0, CAST('" + good + "' AS BLOB)", "is not a text"},
        {"a text under an unknown type", "9, '" + good + "'", "is not a text"},
        {"an empty text", "2, ''", "holds no block"},
        {"a text without a block", "2, '" + RC4::Encrypt(Key(), "no block in here") + "'", "holds no block"},
        {"a save read with another key", "2, '" + otherKey + "'", "holds no block"},
    };
    for (const Case& c : cases) {
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        testing_support::TempFolder folder;
        const std::string path = folder / "prefs.sqlite";
        // Opening and closing once sets up the store, so that the INSERT below finds its table.
        ASSERT_TRUE(engine::Prefs::Open(path));
        engine::Prefs::Close();
        ASSERT_TRUE(testing_support::ExecSql(
            path, "INSERT INTO prefs (key, type, value) VALUES ('saveData', " + c.row + "), ('saveDataVersion', 0, 50)"));
        // The type column, SQLite's own storage class and the raw bytes are read together, so a
        // value converted to another type shows up even if it prints the same.
        const std::string row = "SELECT type || '|' || typeof(value) || '|' || hex(value) FROM prefs WHERE key = 'saveData'";
        const std::string before = testing_support::QuerySql(path, row);
        ASSERT_FALSE(before.empty()) << c.what;
        ASSERT_TRUE(engine::Prefs::Open(path)) << c.what;

        savegame = NewSavegame();
        StartAndFailToLoad(*TestBlock::Create(1, "new game"), c.logged, c.what);
        // Closed before the query, so the file is compared after the session has finished with it.
        engine::Prefs::Close();
        EXPECT_EQ(testing_support::QuerySql(path, row), before) << c.what;
    }
}

// Unlike a damaged text, this failure comes while blocks are being handed out: block 1 already has
// its data, block 2 stops the load, and block 3 gets nothing.
TEST_F(SavegameTest, ComponentFailingToReadItsBlockEndsTheLoad) {
    Store("1\na\n2\nbad\n3\nc\n");
    TestBlock* before = TestBlock::Create(1);
    TestBlock* failing = TestBlock::Create(2);
    failing->failRead = true;
    TestBlock* after = TestBlock::Create(3);
    const std::string stored = engine::Prefs::GetString(kSaveKey);

    Savegame::StartGame();
    EXPECT_EQ(before->received, (Pairs{{50, "a"}}));
    EXPECT_EQ(failing->received, (Pairs{{50, "bad"}}));
    EXPECT_TRUE(after->received.empty());
    EXPECT_FALSE(Savegame::loaded);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "could not read block 2 of \"saveData\": not an integer: 'x'"));

    // A save now would replace block 3 with data from a component that never received its stored
    // text, so saving stays off.
    Savegame::Save();
    EXPECT_EQ(engine::Prefs::GetString(kSaveKey), stored);
}

TEST_F(SavegameTest, EmptyKeyIsRefusedForLoadAndSave) {
    Store("1\na\n");
    const std::string stored = engine::Prefs::GetString(kSaveKey);
    TestBlock* block = TestBlock::Create(1, "b");

    savegame->savegameKey = "";
    Savegame::StartGame();
    EXPECT_FALSE(Savegame::loaded);
    EXPECT_TRUE(block->received.empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "savegameKey is empty; the save is not loaded"));

    // A key emptied after a good load: nothing is written.
    NextRun();
    // The world was reset, so the block from the first half is gone and has to be created again.
    // The new Savegame has its normal key back.
    block = TestBlock::Create(1, "b");
    Savegame::StartGame();
    ASSERT_TRUE(Savegame::loaded);
    savegame->savegameKey = "";
    Savegame::Save();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "savegameKey is empty; nothing saved"));
    EXPECT_EQ(engine::Prefs::GetString(kSaveKey), stored);
}

// A save is all or nothing. Block 1 can be written in every case, yet its "new" must not reach the
// store while block 2 fails.
TEST_F(SavegameTest, BlockThatCannotBeWrittenLeavesThePreviousSave) {
    Store("1\nold\n2\nold\n");
    const std::string stored = engine::Prefs::GetString(kSaveKey);
    TestBlock* good = TestBlock::Create(1, "new");
    TestBlock* bad = TestBlock::Create(2, "new");
    Savegame::StartGame();

    struct Case {
        const char* what;
        bool failWrite;
        bool failWriteForeign;
        const char* data;
        const char* logged;
    };
    // A line feed inside the data would shift all lines after it: "2\ntwo\nlines\n" would read
    // back as block 2 with "two", then a block with the id "lines". The three messages differ, so
    // an entry logged by one case cannot satisfy the next.
    const Case cases[] = {
        {"throws", true, false, "x", "could not write its block: no block today; nothing saved"},
        {"throws no std::exception", false, true, "x", "could not write its block; nothing saved"},
        {"line feed", false, false, "two\nlines", "contains a line feed; nothing saved"},
    };
    for (const Case& c : cases) {
        bad->failWrite = c.failWrite;
        bad->failWriteForeign = c.failWriteForeign;
        bad->data = c.data;
        // All cases share one run, which also shows that a failed write, unlike a failed load,
        // does not switch saving off.
        Savegame::Save();
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.logged)) << c.what;
        EXPECT_EQ(engine::Prefs::GetString(kSaveKey), stored) << c.what;
    }
    // Once the component behaves again, the next save writes both.
    bad->failWrite = false;
    bad->failWriteForeign = false;
    bad->data = "fixed";
    Savegame::Save();
    EXPECT_EQ(StoredText(), "1\nnew\n2\nfixed\n");
    (void)good;
}

TEST_F(SavegameTest, DestroyedComponentIsSkippedAndItsBlockKept) {
    Store("1\nkept\n2\nold\n");
    TestBlock* gone = TestBlock::Create(1);
    TestBlock::Create(2, "new");
    Savegame::StartGame();
    engine::Destroy(&gone->GetObject());
    // The destruction is given a frame to take effect before the save.
    engine::StepFrame(1.0f / 60.0f);

    Savegame::Save();
    // Block 1 has no component any more and is carried over as it was loaded, just like a block
    // with an unknown id.
    EXPECT_EQ(StoredText(), "1\nkept\n2\nnew\n");
    // Its id is free again.
    TestBlock* replacement = TestBlock::Create(1, "again");
    EXPECT_EQ(Savegame::SaveClasses().back(), replacement);
}

// Splitting and joining are static and work on plain text, so no world, preferences or encryption
// are needed here.
TEST(SaveText, BlocksJoinAndSplitAtLineFeeds) {
    struct Case {
        std::string text;
        std::vector<SavegameData> blocks;
    };
    // An empty text gives an empty list, not a failure. Repeated ids are kept in order, because
    // the parser does not judge duplicates.
    const Case cases[] = {
        {"", {}},
        {"1\na|b\n4\n0\n", {{1, "a|b"}, {4, "0"}}},
        {"7\n\n", {{7, ""}}},
        {"-3\nx\n", {{-3, "x"}}},
        {"1\na\n1\nb\n", {{1, "a"}, {1, "b"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Savegame::ParseSaveText(c.text), c.blocks) << c.text;
    }
    EXPECT_EQ(Savegame::BuildSaveText({{1, "a|b"}, {4, "0"}}), "1\na|b\n4\n0\n");
    // Not a save text: a bad id, or a text that ends inside a block.
    for (const char* damaged : {"1\na\n\nb\n", "1.5\na\n", "1\na\n4", "1\na", "1\n", "\n", "7\n\n\n",
                                "1\na\n4\n0\nx"}) {
        // In "1\na\n\nb\n" the third line should be an id but is empty. "7\n\n\n" holds a complete
        // empty block 7 and then an empty id line. "1\n" has an id but no data line, and in "1\na"
        // the data lacks its closing line feed.
        std::string why;
        EXPECT_EQ(Savegame::ParseSaveText(damaged, &why), std::nullopt) << damaged;
        EXPECT_FALSE(why.empty()) << damaged;
    }
}

} // namespace
