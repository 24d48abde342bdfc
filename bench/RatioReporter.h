#pragma once
// The console report of a benchmark run, followed by each measured benchmark as a ratio of its
// baseline from the same run, and the machine's load average at the start and at the end of
// the run. Ratios use the median CPU time when the run has repetitions, else the last run's; a
// benchmark that times itself (manual time: a child process it waits for) uses that time.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // A benchmark's name, its baseline's name, and how many times the baseline's work the
    // benchmark does (a per-item comparison: 4,000 runners against 100 is 40).
    struct Pair {
        std::string measured;
        std::string baseline;
        double work = 1;
    };
    using Pairs = std::vector<Pair>;

    RatioReporter(Pairs pairs, OutputOptions options);
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    // /proc/loadavg's first three figures ("1.20 0.95 0.80"), or "unknown".
    static std::string loadAverage();
    // Registers the modules the benchmarks use, then runs the benchmarks named on the command
    // line and reports them with these pairs. Exits with 1 when a benchmark reported an error
    // (SkipWithError), so a run that checks its own set-up fails where it is run as a test.
    static int runMain(int argc, char** argv, Pairs pairs, void (*registerModules)());
    // How many runs reported an error.
    int errors() const { return errors_; }

private:
    Pairs pairs_;
    std::string loadAtStart_;
    std::map<std::string, double> time_;  // per benchmark, in nanoseconds
    std::map<std::string, bool> fromMedian_;
    int errors_ = 0;
};

}  // namespace bench
