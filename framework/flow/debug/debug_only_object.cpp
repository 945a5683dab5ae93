/*
 * Deactivates its own object in Awake unless the platform layer reports a debug build.
 */
#include "framework/flow/debug/debug_only_object.h"

#include "engine/core/object.h"
#include "framework/foundation/platform/application_utility.h"

namespace Veskor::Framework {

void DebugOnlyObject::Awake() {
    if (!ApplicationUtility::isDebug) GetObject().SetActive(false);
}

} // namespace Veskor::Framework
