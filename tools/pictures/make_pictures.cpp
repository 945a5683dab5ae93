// make_pictures - paints the product's placeholder pictures from their table.
//
//   make_pictures --content DIR [--fonts DIR] [--check]
//
// Reads DIR/pictures/pictures.txt (tools/pictures/picture_table.h) and the
// language tables DIR/xml/loca_<language>.xml, and paints every row: a
// picture with words from the language tables once per language into
// DIR/pictures/<language>/, every other one into DIR/pictures/common/, each
// as <name>.png. Those folders are made anew, so a row taken out of the
// table leaves no picture behind. With --check nothing is written: the
// pictures are compared with the files there, and every one missing,
// different or left over is named; exit 1 when there is any.
// Exit 2 for a bad command line, 1 for a table or text that cannot be
// painted (the first fault named).
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/image.h"
#include "engine/storage/files.h"
#include "shell/loca/loca_table.h"
#include "tools/pictures/lettering.h"
#include "tools/pictures/painters.h"
#include "tools/pictures/picture_table.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCommon = "common";
constexpr std::string_view kPressedSuffix = "_pressed";
constexpr std::string_view kLineBreakMarker = "%BREAK%";

struct Options {
    std::string content;
    std::string fonts = "/usr/share/fonts/truetype/dejavu";
    bool check = false;
};

struct Language {
    std::string code;                      // from the file name: loca_<code>.xml
    ZembrantTools::LocaManager table;
};

// A painted picture and the file it belongs in, below the pictures' folder.
struct Painted {
    // Always "<folder>/<name>.png" with a forward slash. Check compares this text with the paths
    // it finds on disk, so both have to be spelt alike.
    std::string file;
    engine::Image image;
};

// An option given twice keeps its last value. An unknown argument, a --content or --fonts without
// a value after it, or no content folder at all makes the command line invalid.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") {
            options.check = true;
        } else if ((arg == "--content" || arg == "--fonts") && i + 1 < argc) {
            (arg == "--content" ? options.content : options.fonts) = argv[++i];
        } else {
            return false;
        }
    }
    return !options.content.empty();
}

// Every language table of the content folder, in the order of their codes.
bool LoadLanguages(const std::string& content, std::deque<Language>& languages) {
    // A directory is listed in no fixed order; the map sorts by code, so pictures are painted and
    // faults reported in the same order on every machine.
    std::map<std::string, fs::path> files;
    std::error_code ec;
    // With the error code a missing xml folder gives an empty loop instead of an exception, and
    // ends in the "no language table" message below.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(content) / "xml", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("loca_", 0) != 0 || entry.path().extension() != ".xml") continue;
        // The five characters cut off are "loca_": loca_de.xml has the stem "loca_de" and gives
        // the code "de", which is also the name of the output folder.
        files[entry.path().stem().string().substr(5)] = entry.path();
    }
    for (const auto& [code, path] : files) {
        const std::optional<std::string> text = engine::Files::ReadAllText(path.string());
        // A deque builds the entry in place and never moves the earlier ones when it grows, so a
        // Language need not be movable.
        Language& language = languages.emplace_back();
        language.code = code;
        try {
            // Only a table that was read and loaded goes on to the next file. An unreadable file
            // and a refused one fall through to the message after the catch, while a thrown error
            // brings its own text.
            if (text && language.table.LoadFromText(*text)) continue;
        } catch (const ZembrantTools::LocaTableError& error) {
            std::fprintf(stderr, "make_pictures: %s: %s\n", path.c_str(), error.what());
            return false;
        }
        std::fprintf(stderr, "make_pictures: %s is not a language table\n", path.c_str());
        return false;
    }
    if (languages.empty()) std::fprintf(stderr, "make_pictures: no language table in %s/xml\n", content.c_str());
    return !languages.empty();
}

// A text of a language table by id ("PLAY" is "Default.PLAY"), line breaks as line feeds.
std::optional<std::string> Text(const Language& language, const std::string& id) {
    const std::string key = id.find('.') == std::string::npos ? "Default." + id : id;
    std::optional<std::string> text = language.table[key];
    if (!text) return std::nullopt;
    // The search resumes one past the line feed just put in: "A%BREAK%B" has the marker at 1,
    // becomes "A\nB", and the next search starts at 2.
    for (size_t at = text->find(kLineBreakMarker); at != std::string::npos; at = text->find(kLineBreakMarker, at + 1)) {
        text->replace(at, kLineBreakMarker.size(), "\n");
    }
    return text;
}

