/*
 * Passes the engine's locale string through unchanged, in whichever form it comes.
 */
#include "shell/loca/system_locale_wrapper.h"

#include "engine/device/device.h"

std::string SystemLocaleWrapper::GetPreferredLocale() { return engine::Device::Locale(); }
