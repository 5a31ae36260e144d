// SPDX-License-Identifier: MIT
// The print preview command, from the click to the shown preview window, and its parts.
#include "BenchReport.h"
#include "Main.h"
#include "Preview.h"
#include "QuickReport.h"
#include "WindowBenchSetup.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

namespace {

using bench::CloseAfterFirstPaint;
using bench::mainWindowWithTable;

void printPreviewCommand(TfrmMain &window, CloseAfterFirstPaint &closer)
{
    closer.rearm();
    window.mnuFilePrintClick(&window);
}

void BM_PrintPreviewCommand(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    CloseAfterFirstPaint closer;
    frmPreview->installEventFilter(&closer);
    for (auto _ : state)
        printPreviewCommand(window, closer);
    frmPreview->removeEventFilter(&closer);
}
BENCHMARK(BM_PrintPreviewCommand)->Unit(benchmark::kMillisecond);

// The part of the command before the window shows: the chart's pages built from the grid, with
// a preview hook that returns at once.
void BM_BuildChartPages(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    QRPrinter().setPreviewHook([] {});
    for (auto _ : state)
        window.mnuFilePrintClick(&window);
    QRPrinter().setPreviewHook([&window] { window.MyPreview(); });
}
BENCHMARK(BM_BuildChartPages)->Unit(benchmark::kMillisecond);

constexpr double BudgetMs = 150;

} // namespace

int main(int argc, char **argv)
{
    const bench::WindowBenchApplication app(argc, argv);

    // The first command of a run also creates the preview's native window: what the user waits
    // for on the first preview.
    double firstMs = 0;
    {
        TfrmMain &window = mainWindowWithTable();
        CloseAfterFirstPaint closer;
        frmPreview->installEventFilter(&closer);
        QElapsedTimer timer;
        timer.start();
        printPreviewCommand(window, closer);
        firstMs = timer.nsecsElapsed() / 1e6;
        frmPreview->removeEventFilter(&closer);
    }

    bench::FastestReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter))
        return 1;

    bool within = bench::reportAgainstBudget("print preview command, first", firstMs, BudgetMs);
    if (const auto again = reporter.milliseconds("BM_PrintPreviewCommand"))
        within = bench::reportAgainstBudget("print preview command, again", *again, BudgetMs)
            && within;
    within = bench::noneFailedOrMissing(reporter, {"BM_PrintPreviewCommand", "BM_BuildChartPages"})
        && within;
    return within ? 0 : 1;
}
