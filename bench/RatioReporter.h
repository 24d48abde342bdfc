#pragma once
// The console report of a benchmark run, followed by each measured benchmark as a ratio of its
// baseline from the same run, and the machine's load average at the start and at the end of
// the run. Ratios use the median CPU time when the run has repetitions, else the last run's; a
// benchmark that times itself (manual time: a child process it waits for) uses that time.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Each pair: a benchmark's name and its baseline's name.
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    RatioReporter(Pairs pairs, OutputOptions options);
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    // /proc/loadavg's first three figures ("1.20 0.95 0.80"), or "unknown".
    static std::string loadAverage();
    // Registers the modules the benchmarks use, then runs the benchmarks named on the command
    // line and reports them with these pairs.
    static int runMain(int argc, char** argv, Pairs pairs, void (*registerModules)());

private:
    Pairs pairs_;
    std::string loadAtStart_;
    std::map<std::string, double> time_;  // per benchmark, in nanoseconds
    std::map<std::string, bool> fromMedian_;
};

}  // namespace bench
