// bench/support/park_states.h - the park in the states a player meets, for
// the benchmarks that time its frames.
//
//   engine::HeadlessHost host;
//   bench::StartWorld();
//   if (!bench::StartParkInPlay(host, 48, true)) state.SkipWithError("...");
//   for (auto _ : state) host.RunFrame();
#pragma once

#include "engine/host/headless_host.h"

namespace bench {

// An empty world with in-memory preferences and a quiet log. The starts
// below begin from here (a window, where one is wanted, opens in between).
void StartWorld();

// The shipped start of a later run (the intro played before), up to the
// park's start screen. True when the start screen was reached.
bool StartShippedGame(engine::HeadlessHost& host);

// The park in play, as the shipped game starts it, with the first `animals`
// boxes occupied (house order) and every other box empty and clean. A new
// game's tutorial holds the player in the starter's box; with
// `finishTutorial` the tutorial is over, the player out of the box and the
// camera at its start. True when the park is in that state.
bool StartParkInPlay(engine::HeadlessHost& host, int animals, bool finishTutorial);

} // namespace bench
