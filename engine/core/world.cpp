// ResetWorld: every part of the world back to empty (the other parts are
// listed in engine/core/world_internal.h).
#include "engine/core/world.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/core/world_internal.h"

namespace engine {

void ResetWorld() {
    // Objects go first, with their hooks, while the rest of the world still stands.
    Lifecycle::DestroyAll();
    detail::StopWaits();
    Lifecycle::Forget();
    FramePasses::Forget();
    detail::ForgetScenes();
    detail::ForgetTemplates();
    detail::ForgetInstances();
    Time::Reset();
    Random::Seed(0);
    Log::Clear();
    RunResets();
}

} // namespace engine
