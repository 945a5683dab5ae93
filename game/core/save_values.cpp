/*
 * Converts single save values between text and numbers, truth values or times, and cuts a text
 * into its fields. The Parse functions return nothing for text that does not fit, and the Read
 * functions build on them and throw SaveFormatError with a shortened quote of the bad text.
 * Numbers go through to_chars and from_chars, which ignore the locale, so a decimal point stays a
 * point on every device. Split fields are views into the caller's text, which has to outlive them.
 */
#include "game/core/save_values.h"

#include <array>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

std::string_view Trim(std::string_view _text) {
    // The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
    const auto blank = [](char _c) { return std::isspace(static_cast<unsigned char>(_c)) != 0; };
    while (!_text.empty() && blank(_text.front())) _text.remove_prefix(1);
    while (!_text.empty() && blank(_text.back())) _text.remove_suffix(1);
    return _text;
}

// from_chars takes a minus but no plus.
std::string_view DropPlus(std::string_view _text) {
    // The plus stays when another sign follows, so "+-5" is refused instead of being read as -5.
    if (_text.size() > 1 && _text.front() == '+' && _text[1] != '-' && _text[1] != '+') _text.remove_prefix(1);
    return _text;
}

template <class T, class... Format>
std::optional<T> ParseNumber(std::string_view _text, Format... _format) {
    const std::string_view text = DropPlus(Trim(_text));
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, _format...);
    // The number must fill the whole text: "12x" stops at the x and yields nothing, as does a
    // value out of T's range, such as "3000000000" for a 32-bit int.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::string Quoted(std::string_view _text) {
    constexpr size_t kShown = 40;
    if (_text.size() <= kShown) return "'" + std::string(_text) + "'";
    // Cut on a character boundary: the log stays UTF-8.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
    // With a two-byte character at bytes 39 and 40, the cut steps back from 40 to 39 and drops
    // that character whole. The count is the full length.
    return "'" + std::string(_text.substr(0, cut)) + "...' (" + std::to_string(_text.size()) + " bytes)";
}

std::string FormatInt(int _value) { return std::to_string(_value); }

std::string FormatFloat(float _value) {
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the shortest text that reads back as the same float. It
    // adds no terminator, hence the explicit end.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), _value);
    return std::string(buffer.data(), result.ptr);
}

// ParseBool does not accept this form; ParseInt reads it back.
std::string FormatFlag(bool _value) { return _value ? "1" : "0"; }

std::string FormatBool(bool _value) { return _value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view _text) { return ParseNumber<int>(_text); }

std::optional<float> ParseFloat(std::string_view _text) {
    return ParseNumber<float>(_text, std::chars_format::general);
}

std::optional<bool> ParseBool(std::string_view _text) {
    const std::string_view text = Trim(_text);
    const auto equalsIgnoringCase = [text](std::string_view _word) {
        if (text.size() != _word.size()) return false;
        for (size_t i = 0; i < text.size(); ++i) {
            // Only the text is lowered, so _word must be given in lower case.
            if (std::tolower(static_cast<unsigned char>(text[i])) != _word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

std::vector<std::string_view> SplitFields(std::string_view _text, char _separator) {
    return SplitFields(_text, std::string_view(&_separator, 1));
}

std::vector<std::string_view> SplitFields(std::string_view _text, std::string_view _separator) {
    // An empty separator would be found at `start` again and again, and the loop would never end.
    assert(!_separator.empty());
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t end = _text.find(_separator, start);
        // The rest is a field even when empty: "a;;b" split at ";" gives "a", "" and "b", "a;"
        // gives "a" and "", and an empty text gives one empty field.
        if (end == std::string_view::npos) {
            fields.push_back(_text.substr(start));
            return fields;
        }
        fields.push_back(_text.substr(start, end - start));
        start = end + _separator.size();
    }
}

int ReadInt(std::string_view _text) {
    if (const auto value = ParseInt(_text)) return *value;
    throw SaveFormatError("not an integer: " + Quoted(_text));
}

float ReadFloat(std::string_view _text) {
    if (const auto value = ParseFloat(_text)) return *value;
    throw SaveFormatError("not a number: " + Quoted(_text));
}

bool ReadBool(std::string_view _text) {
    if (const auto value = ParseBool(_text)) return *value;
    throw SaveFormatError("not True or False: " + Quoted(_text));
}

std::string FormatDateTime(std::chrono::sys_seconds _time) {
    // floor rounds towards the past, so the clock part is never negative: one second before 1970
    // is 1969-12-31 23:59:59.
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(_time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{_time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view _text) {
    // Here 'd' stands for any digit and other characters for themselves. Nothing is trimmed, so a
    // surrounding blank fails the length check.
    constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    if (_text.size() != shape.size()) return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = _text[i] >= '0' && _text[i] <= '9';
        if (shape[i] == 'd' ? !digit : _text[i] != shape[i]) return std::nullopt;
    }
    // Needs no checks of its own, since the shape loop has proved these positions to be digits.
    const auto number = [&](size_t _at, size_t _length) {
        int value = 0;
        for (size_t i = _at; i < _at + _length; ++i) value = value * 10 + (_text[i] - '0');
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year{number(0, 4)},
                                           std::chrono::month{static_cast<unsigned>(number(5, 2))},
                                           std::chrono::day{static_cast<unsigned>(number(8, 2))}};
    const int hours = number(11, 2);
    const int minutes = number(14, 2);
    const int seconds = number(17, 2);
    // ok() refuses days the calendar lacks, such as 30 February, but accepts year 0, which is
    // excluded separately.
    if (date.year() < std::chrono::year{1} || !date.ok() || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    return std::chrono::sys_days{date} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
           std::chrono::seconds{seconds};
}
