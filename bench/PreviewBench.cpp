// SPDX-License-Identifier: MIT
// The print preview command, from the click to the shown preview window, and its parts.
#include "Application.h"
#include "InfoMessage.h"
#include "Main.h"
#include "Preview.h"
#include "Qrchart.h"
#include "QuickReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace {

// Ends the preview's modal loop as soon as the window has painted itself: what the user waits
// for is the shown chart, not the time spent looking at it.
class CloseAfterFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == frmPreview && !m_closing) {
            m_closing = true;
            QTimer::singleShot(0, frmPreview, [] { frmPreview->close(); });
        }
        return QObject::eventFilter(watched, event);
    }
    void rearm() { m_closing = false; }

private:
    bool m_closing = false;
};

TfrmMain &mainWindowWithTable()
{
    static TfrmMain *window = [] {
        auto *w = new TfrmMain;
        frmMain = w;
        w->show();
        w->CalculatePaymentTable(w);
        if (!frmPreview)
            frmPreview = new TfrmPreview(w);
        return w;
    }();
    return *window;
}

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

// Keeps the fastest run of the whole command, the one least disturbed by the rest of the machine.
class BudgetReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration
                && run.benchmark_name().rfind("BM_PrintPreviewCommand", 0) == 0)
                fastestMs = std::min(fastestMs, run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    double fastestMs = std::numeric_limits<double>::infinity();
};

constexpr double BudgetMs = 150;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A message box would stop the run; none is expected, but never wait for one.
    SetInfoMessageHook([](const QString &) {});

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

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool within = firstMs <= BudgetMs;
    std::printf("print preview command, first: %.1f ms (budget %.0f ms)%s\n", firstMs, BudgetMs,
                within ? "" : "  OVER BUDGET");
    if (reporter.fastestMs < std::numeric_limits<double>::infinity()) {
        within = within && reporter.fastestMs <= BudgetMs;
        std::printf("print preview command, again: %.1f ms (budget %.0f ms)%s\n",
                    reporter.fastestMs, BudgetMs,
                    reporter.fastestMs <= BudgetMs ? "" : "  OVER BUDGET");
    }
    TApplication::setOnException({});
    TApplication::setOnActivate({});
    return within ? 0 : 1;
}
