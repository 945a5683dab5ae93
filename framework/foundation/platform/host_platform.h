// framework/foundation/platform/host_platform.h - the platform values the framework handles.
//
// The numbers are the engine's platform values; other numbers are platforms the
// framework does not support (PlatformUtility raises NotImplementedError for them).
#pragma once

#include <cstdint>

namespace Veskor::Framework {

enum class HostPlatform : int32_t {
    MacEditor = 0,        // "osx", desktop
    MacPlayer = 1,        // "osx", desktop
    WindowsPlayer = 2,    // "windows", desktop
    WindowsEditor = 7,    // "windows", desktop
    IosPlayer = 8,        // "ios"
    Android = 11,         // "android"
    LinuxPlayer = 13,     // "linux", desktop
    LinuxEditor = 16,     // "linux", desktop
    WebPlayer = 17,       // "webgl"
    Ps4 = 25,             // "ps4"
    XboxOne = 27,         // "xboxone"
    TvOs = 31,            // "tvos"
    Switch = 32,          // "switch"
};

// The value PlatformUtility reports before the platform was first read.
inline constexpr HostPlatform k_PlatformNotRead = static_cast<HostPlatform>(-1);

} // namespace Veskor::Framework
