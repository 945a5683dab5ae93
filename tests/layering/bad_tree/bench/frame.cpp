// A benchmark may use every layer, not a fuzz target's helpers.
#include "game/core/game.h"
#include "bench/support/peer_ratio.h"
#include "fuzz/fuzz_check.h"
