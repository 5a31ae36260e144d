// SPDX-License-Identifier: MIT
// The loan schedule against its budgets: a 999-year loan (11,988 months) computed month by month,
// a 999-year weekly loan (51,948 payments), and the six payment plans of a 30-year loan.
#include "LoanSchedule.h"

#include "BenchReport.h"
#include "DateFormat.h"
#include "ScheduleDocument.h"
#include "ScheduleOutput.h"
#include "ScheduleText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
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

// 100,000 at 5 % for 999 years paid weekly: 96.15 a week, the interest, so that all 51,948
// payments are laid out and the last repays the amount.
ScheduleInputs weeklyLoan(InterestCompounding compounding)
{
    ScheduleInputs in = longLoan(0);
    in.Rate = 5'000'000'000;
    in.Frequency = PaymentFrequency::Weekly;
    in.Compounding = compounding;
    in.FirstPayment = CivilDate {2027, 1, 1};
    in.Payment = DefaultPayment(in);
    return in;
}

using bench::fastestOf;

// Times the schedule of `in`, which must make `expectedMonths` payments: a benchmark times the loan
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

void Schedule999YearsWeekly(benchmark::State &state)
{
    run(state, weeklyLoan(InterestCompounding::PerPayment), 51'948);
}
BENCHMARK(Schedule999YearsWeekly)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

// Compounded monthly: each week's interest is the balance times a rate held to 113 bits.
void Schedule999YearsWeeklyCompoundedMonthly(benchmark::State &state)
{
    run(state, weeklyLoan(InterestCompounding::Monthly), 51'948);
}
BENCHMARK(Schedule999YearsWeeklyCompoundedMonthly)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

// By the day: each week's interest counts its days. 365,000 at 5 % earns exactly 350.00 in
// 7 days, which the loan pays, so that again all 51,948 payments are laid out.
void Schedule999YearsWeeklyByTheDay(benchmark::State &state)
{
    ScheduleInputs in = weeklyLoan(InterestCompounding::Daily365);
    in.Amount = 36'500'000;
    in.Payment = 35'000;
    run(state, in, 51'948);
}
BENCHMARK(Schedule999YearsWeeklyByTheDay)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

// The plans side by side for 100,000 at 8.75 % for 30 years: six schedules.
void SixPlans30Years(benchmark::State &state)
{
    ScheduleInputs in;
    in.Amount = 10'000'000;
    in.Rate = 8'750'000'000;
    in.Years = 30;
    in.Payment = 78'670;
    in.FirstPayment = CivilDate {2027, 1, 8};
    for (auto _ : state) {
        std::vector<PlanComparison> plans = ComparePlans(in);
        benchmark::DoNotOptimize(plans);
    }
}
BENCHMARK(SixPlans30Years)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastestOf);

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

// ---- ratemesh-table --schedule for the 999-year loan, against a plain loop printing its lines

// 100,000 at 8.75 % for 999 years paying the interest, 729.17: 11,988 lines.
ScheduleInputs toolLoan()
{
    ScheduleInputs in;
    in.Amount = 10'000'000;
    in.Rate = 8'750'000'000;
    in.Years = 999;
    in.Payment = 72'917;
    in.FirstPayment = CivilDate {2027, 1, 31};
    return in;
}

std::FILE *devNull()
{
    static std::FILE *out = std::fopen("/dev/null", "w");
    return out;
}

// What the tool does for `--schedule` after reading its options: the document, its text and the
// write.
void toolSchedule(benchmark::State &state, OutputFormat format)
{
    const ScheduleInputs in = toolLoan();
    if (BuildSchedule(in).Months.size() != 11'988 || !devNull()) {
        state.SkipWithError("the loan does not run 999 years");
        return;
    }
    const NumberFormat us = NumberFormat::unitedStates();
    for (auto _ : state) {
        const ScheduleDocument d = ScheduleDocument::build(in, us, DateFormat::iso());
        const std::string out = format == OutputFormat::Text
            ? ScheduleTextReport(d, ScheduleLineSet::Months)
            : ScheduleTsv(d, ScheduleLineSet::Months);
        std::fwrite(out.data(), 1, out.size(), devNull());
    }
}

void ToolScheduleText999Years(benchmark::State &state)
{
    toolSchedule(state, OutputFormat::Text);
}
BENCHMARK(ToolScheduleText999Years)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

void ToolScheduleTsv999Years(benchmark::State &state)
{
    toolSchedule(state, OutputFormat::Tsv);
}
BENCHMARK(ToolScheduleTsv999Years)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

char *plainCents(char *at, char *end, Cents c)
{
    if (c < 0) {
        *at++ = '-';
        c = -c;
    }
    at = std::to_chars(at, end, c / 100).ptr;
    *at++ = '.';
    *at++ = char('0' + c % 100 / 10);
    *at++ = char('0' + c % 10);
    return at;
}

// The floor: the same schedule and the same tab-separated lines, written by a plain loop with the
// standard library's fastest conversions into one buffer, and printed.
void FloorScheduleLines999Years(benchmark::State &state)
{
    const ScheduleInputs in = toolLoan();
    for (auto _ : state) {
        const Schedule s = BuildSchedule(in);
        std::string out = "No\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance\n";
        out.reserve(s.Months.size() * 64);
        char line[160];
        for (const ScheduleRow &m : s.Months) {
            char *at = std::to_chars(line, line + 16, m.Number).ptr;
            *at++ = '\t';
            for (const auto &[value, digits] :
                 {std::pair {m.Date.Year, 4}, std::pair {m.Date.Month, 2},
                  std::pair {m.Date.Day, 2}}) {
                for (int k = digits - 1, v = value; k >= 0; --k, v /= 10)
                    at[k] = char('0' + v % 10);
                at += digits;
                *at++ = '-';
            }
            --at; // no "-" after the day
            for (Cents c : {m.Payment, m.Interest, m.Principal, m.Extra, m.Balance}) {
                *at++ = '\t';
                at = plainCents(at, line + sizeof line, c);
            }
            *at++ = '\n';
            out.append(line, at);
        }
        std::fwrite(out.data(), 1, out.size(), devNull());
    }
}
BENCHMARK(FloorScheduleLines999Years)
    ->Name("Floor/ScheduleLines999Years")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

} // namespace

int main(int argc, char **argv)
{
    bench::FastestReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter))
        return 1;

    // The window lays each schedule out again on every edit: a 999-year monthly loan within
    // 2 ms, a 999-year weekly one within 10 ms, the six plans of a 30-year loan within 20 ms.
    bool within = bench::withinBudgets(reporter,
                                       {
                                           {"Schedule999Years", 2000},
                                           {"Schedule999YearsWithExtra", 2000},
                                           {"Schedule999YearsWeekly", 10'000},
                                           {"Schedule999YearsWeeklyCompoundedMonthly", 10'000},
                                           {"Schedule999YearsWeeklyByTheDay", 10'000},
                                           {"SixPlans30Years", 20'000},
                                       },
                                       {"ScheduleWideBalloon", "ScheduleByYear999Years",
                                        "ToolScheduleText999Years", "ToolScheduleTsv999Years",
                                        "Floor/ScheduleLines999Years"});
    // The tool's schedule against the plain loop: at most 1.5 times its time.
    const auto floor = reporter.microseconds.find("Floor/ScheduleLines999Years");
    for (const char *name : {"ToolScheduleText999Years", "ToolScheduleTsv999Years"}) {
        const auto t = reporter.microseconds.find(name);
        if (t == reporter.microseconds.end() || floor == reporter.microseconds.end())
            continue;
        const double ratio = t->second / floor->second;
        std::printf("%s: %.0f us, %.2f x the plain loop's %.0f us (at most 1.5 x)%s\n", name,
                    t->second, ratio, floor->second, ratio <= 1.5 ? "" : "  OVER BUDGET");
        within = ratio <= 1.5 && within;
    }
    return within ? 0 : 1;
}
