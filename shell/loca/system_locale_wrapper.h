// shell/loca/system_locale_wrapper.h - the device's preferred locale.
//
// On the phone this is the text form of the platform's default locale
// ("de_DE", "en_US"); here it comes from the engine's device stand-in, which
// reads the environment and can be set from tests and the command line.
//
//   std::string locale = SystemLocaleWrapper::GetPreferredLocale();   // "de-DE", "en_US", ""
#pragma once

#include <string>

#include "engine/core/component.h"

class SystemLocaleWrapper : public engine::Component {
public:
    [[nodiscard]] static std::string GetPreferredLocale();
};
