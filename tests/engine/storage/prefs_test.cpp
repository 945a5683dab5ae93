// The preferences store: typed values, keys, durability across kills, damaged files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/engine/support/raw_sqlite.h"
#include "tests/engine/support/scoped_env.h"
#include "tests/engine/support/temp_folder.h"

namespace {

using engine::Prefs;

TEST(Prefs, EveryTypeRoundTrips) {
    const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int v : ints) {
        Prefs::SetInt("i", v);
        // The default 7 is not among the values, so a read that fell back to it would show.
        EXPECT_EQ(Prefs::GetInt("i", 7), v);
    }
    // The comparison is exact, so a store that passed floats through a short decimal text would
    // fail on these.
    const float floats[] = {0.1f, -3.5e-20f, std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity()};
    for (float v : floats) {
        Prefs::SetFloat("f", v);
        EXPECT_EQ(Prefs::GetFloat("f", 7.0f), v);
    }
    // NaN is not equal to itself, so this value needs isnan instead of a row in the list above.
    Prefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("f", 7.0f)));

    // An empty string is a stored value and must not read as the default "default". The "a\0b"
    // entry has three bytes, so the length has to be stored and read back rather than found from a
    // terminator.
    const std::string strings[] = {"", "saveData text", "Grüße \xF0\x9F\x90\xBF", std::string("a\0b", 3),
                                   std::string(100000, 'x')};
    for (const std::string& v : strings) {
        Prefs::SetString("s", v);
        EXPECT_EQ(Prefs::GetString("s", "default"), v);
    }
}

TEST(Prefs, MissingKeyAndOtherTypeGiveTheDefault) {
    EXPECT_EQ(Prefs::GetInt("none", 50), 50);
    EXPECT_EQ(Prefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("none", "d"), "d");

    Prefs::SetInt("k", 5);
    // Values are not converted between types: the int 5 read as a float gives the default 1.5, not
    // 5.0.
    EXPECT_EQ(Prefs::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("k", "d"), "d");

    // Overwriting with another type replaces the value and its type.
    Prefs::SetString("k", "text");
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetString("k"), "text");
    Prefs::SetFloat("k", 0.25f);
    EXPECT_EQ(Prefs::GetString("k", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("k"), 0.25f);
}

// The type of a stored value is the Get that reads it; a row of the file that
// no Get reads (written by other code or damaged) is told apart from text.
TEST(Prefs, TypeOfNamesTheGetThatReadsTheValue) {
    testing_support::TempFolder folder;
    const std::string path = folder / "prefs.sqlite";
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("int", 1);
    Prefs::SetFloat("float", 1.5f);
    // SQLite stores a bound NaN as NULL, so a float without a value still has to count as a float,
    // unlike the NULL text row added below.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("text", "a");
    // Closing saves the rows and lets go of the file before the raw SQL writes to it.
    Prefs::Close();
    // These rows bypass the Set calls. In the type column 0 goes with ints, 1 with floats and 2
    // with text. 9999999999 is above the int maximum of 2147483647, so it must be reported as
    // unreadable rather than cut down to 32 bits.
    ASSERT_TRUE(testing_support::ExecSql(path, "INSERT INTO prefs (key, type, value) VALUES "
                                               "('blob text', 2, x'41'), ('null text', 2, NULL), "
                                               "('blob int', 0, x'41'), ('huge int', 0, 9999999999), "
                                               "('text float', 1, 'x'), ('unknown type', 9, 'a')"));
    ASSERT_TRUE(Prefs::Open(path));

    using Type = Prefs::Type;
    struct Case { const char* key; Type type; };
    // None means that there is no row, Unreadable that there is a row no Get can use. A blob under
    // the text type still counts as a string.
    const Case cases[] = {
        {"missing", Type::None},         {"int", Type::Int},
        {"float", Type::Float},          {"nan", Type::Float},
        {"text", Type::String},          {"blob text", Type::String},
        {"null text", Type::Unreadable}, {"blob int", Type::Unreadable},
        {"huge int", Type::Unreadable},  {"text float", Type::Unreadable},
        {"unknown type", Type::Unreadable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prefs::TypeOf(c.key), c.type) << c.key;
        // An unreadable value reads as every default.
        if (c.type == Type::Unreadable) {
            EXPECT_EQ(Prefs::GetInt(c.key, 3), 3) << c.key;
            EXPECT_EQ(Prefs::GetFloat(c.key, 3.0f), 3.0f) << c.key;
            EXPECT_EQ(Prefs::GetString(c.key, "d"), "d") << c.key;
        }
    }
    // x'41' is the single byte 'A'.
    EXPECT_EQ(Prefs::GetString("blob text"), "A");
}

