/*
 * Keeps a class-wide registry of savable components and moves their state to and from one
 * enciphered preference string. Loading runs decrypt, ParseSaveText, Distribute, and sets `loaded`
 * once the last component has read its block; saving collects the blocks, then runs BuildSaveText,
 * encrypt and commit. `savedata_` links the two directions: loading fills it and saving merges
 * fresh blocks into it. Components must have registered through AddClass before the load, since
 * Distribute serves the ones registered at that moment. The methods are static, but loading and
 * saving need a live `instance` for the cipher key.
 */
#include "game/core/savegame.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/core/rc4.h"
#include "game/core/save_values.h"

namespace {

// How a component reads in a log line: "ObjectName (ClassName)".
std::string ComponentText(const engine::Component& _component) {
    // Applied to a reference of a polymorphic type, typeid yields the class of the actual object,
    // so the log names the derived component and not engine::Component.
    const char* mangled = typeid(_component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. The text is
    // copied into `type` before the buffer goes away; if demangling fails, the mangled name is
    // logged.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    const std::string type = status == 0 && demangled ? demangled.get() : mangled;
    return _component.Name() + " (" + type + ")";
}

// UTF-8 characters, for the log line that reports the text's length.
size_t CharacterCount(std::string_view _text) {
    // Counts every byte except UTF-8 continuation bytes, which have the bit form 10xxxxxx. "§" is
    // C2 A7: C2 & C0 is C0 and counts, A7 & C0 is 80 and does not, giving one character.
    return static_cast<size_t>(std::count_if(_text.begin(), _text.end(), [](char _c) {
        return (static_cast<unsigned char>(_c) & 0xC0) != 0x80;
    }));
}

} // namespace

// --- log texts ------------------------------------------------------------------

std::string Savegame::KeyText() { return "\"" + std::string(prefsKey) + "\""; }

std::string Savegame::BlockText(int _id) { return "block " + FormatInt(_id) + " of " + KeyText(); }

// --- lifecycle ------------------------------------------------------------------

void Savegame::Awake() {
    instance = this;
    // The registry `saveClasses_` is deliberately not cleared along with the rest: components that
    // woke earlier are already in it and would otherwise miss the load.
    savedata_.get().clear();
    loaded = false;
    loadAttempted_ = false;
}

void Savegame::OnDestroy() {
    // If another Savegame has woken in the meantime, `instance` points to that one and must
    // survive the end of this one.
    if (instance.get() == this) instance = nullptr;
}

// --- registration ---------------------------------------------------------------

void Savegame::AddClass(ISavedata* _classInstance) {
    if (!_classInstance) return;
    auto& classes = saveClasses_.get();
    // A component destroyed with its scene no longer holds its id.
    std::erase_if(classes, [](const engine::Ref<ISavedata>& _c) { return !_c; });
    for (const auto& registered : classes) {
        // Registering the same object twice is harmless. This test has to precede the id
        // comparison, or the component would be reported as a duplicate of itself.
        if (registered.Get() == _classInstance) return;
        // Dereferencing is valid here because the dead references were erased just above. On a
        // clash the earlier component keeps the id and the newcomer stays unregistered, so it is
        // neither loaded nor saved.
        if (registered->saveId == _classInstance->saveId) {
            engine::Log::Error("Savegame: id of " + ComponentText(*_classInstance) + " is identical to " +
                               ComponentText(*registered.Get()));
            return;
        }
    }
    classes.emplace_back(_classInstance);
}

// Builds a separate list, so a component that registers while a caller loops over the result does
// not disturb that loop.
std::vector<ISavedata*> Savegame::SaveClasses() {
    std::vector<ISavedata*> out;
    for (const auto& c : saveClasses_.get()) {
        if (ISavedata* live = c.Get()) out.push_back(live);
    }
    return out;
}

// Returns a reference to the shared list, whose contents Load and Save replace; copy what has to
// outlast them.
const std::vector<SavegameData>& Savegame::SaveData() { return savedata_.get(); }

// --- the save text --------------------------------------------------------------

std::string Savegame::BuildSaveText(const std::vector<SavegameData>& _blocks) {
    std::string text;
    size_t size = 0;
    // An id takes at most 11 characters ("-2147483648") and the two line feeds make 13, so 14 per
    // block avoids regrowth.
    for (const SavegameData& block : _blocks) size += block.data.size() + 14;
    text.reserve(size);
    for (const SavegameData& block : _blocks) {
        text += FormatInt(block.id);
        text += '\n';
        text += block.data;
        text += '\n';
    }
    return text;
}

std::optional<std::vector<SavegameData>> Savegame::ParseSaveText(std::string_view _text, std::string* _why) {
    // SplitFields returns at least one piece, so the subtraction below cannot wrap. "3\nabc\n"
    // gives {"3", "abc", ""}: one whole block, not cut. "3\nabc" gives two pieces: no whole block,
    // cut. An empty text gives {""} and passes as zero blocks, which Load rejects itself.
    const std::vector<std::string_view> pieces = SplitFields(_text, '\n');
    // Every block is its id, a line feed, its data and a line feed: a whole
    // text ends with an empty piece after an even number of line feeds.
    // Anything else ends inside its last block, as a text cut short does.
    const size_t whole = (pieces.size() - 1) / 2;
    const bool cut = pieces.size() % 2 == 0 || !pieces.back().empty();
    std::vector<SavegameData> blocks;
    blocks.reserve(whole);
    for (size_t k = 0; k < whole; ++k) {
        // Ids of whole blocks are checked before the cut is reported, so a bad id takes precedence
        // as the reason.
        const std::optional<int> id = ParseInt(pieces[2 * k]);
        if (!id) {
            if (_why) *_why = "block id '" + std::string(pieces[2 * k]) + "' is not a number";
            return std::nullopt;
        }
        blocks.push_back({*id, std::string(pieces[2 * k + 1])});
    }
    if (pieces.size() == 1 && cut) {
        // No line feed at all: noise, as a text read with another key is.
        if (_why) *_why = "it holds no block";
        return std::nullopt;
    }
    if (cut) {
        if (_why) {
            // The first piece after the whole blocks is the id of the unfinished one. For "3\nabc"
            // this is pieces[0], and the reason reads "it ends inside block 3 (number 1 of the
            // text): it was cut short".
            const std::string_view id = pieces[2 * whole];
            const std::string number = "number " + std::to_string(whole + 1) + " of the text";
            *_why = "it ends inside " +
                    (ParseInt(id) ? "block " + std::string(id) + " (" + number + ")" : "block " + number) +
                    ": it was cut short";
        }
        return std::nullopt;
    }
    return blocks;
}

// --- loading --------------------------------------------------------------------

bool Savegame::StartGame() {
    // `loadAttempted_` also blocks a second try after a failed load. The result true means that a
    // load was attempted, not that it succeeded.
    if (loaded || loadAttempted_) return false;
    Load();
    return true;
}

bool Savegame::Distribute(int _version, const std::vector<SavegameData>& _blocks, bool _newGame) {
    for (ISavedata* component : SaveClasses()) {
        std::string block;
        if (!_newGame) {
            // If an id occurs twice in the text, the first block wins, here as well as in Save.
            const auto found = std::find_if(_blocks.begin(), _blocks.end(),
                                            [component](const SavegameData& _b) { return _b.id == component->saveId; });
            if (found != _blocks.end()) {
                block = found->data;
            } else {
                // Only logged: the component then gets an empty block together with the stored
                // version, whereas a new game passes version 0.
                engine::Log::Error("No SaveData found for " + FormatInt(component->saveId));
            }
        }
        try {
            component->SetSaveData(_version, block);
        } catch (const std::exception& e) {
            engine::Log::Error("Savegame: " + ComponentText(*component) + " could not read " +
                               BlockText(component->saveId) + ": " + e.what() + "; the save is not loaded");
            // Stops at the first failure. Components earlier in the list have already taken over
            // their state, but `loaded` stays false and Save refuses to write.
            return false;
        } catch (...) {
            engine::Log::Error("Savegame: " + ComponentText(*component) + " could not read " +
                               BlockText(component->saveId) + "; the save is not loaded");
            return false;
        }
    }
    return true;
}

void Savegame::Load() {
    loadAttempted_ = true;
    savedata_.get().clear();
    const Savegame* self = instance;
    if (!self) {
        engine::Log::Error("Savegame: no Savegame component; the save is not loaded");
        return;
    }
    if (self->savegameKey.empty()) {
        engine::Log::Error("Savegame: savegameKey is empty; the save is not loaded");
        return;
    }
    if (engine::Prefs::HasKey(prefsKey)) {
        engine::Log::Info("LOAD: " + engine::Prefs::Name());
        if (engine::Prefs::TypeOf(prefsKey) != engine::Prefs::Type::String) {
            engine::Log::Error("Savegame: the stored " + KeyText() + " is not a text; the save is not loaded");
            return;
        }
        // A save text stored without a version is read as the current one.
        const int version = engine::Prefs::HasKey(prefsKeyVersion)
                                ? engine::Prefs::GetInt(prefsKeyVersion, dataVersion)
                                : dataVersion;
        const std::optional<std::string> text = RC4::Decrypt(self->savegameKey, engine::Prefs::GetString(prefsKey));
        if (!text) {
            engine::Log::Error("Savegame: the stored " + KeyText() + " is not Base64; the save is not loaded");
            return;
        }
        engine::Log::Info("Savegame: " + engine::Prefs::Name() + " holds a save text of " +
                          std::to_string(CharacterCount(*text)) + " characters");
        engine::Log::Info("Savegame ParseSaveData: " + *text);
        std::string why;
        std::optional<std::vector<SavegameData>> blocks = ParseSaveText(*text, &why);
        if (!blocks) {
            engine::Log::Error("Savegame: the stored " + KeyText() + " cannot be read: " + why +
                               "; the save is not loaded");
            return;
        }
        // Every save holds the blocks of the park: a text without one is damaged
        // or read with another key, and loading it as a new game would lose the park.
        if (blocks->empty()) {
            engine::Log::Error("Savegame: the stored " + KeyText() + " holds no block; the save is not loaded");
            return;
        }
        // Stored before distribution, so SaveData already shows the loaded blocks while components
        // read theirs.
        savedata_ = std::move(*blocks);
        if (!Distribute(version, savedata_.get(), false)) return;
    } else {
        if (!Distribute(0, {}, true)) return;
    }
    // Set before the callbacks, so a Save triggered from OnSaveLoaded is accepted.
    loaded = true;
    for (ISavedata* component : SaveClasses()) component->OnSaveLoaded();
}

// --- saving ---------------------------------------------------------------------

void Savegame::Save() {
    if (!loaded) {
        engine::Log::Info("NO SAVE, CAUSE NOT LOADED!!!");
        return;
    }
    const Savegame* self = instance;
    if (!self) {
        engine::Log::Error("Savegame: no Savegame component; nothing saved");
        return;
    }
    if (self->savegameKey.empty()) {
        engine::Log::Error("Savegame: savegameKey is empty; nothing saved");
        return;
    }
    engine::Log::Info("SAVE!!!");
    // Collected into a copy: a component that fails leaves the stored save and
    // the loaded blocks as they were.
    std::vector<SavegameData> blocks = savedata_.get();
    // Starting from the known blocks carries over those whose component is not registered now; a
    // registered component replaces its own block or, with a new id, appends one.
    for (ISavedata* component : SaveClasses()) {
        std::string data;
        try {
            data = component->GetSaveData();
        } catch (const std::exception& e) {
            engine::Log::Error("Savegame: " + ComponentText(*component) + " could not write its block: " + e.what() +
                               "; nothing saved");
            return;
        } catch (...) {
            engine::Log::Error("Savegame: " + ComponentText(*component) + " could not write its block; nothing saved");
            return;
        }
        if (data.find('\n') != std::string::npos) {
            // A line feed would shift every later block and make the whole save unreadable.
            engine::Log::Error("Savegame: the block of " + ComponentText(*component) +
                               " contains a line feed; nothing saved");
            return;
        }
        const auto found = std::find_if(blocks.begin(), blocks.end(),
                                        [component](const SavegameData& _b) { return _b.id == component->saveId; });
        if (found != blocks.end()) {
            found->data = std::move(data);
        } else {
            blocks.push_back({component->saveId, std::move(data)});
        }
    }
    // Reached only when every component has delivered a valid block. Text and version are both set
    // before the commit, so they are stored together.
    savedata_ = std::move(blocks);
    engine::Prefs::SetString(prefsKey, RC4::Encrypt(self->savegameKey, BuildSaveText(savedata_.get())));
    engine::Prefs::SetInt(prefsKeyVersion, dataVersion);
    // Committed at once: a phone app is often killed soon after it pauses.
    engine::Prefs::Save();
}
