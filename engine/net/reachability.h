// engine/net/reachability.h - whether the device can reach the internet.
//
// A stand-in for the phone's network state: the answer is whatever was set
// last, ViaLocalArea (online over a local network) until something sets it.
// It only answers the question; web requests go out whatever it says, as on
// a phone whose state is stale. Back to ViaLocalArea with ResetWorld.
//
//   if (engine::Network::InternetReachability() == engine::Reachability::NotReachable) Wait();
//   engine::Network::SetInternetReachability(engine::Reachability::NotReachable);   // a test goes offline
#pragma once

namespace engine {

enum class Reachability {
    NotReachable = 0,   // offline
    ViaCarrier = 1,     // online over mobile data
    ViaLocalArea = 2,   // online over Wi-Fi or cable
};

class Network {
public:
    Network() = delete;

    [[nodiscard]] static Reachability InternetReachability();
    static void SetInternetReachability(Reachability reachability);
};

} // namespace engine
