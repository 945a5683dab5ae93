/*
 * Maps platform values to texts, desktop membership and member names through one constant table,
 * and keeps the current platform in a cached value. The first read fills the cache from the
 * runtime value; an override replaces it and is announced. Text lookups for the current platform
 * go through that cache and then the table, where an unlisted value raises an error. The desktop
 * test and the name lookup accept unlisted values.
 */
#include "framework/foundation/platform/platform_utility.h"

#include <string>

#include "framework/foundation/core/composite_format.h"
#include "framework/foundation/core/not_implemented_error.h"
#include "framework/foundation/messages/framework_messages.h"

namespace Veskor::Framework {
namespace {

struct Row {
    HostPlatform platform;
    std::string_view member;
    std::string_view text;
    bool desktop;
};

// A value without a row here makes Require throw. The group text needs no column, since it follows
// from the desktop flag.
constexpr Row k_Rows[] = {
    {HostPlatform::MacEditor, "MacEditor", PlatformStrings::k_OSX, true},
    {HostPlatform::MacPlayer, "MacPlayer", PlatformStrings::k_OSX, true},
    {HostPlatform::WindowsPlayer, "WindowsPlayer", PlatformStrings::k_Windows, true},
    {HostPlatform::WindowsEditor, "WindowsEditor", PlatformStrings::k_Windows, true},
    {HostPlatform::IosPlayer, "IosPlayer", PlatformStrings::k_Ios, false},
    {HostPlatform::Android, "Android", PlatformStrings::k_Android, false},
    {HostPlatform::LinuxPlayer, "LinuxPlayer", PlatformStrings::k_Linux, true},
    {HostPlatform::LinuxEditor, "LinuxEditor", PlatformStrings::k_Linux, true},
    {HostPlatform::WebPlayer, "WebPlayer", PlatformStrings::k_WebGL, false},
    {HostPlatform::Ps4, "Ps4", PlatformStrings::k_Ps4, false},
    {HostPlatform::XboxOne, "XboxOne", PlatformStrings::k_XboxOne, false},
    {HostPlatform::TvOs, "TvOs", PlatformStrings::k_TvOS, false},
    {HostPlatform::Switch, "Switch", PlatformStrings::k_NintendoSwitch, false},
};

const Row* Find(HostPlatform _platform) {
    for (const Row& row : k_Rows) {
        if (row.platform == _platform) return &row;
    }
    return nullptr;
}

const Row& Require(HostPlatform _platform) {
    if (const Row* row = Find(_platform)) return *row;
    throw NotImplementedError(CompositeFormat::Format("Code for platform '{0}' is not implemented yet.",
                                                      {PlatformUtility::MemberName(_platform)}));
}

} // namespace

HostPlatform PlatformUtility::BuildPlatform() {
#if defined(_WIN32)
    return HostPlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return HostPlatform::MacPlayer;
#else
    return HostPlatform::LinuxPlayer;
#endif
}

HostPlatform PlatformUtility::GetPlatform() { return s_RuntimePlatform; }

HostPlatform PlatformUtility::platform() {
    // -1 marks a cache not yet filled. Once it is filled, a later SetRuntimePlatform shows in
    // GetPlatform but not here.
    if (s_CachedPlatform == -1) s_CachedPlatform = static_cast<int32_t>(GetPlatform());
    return static_cast<HostPlatform>(s_CachedPlatform.get());
}

void PlatformUtility::setPlatform(HostPlatform _value) {
    const int32_t previous = s_CachedPlatform;
    // The cache is compared as it stands, without filling it first. If nothing read the platform
    // before, setting Android sends -1 as the previous value, and asking for the text of -1
    // throws.
    if (static_cast<int32_t>(_value) == previous) return;
    s_CachedPlatform = static_cast<int32_t>(_value);
    // Sent after the store, so a receiver that calls platform() gets the new value.
    Message::Send(PlatformChangedMessage{_value, static_cast<HostPlatform>(previous)});
}

std::string_view PlatformUtility::platformString() { return GetPlatformString(platform()); }
std::string_view PlatformUtility::platformGroupString() { return GetPlatformGroupString(platform()); }

std::string_view PlatformUtility::GetPlatformString(HostPlatform _platform) { return Require(_platform).text; }

std::string_view PlatformUtility::GetPlatformGroupString(HostPlatform _platform) {
    const Row& row = Require(_platform);
    return row.desktop ? PlatformStrings::k_Desktop : row.text;
}

bool PlatformUtility::IsDesktop(HostPlatform _platform) {
    const Row* row = Find(_platform);
    return row && row->desktop;
}

HostPlatform PlatformUtility::StringToPlatform(std::string_view _text, HostPlatform _default) {
    // Kept apart from k_Rows because desktop texts occur twice there: a search for "osx" would
    // meet MacEditor first, while this table picks the player. "desktop" is not listed and so
    // gives the default.
    static constexpr std::pair<std::string_view, HostPlatform> k_Texts[] = {
        {PlatformStrings::k_OSX, HostPlatform::MacPlayer},     {PlatformStrings::k_Windows, HostPlatform::WindowsPlayer},
        {PlatformStrings::k_Linux, HostPlatform::LinuxPlayer}, {PlatformStrings::k_Ios, HostPlatform::IosPlayer},
        {PlatformStrings::k_Android, HostPlatform::Android},   {PlatformStrings::k_WebGL, HostPlatform::WebPlayer},
        {PlatformStrings::k_Ps4, HostPlatform::Ps4},           {PlatformStrings::k_XboxOne, HostPlatform::XboxOne},
        {PlatformStrings::k_TvOS, HostPlatform::TvOs},         {PlatformStrings::k_NintendoSwitch, HostPlatform::Switch},
    };
    for (const auto& [text, value] : k_Texts) {
        if (text == _text) return value;
    }
    return _default;
}

std::string PlatformUtility::MemberName(HostPlatform _platform) {
    // Must use Find, not Require: Require calls this method for its error text, so an unlisted
    // value would recurse without end. Value 5 gives "5".
    if (const Row* row = Find(_platform)) return std::string(row->member);
    return std::to_string(static_cast<int32_t>(_platform));
}

} // namespace Veskor::Framework
