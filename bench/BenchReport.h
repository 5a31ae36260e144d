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
#include <utility>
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
            if (run.error_occurred)
                failures.push_back(run.run_name.str() + ": " + run.error_message);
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
    /// The benchmarks that stopped with an error, with it.
    std::vector<std::string> failures;
};

/// Whether the command line chose only some of the benchmarks.
inline bool filtered()
{
    const std::string filter = benchmark::GetBenchmarkFilter();
    return !(filter.empty() || filter == "." || filter == ".*" || filter == "all");
}

/// Prints the benchmarks that failed, and those of `expected` that did not run although no
/// filter left them out; returns whether there were none.
inline bool noneFailedOrMissing(const FastestReporter &reporter,
                                const std::vector<std::string> &expected)
{
    bool ok = true;
    for (const std::string &failure : reporter.failures) {
        std::printf("FAILED %s\n", failure.c_str());
        ok = false;
    }
    if (!filtered())
        for (const std::string &name : expected)
            if (!reporter.microseconds.count(name)) {
                std::printf("MISSING %s: it did not run\n", name.c_str());
                ok = false;
            }
    return ok;
}

/// Runs the benchmarks that the command line chooses into `reporter`; false, with nothing run,
/// where the command line has arguments that no benchmark option takes. The filter stays readable
/// (`filtered()`) until the program ends.
inline bool runBenchmarks(int &argc, char **argv, FastestReporter &reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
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

/// Prints the fastest run of each benchmark of `budgets` (its name and budget in microseconds)
/// against its budget, then the benchmarks that failed and those of `budgets` and `alsoExpected`
/// that did not run although no filter left them out; returns whether every one ran within its
/// budget.
inline bool withinBudgets(const FastestReporter &reporter,
                          const std::vector<std::pair<std::string, double>> &budgets,
                          std::vector<std::string> alsoExpected = {})
{
    bool within = true;
    std::printf("\nfastest of the runs:\n");
    for (const auto &[name, budget] : budgets) {
        if (const auto t = reporter.microseconds.find(name); t != reporter.microseconds.end())
            within = reportAgainstBudget(name, t->second, budget, "us") && within;
        alsoExpected.push_back(name);
    }
    return noneFailedOrMissing(reporter, alsoExpected) && within;
}

/// A benchmark program's whole main: runs the chosen benchmarks into the fastest-run reporter
/// and gives the exit status, 0 only where each of `budgets` ran within its budget (in
/// microseconds) and none failed or went missing.
inline int runAgainstBudgets(int argc, char **argv,
                             const std::vector<std::pair<std::string, double>> &budgets)
{
    FastestReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 1;
    return withinBudgets(reporter, budgets) ? 0 : 1;
}

} // namespace bench
