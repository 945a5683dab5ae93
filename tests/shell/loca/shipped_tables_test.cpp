// The shipped language tables against the code: every literal text id that
// game, shell, HUD or app code looks up must exist in every table, and all
// tables hold the same ids. New lookups are picked up from the sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/text/utf8.h"
#include "shell/loca/loca_table.h"

namespace fs = std::filesystem;

namespace {

// Two sets of ids are compared here: those a pattern finds in the source text and those the xml
// tables hold. Each source file passes through ReadFile, StripComments and the pattern, and
// LookupKey brings every match into the form the tables use as key. Both sides start from the
// content root, with the tables in its xml folder and the source folders beside it. ReadFile gives
// an empty string for a file it cannot open, so such a source adds no ids and raises no error.
std::string ReadFile(const fs::path& _path) {
    std::ifstream in(_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The source without comments, so usage sketches in headers are not taken for lookups.
std::string StripComments(const std::string& _source) {
    std::string out;
    size_t i = 0;
    const size_t n = _source.size();
    while (i < n) {
        if (_source.compare(i, 2, "//") == 0) {
            while (i < n && _source[i] != '\n') ++i;
        } else if (_source.compare(i, 2, "/*") == 0) {
            const size_t end = _source.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
            out += ' ';
        } else if (_source.compare(i, 2, "R\"") == 0) {
            const size_t open = _source.find('(', i);
            if (open == std::string::npos) break;
            // A raw string ends at its own delimiter, not at the next quote: for R"ab(x)ab" the
            // delimiter is "ab" and the end looked for is )ab". This branch has to come before the
            // plain quote branch, which would stop too early.
            const std::string close = ")" + _source.substr(i + 2, open - i - 2) + "\"";
            const size_t end = _source.find(close, open);
            const size_t stop = end == std::string::npos ? n : end + close.size();
            out.append(_source, i, stop - i);
            i = stop;
        } else if (_source[i] == '"' || _source[i] == '\'') {
            const char quote = _source[i];
            out += _source[i++];
            while (i < n && _source[i] != quote && _source[i] != '\n') {
                // Copies the backslash here and the escaped character below, so \" does not end
                // the literal.
                if (_source[i] == '\\' && i + 1 < n) out += _source[i++];
                out += _source[i++];
            }
            if (i < n) out += _source[i++];
        } else {
            out += _source[i++];
        }
    }
    return out;
}

// The key a literal id is looked up under: "PLAY" -> "Default.PLAY", "a.b.c" -> "a.b".
std::string LookupKey(const std::string& _id) {
    const size_t dot = _id.find('.');
    if (dot == std::string::npos) return "Default." + _id;
    const size_t second = _id.find('.', dot + 1);
    return second == std::string::npos ? _id : _id.substr(0, second);
}

std::set<std::string> IdsLookedUpInCode(const fs::path& _sourceRoot) {
    // Group 1 is the literal between the quotes; an id passed as a variable does not match. The
    // white space parts also match line breaks, so a wrapped call is found. The last quote is
    // written \" because a bracket directly followed by a quote would end the raw string.
    static const std::regex kLookup(R"(LocaManager\s*::\s*(?:GetString|Exists)\s*\(\s*"((?:[^"\\]|\\.)*)\")");
    std::set<std::string> keys;
    for (const char* folder : {"game", "shell", "hud", "app"}) {
        const fs::path root = _sourceRoot / folder;
        if (!fs::is_directory(root)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string source = StripComments(ReadFile(entry.path()));
            for (std::sregex_iterator it(source.begin(), source.end(), kLookup), end; it != end; ++it) {
                const std::string id = (*it)[1].str();
                // An empty id would turn into the key "Default." and be reported as missing from
                // the tables.
                if (!id.empty()) keys.insert(LookupKey(id));
            }
        }
    }
    return keys;
}

struct ShippedTable {
    std::string file;
    std::string locale;   // from the file name: loca_<locale>.xml
    ZembrantTools::LocaManager table;
};

std::vector<ShippedTable> LoadShippedTables() {
    std::vector<ShippedTable> tables;
    const fs::path folder = fs::path(engine::Resources::ContentRoot()) / "xml";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("loca_", 0) != 0 || entry.path().extension() != ".xml") continue;
        // The prefix "loca_" has five characters, so the stem "loca_en" gives "en".
        ShippedTable shipped{name, entry.path().stem().string().substr(5), {}};
        // A table that throws or does not load is reported by name, and the loop goes on to the
        // next file.
        EXPECT_NO_THROW(EXPECT_TRUE(shipped.table.LoadFromText(ReadFile(entry.path()))) << name) << name;
        tables.push_back(std::move(shipped));
    }
    // Directory order is unspecified; sorting makes the first table the same one on each run.
    std::sort(tables.begin(), tables.end(), [](const auto& _a, const auto& _b) { return _a.file < _b.file; });
    return tables;
}

} // namespace

TEST(ShippedLanguageTables, HoldEveryIdTheCodeLooksUp) {
    // The root must not end in a slash: the parent of "repo/content" is "repo", but that of
    // "repo/content/" is "repo/content", where no source folders would be found.
    const std::set<std::string> keys = IdsLookedUpInCode(fs::path(engine::Resources::ContentRoot()).parent_path());
    // The set-up's own lookup proves the scan sees the sources at all.
    ASSERT_TRUE(keys.contains("Default.FONT"));

    std::vector<ShippedTable> tables = LoadShippedTables();
    std::vector<std::string> files;
    for (const ShippedTable& shipped : tables) files.push_back(shipped.file);
    // The loop below passes without checking anything if no table was found, so two files are
    // asked for by name.
    EXPECT_TRUE(std::find(files.begin(), files.end(), "loca_en.xml") != files.end());
    EXPECT_TRUE(std::find(files.begin(), files.end(), "loca_de.xml") != files.end());

    for (ShippedTable& shipped : tables) {
        SCOPED_TRACE(shipped.file);
        EXPECT_EQ(shipped.table.CurrentLocale(), shipped.locale);
        for (const std::string& key : keys) EXPECT_TRUE(shipped.table[key].has_value()) << "missing " << key;
    }
}

TEST(ShippedLanguageTables, AllHoldTheSameIds) {
    std::vector<ShippedTable> tables = LoadShippedTables();
    ASSERT_FALSE(tables.empty());
    // The first table by file name is the yardstick. With only de and en, an id missing from de is
    // therefore reported against loca_en.xml, so look at both files.
    std::vector<std::string> reference = tables.front().table.GetKeys();
    std::sort(reference.begin(), reference.end());
    for (ShippedTable& shipped : tables) {
        std::vector<std::string> keys = shipped.table.GetKeys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, reference) << shipped.file << " differs from " << tables.front().file;
    }
}

TEST(ShippedLanguageTables, CharacterSetCoversTheirTexts) {
    // A stored set wins over the texts, so a text with a new character needs
    // the set extended, or its glyph is never pre-rendered.
    for (ShippedTable& shipped : LoadShippedTables()) {
        SCOPED_TRACE(shipped.file);
        // Compared by code point, since one character can take several bytes: U+00E4 is the two
        // bytes C3 A4 in UTF-8.
        const std::u32string stored = engine::utf8::ToCodePoints(shipped.table.GetUsedCharacterSet());
        for (char32_t c : engine::utf8::ToCodePoints(shipped.table.CollectCharacters())) {
            EXPECT_NE(stored.find(c), std::u32string::npos) << "U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
}
