// game/core/savegame.h - the save registry: the whole park as one enciphered
// text in the preferences store.
//
// Every savable component (ISavedata) registers in its Awake. Saving asks each
// for its block, joins the blocks as "<id>\n<block>\n", enciphers the text with
// RC4 keyed by `savegameKey`, and stores its Base64 as the preference string
// "saveData" (with "saveDataVersion" = 50). Loading happens once per run, on
// the first entry into ingame, and hands each component its block. Until that
// load has succeeded every save is refused, so an unloaded park can never
// overwrite a stored game. Once every component has read its block, each is
// told (ISavedata::OnSaveLoaded).
//
//   void DayManager::Awake() { Savegame::AddClass(this); }
//   Savegame::StartGame();      // Game, on entering ingame: loads the first time
//   Savegame::Save();           // leaving ingame, pausing in play, end of a day
//
// A failed load (a stored "saveData" that is no text, a text that is not
// Base64 or holds no block, as one read with a wrong key does, a block id that
// is no number, a text that ends inside a block, a component throwing while it
// reads its block, no key) is logged in one error line, leaves `loaded` false
// and so disables saving for the run: the stored save stays as it was. A
// whole text without a component's block (a save from before the component
// existed) loads; that component starts anew ("No SaveData found for <id>").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "game/core/savedata.h"

// One block of the save text.
struct SavegameData {
    int id = 0;
    std::string data;
    friend bool operator==(const SavegameData&, const SavegameData&) = default;
};

class Savegame : public engine::Component {
public:
    static constexpr std::string_view prefsKey = "saveData";
    static constexpr std::string_view prefsKeyVersion = "saveDataVersion";
    static constexpr int dataVersion = 50;
    static constexpr std::string_view kDefaultKey = "ShelterPark-SaveKey-1";

    // editor value: the cipher key (its UTF-8 bytes key RC4); must stay the
    // same for every build that reads older saves, and must not be empty
    std::string savegameKey{kDefaultKey};

    // class-wide state
    static inline engine::ClassStatic<Savegame*> instance{nullptr};
    static inline engine::ClassStatic<bool> loaded{false};    // the save was loaded in this run

    // registration (class-wide: components may register before this one wakes)
    // Refused with an error line when a live component already has the id.
    static void AddClass(ISavedata* _classInstance);
    [[nodiscard]] static std::vector<ISavedata*> SaveClasses();        // live ones, registration order
    [[nodiscard]] static const std::vector<SavegameData>& SaveData();  // blocks of the current text

    // loading and saving
    // On the first call of a run loads and returns true; later calls return false.
    static bool StartGame();
    static void Load();
    static void Save();

    // the save text: "<id>\n<data>\n" per block
    [[nodiscard]] static std::string BuildSaveText(const std::vector<SavegameData>& _blocks);
    // Nothing, with the reason in `_why`, when a block id is not a decimal
    // 32-bit integer or the text ends inside a block (no closing line feed,
    // or an id without its data): a cut text is not read in part.
    [[nodiscard]] static std::optional<std::vector<SavegameData>> ParseSaveText(std::string_view _text,
                                                                               std::string* _why = nullptr);

    // How log lines name the stored save and one of its blocks:
    // "\"saveData\"", "block 3 of \"saveData\"".
    [[nodiscard]] static std::string KeyText();
    [[nodiscard]] static std::string BlockText(int _id);

    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static bool Distribute(int _version, const std::vector<SavegameData>& _blocks, bool _newGame);

    static inline engine::ClassStatic<std::vector<engine::Ref<ISavedata>>> saveClasses_{};
    static inline engine::ClassStatic<std::vector<SavegameData>> savedata_{};
    static inline engine::ClassStatic<bool> loadAttempted_{false};
};
