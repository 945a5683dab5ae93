// framework/foundation/platform/platform_utility.h - which platform the application runs on.
//
// `platform` is the engine's platform value, read once and then kept; code may
// override it (a platform preview, a test), which announces the change with
// PlatformChangedMessage. Texts are short and lower case ("windows",
// "android"); the six desktop values share the group text "desktop".
//
//   if (PlatformUtility::platformGroupString() == PlatformStrings::k_Desktop) { ... }
//   PlatformUtility::setPlatform(HostPlatform::Android);   // sends PlatformChangedMessage
//
// An unsupported platform value raises NotImplementedError naming the value.
#pragma once

#include <string_view>

#include "engine/core/reset.h"
#include "framework/foundation/platform/host_platform.h"

namespace Veskor::Framework {

struct PlatformStrings {
    static constexpr std::string_view k_OSX = "osx";
    static constexpr std::string_view k_Windows = "windows";
    static constexpr std::string_view k_Linux = "linux";
    static constexpr std::string_view k_Desktop = "desktop";
    static constexpr std::string_view k_WebGL = "webgl";
    static constexpr std::string_view k_TvOS = "tvos";
    static constexpr std::string_view k_Ios = "ios";
    static constexpr std::string_view k_Android = "android";
    static constexpr std::string_view k_Ps4 = "ps4";
    static constexpr std::string_view k_XboxOne = "xboxone";
    static constexpr std::string_view k_NintendoSwitch = "switch";
};

class PlatformUtility {
public:
    PlatformUtility() = delete;

    // the platform, with an override
    [[nodiscard]] static HostPlatform platform();        // the engine's value on first read, then kept
    static void setPlatform(HostPlatform _value);         // a different value sends PlatformChangedMessage
    [[nodiscard]] static std::string_view platformString();        // GetPlatformString(platform())
    [[nodiscard]] static std::string_view platformGroupString();   // GetPlatformGroupString(platform())

    // the engine's value, read afresh (no override)
    [[nodiscard]] static HostPlatform GetPlatform();

    // texts of platform values
    [[nodiscard]] static std::string_view GetPlatformString(HostPlatform _platform);
    [[nodiscard]] static std::string_view GetPlatformGroupString(HostPlatform _platform);   // "desktop" for desktops
    [[nodiscard]] static bool IsDesktop(HostPlatform _platform);
    // Exact, case-sensitive; "osx" gives MacPlayer; any other text gives `_default`.
    [[nodiscard]] static HostPlatform StringToPlatform(std::string_view _text, HostPlatform _default);
    // The member name ("LinuxPlayer"), or the number for a value outside the table.
    [[nodiscard]] static std::string MemberName(HostPlatform _platform);

    // The engine has no platform value of its own; this stands in for it. It
    // starts as the build machine's player platform and resets with the world.
    static void SetRuntimePlatform(HostPlatform _platform) { s_RuntimePlatform = _platform; }

private:
    static HostPlatform BuildPlatform();

    static inline engine::ClassStatic<int32_t> s_CachedPlatform{-1};
    static inline engine::ClassStatic<HostPlatform> s_RuntimePlatform{BuildPlatform()};
};

} // namespace Veskor::Framework
