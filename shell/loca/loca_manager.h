// shell/loca/loca_manager.h - locale choice and text lookup by id.
//
// Every text the game shows comes from GetString with an id of group name,
// "." and the id within the group; an id without a group lives in "Default".
// A missing id yields "UNKNOWN_LOCA_" plus the key, an empty id "ERROR".
//
// At start-up the localisation manager asks the device for its locale, loads
// the language table for it or for the nearest fallback (de-de -> de -> en),
// and hands the table's characters and the language's font-set id (its FONT
// text) to the font manager. The pictures that carry words follow the loaded
// table's locale (engine::Pictures::SetLanguage). Scene 0 holds the
// component; all state is class-wide, so the table stays loaded in every
// later scene.
//
//   LocaManager::InitForEditor();                        // scene 0's quality setter, first step
//   std::string play = LocaManager::GetString("PLAY");   // Default.PLAY
//   if (LocaManager::activeLocale.get().find("de") != std::string::npos) { ... }
//
// Tables are text resources "xml/loca_<locale>" (content/xml/loca_de.xml). A
// table that does not load (malformed, a wrong root, a duplicate group or id)
// counts as missing: the error is logged, the chain goes on, and the table
// loaded before stays as it was.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "shell/loca/loca_table.h"

class LocaManager : public engine::Component {
public:
    static constexpr std::string_view baseFileName = "xml/loca_";

    // class-wide state (reset by engine::ResetWorld)
    static inline engine::ClassStatic<LocaManager*> instance{nullptr};             // set by the constructor
    static inline engine::ClassStatic<ZembrantTools::ILocaManager*> locaMgr{nullptr};   // the single table
    static inline engine::ClassStatic<std::string> systemLocale{};   // the device's locale, normalised ("de-de")
    static inline engine::ClassStatic<std::string> activeLocale{};   // the loaded table's locale; "" after a failed search

    LocaManager();    // becomes the instance (the quality setter reaches it before Awake); activeLocale "en"
    ~LocaManager() override;

    // Runs the set-up: locale, table, font hand-over.
    void Awake() override;

    // set-up and locale
    static void InitForEditor();                     // the set-up again, on the instance
    static void SetLocale(const std::string& _locale);   // loads the table for the locale or its fallbacks
    // The next locale to try: "de-de" -> "de", "de" -> "en", "en" or "" -> "" (end).
    [[nodiscard]] static std::string GetFallbackLanguage(std::string_view _language);

    // lookup
    [[nodiscard]] static std::string GetString(std::string_view _id);   // "%BREAK%" becomes a line feed
    [[nodiscard]] static bool Exists(std::string_view _id);             // false for ""

private:
    void SetUp();
    static ZembrantTools::ILocaManager& Table();
    static bool TryLoad(const std::string& _resource, const std::string& _bytes);
};
