// SPDX-License-Identifier: MIT
// Changes during the loan against their budgets: a 30-year schedule with ten dated changes
// (laid out again on every edit of the window's list), and the search for the extra that pays
// it off by a date.
#include "LoanSchedule.h"
#include "PayoffBy.h"

#include "BenchReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// 250,000 at 6.5 % for 30 years paying 1,580.17 from 2027-01-01, with an extra of 100.00 from
// 2028, and ten changes: three lump sums, a yearly extra, two rate changes, two payment
// holidays, interest-only payments in the first year and the end of the extra.
ScheduleInputs loan()
{
    ScheduleInputs in;
    in.Amount = 250'000'00;
    in.Rate = 6'500'000'000;
    in.Years = 30;
    in.Payment = 1'580'17;
    in.Extra = 100'00;
    in.FirstPayment = CivilDate {2027, 1, 1};
    return in;
}

LoanChanges tenChanges()
{
    using K = LoanChangeKind;
    return {{
        {K::InterestOnlyUntil, {2027, 12, 31}, 0, 0},
        {K::ExtraFrom, {2028, 1, 1}, 0, 0},
        {K::LumpSum, {2029, 6, 15}, 10'000'00, 0},
        {K::YearlyExtra, {2028, 4, 1}, 2'000'00, 0},
        {K::RateChange, {2031, 12, 15}, 0, 7'250'000'000},
        {K::PaymentHoliday, {2033, 8, 1}, 0, 0},
        {K::LumpSum, {2035, 3, 1}, 5'000'00, 0},
        {K::RateChange, {2036, 12, 15}, 0, 5'875'000'000},
        {K::PaymentHoliday, {2040, 8, 1}, 0, 0},
        {K::ExtraUntil, {2050, 12, 31}, 0, 0},
    }};
}

void ScheduleWithTenChanges(benchmark::State &state)
{
    ScheduleInputs in = loan();
    in.Changes = tenChanges();
    std::size_t payments = 0;
    for (auto _ : state) {
        Schedule s = BuildSchedule(in);
        payments = s.Months.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["payments"] = static_cast<double>(payments);
}
BENCHMARK(ScheduleWithTenChanges)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", bench::fastestOf);

// The loan without the extra and its changes' prepayments, to be paid off by the end of 2045.
void PayOffByWithTenChanges(benchmark::State &state)
{
    ScheduleInputs in = loan();
    in.Extra = 0;
    in.Changes = tenChanges();
    Cents extra = 0;
    for (auto _ : state) {
        const PayoffExtra found = FindPayoffExtra(in, CivilDate {2045, 12, 31});
        extra = found.Extra;
        benchmark::DoNotOptimize(extra);
    }
    state.counters["extra_cents"] = static_cast<double>(extra);
}
BENCHMARK(PayOffByWithTenChanges)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", bench::fastestOf);

} // namespace

int main(int argc, char **argv)
{
    // A 30-year schedule with ten changes within 1 ms; "pay off by" for it within 20 ms.
    return bench::runAgainstBudgets(
        argc, argv, {{"ScheduleWithTenChanges", 1000}, {"PayOffByWithTenChanges", 20'000}});
}
