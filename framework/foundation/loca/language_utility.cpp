/*
 * Resolves a language from the platform's locale or the command line and converts between codes
 * and LanguageId values. Detection reduces the locale to a platform language, finds its code in
 * the binding table, lets the command line replace it, and maps the result to an id. The system
 * and game languages are cached on first use, the game language starting from the system one.
 */
#include "framework/foundation/loca/language_utility.h"

#include <array>

#include "engine/device/device.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/messages/framework_messages.h"
#include "framework/foundation/platform/commandline.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

using Binding = LanguageUtility::Binding;

// Lookups take the first matching row, so row 0 answers for "en-us" and None.
const std::array<Binding, 20>& Bindings() {
    // Searched by code, by platform language and by id, so row order matters in all three
    // directions. A more specific row placed ahead of a general one can change what a lookup
    // returns.
    static const std::array<Binding, 20> s_Bindings = {{
        {"en-us", LanguageId::None, "en"},
        {"en-us", LanguageId::ENUS, ""},
        {"en-gb", LanguageId::ENGB, ""},
        {"en", LanguageId::ENUS, ""},
        {"de", LanguageId::DE, "de"},
        {"es", LanguageId::ES, "es"},
        {"es-419", LanguageId::ESMX, ""},
        {"fr", LanguageId::FR, "fr"},
        {"fr-ca", LanguageId::FRCA, ""},
        {"it", LanguageId::IT, "it"},
        {"ja", LanguageId::JA, "ja"},
        {"ko", LanguageId::KO, "ko"},
        {"nl", LanguageId::NL, "nl"},
        {"pt", LanguageId::PT, "pt"},
        {"ru", LanguageId::RU, "ru"},
        {"zh", LanguageId::ZHCN, ""},
        {"zh-cn", LanguageId::ZHCN, ""},
        {"zh-hans", LanguageId::ZHCN, "zh-hans"},
        {"zh-hant", LanguageId::ZHTW, "zh-hant"},
        {"zh-tw", LanguageId::ZHTW, ""},
    }};
    return s_Bindings;
}

std::string Trim(std::string_view _s) {
    constexpr std::string_view k_Space = " \t\r\n\f\v";
    const size_t first = _s.find_first_not_of(k_Space);
    if (first == std::string_view::npos) return "";
    const size_t last = _s.find_last_not_of(k_Space);
    // For " de " first is 1 and last is 2, giving a length of 2.
    return std::string(_s.substr(first, last - first + 1));
}

// The console's language code; the console query has nothing to give here.
std::string ConsoleLanguageCode() { return ""; }

} // namespace

std::string LanguageUtility::PlatformLanguageOf(std::string_view _locale) {
    const std::string lower = ZzzString::ToLower(_locale);
    // Without a separator the whole string is kept; "pt_BR" gives "pt".
    std::string language = lower.substr(0, lower.find_first_of("-_"));
    if (language != "zh") return language;
    // Chinese is divided by script, and a region can imply it: "zh-HK" gives "zh-hant", "zh-CN"
    // gives "zh-hans".
    const bool traditional = lower.find("hant") != std::string::npos || lower.find("-tw") != std::string::npos ||
                             lower.find("-hk") != std::string::npos || lower.find("-mo") != std::string::npos ||
                             lower.find("_tw") != std::string::npos || lower.find("_hk") != std::string::npos;
    return traditional ? "zh-hant" : "zh-hans";
}

LanguageId LanguageUtility::GetSystemLanguage() {
    std::string code;
    if (PlatformUtility::GetPlatform() == HostPlatform::Switch) {
        code = ConsoleLanguageCode();
        code = code.substr(0, code.find('\0'));
    } else {
        const std::string os = PlatformLanguageOf(engine::Device::Locale());
        // The region is already gone here, so a locale of "fr-CA" arrives as "fr" and selects FR,
        // not FRCA.
        for (const Binding& row : Bindings()) {
            if (!row.platformLanguage.empty() && row.platformLanguage == os) {
                code = row.isoCode;
                break;
            }
        }
    }
    // Runs after detection so that the command line takes precedence over the platform.
    if (Commandline::Exists("-Language")) code = Commandline::GetString("-Language", code);
    // The default "en-us" meets row 0 and yields None, whereas an unknown code ends as ENUS.
    if (code.empty()) code = "en-us";
    return CodeToLanguageId(Trim(ZzzString::ToLower(code)));
}

LanguageId LanguageUtility::systemLanguage() {
    // None also marks an unfilled cache, so a system language that resolves to None is looked up
    // again on each call.
    if (s_CachedSystemLanguage == LanguageId::None) s_CachedSystemLanguage = GetSystemLanguage();
    return s_CachedSystemLanguage;
}

LanguageId LanguageUtility::gameLanguage() {
    if (s_CachedGameLanguage == LanguageId::None) s_CachedGameLanguage = systemLanguage();
    return s_CachedGameLanguage;
}

void LanguageUtility::setGameLanguage(LanguageId _value) {
    if (_value == s_CachedGameLanguage) return;
    // Stored before sending, so a receiver that calls gameLanguage() reads the new value. Setting
    // None makes the next read start from the system language again.
    s_CachedGameLanguage = _value;
    Message::Send(LanguageChangedMessage{});
}

LanguageId LanguageUtility::CodeToLanguageId(std::string_view _isoCode) {
    std::string_view code = _isoCode;
    while (!code.empty()) {
        for (const Binding& row : Bindings()) {
            if (ZzzString::Equals(row.isoCode, code, StringComparison::OrdinalIgnoreCase)) return row.languageId;
        }
        const size_t dash = code.find('-');
        if (dash == std::string_view::npos) break;
        // Drops everything from the first dash and tries once more: "de-at" has no row, "de" gives
        // DE. No dash is left after the cut, so the loop ends by the second pass.
        code = code.substr(0, dash);
    }
    return LanguageId::ENUS;
}

std::string LanguageUtility::LanguageIdToCode(LanguageId _id) {
    // The first row wins, so ZHCN gives "zh". The round trip is not exact: ENUS gives "en-us",
    // which CodeToLanguageId reads as None.
    for (const Binding& row : Bindings()) {
        if (row.languageId == _id) return std::string(row.isoCode);
    }
    return "en-us";
}

std::string LanguageIdName(LanguageId _id) {
    // Indexed by the enum's value, so the order must match LanguageId and a new member needs its
    // name at the same position.
    static constexpr const char* k_Names[] = {"None", "DE", "ENGB", "ENUS", "ES",  "ESMX", "FR",   "FRCA",
                                              "IT",   "JA", "KO",   "NL",   "PT",  "RU",   "ZHCN", "ZHTW"};
    const auto index = static_cast<int32_t>(_id);
    if (index < 0 || index >= static_cast<int32_t>(std::size(k_Names))) return std::to_string(index);
    return k_Names[index];
}

} // namespace Veskor::Framework
