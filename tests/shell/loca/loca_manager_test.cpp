#include "shell/loca/loca_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/image/pictures.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/loca_text.h"

namespace {

// Tables come only from what a test adds, never from the shipped content.
class LocaManagerTest : public testing::Test {
protected:
    void SetUp() override {
        savedRoot = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot("/nonexistent-loca-content");
    }
    void TearDown() override {
        engine::Resources::SetContentRoot(savedRoot);
        engine::Device::SetLocale("");
    }

    // A table whose Default.WHO names its locale.
    static void AddTable(const std::string& _locale) {
        // The text under WHO equals the locale, so looking it up tells which table is loaded,
        // independently of activeLocale.
        AddRaw(_locale, "<language id=\"" + _locale + "\"><Default><WHO>" + _locale + "</WHO></Default></language>");
    }
    static void AddRaw(const std::string& _locale, const std::string& _bytes) {
        // The locale is appended directly to the base name, so an empty locale registers a table
        // under the base name alone.
        engine::Resources::AddText(std::string(LocaManager::baseFileName) + _locale, _bytes);
    }
    // Keeps log order and drops other levels, so the result can be compared with the exact
    // sequence of fallback steps.
    static std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.level == engine::LogLevel::Info) lines.push_back(line.text);
        }
        return lines;
    }

    std::string savedRoot;
};

} // namespace

TEST_F(LocaManagerTest, SetLocaleWalksTheFallbackChain) {
    struct Case {
        const char* requested;
        std::vector<std::string> tables;
        std::string active;   // "" when nothing loaded
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"pt-br", {"pt", "en"}, "pt",
         {"LocaManager: GetFallbackLanguage(pt-br): pt", "SetLocale: pt (requested locale was: pt-br)"}},
        {"fr-fr", {"en"}, "en",
         {"LocaManager: GetFallbackLanguage(fr-fr): fr", "LocaManager: GetFallbackLanguage(fr): en",
          "SetLocale: en (requested locale was: fr-fr)"}},
        {"de-de", {"de-de", "de", "en"}, "de-de", {"SetLocale: de-de (requested locale was: de-de)"}},
        {"en", {"de"}, "", {"SetLocale: en not found!"}},
        {"", {"en"}, "", {"SetLocale:  not found!"}},
        {"", {""}, "", {"SetLocale:  (requested locale was: )"}},   // the base name alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("requested ") + c.requested);
        engine::ResetWorld();
        for (const std::string& table : c.tables) AddTable(table);
        LocaManager::SetLocale(c.requested);
        EXPECT_EQ(LocaManager::activeLocale.get(), c.active);
        EXPECT_EQ(InfoLines(), c.log);
        const bool loaded = !c.log.empty() && c.log.back().find("not found!") == std::string::npos;
        EXPECT_EQ(LocaManager::GetString("WHO"), loaded ? c.active : "UNKNOWN_LOCA_Default.WHO");
        // The pictures with words follow the texts; nothing loaded leaves them as they were.
        EXPECT_EQ(engine::Pictures::Language(), loaded ? c.active : "");
    }
}

// Each broken table still holds the text "de", so a partly accepted document would show up in the
// lookup. Such a table is logged as an error and the search goes on as if it were absent.
TEST_F(LocaManagerTest, TableThatDoesNotLoadCountsAsMissing) {
    const std::pair<const char*, std::string> broken[] = {
        {"malformed", "<language id=\"de\"><Default><WHO>de</Default></language>"},
        {"wrong root", "<texts id=\"de\"><Default><WHO>de</WHO></Default></texts>"},
        {"no id", "<language><Default><WHO>de</WHO></Default></language>"},
        {"duplicate group", "<language id=\"de\"><Default><WHO>de</WHO></Default><Default/></language>"},
        {"duplicate id", "<language id=\"de\"><Default><WHO>de</WHO><WHO>x</WHO></Default></language>"},
    };
    for (const auto& [name, bytes] : broken) {
        SCOPED_TRACE(name);
        engine::ResetWorld();
        AddTable("fr");
        // Loaded first so that damage by the failing load would be seen.
        LocaManager::SetLocale("fr");
        AddRaw("de", bytes);

        // No English table: the search fails and the French table stays whole.
        LocaManager::SetLocale("de");
        // After a failed search the locale is empty while the strings still come from the French
        // table, so activeLocale does not describe the loaded texts at this point.
        EXPECT_EQ(LocaManager::activeLocale.get(), "");
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "LocaManager: xml/loca_de"));
        EXPECT_TRUE(engine::Log::Contains("SetLocale: de not found!"));
        EXPECT_EQ(LocaManager::GetString("WHO"), "fr");

        // With one, the chain goes on to it.
        AddTable("en");
        LocaManager::SetLocale("de");
        EXPECT_EQ(LocaManager::activeLocale.get(), "en");
        EXPECT_EQ(LocaManager::GetString("WHO"), "en");
    }
}

