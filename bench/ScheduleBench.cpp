// SPDX-License-Identifier: MIT
// The loan schedule against its budget: a 999-year loan (11,988 months) computed month by month.
#include "LoanSchedule.h"

#include "BenchReport.h"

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

using bench::fastestOf;

// Times the schedule of `in`, which must run `expectedMonths` months: a benchmark times the loan
// its name says or none.
void run(benchmark::State &state, const ScheduleInputs &in, std::size_t expectedMonths)
{
    if (BuildSchedule(in).Months.size() != expectedMonths) {
        state.SkipWithError("the loan does not run the months the benchmark is named for");
        return;
    }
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
    run(state, longLoan(0), 11'988);
}
BENCHMARK(Schedule999Years)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastestOf);

// The extra payment ends the loan in month 1,178; the loan without it still runs 11,988 months.
void Schedule999YearsWithExtra(benchmark::State &state)
{
    run(state, longLoan(5'000), 1'178);
}
BENCHMARK(Schedule999YearsWithExtra)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

void ScheduleWideBalloon(benchmark::State &state)
{
    run(state, balloon(), 3'456);
}
BENCHMARK(ScheduleWideBalloon)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastestOf);

void ScheduleByYear999Years(benchmark::State &state)
{
    const Schedule s = BuildSchedule(longLoan(0));
    if (s.Months.size() != 11'988) {
        state.SkipWithError("the loan does not run 999 years");
        return;
    }
    for (auto _ : state) {
        std::vector<ScheduleRow> years = ScheduleByYear(s);
        benchmark::DoNotOptimize(years);
    }
}
BENCHMARK(ScheduleByYear999Years)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

} // namespace

int main(int argc, char **argv)
{
    bench::FastestReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter))
        return 1;

    // Each schedule must be ready within 2 ms: the window lays it out again on every edit.
    constexpr double budgetMicroseconds = 2000;
    bool within = true;
    std::printf("\nfastest of the runs:\n");
    for (const char *name : {"Schedule999Years", "Schedule999YearsWithExtra"}) {
        const auto t = reporter.microseconds.find(name);
        if (t == reporter.microseconds.end())
            continue; // filtered out
        within = bench::reportAgainstBudget(name, t->second, budgetMicroseconds, "us") && within;
    }
    within = bench::noneFailedOrMissing(reporter,
                                        {"Schedule999Years", "Schedule999YearsWithExtra",
                                         "ScheduleWideBalloon", "ScheduleByYear999Years"})
        && within;
    return within ? 0 : 1;
}
