// The save-text load on outside data: the stored preference text goes through
// Base64, the cipher and the block split into two savable components.
//
// The first byte picks what the rest is: 0 - the stored preference text as it
// is; otherwise - a plain save text that is enciphered first, so the block
// split sees arbitrary text. A load either fails (nothing received) or hands
// every component a block that the next save writes back unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "fuzz/fuzz_check.h"
#include "game/core/rc4.h"
#include "game/core/savedata.h"
#include "game/core/savegame.h"

namespace {

class Recorder : public ISavedata {
public:
    explicit Recorder(int _id) { saveId = _id; }
    std::vector<std::string> received;
    void Awake() override { Savegame::AddClass(this); }
    std::string GetSaveData() override { return received.empty() ? std::string() : received.back(); }
    void SetSaveData(int /*_version*/, const std::string& _in) override { received.push_back(_in); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();

    const bool plain = size > 0 && data[0] != 0;
    const std::string rest = size > 1 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    auto* savegame = engine::CreateObject("Savegame")->AddComponent<Savegame>();
    const std::string stored = plain ? RC4::Encrypt(savegame->savegameKey, rest) : rest;
    engine::Prefs::SetString(Savegame::prefsKey, stored);
    const std::string before = engine::Prefs::GetString(Savegame::prefsKey);

    auto* first = engine::CreateObject("First")->AddComponent<Recorder>(1);
    auto* second = engine::CreateObject("Second")->AddComponent<Recorder>(2);
    Savegame::StartGame();

    if (!Savegame::loaded) {
        Check(first->received.empty() && second->received.empty());
        Savegame::Save();
        Check(engine::Prefs::GetString(Savegame::prefsKey) == before);
    } else {
        Check(first->received.size() == 1 && second->received.size() == 1);
        const std::vector<SavegameData> loaded = Savegame::SaveData();
        Savegame::Save();
        // Blocks without a line feed come back as they were loaded.
        const auto text = RC4::Decrypt(savegame->savegameKey, engine::Prefs::GetString(Savegame::prefsKey));
        Check(text.has_value());
        const auto again = Savegame::ParseSaveText(*text);
        Check(again.has_value());
        for (const SavegameData& block : loaded) {
            bool found = false;
            for (const SavegameData& b : *again) found = found || b == block;
            Check(found);
        }
    }
    engine::ResetWorld();
    return 0;
}
