// SPDX-License-Identifier: MIT
// Whole-window timings: from a field losing the focus to the repainted grid, and building the
// main window. The start of the real program to its first shown window is timed from outside:
//   RATEMESH_QUIT_AFTER_SHOW=1 /usr/bin/time -v ratemesh32   (under Xvfb, several runs)
#include "BenchReport.h"
#include "FnpNumericEdit.h"
#include "Main.h"
#include "StringAlignGrid.h"
#include "WindowBenchSetup.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <memory>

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
    within = bench::noneFailedOrMissing(reporter,
                                        {"BM_FieldExitToRepaintedGrid",
                                         "BM_FieldExitToRepaintedGridOfWideNumbers",
                                         "BM_CreateMainWindow"})
        && within;
    return within ? 0 : 1;
}
