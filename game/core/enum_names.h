// game/core/enum_names.h - member-name tables for the game's enumerations.
//
// Member names are data: save blocks store some enum values by name, usage
// statistics send them as event names and log lines print them. Each
// enumeration gets one constexpr table of (value, name) pairs; the functions
// below turn values into names and back for any enum that has a table.
//
//   template <> struct EnumNames<Season> {
//       static constexpr auto members = std::to_array<EnumMember<Season>>({
//           {Season::undef, "undef"}, {Season::easter, "easter"}, ...});
//   };
//   EnumName(Season::easter);            // "easter"
//   EnumToString(static_cast<Season>(99));   // "99" (undefined values print as numbers)
//   ParseEnum<AnimalType>("polar_fox");  // {ok, polar_fox}
//
// Tables list the members in declaration order. Names match exactly and
// case-sensitively.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialise with `static constexpr std::array<EnumMember<E>, N> members`.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::members; };

// --- value to name ------------------------------------------------------------

// The member's name; "" for a value that is no member.
template <NamedEnum E>
[[nodiscard]] constexpr std::string_view EnumName(E _value) {
    for (const auto& member : EnumNames<E>::members) {
        if (member.value == _value) return member.name;
    }
    return {};
}

// The member's name, or the value in decimal when it is no member (how a log
// line or an event prints any value).
template <NamedEnum E>
[[nodiscard]] std::string EnumToString(E _value) {
    const std::string_view name = EnumName(_value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(_value));
}

// --- is defined ---------------------------------------------------------------

template <NamedEnum E>
[[nodiscard]] constexpr bool IsDefined(E _value) {
    for (const auto& member : EnumNames<E>::members) {
        if (member.value == _value) return true;
    }
    return false;
}

// Whether a raw number (a scene table entry, a save field) is a member's value.
template <NamedEnum E>
[[nodiscard]] constexpr bool IsDefined(std::underlying_type_t<E> _raw) {
    return IsDefined(static_cast<E>(_raw));
}

// --- name to value ------------------------------------------------------------

// The member with exactly this name.
template <NamedEnum E>
[[nodiscard]] constexpr std::optional<E> EnumFromName(std::string_view _name) {
    for (const auto& member : EnumNames<E>::members) {
        if (member.name == _name) return member.value;
    }
    return std::nullopt;
}

enum class EnumParseStatus {
    ok,              // a member's name, or the number of a member
    notAMember,      // neither a member's name nor a number
    undefinedValue,  // a number that is no member's value
};

template <class E>
struct EnumParse {
    EnumParseStatus status = EnumParseStatus::notAMember;
    E value{};       // meaningful for ok and undefinedValue
};

// A member's name or a decimal number (with an optional sign), as save blocks
// that store a type "by name or number" read it.
template <NamedEnum E>
[[nodiscard]] EnumParse<E> ParseEnum(std::string_view _text) {
    if (const auto byName = EnumFromName<E>(_text)) return {EnumParseStatus::ok, *byName};
    std::string_view digits = _text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::underlying_type_t<E> raw{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), raw);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return {EnumParseStatus::notAMember, E{}};
    }
    const E value = static_cast<E>(raw);
    return {IsDefined(value) ? EnumParseStatus::ok : EnumParseStatus::undefinedValue, value};
}

// --- table checks -------------------------------------------------------------

// True when the table lists the values 0, 1, 2, ... in order (no member left
// out between the first and the count); the vocabulary asserts it.
template <NamedEnum E>
[[nodiscard]] constexpr bool IsSequentialFromZero() {
    std::underlying_type_t<E> expected = 0;
    for (const auto& member : EnumNames<E>::members) {
        if (static_cast<std::underlying_type_t<E>>(member.value) != expected) return false;
        ++expected;
    }
    return true;
}

template <NamedEnum E>
[[nodiscard]] constexpr std::size_t MemberCount() {
    return EnumNames<E>::members.size();
}
