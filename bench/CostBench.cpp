// SPDX-License-Identifier: MIT
// The annual percentage rates against their budgets: the disclosure of a 30-year monthly
// schedule and of a 999-year weekly one, each rate by the actuarial method and as the APRC.
#include "LoanCost.h"
#include "LoanSchedule.h"

#include "BenchReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>

namespace {

using bench::fastestOf;

// A schedule with 2,500 of fees: 100,000 at 8.75 % from a first payment on 2027-02-01.
Schedule scheduleOf(int years, PaymentFrequency frequency)
{
    LoanTerms terms;
    terms.Amount = 10'000'000;
    terms.Rate = 8'750'000'000;
    terms.Years = years;
    terms.Frequency = frequency;
    terms.FirstPayment = CivilDate {2027, 2, 1};
    terms.Fees = 250'000;
    terms.Payment = DefaultPayment(terms);
    return BuildSchedule(terms);
}

// The disclosure of the schedule: its payment stream, the actuarial APR and the APRC.
void disclose(benchmark::State &state, const Schedule &schedule)
{
    for (auto _ : state) {
        LoanDisclosure d = DiscloseSchedule(schedule);
        benchmark::DoNotOptimize(d);
    }
    state.counters["payments"] = static_cast<double>(schedule.Months.size());
}

// 360 payments of 786.70, the last settling.
void AprAndAprc30YearsMonthly(benchmark::State &state)
{
    disclose(state, scheduleOf(30, PaymentFrequency::Monthly));
}
BENCHMARK(AprAndAprc30YearsMonthly)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

// 51,948 weekly payments.
void AprAndAprc999YearsWeekly(benchmark::State &state)
{
    disclose(state, scheduleOf(999, PaymentFrequency::Weekly));
}
BENCHMARK(AprAndAprc999YearsWeekly)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

} // namespace

int main(int argc, char **argv)
{
    // The APR and the APRC of a 30-year monthly schedule within 1 ms, of a 999-year weekly one
    // within 20 ms.
    return bench::runAgainstBudgets(
        argc, argv, {{"AprAndAprc30YearsMonthly", 1000}, {"AprAndAprc999YearsWeekly", 20'000}});
}
