/*
 * Asks Commandline for the switch on each call and keeps no copy here.
 */
#include "framework/flow/app/auto_play.h"

#include "framework/foundation/platform/commandline.h"

namespace Veskor::Framework {

bool AutoPlay::enabled() { return Commandline::Exists(k_AutoPlayParamName); }
int AutoPlay::mode() { return Commandline::GetInt(k_AutoPlayParamName, -1); }

} // namespace Veskor::Framework
