/*
 * Checks how save data is stored and read back through several back ends. The file back end writes
 * a header, the payload and zero padding, puts a new file in place of the old one as a whole, and
 * returns nothing for a file it cannot accept. The static SaveManager calls go to a back end
 * chosen by a component, which is made on first use if there is none. The other back ends keep hex
 * text in the preferences or keep nothing. The persistent data path must be set before the file
 * back end is used.
 */
#include "framework/foundation/storage/save_manager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/foundation/storage/save_manager_backends.h"
#include "tests/engine/support/temp_folder.h"

namespace Veskor::Framework {
namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

class SaveFileTest : public testing::Test {
protected:
    // A folder of this process's own: test runs of several checkouts may share /tmp.
    void SetUp() override {
        // The subfolder is not created here, so a first save has to make it. Its parent also
        // belongs to the test, which lets a name that climbs out of the folder be noticed.
        folder = fs::path(temp.Path()) / "save";
        engine::Paths::SetPersistentDataPath(folder.string());
    }

    // Writes the bytes without going through the save manager, so a test can set up files that it
    // would never write itself.
    void WriteFile(const std::string& _name, const Bytes& _bytes) {
        fs::create_directories(folder);
        std::ofstream out(folder / (_name + ".save"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(_bytes.data()), static_cast<std::streamsize>(_bytes.size()));
    }
    // For files known to exist: the result is dereferenced without a check, so call it after a
    // save that succeeded.
    Bytes ReadFile(const std::string& _name) { return *engine::Files::ReadAllBytes((folder / (_name + ".save")).string()); }

    testing_support::TempFolder temp;
    fs::path folder;
    SaveManagerStandalone standalone;
};

TEST_F(SaveFileTest, ThreeBytesMakeAPaddedFile) {
    ASSERT_TRUE(standalone.Save("slot", Bytes{1, 2, 3}));
    const Bytes file = ReadFile("slot");
    ASSERT_EQ(file.size(), 65536u);
    // The header is three little-endian 32-bit numbers: the magic, version 1 and the payload
    // length 3. The payload starts at byte 12 and ends before byte 15, from where the zeros run to
    // the end.
    const Bytes head{0xEF, 0xBE, 0xAD, 0xDE, 1, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), file.begin()));
    EXPECT_TRUE(std::all_of(file.begin() + 15, file.end(), [](uint8_t _b) { return _b == 0; }));
    EXPECT_EQ(standalone.Load("slot"), (Bytes{1, 2, 3}));
    EXPECT_EQ(SaveManagerStandalone::GetFilePath("slot"), folder.string() + "/slot.save");
}

TEST_F(SaveFileTest, FileSizesAroundThePadding) {
    struct Case {
        size_t payload;
        size_t file;
    };
    // The file is as long as header and payload together, but at least 65536 bytes. With the 12
    // bytes of header, a payload of 65524 just fills it; one byte more gives 65537, with no
    // rounding up to a further block.
    for (const Case& c : {Case{0, 65536}, Case{65536 - 12, 65536}, Case{65536 - 11, 65537}, Case{70000, 70012}}) {
        const Bytes payload(c.payload, 0xAB);
        ASSERT_TRUE(standalone.Save("size", payload));
        EXPECT_EQ(ReadFile("size").size(), c.file) << c.payload;
        EXPECT_EQ(standalone.Load("size"), payload) << c.payload;   // an empty payload loads as empty, not nothing
    }
}

