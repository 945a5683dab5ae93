// engine/device/head_tracking.h - the head-tracking receiver that a few
// phones offer (cameras that follow the player's head), as a stand-in.
//
// This machine has no such receiver: IsAvailable is false and the last event
// reports no tracking, so everything that follows the head stays put. Tests
// stand in for a phone that has one. Everything here resets with ResetWorld.
//
//   if (engine::HeadTracking::IsAvailable()) {
//       engine::HeadTrackingEvent e = engine::HeadTracking::LastEvent();
//       if (e.isTracking) rig.localPosition = {e.x, e.y, 0.0f};
//   }
#pragma once

namespace engine {

// The receiver's last report: whether a head is tracked and its offsets.
struct HeadTrackingEvent {
    bool isTracking = false;
    float x = 0.0f;
    float y = 0.0f;
};

class HeadTracking {
public:
    [[nodiscard]] static bool IsAvailable();               // false on this machine
    [[nodiscard]] static HeadTrackingEvent LastEvent();    // not tracking until a report arrives

    // standing in for a device that has a receiver
    static void SetAvailable(bool available);
    static void Report(const HeadTrackingEvent& event);
};

} // namespace engine
