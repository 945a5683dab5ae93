/*
 * Turns a format text with numbered holes into finished text. TryFormat copies the literal text,
 * cuts each hole into index, width and value format, and asks the FormatValue at that index to
 * write itself. FormatValue::Format parses the letter and precision, then picks the conversion for
 * the type it holds. A false from any step ends the whole call, and CompositeFormat::Format then
 * gives back the format text.
 */
#include "framework/foundation/core/composite_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Veskor::Framework {
namespace {

// "F2" -> letter 'F', precision 2; "" -> letter 0. False for anything else.
bool ParseFormat(std::string_view _format, char& _letter, int& _precision) {
    _letter = 0;
    // -1 stands for no precision given: F and N then take two decimals, while D and X add no
    // zeros.
    _precision = -1;
    if (_format.empty()) return true;
    _letter = _format[0];
    std::string_view digits = _format.substr(1);
    if (digits.empty()) return true;
    if (digits.size() > 2) return false;   // precisions stop at 99
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must reach the end of the digits, so "D2a" fails instead of reading as D2.
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    _precision = value;
    return true;
}

std::string Fixed(double _value, int _decimals) {
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", _decimals, _value);
    if (n < 0) return {};
    // snprintf returns the length it wanted, which can exceed the buffer: 1e308 with 99 decimals
    // wants 409 characters, so the count is cut to the 399 stored.
    std::string out(buffer, static_cast<size_t>(std::min(n, static_cast<int>(sizeof buffer) - 1)));
    // With two decimals -0.001 prints as "-0.00" and loses its sign here; "-0.05" has another
    // digit and keeps it.
    if (out == "-0" || (out.rfind("-0.", 0) == 0 && out.find_first_not_of("-0.") == std::string::npos)) {
        out.erase(0, 1);   // no negative zero in texts
    }
    return out;
}

std::string Grouped(const std::string& _fixed) {
    const bool negative = !_fixed.empty() && _fixed[0] == '-';
    const size_t start = negative ? 1 : 0;
    size_t point = _fixed.find('.');
    if (point == std::string::npos) point = _fixed.size();
    std::string integer = _fixed.substr(start, point - start);
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // with six left and one with three left, giving 1,234,567.
        if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return (negative ? "-" : "") + out + _fixed.substr(point);
}

std::string General(double _value, bool _single) {
    char buffer[64];
    // to_chars writes the shortest text that reads back as the same value. A float must be
    // narrowed again first, or 0.1f would show the extra digits of its double.
    auto result = _single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(_value))
                          : std::to_chars(buffer, buffer + sizeof buffer, _value);
    return std::string(buffer, result.ptr);
}

std::string Hex(uint64_t _pattern, bool _upper, int _digits) {
    static constexpr char k_Lower[] = "0123456789abcdef";
    static constexpr char k_Upper[] = "0123456789ABCDEF";
    std::string out;
    // The body runs once even for zero, which gives "0" rather than an empty text.
    do {
        out.insert(out.begin(), (_upper ? k_Upper : k_Lower)[_pattern & 0xF]);
        _pattern >>= 4;
    } while (_pattern != 0);
    if (_digits > static_cast<int>(out.size())) out.insert(0, static_cast<size_t>(_digits) - out.size(), '0');
    return out;
}

} // namespace