// Paints every row into memory and stops at the first fault. Nothing touches the disk here, so a
// bad row or a missing text leaves the existing pictures as they were. `painted` may hold the
// pictures done before the fault.
bool PaintAll(const std::vector<pictures::PictureRow>& rows, const std::deque<Language>& languages,
              pictures::Lettering& lettering, std::vector<Painted>& painted) {
    std::map<std::string, const pictures::PictureRow*> byName;
    // The pointers refer into `rows`, which must not change while they are used. Of two rows with
    // the same name the later one is found.
    for (const pictures::PictureRow& row : rows) byName[row.name] = &row;
    for (const pictures::PictureRow& listed : rows) {
        const auto fail = [&listed](const std::string& what) {
            std::fprintf(stderr, "make_pictures: line %d, %s: %s\n", listed.line, listed.name.c_str(), what.c_str());
            return false;
        };
        if (!pictures::IsKnownKind(listed.kind)) return fail("no kind '" + listed.kind + "'");
        const bool pressed = listed.kind == "pressed";
        const pictures::PictureRow* row = &listed;
        if (pressed) {
            const std::string_view name = listed.name;
            const bool suffixed = name.size() > kPressedSuffix.size() && name.ends_with(kPressedSuffix);
            // "play_pressed" looks up "play". A name that is nothing but the suffix has no base,
            // and a base that is itself "pressed" is refused below, so there is one step to follow
            // and no chain.
            const auto base = suffixed ? byName.find(std::string(name.substr(0, name.size() - kPressedSuffix.size())))
                                       : byName.end();
            if (base == byName.end() || base->second->kind == "pressed") return fail("no picture of which it is the pressed look");
            // From here on kind, size, colour and words come from the base row; `listed` still
            // gives the file name and the line for messages.
            row = base->second;
        }
        std::vector<std::pair<std::string, std::string>> versions;   // folder, words
        if (row->localised) {
            for (const Language& language : languages) {
                // In a localised row `words` holds a text id, not the words themselves. Each
                // language has to know it, or the whole run fails.
                const std::optional<std::string> words = Text(language, row->words);
                if (!words) return fail("no text " + row->words + " in loca_" + language.code + ".xml");
                versions.emplace_back(language.code, *words);
            }
        } else {
            versions.emplace_back(kCommon, row->words);
        }
        for (const auto& [folder, words] : versions) {
            std::string error;
            std::optional<engine::Image> image = pictures::PaintPicture(*row, pressed, words, lettering, error);
            if (!image) return fail(error + (row->localised ? " (" + folder + ")" : ""));
            painted.push_back({folder + "/" + listed.name + ".png", std::move(*image)});
        }
    }
    return true;
}

// Empties the common folder and that of each loaded language, then writes all the pictures. The
// table pictures.txt lies in `root` itself and is not touched. PaintAll must have succeeded before
// this, because the old pictures are gone once it starts.
bool Write(const fs::path& root, const std::deque<Language>& languages, const std::vector<Painted>& painted) {
    std::error_code ec;
    fs::remove_all(root / kCommon, ec);
    for (const Language& language : languages) fs::remove_all(root / language.code, ec);
    for (const Painted& picture : painted) {
        const fs::path path = root / picture.file;
        fs::create_directories(path.parent_path(), ec);
        if (!engine::Files::WriteAllBytes(path.string(), engine::EncodePng(picture.image))) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
            return false;
        }
    }
    std::printf("make_pictures: %zu pictures in %s\n", painted.size(), root.c_str());
    return true;
}

// The number of pictures that differ from the files, each named.
int Check(const fs::path& root, const std::deque<Language>& languages, const std::vector<Painted>& painted) {
    int faults = 0;
    std::set<std::string> expected;
    for (const Painted& picture : painted) {
        expected.insert(picture.file);
        const std::optional<std::vector<uint8_t>> bytes =
            engine::Files::Exists((root / picture.file).string()) ? engine::Files::ReadAllBytes((root / picture.file).string())
                                                                   : std::nullopt;
        const std::optional<engine::Image> stored = bytes ? engine::DecodeImage(*bytes) : std::nullopt;
        // The order of the tests matters: `stored` is empty when there are no bytes or they do not
        // decode, and it may be read only after both cases are ruled out.
        const char* fault = !bytes                                ? "missing"
                            : !stored                             ? "not a picture"
                            : stored->width != picture.image.width || stored->height != picture.image.height ? "of another size"
                            : stored->pixels != picture.image.pixels ? "painted otherwise"
                                                                     : nullptr;
        if (fault == nullptr) continue;
        std::fprintf(stderr, "make_pictures: %s is %s\n", picture.file.c_str(), fault);
        ++faults;
    }
    std::vector<std::string> folders{std::string(kCommon)};
    for (const Language& language : languages) folders.push_back(language.code);
    for (const std::string& folder : folders) {
        std::error_code ec;
        // A folder that does not exist gives an empty loop; its pictures were already counted as
        // missing above.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ec)) {
            if (!entry.is_regular_file()) continue;
            // Relative to `root` and with forward slashes, a file reads "common/play.png", just as
            // PaintAll writes it into Painted::file.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (expected.contains(file)) continue;
            std::fprintf(stderr, "make_pictures: %s is in no row of the table\n", file.c_str());
            ++faults;
        }
    }
    if (faults > 0) {
        std::fprintf(stderr, "make_pictures: %d pictures differ from the table; paint them anew with "
                             "`cmake --build --preset ci --target pictures`\n", faults);
    } else {
        std::printf("make_pictures: the %zu pictures match the table\n", painted.size());
    }
    return faults;
}

} // namespace

// The steps run from cheap to costly, and each stops the run on failure: arguments, table,
// languages, font, painting. Only when everything is painted does --check decide between comparing
// and writing.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs("usage: make_pictures --content DIR [--fonts DIR] [--check]\n", stderr);
        return 2;
    }
    const fs::path root = fs::path(options.content) / "pictures";
    const std::optional<std::string> table = engine::Files::ReadAllText((root / "pictures.txt").string());
    if (!table) {
        std::fprintf(stderr, "make_pictures: no table at %s\n", (root / "pictures.txt").c_str());
        return 1;
    }
    std::vector<pictures::PictureRow> rows;
    std::string error;
    if (!pictures::ReadPictureTable(*table, rows, error)) {
        std::fprintf(stderr, "make_pictures: pictures.txt %s\n", error.c_str());
        return 1;
    }
    std::deque<Language> languages;
    if (!LoadLanguages(options.content, languages)) return 1;
    pictures::Lettering lettering(options.fonts);
    if (!lettering.Ok()) return 1;
    std::vector<Painted> painted;
    if (!PaintAll(rows, languages, lettering, painted)) return 1;
    // The count is reduced to 0 or 1, because an exit status usually keeps only its low eight bits
    // and 256 faults would look like success.
    if (options.check) return Check(root, languages, painted) == 0 ? 0 : 1;
    return Write(root, languages, painted) ? 0 : 1;
}
