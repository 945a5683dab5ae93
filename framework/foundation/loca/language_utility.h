// framework/foundation/loca/language_utility.h - system and game language, and language codes.
//
// The system language comes from the operating system (on the Nintendo
// Switch, the console's language code), can be overridden by the developer
// switch "-Language", and falls back to "en-us". The game language starts as
// the system language; setting another value sends LanguageChangedMessage so
// UI screens refresh their texts.
//
//   LanguageId shown = LanguageUtility::gameLanguage();
//   LanguageUtility::setGameLanguage(LanguageId::DE);      // sends LanguageChangedMessage
//   LanguageUtility::CodeToLanguageId("pt-BR");            // PT ("pt-br" is cut to "pt")
//
// The operating system's language value of a binding row is the locale's
// lower-case language subtag ("de" for "de-DE"); Chinese splits into
// "zh-hans" and "zh-hant" by script or region (TW, HK, MO).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/reset.h"
#include "framework/foundation/loca/language_id.h"

namespace Veskor::Framework {

class LanguageUtility {
public:
    LanguageUtility() = delete;

    // One row of the binding table.
    struct Binding {
        Binding(std::string_view _isoCode, LanguageId _languageId, std::string_view _platformLanguage)
            : isoCode(_isoCode), languageId(_languageId), platformLanguage(_platformLanguage) {}
        std::string_view isoCode;
        LanguageId languageId;
        std::string_view platformLanguage;   // the OS language value it stands for; "" for none
    };

    // languages
    [[nodiscard]] static LanguageId systemLanguage();   // determined on first read (again while None)
    [[nodiscard]] static LanguageId gameLanguage();     // the system language until set
    static void setGameLanguage(LanguageId _value);     // a different value sends LanguageChangedMessage

    // codes: the first matching row wins; unknown codes give ENUS
    [[nodiscard]] static LanguageId CodeToLanguageId(std::string_view _isoCode);
    [[nodiscard]] static std::string LanguageIdToCode(LanguageId _id);   // "en-us" when no row has it

    // The operating system's language value for a locale text ("de-DE" -> "de").
    [[nodiscard]] static std::string PlatformLanguageOf(std::string_view _locale);

private:
    static LanguageId GetSystemLanguage();

    static inline engine::ClassStatic<LanguageId> s_CachedSystemLanguage{LanguageId::None};
    static inline engine::ClassStatic<LanguageId> s_CachedGameLanguage{LanguageId::None};
};

} // namespace Veskor::Framework
