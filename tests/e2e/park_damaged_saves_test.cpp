// Damaged stored forms of the park's save and of the wallet, written into the
// preferences file on disk as the game keeps it; then a run of the park over
// that file: play loads the save, the next save and a coin change write. What
// cannot be read is kept as it was stored (a save: never written over; the
// wallet: copied aside first), in one error line that names the key and the
// block; a block out of range starts anew and the next save replaces it; an
// older save without a block still loads. The game plays on in every case.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/core/rc4.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/park/day_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/progress.h"
#include "hud/decoshop/deco_shop.h"
#include "hud/store/ingame_store.h"
#include "tests/engine/support/raw_sqlite.h"
#include "tests/engine/support/temp_folder.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

constexpr const char* kSaveKey = "saveData";
constexpr const char* kWalletKey = "ItemStoreNew";
constexpr const char* kWalletCopy = "ItemStoreNew_damaged";
constexpr int kPark = 1, kBar = 2, kDay = 3, kProgress = 4, kStatistics = 6, kShop = 7;

std::string Cipher(const std::string& _text) { return RC4::Encrypt(std::string(Savegame::kDefaultKey), _text); }

// What the file holds under the two keys.
struct Stored {
    std::string save;       // the preference text "saveData" (Base64)
    std::string wallet;     // "ItemStoreNew"

    [[nodiscard]] std::vector<SavegameData> Blocks() const {
        const auto text = RC4::Decrypt(std::string(Savegame::kDefaultKey), save);
        if (!text) return {};
        return Savegame::ParseSaveText(*text).value_or(std::vector<SavegameData>{});
    }
    [[nodiscard]] std::string Block(int _id) const {
        for (const SavegameData& block : Blocks()) {
            if (block.id == _id) return block.data;
        }
        return "<none>";
    }
    void SetBlocks(const std::vector<SavegameData>& _blocks) { save = Cipher(Savegame::BuildSaveText(_blocks)); }
    void SetBlock(int _id, const std::string& _data) {
        std::vector<SavegameData> blocks = Blocks();
        for (SavegameData& block : blocks) {
            if (block.id == _id) block.data = _data;
        }
        SetBlocks(blocks);
    }
    void SetField(int _id, size_t _field, const std::string& _value) {
        const std::string block = Block(_id);
        std::vector<std::string_view> fields = SplitFields(block, '|');
        std::string data;
        for (size_t i = 0; i < fields.size(); ++i) {
            data += (i ? "|" : "") + (i == _field ? _value : std::string(fields[i]));
        }
        SetBlock(_id, data);
    }
};

enum class Outcome {
    kept,          // the stored save stays byte for byte; nothing of the park is saved in this run
    keptAside,     // the wallet is copied aside, then written anew
    startsAnew,    // that block is read as new, the next save replaces it; the others load
    olderLoads,    // a whole save without a block: it loads, the next save adds the block
};

struct Form {
    const char* name;
    std::function<void(Stored&)> damage;
    std::string logged;             // in the one error line of the damage
    Outcome outcome;
    int block = 0;                  // startsAnew, olderLoads: the block written anew
    std::function<bool(const std::string&)> isNew = nullptr;   // what that block holds after the save
};

// The day block as a new game writes it: day 1.
bool DayOne(const std::string& _block) { return SplitFields(_block, '|')[2] == "1"; }

class ParkDamagedSavesTest : public ParkSceneFixture {
protected:
    void SetUp() override {}

    // One run of the park over the file: into play (the save loads), the
    // day's save and a coin change (the wallet saves), then closed.
    void Run(const std::string& _path) {
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        ASSERT_TRUE(engine::Prefs::Open(_path));
        LoadPark();
        Play();
        Savegame::Save();
        Store::IngameStore::AddCoins(5);
        host.RunFrames(2);
    }
    static void Close() {
        engine::Prefs::Save();
        engine::Prefs::Close();
    }

    // A row as SQLite holds it: its type and the bytes of its value.
    static std::string Row(const std::string& _path, const std::string& _key) {
        return testing_support::QuerySql(
            _path, "SELECT type || '|' || typeof(value) || '|' || hex(value) FROM prefs WHERE key = '" + _key + "'");
    }
    static Stored Read(const std::string& _path) {
        EXPECT_TRUE(engine::Prefs::Open(_path));
        Stored stored{engine::Prefs::GetString(kSaveKey), engine::Prefs::GetString(kWalletKey)};
        engine::Prefs::Close();
        return stored;
    }
    static void Write(const std::string& _path, const Stored& _stored) {
        ASSERT_TRUE(engine::Prefs::Open(_path));
        engine::Prefs::SetString(kSaveKey, _stored.save);
        engine::Prefs::SetString(kWalletKey, _stored.wallet);
        engine::Prefs::Save();
        engine::Prefs::Close();
    }
    // The error lines that name one of the stored keys.
    static std::vector<std::string> KeyErrors() {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.level != engine::LogLevel::Error) continue;
            if (line.text.find(kSaveKey) != std::string::npos || line.text.find(kWalletKey) != std::string::npos) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    testing_support::TempFolder folder;
};

