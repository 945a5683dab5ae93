/*
 * Holds an availability flag and the last report, both returned to their defaults by a reset. They
 * are independent: a report is stored even while the receiver is unavailable, and changing
 * availability leaves the stored report alone.
 */
#include "engine/device/head_tracking.h"

#include "engine/core/reset.h"

namespace engine {
namespace {

struct HeadTrackingState {
    bool available = false;
    HeadTrackingEvent last;
};

HeadTrackingState& State() {
    static HeadTrackingState state;
    static const bool registered = (RegisterReset([] { state = HeadTrackingState{}; }), true);
    (void)registered;
    return state;
}

} // namespace

bool HeadTracking::IsAvailable() { return State().available; }

HeadTrackingEvent HeadTracking::LastEvent() { return State().last; }

void HeadTracking::SetAvailable(bool available) { State().available = available; }

void HeadTracking::Report(const HeadTrackingEvent& event) { State().last = event; }

} // namespace engine
