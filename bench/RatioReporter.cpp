/*
 * Keeps one time per benchmark while results pass through to the console, then prints the ratios
 * after the normal report. ReportRuns fills time_ and Finalize reads it, so a ratio appears when
 * both names of its pair have run. runMain connects the reporter to the benchmark library and
 * turns reported errors into the exit code.
 */
#include "RatioReporter.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace bench {

namespace {

double toNanoseconds(double t, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kSecond: return t * 1e9;
        case benchmark::kMillisecond: return t * 1e6;
        case benchmark::kMicrosecond: return t * 1e3;
        default: return t;
    }
}

std::string printable(double ns) {
    char buf[64];
    if (ns >= 1e6)
        std::snprintf(buf, sizeof buf, "%.3f ms", ns / 1e6);
    else if (ns >= 1e3)
        std::snprintf(buf, sizeof buf, "%.1f us", ns / 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.1f ns", ns);
    return buf;
}

}  // namespace

RatioReporter::RatioReporter(Pairs pairs, OutputOptions options)
    : ConsoleReporter(options), pairs_(std::move(pairs)), loadAtStart_(loadAverage()) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& r : reports) {
        // A failed run has no usable time, so it is counted for the exit code and kept out of the
        // ratios.
        if (r.error_occurred) {
            ++errors_;
            continue;
        }
        const std::string name = r.run_name.str();
        const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        if (r.run_type == Run::RT_Aggregate && !median) continue;
        // Once a median is stored, a plain run of the same name no longer overwrites it; until
        // then the latest run wins.
        if (fromMedian_[name] && !median) continue;
        const bool manual = r.run_name.time_type == "manual_time";
        time_[name] = toNanoseconds(manual ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime(), r.time_unit);
        fromMedian_[name] = median;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nload average (1, 5, 15 min): %s at the start, %s at the end\n", loadAtStart_.c_str(),
                loadAverage().c_str());
    for (const Pair& p : pairs_) {
        auto m = time_.find(p.measured);
        auto b = time_.find(p.baseline);
        // A pair is skipped when a filter left out one side, and a baseline of 0 would divide by
        // zero.
        if (m == time_.end() || b == time_.end() || b->second <= 0) continue;
        char per[96] = "";
        if (p.work != 1) std::snprintf(per, sizeof per, " per item of work (%g times the baseline's work)", p.work);
        // With 8000 ns measured, a baseline of 100 ns and work 40, the ratio is 8000 / (100 * 40)
        // = 2.00 per item.
        std::printf("%s: %s = %.2f times %s (%s)%s%s\n", p.measured.c_str(), printable(m->second).c_str(),
                    m->second / (b->second * p.work), p.baseline.c_str(), printable(b->second).c_str(), per,
                    fromMedian_[p.measured] ? ", medians" : "");
    }
    if (errors_ > 0) std::printf("%d benchmark run(s) reported an error\n", errors_);
    std::fflush(stdout);
}

std::string RatioReporter::loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    if (!(in >> a >> b >> c)) return "unknown";
    return a + " " + b + " " + c;
}

int RatioReporter::runMain(int argc, char** argv, Pairs pairs, void (*registerModules)()) {
    registerModules();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever is left is a mistake on the
    // command line.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs), isatty(fileno(stdout)) ? OO_Color : OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors() > 0 ? 1 : 0;
}

}  // namespace bench
