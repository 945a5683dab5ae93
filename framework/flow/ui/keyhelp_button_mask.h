// framework/flow/ui/keyhelp_button_mask.h - which key-help buttons the tooltip bar shows.
//
// A screen names the buttons that make sense on it; the tooltip bar shows
// exactly those while the screen is active. No member uses bit 1.
//
//   screen->setKeyhelpMask(KeyhelpButtonMask::Back | KeyhelpButtonMask::OK);
#pragma once

#include <cstdint>

namespace Veskor::Framework {

enum class KeyhelpButtonMask : uint32_t {
    Nothing = 0,
    Move = 2,
    Back = 4,
    OK = 8,
};

[[nodiscard]] constexpr KeyhelpButtonMask operator|(KeyhelpButtonMask _a, KeyhelpButtonMask _b) {
    return static_cast<KeyhelpButtonMask>(static_cast<uint32_t>(_a) | static_cast<uint32_t>(_b));
}
[[nodiscard]] constexpr bool HasFlag(KeyhelpButtonMask _set, KeyhelpButtonMask _flag) {
    return (static_cast<uint32_t>(_set) & static_cast<uint32_t>(_flag)) != 0;
}

} // namespace Veskor::Framework