// Everything from the first hyphen on is cut, so "pt-br-x" goes straight to "pt" and not to
// "pt-br". A name without a hyphen falls back to "en". The end of the chain is matched with case,
// which is why "EN" still leads to "en".
TEST_F(LocaManagerTest, GetFallbackLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"en", ""}, {"de-de", "de"}, {"de", "en"}, {"en-us", "en"}, {"pt-br-x", "pt"}, {"EN", "en"},
    };
    for (const auto& [language, next] : cases) {
        SCOPED_TRACE(language);
        engine::Log::Clear();
        EXPECT_EQ(LocaManager::GetFallbackLanguage(language), next);
        const bool endOfChain = std::string_view(next).empty();
        // The step is logged only when there is a next language; for "" and "en" the line must be
        // absent.
        EXPECT_EQ(engine::Log::Contains(std::string("LocaManager: GetFallbackLanguage(") + language + "): " + next),
                  !endOfChain);
    }
}

// An id without a dot is looked up in the Default group. Parts after the second are ignored, so
// "a.b.c" reads entry b of group a. Each %BREAK% turns into a newline, including one at the end of
// the text.
TEST_F(LocaManagerTest, GetStringAndExists) {
    AddRaw("de", "<language id=\"de\"><Default><PLAY>Spielen</PLAY><TWO>eins%BREAK%zwei%BREAK%</TWO></Default>"
                 "<Menu><PLAY>Los</PLAY></Menu><a><b>ab</b></a></language>");
    LocaManager::SetLocale("de");

    const std::pair<const char*, const char*> texts[] = {
        {"PLAY", "Spielen"},
        {"Default.PLAY", "Spielen"},
        {"Menu.PLAY", "Los"},
        {"a.b.c", "ab"},
        {"TWO", "eins\nzwei\n"},
        {"NOPE", "UNKNOWN_LOCA_Default.NOPE"},
        {"Menu.NOPE", "UNKNOWN_LOCA_Menu.NOPE"},
        {"Menu.", "UNKNOWN_LOCA_Menu."},
    };
    for (const auto& [id, text] : texts) {
        SCOPED_TRACE(id);
        EXPECT_EQ(LocaManager::GetString(id), text);
        // The expected result is derived from the text column: an id exists unless its lookup
        // gives the UNKNOWN_LOCA_ placeholder.
        EXPECT_EQ(LocaManager::Exists(id), std::string_view(text).rfind("UNKNOWN_LOCA_", 0) != 0);
    }

    engine::Log::Clear();
    // Exists stays silent for an empty id, while GetString logs an error and returns "ERROR"
    // instead of the usual placeholder.
    EXPECT_FALSE(LocaManager::Exists(""));
    EXPECT_TRUE(engine::Log::Lines().empty());
    EXPECT_EQ(LocaManager::GetString(""), "ERROR");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "empty loca id"));
}

TEST_F(LocaManagerTest, LookupBeforeAnySetUpFindsNothing) {
    EXPECT_EQ(LocaManager::GetString("PLAY"), "UNKNOWN_LOCA_Default.PLAY");
    EXPECT_FALSE(LocaManager::Exists("PLAY"));
}

