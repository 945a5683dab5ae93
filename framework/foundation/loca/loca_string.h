// framework/foundation/loca/loca_string.h - a component's reference to a localised text.
//
// The identifier (four integers set by the authoring tools) and the text
// asset; the text is resolved in the game language when it is read.
//
//   LocaString m_Title;                        // set from data
//   label->text = m_Title.ToString();
//   std::string line = m_Score.Format({points});   // "{0} points"
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "framework/foundation/core/composite_format.h"

namespace Veskor::Framework {

class LocaTextAsset;

// A 128-bit hash value; its text is 32 lower-case hexadecimal digits.
struct Hash128 {
    uint32_t part0 = 0;
    uint32_t part1 = 0;
    uint32_t part2 = 0;
    uint32_t part3 = 0;
    [[nodiscard]] std::string ToString() const;
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

struct LocaString {
    int32_t m_G = 0;
    int32_t m_U = 0;
    int32_t m_I = 0;
    int32_t m_D = 0;
    std::weak_ptr<const LocaTextAsset> m_Asset;

    // The asset still exists.
    [[nodiscard]] bool valid() const { return !m_Asset.expired(); }
    // m_G, m_U, m_I, m_D in this order.
    [[nodiscard]] Hash128 hash() const;

    // The text in the game language ("<null>" without an asset).
    [[nodiscard]] std::string ToString() const;
    explicit operator std::string() const { return ToString(); }
    // The text used as a format text; a malformed one gives the text unformatted.
    [[nodiscard]] std::string Format(std::span<const FormatValue> _args) const;
    [[nodiscard]] std::string Format(std::initializer_list<FormatValue> _args) const {
        return Format(std::span<const FormatValue>(_args.begin(), _args.size()));
    }
};

} // namespace Veskor::Framework
