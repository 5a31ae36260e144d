// SPDX-License-Identifier: MIT
// The loan grid engine against its budgets, and against the floor of work no build can avoid.
#include "LoanGrid.h"
#include "NumberFormat.h"
#include "SpreadTable.h"

#include "BenchReport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char **environ;

namespace {

NumberFormat unitedStates()
{
    NumberFormat f;
    f.CurrencySymbol = "$";
    f.ThousandsSeparator = ",";
    f.DecimalPoint = ".";
    return f;
}

SpreadInputs startInputs(CalcMode mode, double years = 30)
{
    SpreadInputs in;
    in.Mode = mode;
    in.Loan = R6(100000);
    in.Years = years;
    in.Rate = R6(8.75L);
    in.Payment = R6(786.7L);
    return in;
}

void build(benchmark::State &state, const SpreadInputs &inputs)
{
    const NumberFormat format = unitedStates();
    MemoryLoanGrid grid;
    for (auto _ : state) {
        BuildLoanGrid(inputs, format, grid, [] {});
        benchmark::DoNotOptimize(grid);
        benchmark::ClobberMemory();
    }
}

// The floor of one build: the work that no implementation can avoid. The logarithms and
// exponentials of the formulas (the cells of a Payments or Loans column share their rate and
// term, so a column needs one logarithm and one exponential, two for loan amounts; a rate needs
// at least one evaluation of the annuity equation per cell), and the decimal conversion of the
// 95 numbers shown (std::to_chars, shortest form).
void floorOf(benchmark::State &state, int logarithms, int exponentialsEach)
{
    std::vector<long double> rates(static_cast<std::size_t>(logarithms));
    std::array<double, 95> shown;
    for (std::size_t i = 0; i < rates.size(); ++i)
        rates[i] = (8.0L + 0.25L * static_cast<long double>(i % 7)) / 1200;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = 95000 + 1000.0 * static_cast<double>(i % 11) + 0.37;
    char text[64];
    for (auto _ : state) {
        for (long double r : rates) {
            benchmark::DoNotOptimize(r);
            const long double l = std::log(r + 1);
            for (int e = 0; e < exponentialsEach; ++e) {
                long double v = std::exp((e ? 360 : -360) * l);
                benchmark::DoNotOptimize(v);
            }
        }
        for (double v : shown) {
            benchmark::DoNotOptimize(v);
            const auto result = std::to_chars(text, text + sizeof text, v);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::ClobberMemory();
        }
    }
}

void BuildPayments(benchmark::State &state)
{
    build(state, startInputs(CalcMode::Payments));
}
void BuildLoans(benchmark::State &state)
{
    build(state, startInputs(CalcMode::Loans));
}
void BuildRates(benchmark::State &state)
{
    build(state, startInputs(CalcMode::Rates));
}
void BuildRatesOneYear(benchmark::State &state)
{
    build(state, startInputs(CalcMode::Rates, 1));
}
void FloorPayments(benchmark::State &state)
{
    floorOf(state, 7, 1);
}
void FloorLoans(benchmark::State &state)
{
    floorOf(state, 7, 2);
}
void FloorRates(benchmark::State &state)
{
    floorOf(state, 77, 1);
}

using bench::fastestOf;

BENCHMARK(BuildPayments)
    ->Name("BuildLoanGrid/Payments")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);
BENCHMARK(BuildLoans)
    ->Name("BuildLoanGrid/Loans")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);
BENCHMARK(BuildRates)
    ->Name("BuildLoanGrid/Rates")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);
BENCHMARK(BuildRatesOneYear)
    ->Name("BuildLoanGrid/RatesOneYear")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);
BENCHMARK(FloorPayments)
    ->Name("Floor/Payments")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);
BENCHMARK(FloorLoans)
    ->Name("Floor/Loans")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);
BENCHMARK(FloorRates)
    ->Name("Floor/Rates")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastestOf);

#ifdef RATEMESH_TABLE_EXE
// ratemesh-table as a whole process, from the spawn to its exit, for each mode at the start
// inputs; its output goes to /dev/null. The peak resident memory of the runs is a counter.
void ToolProcess(benchmark::State &state)
{
    static const char *const modes[] = {"payments", "loans", "rates"};
    std::string exe = RATEMESH_TABLE_EXE;
    std::string modeOption = "--mode";
    std::string mode = modes[state.range(0)];
    char *argv[] = {exe.data(), modeOption.data(), mode.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    long peakKb = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start ratemesh-table");
            break;
        }
        int status = 0;
        rusage usage {};
        wait4(pid, &status, 0, &usage);
        peakKb = std::max(peakKb, usage.ru_maxrss);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("ratemesh-table failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
    state.SetLabel(mode);
}

BENCHMARK(ToolProcess)
    ->Name("Process/ratemesh-table")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastestOf);
#endif

} // namespace

int main(int argc, char **argv)
{
    bench::FastestReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter))
        return 1;

    struct Line
    {
        const char *build;
        const char *floor;
        double budget;
    };
    const Line lines[] = {
        {"BuildLoanGrid/Payments", "Floor/Payments", 25},
        {"BuildLoanGrid/Loans", "Floor/Loans", 25},
        {"BuildLoanGrid/Rates", "Floor/Rates", 100},
        {"BuildLoanGrid/RatesOneYear", "Floor/Rates", 100},
    };
    std::printf("\nfastest of the runs:\n%-28s %10s %10s %10s %9s\n", "build", "time us",
                "budget us", "floor us", "x floor");
    bool withinBudget = true;
    for (const Line &l : lines) {
        const auto b = reporter.microseconds.find(l.build);
        const auto f = reporter.microseconds.find(l.floor);
        if (b == reporter.microseconds.end())
            continue; // filtered out
        withinBudget = withinBudget && b->second <= l.budget;
        const char *verdict = b->second <= l.budget ? "" : "  OVER BUDGET";
        if (f == reporter.microseconds.end())
            std::printf("%-28s %10.2f %10.0f %10s %9s%s\n", l.build, b->second, l.budget, "-", "-",
                        verdict);
        else
            std::printf("%-28s %10.2f %10.0f %10.2f %9.1f%s\n", l.build, b->second, l.budget,
                        f->second, b->second / f->second, verdict);
    }
    std::vector<std::string> expected {"Floor/Payments", "Floor/Loans", "Floor/Rates"};
    for (const Line &l : lines)
        expected.push_back(l.build);
#ifdef RATEMESH_TABLE_EXE
    for (const char *index : {"0", "1", "2"})
        expected.push_back(std::string("Process/ratemesh-table/") + index + "/real_time");
#endif
    withinBudget = bench::noneFailedOrMissing(reporter, expected) && withinBudget;
    for (const char *mode : {"payments", "loans", "rates"}) {
        const char *index = mode[0] == 'p' ? "0" : mode[0] == 'l' ? "1" : "2";
        const std::string name = std::string("Process/ratemesh-table/") + index + "/real_time";
        const auto t = reporter.microseconds.find(name);
        if (t == reporter.microseconds.end())
            continue;
        const double ms = t->second / 1000;
        const double mb = reporter.peakMegabytes[name];
        const bool within = ms <= 5 && mb <= 8;
        withinBudget = withinBudget && within;
        std::printf("%-32s %6.2f ms (budget 5 ms), peak %.1f MB (budget 8 MB)%s\n",
                    ("ratemesh-table --mode " + std::string(mode)).c_str(), ms, mb,
                    within ? "" : "  OVER BUDGET");
    }
    return withinBudget ? 0 : 1;
}