// The device reports "pt_BR", which becomes "pt-br" and falls back to the "pt" table. The FONT
// entry of that table is the id passed to FontManager.
TEST_F(LocaManagerTest, SetUpLoadsTheDeviceLocaleAndHandsOverTheFont) {
    AddRaw("pt", "<language id=\"pt\"><Default><FONT>latin</FONT><PLAY>Jogar</PLAY></Default></language>");
    AddTable("en");
    engine::Device::SetLocale("pt_BR");

    engine::Object* scene0 = engine::CreateObject("LocaManager");
    LocaManager* manager = nullptr;
    // The batch delays the component's set-up until it closes, which leaves a window to look at
    // the state before any table is loaded.
    engine::ConstructBatch([&] {
        manager = scene0->AddComponent<LocaManager>();
        // Reachable before its own set-up runs, with the default locale.
        EXPECT_EQ(LocaManager::instance.get(), manager);
        EXPECT_EQ(LocaManager::activeLocale.get(), "en");
    });
    EXPECT_EQ(LocaManager::systemLocale.get(), "pt-br");
    EXPECT_EQ(LocaManager::activeLocale.get(), "pt");
    EXPECT_EQ(LocaManager::locaMgr.get(), &ZembrantTools::ILocaManager::Instance());
    EXPECT_EQ(FontManager::fontID.get(), "latin");
    // The distinct characters of "latin" and "Jogar" in code point order, capital first. The FONT
    // entry is a text like the others and so contributes its letters.
    EXPECT_EQ(FontManager::locaChars.get(), "Jagilnort");

    // The quality setter runs it again on the same table.
    engine::Device::SetLocale("en_US");
    LocaManager::InitForEditor();
    EXPECT_EQ(LocaManager::systemLocale.get(), "en-us");
    EXPECT_EQ(LocaManager::activeLocale.get(), "en");
    // The English table has no FONT entry, so the placeholder of the failed lookup itself becomes
    // the font id.
    EXPECT_EQ(FontManager::fontID.get(), "UNKNOWN_LOCA_Default.FONT");
    EXPECT_EQ(FontManager::locaChars.get(), "en");
}

// Without a batch the set-up runs inside AddComponent. The whole chain from "de-de" fails, the log
// names the locale first asked for, and FontManager still receives an empty character string and
// the placeholder id.
TEST_F(LocaManagerTest, SetUpWithoutAnyTable) {
    engine::Device::SetLocale("de-DE");
    engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
    EXPECT_EQ(LocaManager::activeLocale.get(), "");
    EXPECT_TRUE(engine::Log::Contains("SetLocale: de-de not found!"));
    EXPECT_EQ(FontManager::locaChars.get(), "");
    EXPECT_EQ(FontManager::fontID.get(), "UNKNOWN_LOCA_Default.FONT");
}

// The call logs an error and returns before reaching FontManager, so the font id stays empty and
// does not become the placeholder.
TEST_F(LocaManagerTest, InitForEditorNeedsTheComponent) {
    LocaManager::InitForEditor();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "InitForEditor"));
    EXPECT_EQ(FontManager::fontID.get(), "");
}

TEST_F(LocaManagerTest, LocaTextResolvesItsTextAndFont) {
    AddRaw("en", "<language id=\"en\"><Menu><PLAY>Play</PLAY></Menu></language>");
    LocaManager::SetLocale("en");
    // Fills the slot by hand, as no FontManager component exists in this test to select a font.
    FontManager::fontBold = std::make_shared<engine::Font>();

    LocaText* text = engine::CreateObject("Label")->AddComponent<LocaText>();
    // With no id and no font type set, both results are empty, which differs from an empty text or
    // a null font.
    EXPECT_EQ(text->LocalisedText(), std::nullopt);
    EXPECT_EQ(text->LocalisedFont(), std::nullopt);
    text->id = "Menu.PLAY";
    text->fontType = FontType::bold;
    EXPECT_EQ(text->LocalisedText(), "Play");
    EXPECT_EQ(text->LocalisedFont(), FontManager::fontBold.get());
}
