// game/core/save_values.h - numbers and flags in save blocks, written and read
// the same way on every device.
//
// Save blocks are flat texts of fields. Their numbers use one form whatever
// the device language: decimal integers, floats with a full stop before the
// decimals and the fewest digits that read back to the same float. A block
// parser reads its fields with the Read functions, which throw SaveFormatError
// on a malformed field; Savegame catches it and fails the load, so a damaged
// block never half-restores a component silently.
//
//   std::string block = FormatFloat(dayTime) + "|" + FormatInt(numDays) + "|" + FormatFlag(ready);
//   dayTime = ReadFloat(fields[0]);             // throws SaveFormatError on "1,5" or "abc"
//   rare = ReadBool(fields[10]);                // "True" / "false" / ...
//   auto fields = SplitFields("12|3", '|');     // {"12", "3"}
//   std::string day = FormatDateTime(sys_days{2026y / November / 1});   // "2026-11-01 00:00:00"
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A save field that does not hold what its block format says.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --- writing ------------------------------------------------------------------

[[nodiscard]] std::string FormatInt(int _value);         // "-12"
[[nodiscard]] std::string FormatFloat(float _value);     // "0.1", "120.5", "1e+10", "inf", "nan"
[[nodiscard]] std::string FormatFlag(bool _value);       // "1" / "0"
[[nodiscard]] std::string FormatBool(bool _value);       // "True" / "False"

// A stored field for a log line or an error: "'abc'"; one longer than 40
// bytes is cut there, with its length ("'abc...' (1048576 bytes)").
[[nodiscard]] std::string Quoted(std::string_view _text);

// --- splitting ------------------------------------------------------------------

// The pieces between separators, empty ones kept: "a||b" -> {"a", "", "b"},
// "" -> {""}. The views point into `_text`.
[[nodiscard]] std::vector<std::string_view> SplitFields(std::string_view _text, char _separator);
// The same for a separator of several bytes ("§" is two in UTF-8); not empty.
[[nodiscard]] std::vector<std::string_view> SplitFields(std::string_view _text, std::string_view _separator);

// --- reading: nothing when the text is malformed --------------------------------

// Decimal 32-bit integer, optional sign; surrounding blanks are ignored.
[[nodiscard]] std::optional<int> ParseInt(std::string_view _text);
// Decimal or exponent form with a full stop, "inf", "nan"; optional sign;
// surrounding blanks are ignored. Out-of-range values are malformed.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view _text);
// The words true and false in any case; surrounding blanks are ignored.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view _text);

// --- reading: SaveFormatError when the text is malformed ------------------------

[[nodiscard]] int ReadInt(std::string_view _text);
[[nodiscard]] float ReadFloat(std::string_view _text);
[[nodiscard]] bool ReadBool(std::string_view _text);

// --- dates and times ----------------------------------------------------------------

// A calendar date and time, without a time zone, as "yyyy-MM-dd HH:mm:ss".
[[nodiscard]] std::string FormatDateTime(std::chrono::sys_seconds _time);
// Exactly that form with a real date from year 1 to 9999; nothing otherwise.
[[nodiscard]] std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view _text);
