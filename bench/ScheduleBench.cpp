// SPDX-License-Identifier: MIT
// The loan schedule against its budget: a 999-year loan (11,988 months) computed month by month.
#include "LoanSchedule.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// 100,000 at 1 % for 999 years paying only the interest (83.33): every one of the 11,988
// months is laid out, and the last one repays the amount. With an extra payment the schedule
// also lays out the same loan without it, for the savings.
ScheduleInputs longLoan(Cents extra)
{
    ScheduleInputs in;
    in.Amount = 10'000'000;
    in.Rate = 1'000'000'000;
    in.Years = 999;
    in.Payment = 8'333;
    in.Extra = extra;
    in.FirstPayment = CivilDate {2024, 1, 31};
    return in;
}

// A loan whose balloon grows to the edge of the cents: every product of balance and rate needs
// the 128-bit path (100.00 at 12 % paying 0.01 for 288 years, 3,456 months).
ScheduleInputs balloon()
{
    ScheduleInputs in;
    in.Amount = 10'000;
    in.Rate = 12'000'000'000;
    in.Years = 288;
    in.Payment = 1;
    in.FirstPayment = CivilDate {2027, 1, 31};
    return in;
}

double fastestOf(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void run(benchmark::State &state, const ScheduleInputs &in)
{
    std::size_t months = 0;
    for (auto _ : state) {
        Schedule s = BuildSchedule(in);
        months = s.Months.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["months"] = static_cast<double>(months);
}

void Schedule999Years(benchmark::State &state)
{
    run(state, longLoan(0));
}
BENCHMARK(Schedule999Years)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastestOf);

// The extra payment ends the loan in month 1,178; the loan without it still runs 11,988 months.
void Schedule999YearsWithExtra(benchmark::State &state)
{
    run(state, longLoan(5'000));
}
BENCHMARK(Schedule999YearsWithExtra)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

void ScheduleWideBalloon(benchmark::State &state)
{
    run(state, balloon());
}
BENCHMARK(ScheduleWideBalloon)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastestOf);

void ScheduleByYear999Years(benchmark::State &state)
{
    const Schedule s = BuildSchedule(longLoan(0));
    for (auto _ : state) {
        std::vector<ScheduleRow> years = ScheduleByYear(s);
        benchmark::DoNotOptimize(years);
    }
}
BENCHMARK(ScheduleByYear999Years)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

double microsecondsPer(benchmark::TimeUnit unit)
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

// Keeps the fastest real time of each benchmark, the run least disturbed by the rest of the
// machine, for the summary against the budget.
class FastestReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const bool single = r.run_type == Run::RT_Iteration;
            const bool fastest = r.run_type == Run::RT_Aggregate && r.aggregate_name == "min";
            if (r.error_occurred || !(single || fastest))
                continue;
            const double us = r.GetAdjustedRealTime() * microsecondsPer(r.time_unit);
            double &best = microseconds[r.run_name.str()];
            best = best == 0 ? us : std::min(best, us);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> microseconds;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Each schedule must be ready within 2 ms: the window lays it out again on every edit.
    constexpr double budgetMicroseconds = 2000;
    bool within = true;
    std::printf("\nfastest of the runs:\n%-28s %10s %10s\n", "schedule", "time us", "budget us");
    for (const char *name : {"Schedule999Years", "Schedule999YearsWithExtra"}) {
        const auto t = reporter.microseconds.find(name);
        if (t == reporter.microseconds.end())
            continue; // filtered out
        const bool ok = t->second <= budgetMicroseconds;
        within = within && ok;
        std::printf("%-28s %10.1f %10.0f%s\n", name, t->second, budgetMicroseconds,
                    ok ? "" : "  OVER BUDGET");
    }
    return within ? 0 : 1;
}
