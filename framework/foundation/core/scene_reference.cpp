/*
 * Converts scene identifiers between four signed 32-bit groups and hexadecimal text, and compares
 * and hashes them. Parsing cuts the text into eight-character slices and sends each through
 * ParseGroup, whose exceptions pass straight to the caller. Sums and left shifts run on unsigned
 * copies, where wrapping is well defined.
 */
#include "framework/foundation/core/scene_reference.h"

#include <stdexcept>

#include "framework/foundation/core/composite_format.h"

namespace Veskor::Framework {
namespace {

constexpr size_t k_GroupLength = 8;
constexpr size_t k_TextLength = 4 * k_GroupLength;

bool IsBlank(char _c) { return _c == ' ' || (_c >= '\t' && _c <= '\r'); }

int HexDigit(char _c) {
    if (_c >= '0' && _c <= '9') return _c - '0';
    if (_c >= 'a' && _c <= 'f') return _c - 'a' + 10;
    if (_c >= 'A' && _c <= 'F') return _c - 'A' + 10;
    return -1;
}

// Trims blanks, then shifts in four bits per digit: "1F" gives 1, then 16 + 15 = 31. A sign or a
// "0x" prefix is rejected, as neither '-' nor 'x' is a digit. The cast keeps the bit pattern, so
// "ffffffff" becomes -1.
int32_t ParseGroup(std::string_view _group) {
    while (!_group.empty() && IsBlank(_group.front())) _group.remove_prefix(1);
    while (!_group.empty() && IsBlank(_group.back())) _group.remove_suffix(1);
    if (_group.empty()) throw std::invalid_argument("SceneReference: a group of the text holds no hexadecimal digits");
    uint32_t value = 0;   // at most 8 digits: never overflows
    for (char c : _group) {
        const int digit = HexDigit(c);
        if (digit < 0) throw std::invalid_argument("SceneReference: '" + std::string(_group) + "' is no hexadecimal number");
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return static_cast<int32_t>(value);
}

} // namespace

bool SceneReference::isValid() const {
    const uint32_t sum = static_cast<uint32_t>(m_G) + static_cast<uint32_t>(m_U) + static_cast<uint32_t>(m_I) +
                         static_cast<uint32_t>(m_D);
    return sum != 0;
}

engine::Hash128 SceneReference::hash() const {
    return {static_cast<uint32_t>(m_G), static_cast<uint32_t>(m_U), static_cast<uint32_t>(m_I),
            static_cast<uint32_t>(m_D)};
}

bool SceneReference::Equals(const std::any& _other) const {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing.
    const auto* other = std::any_cast<SceneReference>(&_other);
    return other != nullptr && Equals(*other);
}

int32_t SceneReference::GetHashCode() const {
    // The left shift drops the high bits, as on the unsigned pattern; right shifts keep the sign.
    const auto shiftedU = static_cast<int32_t>(static_cast<uint32_t>(m_U) << 2);
    // For groups 1, 1, -4, 2 the terms are 1, 4, -1 and 1, which combine to -5.
    return m_G ^ shiftedU ^ (m_I >> 2) ^ (m_D >> 1);
}

std::string SceneReference::ToGUID(int32_t _g, int32_t _u, int32_t _i, int32_t _d) {
    return CompositeFormat::Format("{0:x08}{1:x08}{2:x08}{3:x08}", {_g, _u, _i, _d});
}

SceneReference SceneReference::FromGUID(std::string_view _text) {
    SceneReference ref;
    FromGUID(_text, ref.m_G, ref.m_U, ref.m_I, ref.m_D);
    return ref;
}

void SceneReference::FromGUID(std::string_view _text, int32_t& _g, int32_t& _u, int32_t& _i, int32_t& _d) {
    // Guarantees four full slices; without this check a short text would give short groups or make
    // substr throw std::out_of_range.
    if (_text.size() < k_TextLength) {
        throw std::invalid_argument("SceneReference: '" + std::string(_text) + "' is shorter than 32 characters");
    }
    // Parse all four before writing, so a bad text leaves the outputs alone.
    const int32_t g = ParseGroup(_text.substr(0, k_GroupLength));
    const int32_t u = ParseGroup(_text.substr(k_GroupLength, k_GroupLength));
    const int32_t i = ParseGroup(_text.substr(2 * k_GroupLength, k_GroupLength));
    const int32_t d = ParseGroup(_text.substr(3 * k_GroupLength, k_GroupLength));
    _g = g;
    _u = u;
    _i = i;
    _d = d;
}

} // namespace Veskor::Framework