TEST_F(SaveFileTest, LoadingRules) {
    struct Case {
        const char* what;
        Bytes file;
        std::optional<Bytes> expected;
    };
    // The length field decides what is returned: it must be neither negative nor greater than the
    // number of bytes after the header. A length of 5 with two bytes behind it gives nothing, not
    // a shortened payload. Higher versions are accepted, version 0 is not.
    for (const Case& c : {
             Case{"a later version reads as version 1", {0xEF, 0xBE, 0xAD, 0xDE, 7, 0, 0, 0, 1, 0, 0, 0, 9}, Bytes{9}},
             Case{"padding is not checked", {0xEF, 0xBE, 0xAD, 0xDE, 1, 0, 0, 0, 1, 0, 0, 0, 9, 5, 5}, Bytes{9}},
             Case{"wrong magic", {0xEE, 0xBE, 0xAD, 0xDE, 1, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
             Case{"version 0", {0xEF, 0xBE, 0xAD, 0xDE, 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
             Case{"empty file", {}, std::nullopt},
             Case{"shorter than the header", {0xEF, 0xBE, 0xAD, 0xDE, 1, 0, 0, 0, 1}, std::nullopt},
             Case{"negative length", {0xEF, 0xBE, 0xAD, 0xDE, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1}, std::nullopt},
             Case{"length past the end", {0xEF, 0xBE, 0xAD, 0xDE, 1, 0, 0, 0, 5, 0, 0, 0, 1, 2}, std::nullopt},
         }) {
        WriteFile("case", c.file);
        EXPECT_EQ(standalone.Load("case"), c.expected) << c.what;
    }
    // A file that does not exist gives the same answer as a damaged one.
    EXPECT_EQ(standalone.Load("missing"), std::nullopt);
}

TEST_F(SaveFileTest, UnsafeNamesAreRefused) {
    // Refused are an empty name, either kind of slash, and two dots anywhere, even inside a name
    // such as "x..y".
    for (const char* name : {"../escape", "a/b", "a\\b", "..", "", "x..y"}) {
        engine::Log::Clear();
        EXPECT_FALSE(standalone.Save(name, Bytes{1})) << name;
        EXPECT_EQ(standalone.Load(name), std::nullopt) << name;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "SaveManager: refused the save name")) << name;
    }
    // The first name would have put its file here, next to the save folder.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.save"));
}

TEST_F(SaveFileTest, SavingReplacesTheOldFileWhole) {
    ASSERT_TRUE(standalone.Save("slot", Bytes{1}));
    ASSERT_TRUE(standalone.Save("slot", Bytes{2, 2}));
    EXPECT_EQ(standalone.Load("slot"), (Bytes{2, 2}));
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename(), "slot.save");   // no temporary file left behind
    }
}

// A process that died between writing a save and renaming it left its
// temporary file; the next save or load of that name removes it, and only it.
TEST_F(SaveFileTest, LeftoverOfAnInterruptedSaveIsRemoved) {
    fs::create_directories(folder);
    const std::string target = (folder / "slot.save").string();
    // A writer that dies before its rename, as a killed game would.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    // The stream is a temporary and closes at the end of its statement, so the file is complete
    // before the child ends. _exit skips destructors and exit handlers; a normal exit would run
    // the handlers that the child shares with the test program.
    if (writer == 0) {
        std::ofstream(target + ".tmp" + std::to_string(::getpid()) + "_0") << "half a save";
        ::_exit(0);
    }
    int status = 0;
    // Collects the child. Until that is done its process id remains in use, and the writer would
    // not be entirely gone.
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    const std::string dead = std::to_string(writer);
    // A temporary name is the target's name, ".tmp", the writer's process id, an underscore and a
    // number.
    const std::string leftover = "slot.save.tmp" + dead + "_0";
    ASSERT_TRUE(fs::exists(folder / leftover));
    // Each of these differs from the leftover in one part of the name, and each must survive both
    // passes.
    const std::vector<std::string> kept = {
        "slot.save.tmp" + std::to_string(::getpid()) + "_3",   // a write of this process may be running
        "other.save.tmp" + dead + "_0",                         // another name's
        "slot.save.tmp" + dead + "_x",                          // not a temporary name
        "slot.save.tmp_0",
    };

    struct Case { const char* what; bool save; };
    for (const Case c : {Case{"save", true}, Case{"load", false}}) {
        // The save pass removes the leftover, so it is put back for the load pass.
        if (!fs::exists(folder / leftover)) std::ofstream(folder / leftover) << "half a save";
        for (const std::string& name : kept) std::ofstream(folder / name) << "x";
        // Otherwise the warning from the save pass would satisfy the check in the load pass.
        engine::Log::Clear();
        if (c.save) {
            EXPECT_TRUE(standalone.Save("slot", Bytes{1})) << c.what;
        } else {
            (void)standalone.Load("slot");
        }
        EXPECT_FALSE(fs::exists(folder / leftover)) << c.what;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "left by a write that was cut off")) << c.what;
        for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << c.what << ": " << name;
    }
    // The load pass did not harm the save itself: it still holds the byte written in the first
    // pass.
    EXPECT_EQ(standalone.Load("slot"), (Bytes{1}));
}

