/*
 * Runs the registered benchmarks and then prints how our timings compare with a peer library's.
 * Pairs are collected by ComparePeer while the program's constants are initialised, before main
 * starts. During the run the reporter passes results on to the console and keeps the seconds per
 * iteration under each benchmark's name. Main looks up both names of a pair only after the run,
 * when the timings are complete.
 */
#include "bench/support/peer_ratio.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Pair {
    std::string label;
    std::string ours;
    std::string peer;
    std::string peerName;
};

// A local static is built on first use. ComparePeer is called from constants in other source
// files, whose initialisation order against this one is not fixed, so a plain global might not
// exist yet.
std::vector<Pair>& Pairs() {
    static std::vector<Pair> pairs;
    return pairs;
}

// Prints as the console reporter does and keeps each benchmark's seconds per
// iteration: the median of repetitions where there are some, else the run.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, so that a saved run reads as plain text.
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Failed runs carry no usable time, and zero iterations would divide by zero.
            if (run.error_occurred || run.iterations == 0) continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Aggregate) {
                // The run name leaves out the aggregate's suffix, so a median is stored under the
                // same name that a pair uses.
                if (run.aggregate_name == "median") medians[run.run_name.str()] = seconds;
            } else {
                singles[run.run_name.str()] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prefers the median to a single run, of which only the last repetition is kept. Returns null
    // for a name without a result; otherwise the pointer refers into the reporter's maps and must
    // not outlive it.
    [[nodiscard]] const double* Seconds(const std::string& name) const {
        if (const auto it = medians.find(name); it != medians.end()) return &it->second;
        if (const auto it = singles.find(name); it != singles.end()) return &it->second;
        return nullptr;
    }

private:
    std::map<std::string, double> medians;
    std::map<std::string, double> singles;
};

} // namespace

bool ComparePeer(std::string label, std::string ours, std::string peer, std::string peerName) {
    Pairs().push_back({std::move(label), std::move(ours), std::move(peer), std::move(peerName)});
    return true;
}

} // namespace bench

int main(int argc, char** argv) {
    // Initialize removes the flags it knows from argv, so it has to come before the check for
    // unrecognised arguments.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const bench::Pair& pair : bench::Pairs()) {
        const double* ours = reporter.Seconds(pair.ours);
        const double* peer = reporter.Seconds(pair.peer);
        if (ours == nullptr || peer == nullptr || *ours <= 0.0 || *peer <= 0.0) continue;   // filtered out
        // With ours at 2 ms and the peer at 4 ms this prints time 0.50 x and speed 2.00 x.
        std::printf("%s: time %.2f x %s, speed %.2f x %s\n", pair.label.c_str(), *ours / *peer, pair.peerName.c_str(),
                    *peer / *ours, pair.peerName.c_str());
    }
    return 0;
}
