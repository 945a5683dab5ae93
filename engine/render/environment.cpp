/*
 * Counts requests to update global illumination in one shared counter that a reset returns to
 * zero; no lighting is computed here.
 */
#include "engine/render/environment.h"

#include "engine/core/reset.h"

namespace engine {
namespace {

int& Updates() {
    static int updates = 0;
    return updates;
}

const bool kResetRegistered = (RegisterReset([] { Updates() = 0; }), true);

} // namespace

void Environment::UpdateGlobalIllumination() { ++Updates(); }
int Environment::GlobalIlluminationUpdates() { return Updates(); }

} // namespace engine
