// SPDX-License-Identifier: MIT
// What every benchmark of the program reports besides the runs: the fastest run of each, the one
// least disturbed by the rest of the machine, against its budget.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// The "min" statistic of repeated runs (`->ComputeStatistics("min", bench::fastestOf)`).
inline double fastestOf(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

inline double microsecondsPer(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return 1e-3;
    case benchmark::kMicrosecond:
        return 1;
    case benchmark::kMillisecond:
        return 1e3;
    case benchmark::kSecond:
        return 1e6;
    }
    return 1;
}

/// Shows every run as the console does, and keeps the fastest real time of each benchmark (of
/// its single runs, or the "min" statistic of repeated ones) and the largest "peak_MB" counter.
class FastestReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (run.error_occurred || !(single || fastest))
                continue;
            const double us = run.GetAdjustedRealTime() * microsecondsPer(run.time_unit);
            const std::string name = run.run_name.str();
            const auto known = microseconds.find(name);
            if (known == microseconds.end() || us < known->second)
                microseconds[name] = us;
            if (const auto peak = run.counters.find("peak_MB"); peak != run.counters.end())
                peakMegabytes[name] = std::max(peakMegabytes[name], peak->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// The fastest time of `name` in milliseconds, or nothing where it did not run (filtered out).
    std::optional<double> milliseconds(const std::string &name) const
    {
        const auto t = microseconds.find(name);
        if (t == microseconds.end())
            return std::nullopt;
        return t->second / 1000;
    }

    std::map<std::string, double> microseconds;
    std::map<std::string, double> peakMegabytes;
};

/// Runs the benchmarks that the command line chooses into `reporter`; false, with nothing run,
/// where the command line has arguments that no benchmark option takes.
inline bool runBenchmarks(int &argc, char **argv, FastestReporter &reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

/// Prints one line "what: time unit (budget N unit)", marked where over budget; returns whether
/// the time is within it.
inline bool reportAgainstBudget(const std::string &what, double time, double budget,
                                const char *unit = "ms")
{
    const bool within = time <= budget;
    std::printf("%s: %.2f %s (budget %.0f %s)%s\n", what.c_str(), time, unit, budget, unit,
                within ? "" : "  OVER BUDGET");
    return within;
}

} // namespace bench
