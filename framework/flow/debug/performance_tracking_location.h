// framework/flow/debug/performance_tracking_location.h - a place in a scene to profile from.
//
// A marker that profiling tools find in a scene (they move a camera there
// and measure); it has no fields and does nothing itself.
//
//   engine::CreateObject("market view")->AddComponent<PerformanceTrackingLocation>();
#pragma once

#include "engine/core/component.h"

namespace Veskor::Framework {

class PerformanceTrackingLocation : public engine::Component {};

} // namespace Veskor::Framework
