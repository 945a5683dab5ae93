#include "shell/loca/loca_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "engine/core/world.h"
#include "engine/text/utf8.h"

using ZembrantTools::LocaManager;
using ZembrantTools::LocaTableError;
using Keys = std::vector<std::string>;

namespace {

// The root's id attribute is what CurrentLocale reports after loading.
std::string Doc(const std::string& _body, const std::string& _locale = "de") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><language id=\"" + _locale + "\">" + _body + "</language>";
}

// Differs from the other documents in locale, key and stored characters. "xyz" shares no letter
// with "kept", so a stored set can be told from a computed one.
const std::string kPrevious = Doc("<Old><KEEP>kept</KEEP></Old><characterset>xyz</characterset>", "fr");

// Encodes the text as UTF-16 with a byte order mark in front, so a reader can detect the byte
// order from the first two bytes.
std::string Utf16(const std::string& _utf8, bool _bigEndian) {
    std::string out = _bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
    for (char32_t c : engine::utf8::ToCodePoints(_utf8)) {
        auto put = [&](uint32_t _unit) {
            const char hi = static_cast<char>(_unit >> 8), lo = static_cast<char>(_unit & 0xFF);
            out += _bigEndian ? std::string{hi, lo} : std::string{lo, hi};
        };
        if (c >= 0x10000) {
            // Characters beyond U+FFFF take two units. For U+1F600 the offset is 0xF600; its upper
            // ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(static_cast<uint32_t>(c));
        }
    }
    return out;
}

std::string Utf32Le(const std::string& _utf8) {
    // The explicit length is needed because the mark contains zero bytes; without it the string
    // would end after FF FE, which is the UTF-16LE mark.
    std::string out("\xFF\xFE\x00\x00", 4);
    for (char32_t c : engine::utf8::ToCodePoints(_utf8)) {
        // Low byte first: U+1F600 is written as 00 F6 01 00.
        for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((static_cast<uint32_t>(c) >> shift) & 0xFF);
    }
    return out;
}

// NotATable stands for a load that returns false, Throws for one that raises LocaTableError. In
// both cases the earlier content has to survive.
enum class Outcome { Loaded, NotATable, Throws };

} // namespace

