// bench/support/peer_ratio.h - our code side by side with a peer library.
//
// A benchmark program names pairs of its benchmarks (ours and the peer's on
// the same input); after the run the shared main prints, for each pair, our
// time as a multiple of the peer's and our speed as a multiple of the peer's,
// taken from the same run.
//
//   const bool kPaired = bench::ComparePeer("save text 64 KB", "BM_SaveText/65536",
//                                           "BM_SaveTextOpenSsl/65536", "OpenSSL");
//
// With --benchmark_repetitions the medians are compared.
#pragma once

#include <string>

namespace bench {

// Registers a pair by benchmark name; returns true so it can seed a constant.
bool ComparePeer(std::string label, std::string ours, std::string peer, std::string peerName);

} // namespace bench