TEST(Prefs, HasDeleteAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "2");
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));

    Prefs::DeleteKey("a");
    // Deleting a key that does not exist does nothing, so callers need not ask HasKey first.
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::SetInt("a", 3);   // still usable after DeleteAll
    EXPECT_EQ(Prefs::GetInt("a"), 3);
}

TEST(Prefs, KeysAreDataNeverSql) {
    // The keys hold quotes, a statement, a parameter marker, nothing at all and a NUL. If keys
    // were pasted into the SQL text, the first could drop the table, and "keep" would be lost with
    // it.
    const std::string hostile[] = {"'; DROP TABLE prefs; --", "a' OR '1'='1", "?1", "", std::string("k\0x", 3)};
    Prefs::SetInt("keep", 9);
    // The keys are all written before the first is read, and each value repeats its key, so two
    // keys that fell together would show a wrong value.
    for (const std::string& key : hostile) Prefs::SetString(key, "v:" + key);
    for (const std::string& key : hostile) EXPECT_EQ(Prefs::GetString(key), "v:" + key);
    EXPECT_FALSE(Prefs::HasKey("k"));   // the NUL is part of the key
    EXPECT_EQ(Prefs::GetInt("keep"), 9);
}

TEST(Prefs, FileStoreKeepsSavedValuesAcrossReopen) {
    testing_support::TempFolder folder;
    const std::string path = folder / "deep/er/prefs.sqlite";   // missing folders are made

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::Name(), path);
    Prefs::SetInt("saveDataVersion", 50);
    Prefs::Save();
    // Set after the Save above, so it reaches the file through Close alone.
    Prefs::SetString("saveData", "closed, not saved");
    Prefs::Close();   // saves first
    // Once the file is closed, the calls work on an empty in-memory store. That is why the key
    // just saved is not found until the file is opened again.
    EXPECT_EQ(Prefs::Name(), ":memory:");
    EXPECT_FALSE(Prefs::HasKey("saveDataVersion"));

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("saveDataVersion"), 50);
    EXPECT_EQ(Prefs::GetString("saveData"), "closed, not saved");

    // Opening another store saves this one.
    Prefs::SetInt("numStarts", 3);
    ASSERT_TRUE(Prefs::Open(folder / "other.sqlite"));
    // The new store starts empty; values do not move over from the one that was open before.
    EXPECT_FALSE(Prefs::HasKey("numStarts"));
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("numStarts"), 3);
}