// Input with no root element, or with another root, is simply not a table and returns false.
// Broken XML and a language root that lacks its id or repeats a group or an id raise an error.
// Stray text and comments between entries are skipped.
TEST(LocaTableRead, GoodAndMalformedDocuments) {
    const std::string umlauts = Doc("<Default><HELLO>Grüße 😀</HELLO></Default>");
    struct Case {
        const char* name;
        std::string bytes;
        Outcome outcome;
        Keys keys;   // when loaded
    };
    const Case cases[] = {
        {"groups in order", Doc("<Default><PLAY>Spielen</PLAY><QUIT>Ende</QUIT></Default><Menu><PLAY>Los</PLAY></Menu>"),
         Outcome::Loaded, {"Default.PLAY", "Default.QUIT", "Menu.PLAY"}},
        {"comments and formatting skipped",
         Doc("\n  <!-- menu -->\n  <Menu>\n    <PLAY>Los</PLAY>stray\n  </Menu>\n"), Outcome::Loaded, {"Menu.PLAY"}},
        {"empty group", Doc("<Menu/>"), Outcome::Loaded, {}},
        {"utf-8 mark", "\xEF\xBB\xBF" + umlauts, Outcome::Loaded, {"Default.HELLO"}},
        {"utf-16le mark", Utf16(umlauts, false), Outcome::Loaded, {"Default.HELLO"}},
        {"utf-16be mark", Utf16(umlauts, true), Outcome::Loaded, {"Default.HELLO"}},
        {"utf-32le mark", Utf32Le(umlauts), Outcome::Loaded, {"Default.HELLO"}},
        {"other root", "<texts id=\"de\"><Menu><PLAY>Los</PLAY></Menu></texts>", Outcome::NotATable, {}},
        {"no root element", "<!-- nothing -->", Outcome::NotATable, {}},
        {"no bytes", "", Outcome::NotATable, {}},
        {"unclosed element", Doc("<Menu><PLAY>Los</Menu>"), Outcome::Throws, {}},
        {"text only", "language: de", Outcome::NotATable, {}},
        {"not xml", "<<language>>", Outcome::Throws, {}},
        {"root without id", "<language><Menu><PLAY>Los</PLAY></Menu></language>", Outcome::Throws, {}},
        {"duplicate group", Doc("<Menu><PLAY>Los</PLAY></Menu><Menu><QUIT>Ende</QUIT></Menu>"), Outcome::Throws, {}},
        {"duplicate id", Doc("<Menu><PLAY>Los</PLAY><PLAY>Start</PLAY></Menu>"), Outcome::Throws, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocaManager table;
        // Starts each case from a loaded table, so that a failed load has something to damage.
        ASSERT_TRUE(table.LoadFromText(kPrevious));
        bool loaded = false;
        if (c.outcome == Outcome::Throws) {
            EXPECT_THROW(table.LoadFromText(c.bytes), LocaTableError);
        } else {
            loaded = table.LoadFromText(c.bytes);
            EXPECT_EQ(loaded, c.outcome == Outcome::Loaded);
        }
        if (loaded) {
            EXPECT_EQ(table.GetKeys(), c.keys);
            EXPECT_EQ(table.CurrentLocale(), "de");
            EXPECT_EQ(table.NumEntries(), static_cast<int>(c.keys.size()));
        } else {
            // A failed document never replaces or damages what was loaded.
            EXPECT_EQ(table.GetKeys(), Keys{"Old.KEEP"});
            EXPECT_EQ(table.CurrentLocale(), "fr");
            EXPECT_EQ(table.GetUsedCharacterSet(), "xyz");
        }
        // The cases with this key carry the same text in different encodings, so the decoded
        // result has to be identical for each.
        if (c.keys == Keys{"Default.HELLO"}) {
            EXPECT_EQ(table["Default.HELLO"], "Grüße 😀");
        }
    }
}

// Text inside nested elements is joined in document order and the tags and comments drop out:
// "a<b>b</b>c" becomes "abc". CDATA is taken literally, and an entry made of blanks keeps them.
TEST(LocaTableRead, EntryTextIsTheWholeTextContent) {
    const std::pair<const char*, const char*> cases[] = {
        {"<A>plain</A>", "plain"},
        {"<A>a<b>b</b>c</A>", "abc"},
        {"<A>a<b>b<c>c</c>d</b>e</A>", "abcde"},
        {"<A>a<![CDATA[b]]>c<!-- d -->e</A>", "abce"},
        {"<A>&lt;b&gt; &amp; &quot;</A>", "<b> & \""},
        {"<A><![CDATA[<raw>]]></A>", "<raw>"},
        {"<A>  </A>", "  "},
        {"<A/>", ""},
    };
    for (const auto& [entry, text] : cases) {
        SCOPED_TRACE(entry);
        LocaManager table;
        ASSERT_TRUE(table.LoadFromText(Doc(std::string("<G>") + entry + "</G>")));
        EXPECT_EQ(table["G.A"], text);
    }
}

TEST(LocaTableRead, TextNestedDeeperThanAnyStackIsReadWhole) {
    // Deeper than any stack holds one call per level of, with or without the sanitizers.
    constexpr size_t kDepth = 1'000'000;
    std::string nested;
    nested.reserve(kDepth * 8);
    for (size_t i = 0; i < kDepth; ++i) nested += "<b>x";
    for (size_t i = 0; i < kDepth; ++i) nested += "</b>";
    const std::string deepText(kDepth, 'x');
    struct Case {
        const char* name;
        std::string body;
        std::string entry;        // G.A
        std::string characters;   // the stored character set
    };
    const Case cases[] = {
        {"an entry", "<G><A>" + nested + "</A></G>", deepText, "x"},
        {"the character set", "<G><A>a</A></G><characterset>" + nested + "</characterset>", "a", deepText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocaManager table;
        ASSERT_TRUE(table.LoadFromText(Doc(c.body)));
        EXPECT_EQ(table["G.A"], c.entry);
        EXPECT_EQ(table.GetUsedCharacterSet(), c.characters);
    }
}

TEST(LocaTableRead, LoadingReplacesTheWholeTable) {
    LocaManager table;
    ASSERT_TRUE(table.LoadFromText(kPrevious));
    ASSERT_TRUE(table.LoadFromText(Doc("<Menu><PLAY>ab</PLAY></Menu>", "en")));
    EXPECT_EQ(table.GetKeys(), Keys{"Menu.PLAY"});
    EXPECT_EQ(table.CurrentLocale(), "en");
    // The new document has no stored set, so the characters are computed from "ab". If the old
    // stored set had survived the load, this would still be "xyz".
    EXPECT_EQ(table.GetUsedCharacterSet(), "ab");
}

TEST(LocaTableRead, InvalidUtf8BecomesReplacementCharacters) {
    LocaManager table;
    ASSERT_TRUE(table.LoadFromText(Doc("<G><A>a\xC3</A><B>\xED\xA0\x80z</B></G>")));
    EXPECT_EQ(table["G.A"], "a\xEF\xBF\xBD");
    // An encoded surrogate half is no character: ED cannot go on with A0, so each byte is replaced.
    EXPECT_EQ(table["G.B"], "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
    // Character references in valid bytes: a surrogate half is no character
    // either; the parser writes it as those same three bytes.
    ASSERT_TRUE(table.LoadFromText(Doc("<G><A>&#xE4;</A><B>&#xD800;z</B></G>")));
    EXPECT_EQ(table["G.A"], "\xC3\xA4");
    EXPECT_EQ(table["G.B"], "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
}

// The table itself does not assume a Default group: "PLAY" alone finds nothing. Parts after the id
// are ignored, so "Default.PLAY.x" gives the text of "Default.PLAY".
TEST(LocaTableLookup, KeysSplitIntoGroupAndId) {
    LocaManager table;
    ASSERT_TRUE(table.LoadFromText(Doc("<Default><PLAY>Spielen</PLAY></Default><Menu><PLAY>Los</PLAY></Menu>")));
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Default.PLAY", "Spielen"}, {"Menu.PLAY", "Los"},     {"Default.PLAY.x", "Spielen"},
        {"PLAY", std::nullopt},      {"Nope.PLAY", std::nullopt}, {"Default.NOPE", std::nullopt},
        {"", std::nullopt},          {".PLAY", std::nullopt},  {"Default.", std::nullopt},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(table[key], text);
    }
    EXPECT_EQ(table.GetKeys("Menu"), Keys{"PLAY"});
    // An unknown group gives no list at all, which callers can tell from the empty list of a group
    // without entries.
    EXPECT_EQ(table.GetLocaIDs("Nope"), std::nullopt);
    EXPECT_EQ(table.GetLocaGroupNames(), (Keys{"Default", "Menu"}));
}

// A non-empty stored set is returned as it stands, the last one winning when there are several.
// Otherwise the characters of the entry texts are collected: "ab" and "ba" give "ab", and "é"
// sorts after "e" by code point.
TEST(LocaTableCharacters, CollectedOncePerCharacterInCodePointOrder) {
    struct Case {
        const char* name;
        std::string body;
        std::string characters;
    };
    const Case cases[] = {
        {"ascii", "<G><A>ab</A><B>ba</B></G>", "ab"},
        {"accent after plain", "<G><A>é</A><B>e</B></G>", "eé"},
        {"ids and groups do not count", "<Group><Id>z</Id></Group>", "z"},
        // Outside the basic plane a character is one entry, sorted by its code
        // point: U+1F600 after U+FF01 although its UTF-16 halves sort before.
        {"supplementary characters whole", "<G><A>😀！😀</A></G>", "！😀"},
        {"stored set wins", "<G><A>ab</A></G><characterset>0123</characterset>", "0123"},
        {"later stored set wins", "<characterset>0</characterset><G><A>a</A></G><characterset>1</characterset>", "1"},
        {"empty stored set is recomputed", "<G><A>ba</A></G><characterset></characterset>", "ab"},
        {"no texts", "<G/>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocaManager table;
        ASSERT_TRUE(table.LoadFromText(Doc(c.body)));
        EXPECT_EQ(table.GetUsedCharacterSet(), c.characters);
    }
}

// An empty value removes an entry, and removing one that is absent still succeeds if its group
// exists. A key without an id, such as "Menu" or "Menu.", removes the whole group and ignores the
// value. An unknown group is created only for a valid name with a non-empty value.
TEST(LocaTableEdit, SetAddsReplacesAndRemoves) {
    struct Case {
        const char* key;
        const char* value;
        bool result;
        Keys keys;
    };
    const Case cases[] = {
        {"Menu.PLAY", "Start", true, {"Menu.PLAY", "Menu.QUIT"}},
        {"Menu.NEW", "Neu", true, {"Menu.PLAY", "Menu.QUIT", "Menu.NEW"}},
        {"Menu.PLAY", "", true, {"Menu.QUIT"}},
        {"Menu.NOPE", "", true, {"Menu.PLAY", "Menu.QUIT"}},
        {"Menu", "x", true, {}},
        {"Menu.", "x", true, {}},
        {"Other", "x", false, {"Menu.PLAY", "Menu.QUIT"}},
        {"Other.", "x", false, {"Menu.PLAY", "Menu.QUIT"}},
        {"Other.A", "", false, {"Menu.PLAY", "Menu.QUIT"}},
        {"Other.A", "x", true, {"Menu.PLAY", "Menu.QUIT", "Other.A"}},
        {"", "x", false, {"Menu.PLAY", "Menu.QUIT"}},
        {".A", "x", false, {"Menu.PLAY", "Menu.QUIT"}},
        // names that would make the written document unreadable
        {"bad name.A", "x", false, {"Menu.PLAY", "Menu.QUIT"}},
        {"Menu.1st", "x", false, {"Menu.PLAY", "Menu.QUIT"}},
        {"Menu.a<b", "x", false, {"Menu.PLAY", "Menu.QUIT"}},
        {"characterset.A", "x", false, {"Menu.PLAY", "Menu.QUIT"}},
        {"Grüße.Straße", "x", true, {"Menu.PLAY", "Menu.QUIT", "Grüße.Straße"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        LocaManager table;
        ASSERT_TRUE(table.LoadFromText(Doc("<Menu><PLAY>Los</PLAY><QUIT>Ende</QUIT></Menu>")));
        EXPECT_EQ(table.Set(c.key, c.value), c.result);
        // Compared as an ordered list: a replaced entry keeps its place, while a new one goes to
        // the end.
        EXPECT_EQ(table.GetKeys(), c.keys);
    }
    LocaManager table;
    // Works on a table that has neither loaded a document nor been given a locale.
    ASSERT_TRUE(table.Set("Menu.PLAY", "Los"));
    ASSERT_TRUE(table.Set("Menu.PLAY", "Start"));
    EXPECT_EQ(table["Menu.PLAY"], "Start");
}

TEST(LocaTableEdit, InitNewLocaTableKeepsTheStoredCharacterSet) {
    LocaManager table;
    ASSERT_TRUE(table.LoadFromText(kPrevious));
    // Drops the entries and sets the new locale. The stored characters stay, so they no longer
    // match the now empty table.
    table.InitNewLocaTable("pt-br");
    EXPECT_EQ(table.CurrentLocale(), "pt-br");
    EXPECT_EQ(table.NumEntries(), 0);
    EXPECT_EQ(table.GetUsedCharacterSet(), "xyz");
}

namespace {

// Builds a table whose texts are awkward to write as XML: markup, both kinds of quote, the CDATA
// end mark, a character outside the basic plane and a text of blanks.
LocaManager RichTable() {
    LocaManager table;
    table.InitNewLocaTable("de");
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Default.FONT", "latin"},
             {"Default.MARKUP", "<b>Fett</b> & \"Zitat\" 'x' ]]>"},
             {"Menu.PLAY", "Spielen%BREAK%jetzt"},
             {"Menu.EMOJI", "Ä😀ß"},
             {"Menu.BLANK", "  "}}) {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so compiles only
        // in functions returning void.
        EXPECT_TRUE(table.Set(key, value));
    }
    return table;
}

// Keys are asserted first, so the loop compares values only when both tables hold the same keys in
// the same order. An ASSERT failing here leaves this helper, not the calling test.
void ExpectSameTable(LocaManager& _actual, LocaManager& _expected) {
    EXPECT_EQ(_actual.CurrentLocale(), _expected.CurrentLocale());
    ASSERT_EQ(_actual.GetKeys(), _expected.GetKeys());
    for (const std::string& key : _expected.GetKeys()) EXPECT_EQ(_actual[key], _expected[key]) << key;
    // Compares the set read from the document with one freshly collected from the source texts.
    EXPECT_EQ(_actual.GetUsedCharacterSet(), _expected.CollectCharacters());
}

} // namespace

TEST(LocaTableWrite, SaveToTextRoundTrips) {
    LocaManager table = RichTable();
    const std::string text = table.SaveToText();
    // Searching backwards from position 0 can only match at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><language id=\"de\">", 0), 0u) << text;
    // The document is written on one line; none of the texts in this table contains a newline of
    // its own.
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    EXPECT_NE(text.find("<characterset>"), std::string::npos);

    LocaManager reread;
    ASSERT_TRUE(reread.LoadFromText(text));
    ExpectSameTable(reread, table);
}

TEST(LocaTableWrite, SaveWritesAFileThatLoadsBack) {
    LocaManager table = RichTable();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("loca_table_test_" + std::to_string(::getpid()) + ".xml");
    // Save returns the character set it has computed for the file.
    EXPECT_EQ(table.Save(path.string()), table.CollectCharacters());

    LocaManager reread;
    ASSERT_TRUE(reread.Load(path.string()));
    ExpectSameTable(reread, table);
    std::filesystem::remove(path);

    EXPECT_THROW(table.Save("/nonexistent-dir/loca.xml"), LocaTableError);
    // A file that cannot be opened raises an error, as a malformed one does, and the entries
    // loaded before must still be there.
    EXPECT_THROW(reread.Load("/nonexistent-dir/loca.xml"), LocaTableError);
    EXPECT_EQ(reread.NumEntries(), table.NumEntries());
}

// Saving ignores the stored set and collects anew, so "stale" becomes "ab" both in the document
// and in the table itself. The element comes last, just before the root closes.
TEST(LocaTableWrite, WrittenCharacterSetIsRecomputed) {
    LocaManager table;
    ASSERT_TRUE(table.LoadFromText(Doc("<G><A>ba</A></G><characterset>stale</characterset>")));
    EXPECT_EQ(table.GetUsedCharacterSet(), "stale");
    const std::string text = table.SaveToText();
    EXPECT_NE(text.find("<characterset>ab</characterset></language>"), std::string::npos) << text;
    EXPECT_EQ(table.GetUsedCharacterSet(), "ab");

    LocaManager empty;
    empty.InitNewLocaTable("en");
    // With no texts there are no characters, and the element is left out instead of being written
    // empty.
    EXPECT_EQ(empty.SaveToText().find("characterset"), std::string::npos);
}

// GetEditor does not create the table: it returns null until Instance has been called, and then
// gives the same object through its editing interface. ResetWorld puts it back to null.
TEST(LocaTableInstance, OneTableUntilTheWorldResets) {
    EXPECT_EQ(ZembrantTools::ILocaManager::GetEditor(), nullptr);
    ZembrantTools::ILocaManager& table = ZembrantTools::ILocaManager::Instance();
    EXPECT_EQ(&ZembrantTools::ILocaManager::Instance(), &table);
    ZembrantTools::ILocaEdit* editor = ZembrantTools::ILocaManager::GetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(dynamic_cast<ZembrantTools::ILocaManager*>(editor), &table);

    engine::ResetWorld();
    EXPECT_EQ(ZembrantTools::ILocaManager::GetEditor(), nullptr);
}