TEST_F(SaveFileTest, ComponentChoosesTheFileBackEndAndIsKept) {
    engine::Object* object = engine::CreateObject("saves");
    object->AddComponent<SaveManager>();
    EXPECT_NE(dynamic_cast<SaveManagerStandalone*>(SaveManager::instance()), nullptr);
    ASSERT_TRUE(SaveManager::Save("profile", Bytes{4, 5}));
    // Starts with a value that was not saved, so a load that leaves the buffer alone would be
    // noticed.
    Bytes loaded{9};
    ASSERT_TRUE(SaveManager::Load("profile", loaded));
    EXPECT_EQ(loaded, (Bytes{4, 5}));
    ASSERT_TRUE(SaveManager::Save("empty", Bytes{}));
    // An empty save counts as found and clears the buffer, whereas a name never saved gives false.
    EXPECT_TRUE(SaveManager::Load("empty", loaded));
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(SaveManager::Load("never", loaded));

    engine::RegisterScene(0, "next", [] {});
    engine::LoadScene(0);
    // The scene change is carried out in this frame. The object with the component must survive
    // it, or the back end would be lost on every scene switch.
    engine::StepFrame(0.1f);
    EXPECT_NE(engine::FindObjectOfType<SaveManager>(), nullptr);
}

TEST_F(SaveFileTest, FirstUseWithoutAComponentMakesOne) {
    // No component exists yet; this first call creates an object for it and still completes the
    // save.
    ASSERT_TRUE(SaveManager::Save("profile", Bytes{1}));
    EXPECT_NE(engine::Find("Zzz_SaveManager"), nullptr);
    EXPECT_NE(dynamic_cast<SaveManagerStandalone*>(SaveManager::instance()), nullptr);
}

TEST(SaveManagerPrefsTest, HexTextInThePreferences) {
    SaveManagerPrefs prefs;
    ASSERT_TRUE(prefs.Save("blob", Bytes{0x0A, 0xFF}));
    // Two upper-case digits per byte, with a leading zero where needed: 0A and FF. Loading accepts
    // lower case as well.
    EXPECT_EQ(engine::Prefs::GetString("blob"), "0AFF");
    engine::Prefs::SetString("blob", "0aff");
    EXPECT_EQ(prefs.Load("blob"), (Bytes{0x0A, 0xFF}));
    // Unlike in the file back end, saving succeeds here but the result cannot be told from a name
    // that was never saved.
    ASSERT_TRUE(prefs.Save("none", Bytes{}));
    EXPECT_EQ(prefs.Load("none"), std::nullopt);   // an empty text gives nothing
    EXPECT_EQ(prefs.Load("absent"), std::nullopt);
}

TEST(SaveManagerPrefsTest, DamagedTextsAreFailedLoads) {
    SaveManagerPrefs prefs;
    // An odd number of digits, characters that are not hex digits, a leading space and a "0x"
    // prefix. Each makes the whole text invalid, and no part of it is returned.
    for (const char* text : {"0AF", "0G", "zz00", " 0A", "0x0A"}) {
        engine::Log::Clear();
        engine::Prefs::SetString("blob", text);
        EXPECT_EQ(prefs.Load("blob"), std::nullopt) << text;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "SaveManager: preference 'blob'")) << text;
    }
}

TEST(SaveManagerNullTest, KeepsNothing) {
    SaveManagerNull null;
    // Saving reports success although nothing is stored, so callers do not take it for a failed
    // save.
    EXPECT_TRUE(null.Save("x", Bytes{1}));
    EXPECT_EQ(null.Load("x"), std::nullopt);
    EXPECT_EQ(SaveManagerNindendoSwitch::GetFilePath("x"), "MySave:/x");
}

} // namespace
} // namespace Veskor::Framework
