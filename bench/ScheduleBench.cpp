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
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <string_view>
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

// What the tool does for `--schedule` after reading its options: the document and its text, the
// text report or the tab-separated lines. Out of line, so that a profile (callgrind's
// --toggle-collect) can count one run of each.
[[gnu::noinline]] std::string toolTextReport(const ScheduleInputs &in, const NumberFormat &numbers)
{
    const ScheduleDocument d = ScheduleDocument::build(in, numbers, DateFormat::iso());
    return ScheduleTextReport(d, ScheduleLineSet::Months);
}

[[gnu::noinline]] std::string toolTsv(const ScheduleInputs &in, const NumberFormat &numbers)
{
    const ScheduleDocument d = ScheduleDocument::build(in, numbers, DateFormat::iso());
    return ScheduleTsv(d, ScheduleLineSet::Months);
}

std::string toolScheduleText(const ScheduleInputs &in, OutputFormat format,
                             const NumberFormat &numbers)
{
    return format == OutputFormat::Text ? toolTextReport(in, numbers) : toolTsv(in, numbers);
}

// ---- the floors: the same schedule and the same lines, written by plain loops with the standard
// library's fastest conversions into one buffer, and printed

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

char *isoDate(char *at, const CivilDate &date)
{
    for (const auto &[value, digits] :
         {std::pair {date.Year, 4}, std::pair {date.Month, 2}, std::pair {date.Day, 2}}) {
        for (int k = digits - 1, v = value; k >= 0; --k, v /= 10)
            at[k] = char('0' + v % 10);
        at += digits;
        *at++ = '-';
    }
    return at - 1; // no "-" after the day
}

// The tab-separated lines of the tool's tsv: the header, a line per month, the Total line with
// the sums of the amounts (and no date or balance).
[[gnu::noinline]] std::string floorTsvLines(const ScheduleInputs &in)
{
    const Schedule s = BuildSchedule(in);
    std::string out = "No\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance\n";
    out.reserve(s.Months.size() * 64);
    char line[160];
    Cents sums[4] = {};
    for (const ScheduleRow &m : s.Months) {
        char *at = std::to_chars(line, line + 16, m.Number).ptr;
        *at++ = '\t';
        at = isoDate(at, m.Date);
        for (Cents c : {m.Payment, m.Interest, m.Principal, m.Extra, m.Balance}) {
            *at++ = '\t';
            at = plainCents(at, line + sizeof line, c);
        }
        *at++ = '\n';
        out.append(line, at);
        sums[0] += m.Payment;
        sums[1] += m.Interest;
        sums[2] += m.Principal;
        sums[3] += m.Extra;
    }
    char *at = line;
    for (const char c : std::string_view("Total\t"))
        *at++ = c;
    for (Cents c : sums) {
        *at++ = '\t';
        at = plainCents(at, line + sizeof line, c);
    }
    *at++ = '\t';
    *at++ = '\n';
    out.append(line, at);
    return out;
}

// "$1,234.56", "($1,234.56)" below 0: the amounts of the text report in the United States'
// format.
char *dollars(char *at, Cents c)
{
    const bool negative = c < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(c) : std::uint64_t(c);
    if (negative)
        *at++ = '(';
    *at++ = '$';
    char digits[24];
    const char *const end = std::to_chars(digits, digits + sizeof digits, magnitude / 100).ptr;
    const auto count = int(end - digits);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            *at++ = ',';
        *at++ = digits[i];
    }
    *at++ = '.';
    *at++ = char('0' + magnitude % 100 / 10);
    *at++ = char('0' + magnitude % 10);
    if (negative)
        *at++ = ')';
    return at;
}

int dollarsWidth(Cents c)
{
    char text[40];
    return int(dollars(text, c) - text);
}

// `text` right-aligned in `width` columns, after the two spaces between columns unless first.
char *rightAligned(char *at, const char *text, const char *end, int width, bool first)
{
    const int pad = width - int(end - text) + (first ? 0 : 2);
    for (int i = 0; i < pad; ++i)
        *at++ = ' ';
    for (const char *p = text; p != end; ++p)
        *at++ = *p;
    return at;
}

// The month lines of the tool's text report: the number, the date and the amounts in columns two
// spaces apart, each as wide as its widest text (its heading, the largest value, or the Total
// line's sum), the number and the amounts right-aligned.
[[gnu::noinline]] std::string floorTextLines(const ScheduleInputs &in)
{
    const Schedule s = BuildSchedule(in);
    // The widths from the largest values, of each sign, and the sums.
    int largestNumber = 0;
    Cents most[5] = {};
    Cents least[5] = {};
    Cents sums[4] = {};
    for (const ScheduleRow &m : s.Months) {
        largestNumber = std::max(largestNumber, m.Number);
        const Cents amounts[5] = {m.Payment, m.Interest, m.Principal, m.Extra, m.Balance};
        for (int i = 0; i < 5; ++i) {
            most[i] = std::max(most[i], amounts[i]);
            least[i] = std::min(least[i], amounts[i]);
            if (i < 4)
                sums[i] += amounts[i];
        }
    }
    char number[16];
    int widths[5];
    const int numberWidth
        = std::max(int(std::to_chars(number, number + 16, largestNumber).ptr - number), 5);
    const int headings[5] = {7, 8, 9, 5, 7}; // Payment, Interest, Principal, Extra, Balance
    for (int i = 0; i < 5; ++i) {
        widths[i] = std::max({headings[i], dollarsWidth(most[i]), dollarsWidth(least[i])});
        if (i < 4)
            widths[i] = std::max({widths[i], dollarsWidth(sums[i])});
    }
    std::string out;
    out.reserve(s.Months.size() * 96);
    char line[256];
    char cell[40];
    for (const ScheduleRow &m : s.Months) {
        char *const end = std::to_chars(number, number + 16, m.Number).ptr;
        char *at = rightAligned(line, number, end, numberWidth, true);
        *at++ = ' ';
        *at++ = ' ';
        at = isoDate(at, m.Date);
        const Cents amounts[5] = {m.Payment, m.Interest, m.Principal, m.Extra, m.Balance};
        for (int i = 0; i < 5; ++i)
            at = rightAligned(at, cell, dollars(cell, amounts[i]), widths[i], false);
        *at++ = '\n';
        out.append(line, at);
    }
    return out;
}

