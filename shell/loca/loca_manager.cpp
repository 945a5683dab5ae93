/*
 * Chooses a locale, loads its text table and answers text lookups from it. SetUp drives the start:
 * it takes the device's locale, has SetLocale try resources until one loads, then passes the
 * table's characters and FONT text to the font manager. That hand-over must come last, since both
 * values are read from the loaded table. The table itself is the single ZembrantTools instance, a
 * different class from the LocaManager here; lookups reach it through Table(), which fetches it on
 * first use.
 */
#include "shell/loca/loca_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/image/pictures.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/system_locale_wrapper.h"

namespace {

constexpr std::string_view kDefaultGroupPrefix = "Default.";
constexpr std::string_view kLineBreakMarker = "%BREAK%";

// "PLAY" becomes "Default.PLAY", while "Menu.PLAY" already holds the splitter and passes
// unchanged.
std::string CompleteKey(std::string_view _id) {
    if (_id.find(ZembrantTools::LocaManager::KeySplitter) != std::string_view::npos) return std::string(_id);
    return std::string(kDefaultGroupPrefix) + std::string(_id);
}

// "de_DE" -> "de-de", the form of the table names.
std::string NormaliseLocale(std::string _locale) {
    std::replace(_locale.begin(), _locale.end(), '_', '-');
    std::transform(_locale.begin(), _locale.end(), _locale.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return _locale;
}

// The search resumes behind the inserted text, so a replacement that contains _from is not
// replaced again. _from must not be empty.
void ReplaceAll(std::string& _text, std::string_view _from, std::string_view _to) {
    for (size_t at = _text.find(_from); at != std::string::npos; at = _text.find(_from, at + _to.size())) {
        _text.replace(at, _from.size(), _to);
    }
}

} // namespace

LocaManager::LocaManager() {
    instance = this;
    activeLocale = std::string("en");
}

LocaManager::~LocaManager() {
    // A newer manager may have become the instance already; only the current one clears the
    // pointer.
    if (instance.get() == this) instance = nullptr;
}

void LocaManager::Awake() { SetUp(); }

void LocaManager::InitForEditor() {
    if (instance.get() == nullptr) {
        engine::Log::Error("LocaManager: InitForEditor without a LocaManager in the scene");
        return;
    }
    instance->SetUp();
}

ZembrantTools::ILocaManager& LocaManager::Table() {
    if (locaMgr.get() == nullptr) locaMgr = &ZembrantTools::ILocaManager::Instance();
    return *locaMgr.get();
}

void LocaManager::SetUp() {
    locaMgr = &ZembrantTools::ILocaManager::Instance();
    systemLocale = SystemLocaleWrapper::GetPreferredLocale();
    if (systemLocale.get().empty()) {
        SetLocale("");
    } else {
        systemLocale = NormaliseLocale(systemLocale.get());
        SetLocale(systemLocale.get());
    }
    FontManager::SetLocaChars(Table().GetUsedCharacterSet(), LocaManager::GetString("FONT"));
}

// Turns both ways a load can fail, a false result and a LocaTableError, into a log line and false,
// so SetLocale can simply move on to the next fallback.
bool LocaManager::TryLoad(const std::string& _resource, const std::string& _bytes) {
    try {
        if (Table().LoadFromText(_bytes)) return true;
        engine::Log::Error("LocaManager: " + _resource + " is not a language table (root must be <language>)");
    } catch (const ZembrantTools::LocaTableError& error) {
        engine::Log::Error("LocaManager: " + _resource + " not loaded: " + error.what());
    }
    return false;
}

// A request for "de-at" tries xml/loca_de-at, xml/loca_de and xml/loca_en in turn and stops at the
// first that loads. The loop ends because each fallback leads towards "", which breaks it.
void LocaManager::SetLocale(const std::string& _locale) {
    const std::string requested = _locale;   // may be activeLocale itself
    activeLocale = requested;
    for (;;) {
        const std::string resource = std::string(baseFileName) + activeLocale.get();
        if (const std::optional<std::string> bytes = engine::Resources::LoadText(resource)) {
            if (TryLoad(resource, *bytes)) {
                // The pictures with words follow the texts' language.
                engine::Pictures::SetLanguage(activeLocale.get());
                engine::Log::Info("SetLocale: " + activeLocale.get() + " (requested locale was: " + requested + ")");
                return;
            }
        }
        activeLocale = GetFallbackLanguage(activeLocale.get());
        if (activeLocale.get().empty()) break;
    }
    engine::Log::Info("SetLocale: " + requested + " not found!");
}

// Cuts at the first dash, so "zh-hant-tw" goes straight to "zh" and then to "en".
std::string LocaManager::GetFallbackLanguage(std::string_view _language) {
    if (_language.empty() || _language == "en") return "";
    const size_t dash = _language.find('-');
    std::string result = dash == std::string_view::npos ? std::string("en") : std::string(_language.substr(0, dash));
    engine::Log::Info("LocaManager: GetFallbackLanguage(" + std::string(_language) + "): " + result);
    return result;
}

std::string LocaManager::GetString(std::string_view _id) {
    if (_id.empty()) {
        engine::Log::Error("empty loca id");
        return "ERROR";
    }
    // The completed key also appears in the answer for a missing text: "PLAY" gives
    // "UNKNOWN_LOCA_Default.PLAY". The text found is a copy, so replacing the markers leaves the
    // table as it is.
    const std::string key = CompleteKey(_id);
    std::optional<std::string> text = Table()[key];
    if (!text) return "UNKNOWN_LOCA_" + key;
    ReplaceAll(*text, kLineBreakMarker, "\n");
    return *text;
}

bool LocaManager::Exists(std::string_view _id) {
    if (_id.empty()) return false;
    return Table()[CompleteKey(_id)].has_value();
}
