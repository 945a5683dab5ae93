/*
 * Turns the text of a cross-promotion list into a status, a header version with optional language,
 * and a vector of banner entries. ReadCrossPromoList first turns away text that is too short or is
 * a web page, then splits the rest into lines, parses the header and handles the banner lines one
 * by one. A bad header throws and yields no list, while a bad banner line costs only itself. The
 * helpers pass around views into a local buffer, and whatever goes into the result is copied into
 * strings of its own.
 */
#include "shell/crosspromo/crosspromo_list.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/log.h"

namespace {

// Returns a narrower view of the same characters, so the caller's buffer must outlive it. The
// casts are needed because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view _text) {
    while (!_text.empty() && std::isspace(static_cast<unsigned char>(_text.front()))) _text.remove_prefix(1);
    while (!_text.empty() && std::isspace(static_cast<unsigned char>(_text.back()))) _text.remove_suffix(1);
    return _text;
}

// Gives at least one part even for empty text, which is why lines[0] and header[0] can be read
// without a check. Empty parts are kept: "a|" gives "a" and "". The parts are views into _text.
std::vector<std::string_view> Split(std::string_view _text, char _separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = _text.find(_separator, start);
        parts.push_back(_text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A decimal number with optional surrounding blanks and sign, in range.
template <class T>
std::optional<T> ParseDecimal(std::string_view _text) {
    _text = Trim(_text);
    // std::from_chars accepts a leading minus but not a plus, so "+7" has to lose its sign first.
    if (!_text.empty() && _text.front() == '+') _text.remove_prefix(1);
    if (_text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    // The whole text must be consumed: "7a" parses as 7 but stops early and is refused, as is a
    // number too large for T.
    if (error != std::errc{} || end != _text.data() + _text.size()) return std::nullopt;
    return value;
}

std::string Shorten(std::string_view _line) {
    constexpr size_t kShown = 80;
    return _line.size() <= kShown ? std::string(_line) : std::string(_line.substr(0, kShown)) + "...";
}

// Name and version from a picture address ".../name.png?7": "png" reads as "jpg".
bool NameFromAddress(std::string_view _url, CrossPromoListEntry& _entry) {
    if (_url.empty()) {
        engine::Log::Warning("CrossPromo: empty banner url!");
        return false;
    }
    std::string copy(_url);
    // Replaces each "png" in the copy, not only the extension; _entry.url keeps the original
    // spelling. Both words have three letters, so nothing shifts.
    for (size_t at = copy.find("png"); at != std::string::npos; at = copy.find("png", at + 3)) copy.replace(at, 3, "jpg");
    const size_t slash = copy.rfind('/');
    const size_t question = copy.rfind('?');
    // The last "?" must come after the last "/", otherwise the length computed for the name below
    // would wrap around.
    if (slash == std::string::npos || question == std::string::npos || question < slash) {
        engine::Log::Warning("CrossPromo: banner url without name and version: " + Shorten(_url));
        return false;
    }
    const std::optional<int64_t> version = ParseDecimal<int64_t>(std::string_view(copy).substr(question + 1));
    if (!version) {
        engine::Log::Warning("CrossPromo: banner url without a version number: " + Shorten(_url));
        return false;
    }
    // For "/b1.jpg?7" the slash is at 0 and the question mark at 7, so six characters, "b1.jpg",
    // become the name.
    _entry.name = copy.substr(slash + 1, question - slash - 1);
    _entry.version = *version;
    return true;
}

} // namespace

bool IsPlainBannerName(std::string_view _name) {
    // Refusing a leading dot rules out "." and "..", and slashes are not among the accepted
    // characters, so a name cannot lead into another directory.
    if (_name.empty() || _name.front() == '.') return false;
    for (char c : _name) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

CrossPromoList ReadCrossPromoList(std::string_view _text, std::string_view _source) {
    CrossPromoList list;
    const std::string source(_source);
    if (_text.size() < 5 || _text.find("<html>") != std::string_view::npos) {
        engine::Log::Warning("CrossPromo: " + source + " data empty");
        list.status = CrossPromoList::Status::empty;
        return list;
    }
    // The views in lines, header and fields point into this string, so it must live until the
    // function returns and not change after the split.
    std::string text;
    text.reserve(_text.size());
    for (char c : _text) {
        if (c != '\r') text += c;
    }
    const std::vector<std::string_view> lines = Split(text, '\n');
    // A header followed by a line break passes, because Split adds an empty second line; the
    // result is then ok with no banners.
    if (lines.size() < 2) {
        engine::Log::Warning("CrossPromo: " + source + " data lines missing");
        list.status = CrossPromoList::Status::linesMissing;
        return list;
    }

    const std::vector<std::string_view> header = Split(lines[0], '|');
    const std::optional<int32_t> version = ParseDecimal<int32_t>(header[0]);
    if (!version) throw CrossPromoFormatError("CrossPromo: " + source + " data header is not a version number");
    list.version = *version;
    list.hasLanguage = header.size() > 1;
    if (list.hasLanguage) list.language = std::string(header[1]);

    // The index counts raw lines, so blank and skipped ones leave gaps: a banner, a blank line and
    // a banner get 1 and 3.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = Trim(lines[i]);
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = Split(line, '|');
        if (fields.size() < 2) continue;
        CrossPromoListEntry entry;
        entry.link = std::string(Trim(fields[0]));
        entry.url = std::string(fields[1]);
        entry.index = static_cast<int>(i);
        // The number of fields decides the form. With three fields the version stays 0, and a name
        // given in the line is taken as written, without the "png" replacement.
        if (fields.size() == 2) {
            if (!NameFromAddress(entry.url, entry)) continue;
        } else {
            entry.fromCache = true;
            entry.name = std::string(fields[2]);
            if (fields.size() > 3) {
                const std::optional<int64_t> bannerVersion = ParseDecimal<int64_t>(fields[3]);
                if (!bannerVersion) {
                    engine::Log::Warning("CrossPromo: banner version is not a number: " + Shorten(line));
                    continue;
                }
                entry.version = *bannerVersion;
            }
        }
        // Checked for both forms, since a name cut from an address can also be empty or hold other
        // characters, as with "/?7".
        if (!IsPlainBannerName(entry.name)) {
            engine::Log::Warning("CrossPromo: banner name is not a plain file name: " + Shorten(line));
            continue;
        }
        list.banners.push_back(std::move(entry));
    }
    list.status = CrossPromoList::Status::ok;
    return list;
}