bool FormatValue::Format(std::string_view _format, std::string& _out) const {
    char letter = 0;
    int precision = -1;
    // Parsing comes before the look at the type, so a format like "yyyy" fails for a text value
    // too.
    if (!ParseFormat(_format, letter, precision)) return false;
    const char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);

    if (const auto* text = std::get_if<std::string>(&m_Value)) {
        _out = *text;   // texts ignore their format, as in the authoring tools
        return true;
    }
    if (const auto* flag = std::get_if<bool>(&m_Value)) {
        _out = *flag ? "True" : "False";
        return true;
    }
    if (const auto* integer = std::get_if<int64_t>(&m_Value)) {
        const int64_t v = *integer;
        switch (upper) {
            case 0:
            case 'G': _out = std::to_string(v); return true;
            case 'D': {
                // Negating as unsigned keeps the lowest int64_t from overflowing. The sign is
                // added after the zeros and does not count toward the precision: -7 with D3 gives
                // "-007".
                std::string digits = std::to_string(v < 0 ? -static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
                if (precision > static_cast<int>(digits.size()))
                    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
                _out = (v < 0 ? "-" : "") + digits;
                return true;
            }
            case 'X': {
                // An int was widened with its sign, so it is cut back to 32 bits: -1 gives eight f
                // digits, and sixteen when it came in as int64_t.
                const uint64_t pattern = m_Is32 ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
                _out = Hex(pattern, letter == 'X', precision);
                return true;
            }
            case 'F': _out = Fixed(static_cast<double>(v), precision < 0 ? 2 : precision); return true;
            case 'N': _out = Grouped(Fixed(static_cast<double>(v), precision < 0 ? 2 : precision)); return true;
            default: return false;
        }
    }
    // The other three alternatives have returned by now, so this get cannot throw.
    const double v = std::get<double>(m_Value);
    switch (upper) {
        case 0:
        case 'G':
            // NaN and the infinities are spelled out here because to_chars would write "nan" and
            // "inf".
            if (std::isnan(v)) _out = "NaN";
            else if (std::isinf(v)) _out = v > 0 ? "Infinity" : "-Infinity";
            else _out = General(v, m_IsSingle);
            return true;
        case 'F': _out = Fixed(v, precision < 0 ? 2 : precision); return true;
        case 'N': _out = Grouped(Fixed(v, precision < 0 ? 2 : precision)); return true;
        default: return false;
    }
}

bool CompositeFormat::TryFormat(std::string_view _format, std::span<const FormatValue> _args, std::string& _out) {
    // The text is built aside and moved to _out only at the end, so a failure halfway leaves the
    // caller's string alone.
    std::string out;
    out.reserve(_format.size());
    size_t i = 0;
    while (i < _format.size()) {
        const char c = _format[i];
        if (c == '}') {
            if (i + 1 < _format.size() && _format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return false;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < _format.size() && _format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the hole, so a value format cannot contain one. "{1,6:F2}"
        // leaves "1,6:F2" to be split below.
        const size_t close = _format.find('}', i + 1);
        if (close == std::string_view::npos) return false;
        std::string_view hole = _format.substr(i + 1, close - i - 1);
        i = close + 1;

        std::string_view valueFormat;
        // The colon is split off before the comma, so a comma inside the value format is not taken
        // for a width.
        if (size_t colon = hole.find(':'); colon != std::string_view::npos) {
            valueFormat = hole.substr(colon + 1);
            hole = hole.substr(0, colon);
        }
        int width = 0;
        if (size_t comma = hole.find(','); comma != std::string_view::npos) {
            std::string_view w = hole.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
            auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
            if (w.empty() || ec != std::errc() || end != w.data() + w.size() || width > 1000 || width < -1000)
                return false;
            hole = hole.substr(0, comma);
        }
        while (!hole.empty() && hole.back() == ' ') hole.remove_suffix(1);
        size_t index = 0;
        // The index is unsigned, so from_chars refuses a minus sign, and the range test stops an
        // index without a value.
        auto [end, ec] = std::from_chars(hole.data(), hole.data() + hole.size(), index);
        if (hole.empty() || ec != std::errc() || end != hole.data() + hole.size() || index >= _args.size())
            return false;

        std::string value;
        if (!_args[index].Format(valueFormat, value)) return false;
        // "3.14" with width 6 gets two spaces in front, with -6 two behind; a longer value is
        // never cut.
        const size_t pad = static_cast<size_t>(std::abs(width));
        if (value.size() < pad) {
            if (width > 0) value.insert(0, pad - value.size(), ' ');
            else value.append(pad - value.size(), ' ');
        }
        out += value;
    }
    _out = std::move(out);
    return true;
}

std::string CompositeFormat::Format(std::string_view _format, std::span<const FormatValue> _args) {
    std::string out;
    if (!TryFormat(_format, _args, out)) return std::string(_format);
    return out;
}

} // namespace Veskor::Framework
