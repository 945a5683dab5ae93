// A fuzz target may use every layer, not a benchmark's support.
#include "engine/text/utf8.h"
#include "fuzz/fuzz_check.h"
#include "bench/support/peer_ratio.h"
