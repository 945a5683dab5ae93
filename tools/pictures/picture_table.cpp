/*
 * Turns the table's text into PictureRow values in one pass, cutting each line from the left into
 * name, kind, size, colour and words. The field helpers shrink a view of the caller's text, so
 * nothing is copied until a value is stored in its row. Reading stops at the first fault, and rows
 * appended before it stay in the caller's vector.
 */
#include "tools/pictures/picture_table.h"

#include <charconv>
#include <set>

namespace pictures {
namespace {

// Only the end loses '\r', which lets lines ending in "\r\n" read like the others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The next field up to white space; `s` keeps the rest.
std::string_view NextField(std::string_view& s) {
    s = Trim(s);
    const size_t end = s.find_first_of(" \t");
    const std::string_view field = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return field;
}

template <class T>
bool ParseNumber(std::string_view text, T& out, int base = 10) {
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // "120x2" as a height.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return fault == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), width) &&
           ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0 && width <= 4096 && height <= 4096;
}

} // namespace

bool ReadPictureTable(std::string_view text, std::vector<PictureRow>& rows, std::string& error) {
    std::set<std::string, std::less<>> names;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        // With no final newline, find gives npos and min makes the text's end the line's end;
        // start then passes the size and ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // The cut comes before the fields are split, so words can't contain '#' either.
        if (const size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
        line = Trim(line);
        if (line.empty()) continue;

        const auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what;
            return false;
        };
        PictureRow row;
        row.line = number;
        // The line isn't empty here, so the name has at least one character, which front() below
        // needs.
        row.name = std::string(NextField(line));
        row.kind = std::string(NextField(line));
        if (row.kind.empty()) return fail("no kind for " + row.name);
        if (row.name.find("..") != std::string::npos || row.name.front() == '/') return fail("a name outside the folder");
        if (!names.insert(row.name).second) return fail(row.name + " twice");
        if (row.kind == "pressed") {
            if (!Trim(line).empty()) return fail("a pressed look takes its button's size, colour and words");
            // Width and height stay 0 and the colour unset in a pressed row.
            rows.push_back(std::move(row));
            continue;
        }
        const std::string_view size = NextField(line);
        if (!ParseSize(size, row.width, row.height)) return fail("size '" + std::string(size) + "' is not WxH");
        const std::string_view colour = NextField(line);
        if (colour != "-") {
            uint32_t rgb = 0;
            // The length check also bounds the value: six hex digits reach at most 0xFFFFFF.
            if (colour.size() != 6 || !ParseNumber(colour, rgb, 16)) return fail("colour '" + std::string(colour) + "'");
            row.colour = rgb;
        }
        // The words are the whole rest of the line, inner spaces included.
        const std::string_view words = Trim(line);
        if (words.empty()) return fail("no words (\"-\" for none)");
        if (words.front() == '@') {
            row.words = std::string(words.substr(1));
            row.localised = true;
            if (row.words.empty()) return fail("an empty text id");
        } else if (words != "-") {
            row.words = std::string(words);
        }
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace pictures
