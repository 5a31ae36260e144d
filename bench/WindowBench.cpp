// SPDX-License-Identifier: MIT
// Whole-window timings: from a field losing the focus to the repainted grid, building the main
// window, and the start of the real program to its first painted window beside a bare Qt program
// that shows one widget (on the same platform, offscreen unless QT_QPA_PLATFORM names another).
#include "BenchReport.h"
#include "FnpNumericEdit.h"
#include "Main.h"
#include "StringAlignGrid.h"
#include "WindowBenchSetup.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

std::unique_ptr<TfrmMain> shownWindow()
{
    auto w = std::make_unique<TfrmMain>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    QApplication::processEvents();
    return w;
}

// Each iteration changes the value in the focused field, as typing does, and moves the focus
// to the other field: the field that loses it recomputes the whole table, in which every inner
// cell has changed, and the grid then repaints all of its cells. With a loan of ten billion
// every number is wider than its cell and is fitted in a smaller size.
void fieldExitToRepaintedGrid(benchmark::State &state, double loan)
{
    auto w = shownWindow();
    if (!w) {
        state.SkipWithError("the window did not become active");
        return;
    }
    TFnpNumericEdit *fields[2] = {w->edtLoan, w->edtTerm};
    const double values[2][2] = {{loan, loan + 500}, {30, 29}};
    int current = 0;
    long changes = 0;
    fields[0]->setFocus();
    for (auto _ : state) {
        fields[current]->setValue(values[current][changes++ / 2 % 2]);
        current = 1 - current;
        fields[current]->setFocus(Qt::TabFocusReason);
        w->grdLS->viewport()->repaint();
    }
    benchmark::DoNotOptimize(w->grdLS->cell(4, 6));
    if (w->grdLS->cell(4, 6).isEmpty())
        state.SkipWithError("the table was not computed");
}

void BM_FieldExitToRepaintedGrid(benchmark::State &state)
{
    fieldExitToRepaintedGrid(state, 100000);
}
BENCHMARK(BM_FieldExitToRepaintedGrid)->Unit(benchmark::kMicrosecond);

void BM_FieldExitToRepaintedGridOfWideNumbers(benchmark::State &state)
{
    fieldExitToRepaintedGrid(state, 9999999999);
}
BENCHMARK(BM_FieldExitToRepaintedGridOfWideNumbers)->Unit(benchmark::kMicrosecond);

// The window's share of the start-up: building every control, menu and the sample grid.
void BM_CreateMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        TfrmMain w;
        benchmark::DoNotOptimize(&w);
    }
}
BENCHMARK(BM_CreateMainWindow)->Unit(benchmark::kMillisecond);

// Starts a program and waits for its exit, which it takes after its first window has painted;
// an error where it cannot start or fails.
std::optional<std::string> startAndWait(const char *exe)
{
    std::string path = exe;
    char *argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    qputenv("RATEMESH_QUIT_AFTER_SHOW", "1");
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return "cannot start the program";
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the program failed";
    return std::nullopt;
}

// A program from its spawn to its exit.
void startToFirstPaint(benchmark::State &state, const char *exe)
{
    for (auto _ : state)
        if (const auto error = startAndWait(exe)) {
            state.SkipWithError(error->c_str());
            break;
        }
}

// The fastest start of each program over `rounds` rounds that start one, then the other: a
// change of the machine's load moves both alike, where runs of one program after all runs of the
// other would put it into the ratio. Nothing where either fails.
std::optional<std::pair<double, double>> alternatedStarts(int rounds)
{
    double program = 0;
    double bare = 0;
    for (int round = 0; round < rounds; ++round)
        for (const bool first : {true, false}) {
            QElapsedTimer timer;
            timer.start();
            if (startAndWait(first ? RATEMESH32_EXE : BARE_WINDOW_EXE))
                return std::nullopt;
            const double ms = timer.nsecsElapsed() / 1e6;
            double &fastest = first ? program : bare;
            fastest = round == 0 ? ms : std::min(fastest, ms);
        }
    return std::pair {program, bare};
}

void BM_StartRatemesh32(benchmark::State &state)
{
    startToFirstPaint(state, RATEMESH32_EXE);
}
BENCHMARK(BM_StartRatemesh32)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ComputeStatistics("min", bench::fastestOf)->ReportAggregatesOnly(true);

void BM_StartBareWindow(benchmark::State &state)
{
    startToFirstPaint(state, BARE_WINDOW_EXE);
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ComputeStatistics("min", bench::fastestOf)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    const bench::WindowBenchApplication app(argc, argv);
    bench::FastestReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter))
        return 1;
    // From a field losing the focus to the repainted grid: 2 ms.
    bool within = true;
    for (const char *name :
         {"BM_FieldExitToRepaintedGrid", "BM_FieldExitToRepaintedGridOfWideNumbers"})
        if (const auto ms = reporter.milliseconds(name))
            within = bench::reportAgainstBudget(name, *ms, 2) && within;
    // The start: at most 1.5 times that of the bare program that shows one widget, from runs
    // of the two in turn; the benchmarks' own runs, one program after the other, are shown too.
    const auto start = reporter.milliseconds("BM_StartRatemesh32/repeats:5/real_time");
    const auto bare = reporter.milliseconds("BM_StartBareWindow/repeats:5/real_time");
    if (start && bare) {
        std::printf("start of ratemesh32, runs apart: %.1f ms, %.2f x the bare window's %.1f ms\n",
                    *start, *start / *bare, *bare);
        if (const auto alternated = alternatedStarts(20)) {
            const auto [program, bareWindow] = *alternated;
            const double ratio = program / bareWindow;
            std::printf("start of ratemesh32, runs in turn: %.1f ms, %.2f x the bare window's "
                        "%.1f ms (at most 1.5 x)%s\n",
                        program, ratio, bareWindow, ratio <= 1.5 ? "" : "  OVER BUDGET");
            within = ratio <= 1.5 && within;
        } else {
            std::printf("FAILED the programs' starts in turn\n");
            within = false;
        }
    }
    within = bench::noneFailedOrMissing(
                 reporter,
                 {"BM_FieldExitToRepaintedGrid", "BM_FieldExitToRepaintedGridOfWideNumbers",
                  "BM_CreateMainWindow", "BM_StartRatemesh32/repeats:5/real_time",
                  "BM_StartBareWindow/repeats:5/real_time"})
        && within;
    return within ? 0 : 1;
}
