// framework/foundation/core/composite_format.h - composite formatting of texts.
//
// The framework's texts are format strings with numbered holes, as authors
// write them in data assets: "{0}" is the first value, "{1,6}" pads it to six
// characters (right-aligned; negative widths align left), "{0:F2}" gives two
// decimals; "{{" and "}}" stand for single braces. Formatting uses the
// invariant, "en-US"-like culture: '.' as decimal point, no grouping unless "N".
//
//   std::string s;
//   if (!CompositeFormat::TryFormat("{0} of {1:D3}", {"Page", 7}, s)) { ... }  // "Page of 007"
//
// Supported value formats: none (general), D<n> (integers), F<n>, N<n>
// (floats and integers, N with thousands separators), X<n>/x<n> (integers,
// two's complement of their 32- or 64-bit width), G (general).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Veskor::Framework {

// One value of a format call.
class FormatValue {
public:
    FormatValue(int _value) : m_Value(int64_t{_value}), m_Is32(true) {}             // NOLINT: implicit on purpose
    FormatValue(unsigned _value) : m_Value(int64_t{_value}), m_Is32(true) {}        // NOLINT
    FormatValue(int64_t _value) : m_Value(_value) {}                                 // NOLINT
    FormatValue(float _value) : m_Value(double{_value}), m_IsSingle(true) {}         // NOLINT
    FormatValue(double _value) : m_Value(_value) {}                                  // NOLINT
    FormatValue(bool _value) : m_Value(_value) {}                                    // NOLINT
    FormatValue(const char* _value) : m_Value(std::string(_value)) {}                // NOLINT
    FormatValue(std::string _value) : m_Value(std::move(_value)) {}                  // NOLINT
    FormatValue(std::string_view _value) : m_Value(std::string(_value)) {}           // NOLINT

    // The value formatted with a format of the table above; false for a format
    // the value's type does not take.
    bool Format(std::string_view _format, std::string& _out) const;

private:
    std::variant<int64_t, double, bool, std::string> m_Value;
    bool m_Is32 = false;       // an int: hexadecimal shows 8 digits of its pattern
    bool m_IsSingle = false;   // a float: general format keeps 7 significant digits
};

class CompositeFormat {
public:
    CompositeFormat() = delete;

    // Fills `_out`; false (and `_out` untouched) for a malformed format text:
    // a stray brace, a hole without a value, an unknown value format.
    static bool TryFormat(std::string_view _format, std::span<const FormatValue> _args, std::string& _out);
    static bool TryFormat(std::string_view _format, std::initializer_list<FormatValue> _args, std::string& _out) {
        return TryFormat(_format, std::span<const FormatValue>(_args.begin(), _args.size()), _out);
    }
    // The formatted text, or the format text itself when it is malformed.
    [[nodiscard]] static std::string Format(std::string_view _format, std::span<const FormatValue> _args);
    [[nodiscard]] static std::string Format(std::string_view _format, std::initializer_list<FormatValue> _args) {
        return Format(_format, std::span<const FormatValue>(_args.begin(), _args.size()));
    }
};

} // namespace Veskor::Framework