TEST_F(ParkDamagedSavesTest, WhatCannotBeReadIsKeptAndWhatIsOutOfRangeStartsAnew) {
    // A played park: day 4, level 3, a decoration bought, every bar item owned, 120 coins.
    const std::string good = folder / "good.sqlite";
    Run(good);
    DayManager::numDays = 4;
    Progress::level = 3;
    Progress::xp = 12;
    DecoShop::instance->categories[0].items[0].bought = true;
    for (ItemData& item : Inventory::instance->items) item.available = true;
    Store::IngameStore::AddCoins(115);
    Savegame::Save();
    Close();
    const Stored played = Read(good);
    ASSERT_EQ(SplitFields(played.Block(kDay), '|')[2], "4");
    ASSERT_TRUE(played.wallet.starts_with("120;")) << played.wallet;
    // Where the day's block stands in the text, and which block is the last.
    const std::vector<SavegameData> blocks = played.Blocks();
    size_t dayAt = 0;
    while (dayAt < blocks.size() && blocks[dayAt].id != kDay) ++dayAt;
    ASSERT_LT(dayAt, blocks.size());
    const std::string dayPrefix =
        Savegame::BuildSaveText({blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(dayAt)}) + "3\n";
    const std::string last =
        "block " + FormatInt(blocks.back().id) + " (number " + std::to_string(blocks.size()) + " of the text)";

    const Form forms[] = {
        // The save text, cut: nothing of it is read.
        {"saveData cut to half", [](Stored& _s) { _s.save.resize(_s.save.size() / 8 * 4); },
         "\"saveData\" cannot be read: it ends inside block", Outcome::kept},
        {"save text cut before its last line feed",
         [](Stored& _s) {
             const std::string text = Savegame::BuildSaveText(_s.Blocks());
             _s.save = Cipher(text.substr(0, text.size() - 1));
         },
         "it ends inside " + last, Outcome::kept},
        {"save text cut after a block's id", [&dayPrefix](Stored& _s) { _s.save = Cipher(dayPrefix); },
         "it ends inside block 3 (number " + std::to_string(dayAt + 1) + " of the text)", Outcome::kept},
        // Blocks that are not their component's.
        {"shop block of garbage", [](Stored& _s) { _s.SetBlock(kShop, "x7#Kq!pp"); },
         "could not read block 7 of \"saveData\": DecoShop: entry 'x7#Kq!pp'", Outcome::kept},
        {"shop block of 1 MB", [](Stored& _s) { _s.SetBlock(kShop, std::string(1 << 20, 'z')); },
         "could not read block 7 of \"saveData\": DecoShop: entry 'zzz", Outcome::kept},
        {"item bar flag garbled", [](Stored& _s) { _s.SetBlock(kBar, "1|#|" + _s.Block(kBar).substr(4)); },
         "could not read block 2 of \"saveData\": Inventory: the flag '#' of item 1", Outcome::kept},
        {"statistics of 43 rows", [](Stored& _s) { _s.SetBlock(kStatistics, _s.Block(kStatistics) + "&0"); },
         "could not read block 6 of \"saveData\": ActionCounter: 43 statistics rows", Outcome::kept},
        // An older experience block's coins go to the wallet only with a load that succeeds.
        {"older coins, then statistics of 43 rows",
         [](Stored& _s) {
             _s.SetBlock(kProgress, "12|3|150");
             _s.SetBlock(kStatistics, _s.Block(kStatistics) + "&0");
         },
         "could not read block 6 of \"saveData\": ActionCounter: 43 statistics rows", Outcome::kept},
        // The wallet: copied aside, then written anew.
        {"wallet -50;", [](Stored& _s) { _s.wallet = "-50;"; },
         "the stored wallet \"ItemStoreNew\" '-50;' does not read: negative coin count -50; the damaged wallet is "
         "kept as ItemStoreNew_damaged",
         Outcome::keptAside},
        {"wallet cut: 30", [](Stored& _s) { _s.wallet = "30"; }, "'30' does not read: it ends inside a field",
         Outcome::keptAside},
        {"wallet cut: 300;animals_arc", [](Stored& _s) { _s.wallet = "300;animals_arc"; },
         "'300;animals_arc' does not read: it ends inside a field", Outcome::keptAside},
        // Values out of range: that block starts anew.
        {"day time NaN", [](Stored& _s) { _s.SetField(kDay, 0, "nan"); },
         "DayManager: day time nan out of range in block 3 of \"saveData\"", Outcome::startsAnew, kDay,
         DayOne},
        {"negative day", [](Stored& _s) { _s.SetField(kDay, 2, "-4"); },
         "DayManager: day -4 out of range in block 3 of \"saveData\"", Outcome::startsAnew, kDay,
         DayOne},
        {"largest day", [](Stored& _s) { _s.SetField(kDay, 2, "2147483647"); },
         "DayManager: day 2147483647 out of range in block 3 of \"saveData\"", Outcome::startsAnew, kDay,
         DayOne},
        {"level 99,999,999", [](Stored& _s) { _s.SetField(kProgress, 1, "99999999"); },
         "Progress: level 99999999 out of range in block 4 of \"saveData\"", Outcome::startsAnew, kProgress,
         [](const std::string& _b) { return SplitFields(_b, '|')[1] == "0"; }},
        {"negative count",
         [](Stored& _s) {
             const std::string block = _s.Block(kStatistics);
             _s.SetBlock(kStatistics, block.substr(0, block.rfind('&')) + "&0|-1");
         },
         "ActionCounter: count -1 in row 41 out of range in block 6 of \"saveData\"", Outcome::startsAnew,
         kStatistics, [](const std::string& _b) { return _b.find('-', _b.find('&')) == std::string::npos; }},
        // Not damaged: a save from before the shop existed.
        {"older save without the shop's block",
         [](Stored& _s) {
             std::vector<SavegameData> older = _s.Blocks();
             std::erase_if(older, [](const SavegameData& _b) { return _b.id == kShop; });
             _s.SetBlocks(older);
         },
         "No SaveData found for 7", Outcome::olderLoads, kShop,
         [](const std::string& _b) { return _b.starts_with("00|"); }},
    };
    int n = 0;
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / ("form" + std::to_string(n++) + ".sqlite");
        std::filesystem::copy_file(good, path);
        Stored damaged = played;
        form.damage(damaged);
        Write(path, damaged);
        const std::string saveRow = Row(path, kSaveKey);

        Run(path);
        // The game plays on (after a failed load with what it holds, saving nothing).
        EXPECT_EQ(Game::state.get(), Game::GameState::ingame);
        const std::vector<std::string> lines = KeyErrors();
        if (form.outcome == Outcome::olderLoads) {
            EXPECT_TRUE(lines.empty()) << lines.front();
            EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, form.logged));
        } else {
            EXPECT_EQ(lines.size(), 1u) << (lines.empty() ? std::string("no line") : lines[0] + " / " + lines.back());
            EXPECT_TRUE(!lines.empty() && lines[0].find(form.logged) != std::string::npos)
                << (lines.empty() ? std::string("no line") : lines[0]);
        }
        const bool loaded = Savegame::loaded;
        Close();

        const Stored after = Read(path);
        switch (form.outcome) {
        case Outcome::kept:
            EXPECT_FALSE(loaded);
            EXPECT_EQ(Row(path, kSaveKey), saveRow);
            EXPECT_TRUE(after.wallet.starts_with("125;")) << after.wallet;
            break;
        case Outcome::keptAside:
            EXPECT_TRUE(loaded);
            EXPECT_EQ(testing_support::QuerySql(path, std::string("SELECT value FROM prefs WHERE key = '") + kWalletCopy + "'"),
                      damaged.wallet);
            EXPECT_TRUE(after.wallet.starts_with("5;")) << after.wallet;
            EXPECT_EQ(after.Block(kPark), played.Block(kPark));
            break;
        case Outcome::startsAnew:
        case Outcome::olderLoads:
            EXPECT_TRUE(loaded);
            EXPECT_NE(after.Block(form.block), damaged.Block(form.block));
            EXPECT_TRUE(form.isNew(after.Block(form.block))) << after.Block(form.block);
            // The other blocks load: the park, the shop's purchase, the bar.
            EXPECT_EQ(after.Block(kPark), played.Block(kPark));
            EXPECT_EQ(after.Block(kBar), played.Block(kBar));
            if (form.block != kShop) {
                EXPECT_EQ(after.Block(kShop), played.Block(kShop));
            }
            EXPECT_TRUE(after.wallet.starts_with("125;")) << after.wallet;
            break;
        }
        if (form.outcome != Outcome::keptAside) {
            EXPECT_EQ(testing_support::QuerySql(path, "SELECT count(*) FROM prefs WHERE key LIKE 'ItemStoreNew_d%'"),
                      "0");
        }
    }
}

} // namespace
