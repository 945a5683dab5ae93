/*
 * Hashes a text into an opaque colour that stays the same between calls.
 */
#include "framework/foundation/feedback/color_utility.h"

#include <cstdint>
#include <vector>

#include "engine/storage/utf16.h"

namespace Veskor::Framework {

glm::u8vec4 ColorUtility::FromString(std::optional<std::string_view> _text) {
    if (!_text) return {255, 0, 255, 255};
    const std::vector<uint8_t> units = engine::Utf8ToUtf16Le(*_text, false);
    uint32_t sums[3] = {0, 0, 0};
    // i / 2 is the code unit's index, so the unit at byte 6 is number 3 and adds to red again; a
    // lone last byte is skipped.
    for (size_t i = 0; i + 1 < units.size(); i += 2) {
        const uint32_t unit = units[i] | (static_cast<uint32_t>(units[i + 1]) << 8);
        sums[(i / 2) % 3] += unit;
    }
    const auto channel = [](uint32_t _sum) { return static_cast<uint8_t>(_sum % 128 + 96); };
    return {channel(sums[0]), channel(sums[1]), channel(sums[2]), 255};
}

} // namespace Veskor::Framework