TEST(Prefs, SavedValueSurvivesKillAndUnsavedDoesNot) {
    testing_support::TempFolder folder;
    const std::string path = folder / "prefs.sqlite";
    // The pipe lets the parent wait until the child has made its unsaved changes, with no sleep to
    // guess at.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // The child leaves through _exit. Returning from the test body instead would let a second
        // copy of the test program carry on with the remaining tests.
        if (!Prefs::Open(path)) ::_exit(2);
        Prefs::SetInt("saved", 7);
        Prefs::SetString("text", "saved text");
        Prefs::Save();
        // These two changes come after Save and are still pending when the kill arrives: one adds
        // a key, the other overwrites a saved value.
        Prefs::SetInt("unsaved", 8);
        Prefs::SetString("text", "unsaved text");
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
        // The child must stay alive until it is killed, because a normal exit would save the
        // pending changes.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // If the child dies early, the read returns 0 instead of blocking. This works because the
    // parent has closed its own copy of the write end; with that copy open, the end of the pipe
    // would not be seen.
    const bool childReady = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked after the kill and the wait, so that a failure here leaves no paused child or zombie
    // behind.
    ASSERT_TRUE(childReady);
    // Shows that the signal ended the child, and not one of its own _exit calls.
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("saved"), 7);
    // The overwrite is undone as a whole: the last saved text is back, not the pending one and not
    // an empty value.
    EXPECT_EQ(Prefs::GetString("text"), "saved text");
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST(Prefs, ProcessExitSaves) {
    testing_support::TempFolder folder;
    const std::string path = folder / "prefs.sqlite";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!Prefs::Open(path)) ::_exit(2);
        // There is no Save or Close after this, so the value can reach the file only while the
        // process exits.
        Prefs::SetInt("FirstStart", 1);
        std::exit(0);   // runs static destructors, unlike _exit
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(Prefs::Open(path));
    // The parent reads the file after the child has ended, so the value must have come from disk
    // and not from shared memory.
    EXPECT_EQ(Prefs::GetInt("FirstStart"), 1);
}

TEST(Prefs, UnusableFileLogsAndFallsBackToMemory) {
    testing_support::TempFolder folder;
    const std::string garbage = folder / "garbage.sqlite";
    std::string junk(8192, '\0');
    // Fills the file with a fixed pattern that begins 7, 38, 69. It lacks the header text that an
    // SQLite file starts with, so it cannot be opened as a database.
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 31 + 7);
    ASSERT_TRUE(engine::Files::WriteAllText(garbage, junk));
    ASSERT_TRUE(engine::Files::WriteAllText(folder / "a_file", "x"));

    // Three kinds of failure: a file that is no database, a path that runs through a regular file
    // so that its folders cannot be made, and a path that is a folder.
    const std::string unusable[] = {garbage, folder / "a_file/below/prefs.sqlite", folder.Path()};
    for (const std::string& path : unusable) {
        engine::Log::Clear();
        Prefs::SetInt("before", 1);
        EXPECT_FALSE(Prefs::Open(path)) << path;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Prefs: ")) << path;
        EXPECT_EQ(Prefs::Name(), ":memory:");
        // A failed Open still replaces the current store. "before" went into the old one and is
        // gone, so callers cannot count on earlier values after a false result.
        EXPECT_FALSE(Prefs::HasKey("before"));
        Prefs::SetInt("after", 2);   // the fallback store works
        EXPECT_EQ(Prefs::GetInt("after"), 2);
    }
    EXPECT_EQ(engine::Files::ReadAllText(garbage), junk);   // left as it was
}

