// SPDX-License-Identifier: MIT
// The print preview command, from the click to the shown preview window, and its parts.
#include "Main.h"
#include "Preview.h"
#include "Qrchart.h"
#include "QuickReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The first command of a run also creates the preview's native window; time it apart.
    {
        TfrmMain &window = mainWindowWithTable();
        CloseAfterFirstPaint closer;
        frmPreview->installEventFilter(&closer);
        QElapsedTimer timer;
        timer.start();
        printPreviewCommand(window, closer);
        std::printf("first print preview command: %.1f ms\n", timer.nsecsElapsed() / 1e6);
        frmPreview->removeEventFilter(&closer);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
