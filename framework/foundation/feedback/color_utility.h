// framework/foundation/feedback/color_utility.h - a stable pastel colour for a text.
//
// Sums the text's UTF-16 code units in three interleaved groups (indices 0, 3,
// 6, ... for red, 1, 4, ... for green, 2, 5, ... for blue); each channel is
// its sum mod 128 + 96, so it lies in 96..223. No text gives magenta.
//
//   glm::u8vec4 tag = ColorUtility::FromString("abc");    // (193, 194, 195, 255)
#pragma once

#include <optional>
#include <string_view>

#include <glm/gtc/type_precision.hpp>

namespace Veskor::Framework {

class ColorUtility {
public:
    ColorUtility() = delete;

    // r, g, b, a in bytes
    [[nodiscard]] static glm::u8vec4 FromString(std::optional<std::string_view> _text);
};

} // namespace Veskor::Framework