// A database of another program, given as the store, is refused before
// anything in it changes: no table added, no journal mode switched.
TEST(Prefs, ForeignDatabaseIsRefusedUnchanged) {
    struct Case { const char* what; const char* sql; };
    // A store is recognised by its whole schema, not by a table name. The first case has a prefs
    // table with other columns, the third has the right table but one too many, and the last has
    // no table, just a view.
    const Case cases[] = {
        {"a prefs table of other columns", "CREATE TABLE prefs (k, v); INSERT INTO prefs VALUES ('a', 1)"},
        {"other tables only", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)"},
        {"the store's table beside another",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value); CREATE TABLE extra (x)"},
        {"a view", "CREATE VIEW answers AS SELECT 42"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const std::string path = folder / "foreign.sqlite";
        ASSERT_TRUE(testing_support::ExecSql(path, c.sql)) << c.what;
        // The whole file is kept for comparison, so even a change in the database header would be
        // noticed.
        const auto before = engine::Files::ReadAllBytes(path);
        ASSERT_TRUE(before.has_value());
        engine::Log::Clear();

        EXPECT_FALSE(Prefs::Open(path)) << c.what;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "not a preferences store")) << c.what;
        EXPECT_EQ(Prefs::Name(), ":memory:") << c.what;
        Prefs::SetInt("after", 1);   // goes to the in-memory store
        // Close is where pending values are saved, so the comparison comes after it: the value set
        // above must not end up in the refused file.
        Prefs::Close();
        EXPECT_EQ(engine::Files::ReadAllBytes(path), before) << c.what;
        // "delete" is SQLite's default journal mode. WAL mode is recorded in the database file and
        // would outlast the connection, so a switch made before the refusal would show here.
        EXPECT_EQ(testing_support::QuerySql(path, "PRAGMA journal_mode"), "delete") << c.what;
        EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << c.what;
    }
    // An empty file is a new store.
    testing_support::TempFolder folder;
    // SQLite reads a file of zero bytes as a database without tables, so there is nothing foreign
    // in it to refuse.
    ASSERT_TRUE(engine::Files::WriteAllText(folder / "new.sqlite", ""));
    EXPECT_TRUE(Prefs::Open(folder / "new.sqlite"));
}

TEST(Prefs, ResetWorldOpenInMemoryAndCloseLeaveAFreshMemoryStore) {
    // From a file or from the memory store (which is emptied in place), each
    // way ends in an empty store that works as a new one.
    struct Way {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*run)();
    };
    const Way ways[] = {{"ResetWorld", [] { engine::ResetWorld(); }},
                        {"OpenInMemory", [] { Prefs::OpenInMemory(); }},
                        {"Close", [] { Prefs::Close(); }}};
    for (const Way& way : ways) {
        for (const bool fromFile : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (fromFile ? " from a file" : " from memory"));
            // Made anew in each round, so the file case starts from an empty store. It outlives
            // way.run(), which moves the preferences off the file before the folder object is
            // destroyed.
            testing_support::TempFolder folder;
            if (fromFile) {
                ASSERT_TRUE(Prefs::Open(folder / "prefs.sqlite"));
            }
            Prefs::SetInt("IntroPlayed", 1);
            Prefs::SetString("saveData", "x");
            way.run();
            EXPECT_EQ(Prefs::Name(), ":memory:");
            EXPECT_FALSE(Prefs::HasKey("IntroPlayed"));
            EXPECT_FALSE(Prefs::HasKey("saveData"));
            Prefs::SetFloat("volume", 0.5f);
            // Save has to be harmless on a memory store too, and must leave its values readable.
            Prefs::Save();
            EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
        }
    }
}

TEST(Prefs, DefaultPathFollowsTheUserDataFolder) {
    struct Case {
        // nullopt stands for a variable that is not set, which is a different case from one set to
        // the empty string.
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        std::string expected;
    };
    // XDG_DATA_HOME counts only when it holds an absolute path. Unset, empty and relative values
    // all lead to .local/share under HOME, so the store's place does not depend on the working
    // directory.
    const Case cases[] = {
        {"/xdg", "/home/u", "/xdg/Sample/prefs.sqlite"},
        {std::nullopt, "/home/u", "/home/u/.local/share/Sample/prefs.sqlite"},
        {"", "/home/u", "/home/u/.local/share/Sample/prefs.sqlite"},
        {"relative/dir", "/home/u", "/home/u/.local/share/Sample/prefs.sqlite"},
    };
    engine::Application::SetProductName("Sample");
    for (const Case& c : cases) {
        // Built inside the loop, so each case sets both variables through its own ScopedEnv.
        testing_support::ScopedEnv env;
        env.Set("XDG_DATA_HOME", c.xdgDataHome);
        env.Set("HOME", c.home);
        EXPECT_EQ(Prefs::DefaultPath(), c.expected);
    }
}

} // namespace
