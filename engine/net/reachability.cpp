/*
 * Keeps a single reachability value that the setter overwrites and the getter returns, without
 * probing the network.
 */
#include "engine/net/reachability.h"

#include "engine/core/reset.h"

namespace engine {
namespace {

ClassStatic<Reachability> current{Reachability::ViaLocalArea};

} // namespace

Reachability Network::InternetReachability() { return current; }

void Network::SetInternetReachability(Reachability reachability) { current = reachability; }

} // namespace engine
