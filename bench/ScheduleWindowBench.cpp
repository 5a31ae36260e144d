// SPDX-License-Identifier: MIT
// The loan schedule window: from the double-click on a cell to the painted window (30 years),
// opening the years of a 999-year loan and scrolling through its months, and the print preview
// of a 30-year schedule from the click to the shown preview.
#include "BenchReport.h"
#include "Main.h"
#include "Preview.h"
#include "QuickReport.h"
#include "ScheduleWindow.h"
#include "StringAlignGrid.h"
#include "WindowBenchSetup.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

using bench::CloseAfterFirstPaint;
using bench::mainWindowWithTable;

// Paints the window now, as the window system would on showing it.
void paintNow(QWidget *w)
{
    QApplication::processEvents();
    w->repaint();
}

void closeAll(TfrmMain &window)
{
    for (TfrmSchedule *s :
         window.findChildren<TfrmSchedule *>(QString(), Qt::FindDirectChildrenOnly))
        s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From the double-click on the centre cell (through the window system: press, release, press,
// release) to the schedule window painted on the screen.
void BM_DoubleClickToPaintedSchedule(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    TStringAlignGrid *g = window.grdLS;
    const QPoint at
        = g->viewport()->mapTo(&window, g->visualRect(g->model()->index(6, 4)).center());
    for (auto _ : state) {
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
        auto open = window.findChildren<TfrmSchedule *>(QString(), Qt::FindDirectChildrenOnly);
        if (open.isEmpty()) {
            state.SkipWithError("no schedule window opened");
            break;
        }
        paintNow(open.front());
        state.PauseTiming();
        closeAll(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DoubleClickToPaintedSchedule)->Unit(benchmark::kMillisecond);

ScheduleInputs longLoan()
{
    ScheduleInputs in;
    in.Amount = 100'000'00;
    in.Rate = 8'750'000'000;
    in.Years = 999;
    in.Payment = 729'17 + 1; // a cent above the first month's interest: it runs the whole term
    in.FirstPayment = {2027, 1, 1};
    return in;
}

// Opening every year of a 999-year loan (11,988 months) and painting the table.
void BM_ExpandAll999Years(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    auto *s = new TfrmSchedule(longLoan(), window.numberFormat(), &window);
    s->resize(1100, 700);
    s->show();
    paintNow(s);
    for (auto _ : state) {
        s->btnExpandAll->click();
        s->tvSchedule->viewport()->repaint();
        state.PauseTiming();
        s->btnCollapseAll->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ExpandAll999Years)->Unit(benchmark::kMillisecond);

// One page of scrolling through the opened months of the 999-year loan, with its repaint.
void BM_ScrollPage999Years(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    auto *s = new TfrmSchedule(longLoan(), window.numberFormat(), &window);
    s->resize(1100, 700);
    s->show();
    s->btnExpandAll->click();
    paintNow(s);
    QScrollBar *bar = s->tvSchedule->verticalScrollBar();
    for (auto _ : state) {
        bar->triggerAction(bar->value() >= bar->maximum() ? QAbstractSlider::SliderToMinimum
                                                          : QAbstractSlider::SliderPageStepAdd);
        s->tvSchedule->viewport()->repaint();
    }
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ScrollPage999Years)->Unit(benchmark::kMicrosecond);

// Each editing keystroke in the extra payment lays out the 999-year loan again.
void BM_EditExtra999Years(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    auto *s = new TfrmSchedule(longLoan(), window.numberFormat(), &window);
    s->show();
    paintNow(s);
    long i = 0;
    for (auto _ : state) {
        s->edtFirstPayment->setDate(QDate(2027, 1, 1 + int(i++ % 2)));
        s->tvSchedule->viewport()->repaint();
    }
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_EditExtra999Years)->Unit(benchmark::kMillisecond);

void BM_SchedulePrintPreview30Years(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    QPointer<TfrmSchedule> s = window.openSchedule(4, 6);
    if (!s) {
        state.SkipWithError("no schedule window opened");
        return;
    }
    // The schedule's preview is a window of its own each time: the closer watches them all.
    CloseAfterFirstPaint closer;
    qApp->installEventFilter(&closer);
    for (auto _ : state) {
        closer.rearm();
        s->btnPrint->click();
    }
    qApp->removeEventFilter(&closer);
    closeAll(window);
}
BENCHMARK(BM_SchedulePrintPreview30Years)->Unit(benchmark::kMillisecond);

// Smooth scrolling and opening: within a frame of a 60 Hz screen.
const std::map<std::string, double> BudgetsMs = {
    {"BM_DoubleClickToPaintedSchedule", 100},
    {"BM_ExpandAll999Years", 16},
    {"BM_ScrollPage999Years", 16},
    {"BM_SchedulePrintPreview30Years", 300},
};

} // namespace

int main(int argc, char **argv)
{
    const bench::WindowBenchApplication app(argc, argv);
    // The preview's printer writes nowhere: the benchmark only shows the pages.
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    CurrentPrinter().setOutputFileName(QStringLiteral("/dev/null"));

    // The first schedule of a run also loads the window's fonts and creates its native window:
    // what the user waits for on the first double-click.
    double firstMs = 0;
    {
        TfrmMain &window = mainWindowWithTable();
        TStringAlignGrid *g = window.grdLS;
        const QPoint at
            = g->viewport()->mapTo(&window, g->visualRect(g->model()->index(6, 4)).center());
        QElapsedTimer timer;
        timer.start();
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
        auto open = window.findChildren<TfrmSchedule *>(QString(), Qt::FindDirectChildrenOnly);
        if (!open.isEmpty())
            paintNow(open.front());
        firstMs = timer.nsecsElapsed() / 1e6;
        closeAll(window);
    }

    bench::FastestReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter))
        return 1;

    bool within
        = bench::reportAgainstBudget("first double-click to painted schedule", firstMs, 100);
    for (const auto &[name, budget] : BudgetsMs)
        if (const auto ms = reporter.milliseconds(name))
            within = bench::reportAgainstBudget(name, *ms, budget) && within;
    delete frmMain;
    return within ? 0 : 1;
}
