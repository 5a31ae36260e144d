// SPDX-License-Identifier: MIT
// The annual percentage rates against their budgets: a 30-year monthly loan and a 999-year
// weekly one, each by the actuarial method and as the European APRC.
#include "LoanCost.h"
#include "LoanSchedule.h"

#include "BenchReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>

namespace {

using bench::fastestOf;

// 100,000 at 8.75 % for 30 years with 2,500 of fees: 360 payments of 786.70, the last settling.
PaymentStream thirtyYearsMonthly()
{
    ScheduleInputs in;
    in.Amount = 10'000'000;
    in.Rate = 8'750'000'000;
    in.Years = 30;
    in.Payment = 78'670;
    in.FirstPayment = CivilDate {2027, 2, 1};
    const Schedule schedule = BuildSchedule(in);
    PaymentStream stream;
    stream.Advance = in.Amount - 250'000;
    stream.AdvanceDate = CivilDate {2027, 1, 1};
    for (const ScheduleRow &row : schedule.Months)
        stream.Payments.push_back(StreamPayment {row.Payment + row.Extra, row.Date, 1});
    return stream;
}

// 100,000 repaid by 51,948 weekly payments of 200.00 over 999 years.
PaymentStream nineHundredNinetyNineYearsWeekly()
{
    PaymentStream stream;
    stream.Advance = 10'000'000;
    stream.AdvanceDate = CivilDate {2027, 1, 1};
    stream.Payments = GroupPayments(
        PaymentGroup {999 * 52, 20'000, StreamFrequency::Weekly, CivilDate {2027, 1, 8}});
    return stream;
}

void runBoth(benchmark::State &state, const PaymentStream &stream)
{
    for (auto _ : state) {
        UsApr us = UsAnnualPercentageRate(stream);
        std::optional<long double> eu = EuAnnualPercentageRateOfCharge(stream);
        benchmark::DoNotOptimize(us);
        benchmark::DoNotOptimize(eu);
    }
    state.counters["payments"] = static_cast<double>(stream.Payments.size());
}

void AprAndAprc30YearsMonthly(benchmark::State &state)
{
    runBoth(state, thirtyYearsMonthly());
}
BENCHMARK(AprAndAprc30YearsMonthly)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

void AprAndAprc999YearsWeekly(benchmark::State &state)
{
    runBoth(state, nineHundredNinetyNineYearsWeekly());
}
BENCHMARK(AprAndAprc999YearsWeekly)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

} // namespace

int main(int argc, char **argv)
{
    bench::FastestReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter))
        return 1;

    // The APR and the APRC of a 30-year monthly schedule within 1 ms, of a 999-year weekly one
    // within 20 ms.
    return bench::withinBudgets(
               reporter, {{"AprAndAprc30YearsMonthly", 1000}, {"AprAndAprc999YearsWeekly", 20'000}})
        ? 0
        : 1;
}
