// framework/foundation/core/scene_reference.h - the identifier of a scene asset.
//
// Authored data names scenes by the 128-bit identifier of their asset, held
// as four signed 32-bit groups, most significant first; the scene library
// (framework/flow/scenes/scene_library.h) maps it to the name the engine
// loads. The all-zero value is the empty reference. The text form is 32
// lower-case hexadecimal digits, eight per group. It lives in the foundation
// because the verification hook checks scene references too.
//
//   SceneReference park = SceneReference::FromGUID("ffffffff000000000000000000000001");
//   park.m_G;                      // -1
//   park.ToString();               // "guid: ffffffff000000000000000000000001"
//   if (!park.isValid()) return;   // the four groups sum to 0 (mod 2^32)
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/hash128.h"

namespace Veskor::Framework {

struct SceneReference {
    int32_t m_G = 0;   // digits 1-8 of the text form
    int32_t m_U = 0;   // digits 9-16
    int32_t m_I = 0;   // digits 17-24
    int32_t m_D = 0;   // digits 25-32

    // queries
    // False when the groups' 32-bit wrapping sum is 0: the empty reference, but
    // also e.g. {1, -1, 0, 0}.
    [[nodiscard]] bool isValid() const;
    // The four groups as unsigned words, in field order.
    [[nodiscard]] engine::Hash128 hash() const;

    // equality: all four groups
    friend bool operator==(const SceneReference&, const SceneReference&) = default;
    [[nodiscard]] bool Equals(const SceneReference& _other) const { return hash() == _other.hash(); }
    // False for anything but a SceneReference (an empty value too).
    [[nodiscard]] bool Equals(const std::any& _other) const;
    // m_G ^ (m_U << 2) ^ (m_I >> 2) ^ (m_D >> 1), shifts on the signed values
    [[nodiscard]] int32_t GetHashCode() const;

    // text
    [[nodiscard]] static std::string ToGUID(int32_t _g, int32_t _u, int32_t _i, int32_t _d);
    [[nodiscard]] static std::string ToGUID(const SceneReference& _ref) {
        return ToGUID(_ref.m_G, _ref.m_U, _ref.m_I, _ref.m_D);
    }
    [[nodiscard]] std::string ToString() const { return "guid: " + ToGUID(*this); }   // "guid: " + 32 digits

    // Reads characters 0-7, 8-15, 16-23 and 24-31 as unsigned hexadecimal groups
    // (either case, blanks around a group allowed) and keeps their bit patterns;
    // characters after the 32nd are ignored. Throws std::invalid_argument for a
    // text shorter than 32 characters or a group that is no hexadecimal number.
    [[nodiscard]] static SceneReference FromGUID(std::string_view _text);
    static void FromGUID(std::string_view _text, int32_t& _g, int32_t& _u, int32_t& _i, int32_t& _d);
};

} // namespace Veskor::Framework
