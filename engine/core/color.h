// engine/core/color.h - an RGBA colour with float channels in 0..1.
//
//   engine::Color fade = engine::Color::White().WithAlpha(0.5f);
//   engine::gui::color = fade;
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    [[nodiscard]] static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // The same colour at another opacity.
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel by channel, as a tint applies to a colour.
    [[nodiscard]] constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // Each channel clamped to 0..1, times 255, rounded.
    [[nodiscard]] static Color32 FromColor(const Color& c) {
        const auto channel = [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f));
        };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    [[nodiscard]] constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

} // namespace engine