// The lines of the tool's text report from the first month's to the last month's: those after the
// title, the empty line and the headings.
std::string monthLinesOf(const std::string &report, std::size_t months)
{
    std::size_t begin = 0;
    for (int skipped = 0; skipped < 3 && begin != std::string::npos; ++skipped)
        begin = report.find('\n', begin) + 1;
    std::size_t end = begin;
    for (std::size_t line = 0; line < months && end != std::string::npos; ++line)
        end = report.find('\n', end) + 1;
    if (begin == std::string::npos || end == std::string::npos || begin == 0 || end == 0)
        return {};
    return report.substr(begin, end - begin);
}

// Times what the tool does for `--schedule` of the 999-year loan: its text, and the write.
void toolSchedule(benchmark::State &state, OutputFormat format)
{
    const ScheduleInputs in = toolLoan();
    if (BuildSchedule(in).Months.size() != 11'988 || !devNull()) {
        state.SkipWithError("the loan does not run 999 years");
        return;
    }
    const NumberFormat us = NumberFormat::unitedStates();
    for (auto _ : state) {
        const std::string out = toolScheduleText(in, format, us);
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

// Times a floor, which must print exactly the lines of the tool that it stands for: a floor that
// writes less than the tool would flatter nothing but the tool.
void timeFloor(benchmark::State &state, std::string (*lines)(const ScheduleInputs &),
               OutputFormat format)
{
    const ScheduleInputs in = toolLoan();
    const std::size_t months = BuildSchedule(in).Months.size();
    const std::string tool = toolScheduleText(in, format, NumberFormat::unitedStates());
    const std::string floorLines = lines(in);
    if (months != 11'988 || !devNull()) {
        state.SkipWithError("the loan does not run 999 years");
        return;
    }
    if (floorLines != (format == OutputFormat::Text ? monthLinesOf(tool, months) : tool)) {
        state.SkipWithError("the plain loop's lines are not the tool's, byte for byte");
        return;
    }
    for (auto _ : state) {
        const std::string out = lines(in);
        std::fwrite(out.data(), 1, out.size(), devNull());
    }
}

// The tab-separated lines, header and Total line included: the whole of the tool's tsv.
void FloorScheduleLines999Years(benchmark::State &state)
{
    timeFloor(state, floorTsvLines, OutputFormat::Tsv);
}
BENCHMARK(FloorScheduleLines999Years)
    ->Name("Floor/ScheduleLines999Years")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

// The text report's month lines, aligned as the report aligns them.
void FloorScheduleTextLines999Years(benchmark::State &state)
{
    timeFloor(state, floorTextLines, OutputFormat::Text);
}
BENCHMARK(FloorScheduleTextLines999Years)
    ->Name("Floor/ScheduleTextLines999Years")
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
    bool within
        = bench::withinBudgets(reporter,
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
                                "Floor/ScheduleLines999Years", "Floor/ScheduleTextLines999Years"});
    // The tool's schedule against the plain loops: each of its texts at most 1.5 times the time
    // of the loop that prints the same lines. The text report against the tab-separated loop is
    // shown as well, held to nothing: what aligning the columns and grouping the digits costs.
    const auto compare = [&reporter](const char *name, const char *floorName, bool enforced) {
        const auto t = reporter.microseconds.find(name);
        const auto f = reporter.microseconds.find(floorName);
        if (t == reporter.microseconds.end() || f == reporter.microseconds.end())
            return true;
        const double ratio = t->second / f->second;
        std::printf("%s: %.0f us, %.2f x %s's %.0f us%s%s\n", name, t->second, ratio, floorName,
                    f->second, enforced ? " (at most 1.5 x)" : " (shown only)",
                    enforced && ratio > 1.5 ? "  OVER BUDGET" : "");
        return !enforced || ratio <= 1.5;
    };
    within = compare("ToolScheduleText999Years", "Floor/ScheduleTextLines999Years", true) && within;
    within = compare("ToolScheduleTsv999Years", "Floor/ScheduleLines999Years", true) && within;
    compare("ToolScheduleText999Years", "Floor/ScheduleLines999Years", false);
    return within ? 0 : 1;
}
