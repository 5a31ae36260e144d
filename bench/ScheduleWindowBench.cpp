// SPDX-License-Identifier: MIT
// The loan schedule window: from the double-click on a cell to the painted window (30 years),
// from opening a loan file of 30 years with ten changes to the painted window,
// opening the years of a 999-year loan and scrolling through its months, and the print preview
// of a 30-year schedule from the click to the shown preview.
#include "BenchReport.h"
#include "ChangesList.h"
#include "Main.h"
#include "PaymentPlansPanel.h"
#include "Preview.h"
#include "QuickReport.h"
#include "ScheduleChart.h"
#include "ScheduleModel.h"
#include "ScheduleReport.h"
#include "ScheduleWindow.h"
#include "StringAlignGrid.h"
#include "WindowBenchSetup.h"
#include "DateEdit.h"
#include "LoanFile.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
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
        if (open.isEmpty() || open.front()->document().Result.Months.size() != 360) {
            state.SkipWithError("no schedule window of 30 years opened");
            break;
        }
        paintNow(open.front());
        state.PauseTiming();
        closeAll(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DoubleClickToPaintedSchedule)->Unit(benchmark::kMillisecond);

// From opening a saved loan (the sample: 30 years with an extra payment) to its schedule window
// painted on the screen: reading and checking the file, laying the loan out, the window.
void BM_OpenLoanFileToPaintedSchedule(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    const QString sample = QStringLiteral(RATEMESH_SAMPLE_LOAN);
    for (auto _ : state) {
        TfrmSchedule *s = window.openLoanFile(sample);
        if (!s || s->document().Result.Months.size() != 185) {
            state.SkipWithError("the sample loan did not open");
            break;
        }
        paintNow(s);
        state.PauseTiming();
        closeAll(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLoanFileToPaintedSchedule)->Unit(benchmark::kMillisecond);

// A saved loan of 30 years with ten changes: three lump sums lowering the payment, three rate
// changes, two payment holidays, interest-only payments for the first year and an extra from
// 2030, so that every kind of change the file holds is read, checked and laid out. The extra
// pays it off a year early: 348 payments, the last on 2055-12-01.
constexpr std::size_t TenChangesMonths = 348;

ScheduleInputs tenChangesLoan()
{
    ScheduleInputs in;
    in.Amount = 100'000'00;
    in.Rate = 8'750'000'000;
    in.Years = 30;
    in.Payment = 786'70;
    in.Extra = 50'00;
    in.FirstPayment = {2027, 1, 1};
    using K = LoanChangeKind;
    in.Changes.LowerPayment = true;
    in.Changes.List = {{K::InterestOnlyUntil, {2027, 12, 31}, 0, 0},
                       {K::ExtraFrom, {2030, 1, 1}, 0, 0},
                       {K::LumpSum, {2030, 6, 15}, 10'000'00, 0},
                       {K::RateChange, {2032, 1, 15}, 0, 7'250'000'000},
                       {K::PaymentHoliday, {2034, 8, 1}, 0, 0},
                       {K::LumpSum, {2036, 3, 1}, 5'000'00, 0},
                       {K::RateChange, {2038, 1, 15}, 0, 6'500'000'000},
                       {K::PaymentHoliday, {2041, 12, 1}, 0, 0},
                       {K::LumpSum, {2045, 9, 30}, 2'500'00, 0},
                       {K::RateChange, {2049, 1, 15}, 0, 5'875'000'000}};
    return in;
}

// The loan above, saved once for the benchmark's run; empty where it cannot be saved or does
// not read back as 30 years with its ten changes.
QString tenChangesFile(benchmark::State &state)
{
    static QTemporaryDir folder;
    static const QString path = [] {
        LoanFile file;
        file.Name = "Ten changes";
        file.Loan = tenChangesLoan();
        const QString where = folder.filePath(QStringLiteral("ten-changes.ratemesh"));
        QFile out(where);
        const std::string text = WriteLoanFile(file);
        if (!folder.isValid() || !out.open(QIODevice::WriteOnly)
            || out.write(text.data(), qint64(text.size())) != qint64(text.size()))
            return QString();
        return where;
    }();
    if (path.isEmpty()) {
        state.SkipWithError("the loan of ten changes cannot be saved");
        return {};
    }
    const LoanFile read = OpenLoanFile(QFile::encodeName(path).toStdString());
    if (read.Loan.Changes.List.size() != 10 || read.Loan.Years != 30
        || BuildSchedule(read.Loan).Months.size() != TenChangesMonths) {
        state.SkipWithError("the saved loan is not 30 years of 348 payments with ten changes");
        return {};
    }
    return path;
}

// From opening that file to its schedule window painted on the screen: reading and checking the
// file, laying out the loan with its changes, the window with its table, chart and changes.
void BM_OpenLoanFile30YearsTenChanges(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    const QString path = tenChangesFile(state);
    if (path.isEmpty())
        return;
    for (auto _ : state) {
        TfrmSchedule *s = window.openLoanFile(path);
        if (!s || s->document().Result.Months.size() != TenChangesMonths
            || s->inputs().Changes.List.size() != 10) {
            state.SkipWithError("the loan of ten changes did not open");
            break;
        }
        paintNow(s);
        state.PauseTiming();
        closeAll(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLoanFile30YearsTenChanges)->Unit(benchmark::kMillisecond);

// 100,000 at 8.75 % for 999 years paying only the interest (729.17, which is the first month's
// interest after rounding): the balance never falls, so every one of the 11,988 months is laid
// out and the last one repays the amount.
ScheduleInputs longLoan()
{
    ScheduleInputs in;
    in.Amount = 100'000'00;
    in.Rate = 8'750'000'000;
    in.Years = 999;
    in.Payment = 729'17;
    in.FirstPayment = {2027, 1, 1};
    return in;
}

constexpr std::size_t LongLoanMonths = 999 * 12;

// The schedule window of the 999-year loan, shown and painted; nothing where the loan does not
// run its whole term, so that no benchmark times a shorter loan than its name says.
TfrmSchedule *longLoanWindow(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    auto *s = new TfrmSchedule(longLoan(), window.numberFormat(), &window);
    if (s->document().Result.Months.size() != LongLoanMonths) {
        state.SkipWithError("the 999-year loan does not run 11,988 months");
        delete s;
        return nullptr;
    }
    s->resize(1100, 700);
    s->show();
    paintNow(s);
    return s;
}

void closeLongLoanWindow(TfrmSchedule *s)
{
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opening every year of a 999-year loan (11,988 months) and painting the table.
void BM_ExpandAll999Years(benchmark::State &state)
{
    TfrmSchedule *s = longLoanWindow(state);
    if (!s)
        return;
    for (auto _ : state) {
        s->btnExpandAll->click();
        s->tvSchedule->viewport()->repaint();
        state.PauseTiming();
        s->btnCollapseAll->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    closeLongLoanWindow(s);
}
BENCHMARK(BM_ExpandAll999Years)->Unit(benchmark::kMillisecond);

// Closing every year of the opened 999-year loan and painting the table.
void BM_CollapseAll999Years(benchmark::State &state)
{
    TfrmSchedule *s = longLoanWindow(state);
    if (!s)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        s->btnExpandAll->click();
        QApplication::processEvents();
        state.ResumeTiming();
        s->btnCollapseAll->click();
        s->tvSchedule->viewport()->repaint();
    }
    closeLongLoanWindow(s);
}
BENCHMARK(BM_CollapseAll999Years)->Unit(benchmark::kMillisecond);

// One page of scrolling through the opened months of the 999-year loan, with its repaint.
void BM_ScrollPage999Years(benchmark::State &state)
{
    TfrmSchedule *s = longLoanWindow(state);
    if (!s)
        return;
    s->btnExpandAll->click();
    paintNow(s);
    QScrollBar *bar = s->tvSchedule->verticalScrollBar();
    for (auto _ : state) {
        bar->triggerAction(bar->value() >= bar->maximum() ? QAbstractSlider::SliderToMinimum
                                                          : QAbstractSlider::SliderPageStepAdd);
        s->tvSchedule->viewport()->repaint();
    }
    closeLongLoanWindow(s);
}
BENCHMARK(BM_ScrollPage999Years)->Unit(benchmark::kMicrosecond);

// What a screen reader asks of the table when the keyboard moves to a month near the end of the
// opened 999-year loan: the rows shown, the current cell, its row and its neighbours.
void BM_ScreenReaderOnALateMonth999Years(benchmark::State &state)
{
    TfrmSchedule *s = longLoanWindow(state);
    if (!s)
        return;
    s->btnExpandAll->click();
    paintNow(s);
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(s->tvSchedule);
    QAccessibleTableInterface *table = tree ? tree->tableInterface() : nullptr;
    const QModelIndex lastYear = s->model()->index(s->model()->rowCount() - 1, 0);
    const QModelIndex lateMonth = s->model()->index(5, 0, lastYear);
    if (!table || !lateMonth.isValid()) {
        state.SkipWithError("the table has no table interface or no last year");
        closeLongLoanWindow(s);
        return;
    }
    s->tvSchedule->setCurrentIndex(lateMonth);
    for (auto _ : state) {
        const int rows = table->rowCount();
        QAccessibleInterface *cell = table->cellAt(rows - 8, 2);
        QAccessibleTableCellInterface *c = cell ? cell->tableCellInterface() : nullptr;
        const int row = c ? c->rowIndex() : -1;
        benchmark::DoNotOptimize(row);
        for (QAccessibleInterface *selected : table->selectedCells())
            benchmark::DoNotOptimize(selected->tableCellInterface()->rowIndex());
        benchmark::DoNotOptimize(table->cellAt(row - 1, 2));
        benchmark::DoNotOptimize(table->cellAt(row + 1, 2));
        if (row != rows - 8) {
            state.SkipWithError("the cell asked for is not in the row asked for");
            break;
        }
    }
    closeLongLoanWindow(s);
}
BENCHMARK(BM_ScreenReaderOnALateMonth999Years)->Unit(benchmark::kMillisecond);

// Each change of the first payment date lays out the 999-year loan again.
void BM_EditFirstPayment999Years(benchmark::State &state)
{
    TfrmSchedule *s = longLoanWindow(state);
    if (!s)
        return;
    long i = 0;
    for (auto _ : state) {
        s->edtFirstPayment->chooseDate({2027, 1, 1 + int(i++ % 2)});
        s->tvSchedule->viewport()->repaint();
    }
    closeLongLoanWindow(s);
}
BENCHMARK(BM_EditFirstPayment999Years)->Unit(benchmark::kMillisecond);

// A 30-year loan with five changes: each choice in the changes' list lays it out again, finds
// the extra that pays it off by the chosen date, and repaints the table and the chart.
void BM_EditAChange30YearsFiveChanges(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    ScheduleInputs loan = longLoan();
    loan.Years = 30;
    loan.Payment = 786'70;
    using K = LoanChangeKind;
    loan.Changes.List = {{K::LumpSum, {2030, 6, 15}, 10'000'00, 0},
                         {K::YearlyExtra, {2028, 4, 1}, 1'000'00, 0},
                         {K::RateChange, {2032, 1, 15}, 0, 7'250'000'000},
                         {K::PaymentHoliday, {2034, 8, 1}, 0, 0},
                         {K::InterestOnlyUntil, {2027, 12, 31}, 0, 0}};
    auto *s = new TfrmSchedule(loan, window.numberFormat(), &window);
    s->resize(1100, 700);
    s->show();
    paintNow(s);
    for (auto _ : state) {
        s->lstChanges->chkLowerPayment->toggle();
        s->tvSchedule->viewport()->repaint();
        s->chtSchedule->repaint();
    }
    closeLongLoanWindow(s);
}
BENCHMARK(BM_EditAChange30YearsFiveChanges)->Unit(benchmark::kMillisecond);

// A weekly 30-year loan (1,560 payments) from its terms to the shown, painted window, its plans
// panel open with the six plans side by side.
void BM_OpenWeekly30YearsWithPlans(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    ScheduleInputs loan;
    loan.Amount = 100'000'00;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.FirstPayment = {2027, 1, 1};
    loan.Frequency = PaymentFrequency::Weekly;
    loan.Payment = DefaultPayment(loan);
    for (auto _ : state) {
        auto *s = new TfrmSchedule(loan, window.numberFormat(), &window);
        s->show();
        paintNow(s);
        state.PauseTiming();
        if (s->document().Result.Months.size() != 1560 || s->pnlTerms->isHidden())
            state.SkipWithError("the weekly loan does not run 1,560 payments with its plans");
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWeekly30YearsWithPlans)->Unit(benchmark::kMillisecond);

// Each iteration clicks the schedule's Print Preview and waits for the preview's first paint.
// The preview is a window of its own each time: the closer watches them all.
void timePreviewClicks(benchmark::State &state, TfrmSchedule &schedule)
{
    CloseAfterFirstPaint closer;
    qApp->installEventFilter(&closer);
    for (auto _ : state) {
        closer.rearm();
        schedule.btnPrint->click();
    }
    qApp->removeEventFilter(&closer);
}

void BM_SchedulePrintPreview30Years(benchmark::State &state)
{
    TfrmMain &window = mainWindowWithTable();
    QPointer<TfrmSchedule> s = window.openSchedule(4, 6);
    if (!s || s->document().Result.Months.size() != 360) {
        state.SkipWithError("no schedule window of 30 years opened");
        return;
    }
    timePreviewClicks(state, *s);
    closeAll(window);
}
BENCHMARK(BM_SchedulePrintPreview30Years)->Unit(benchmark::kMillisecond);

// The print preview of the 999-year loan (some 210 pages) from the click to the shown preview.
void BM_SchedulePrintPreview999Years(benchmark::State &state)
{
    TfrmSchedule *s = longLoanWindow(state);
    if (!s)
        return;
    timePreviewClicks(state, *s);
    closeLongLoanWindow(s);
}
BENCHMARK(BM_SchedulePrintPreview999Years)->Unit(benchmark::kMillisecond);

// Smooth scrolling and opening: within a frame of a 60 Hz screen.
const std::map<std::string, double> BudgetsMs = {
    {"BM_DoubleClickToPaintedSchedule", 100},
    {"BM_OpenWeekly30YearsWithPlans", 100},
    {"BM_OpenLoanFile30YearsTenChanges", 100},
    {"BM_ExpandAll999Years", 16},
    {"BM_CollapseAll999Years", 16},
    {"BM_ScrollPage999Years", 16},
    // A screen reader's questions on moving to a row answered within a frame.
    {"BM_ScreenReaderOnALateMonth999Years", 16},
    // Totals, savings, table and chart follow a change within a frame.
    {"BM_EditAChange30YearsFiveChanges", 16},
    {"BM_SchedulePrintPreview30Years", 300},
    // 210 pages: within the budget of a 30-year preview, so that it shows without a long wait.
    {"BM_SchedulePrintPreview999Years", 300},
};

} // namespace

int main(int argc, char **argv)
{
    const bench::WindowBenchApplication app(argc, argv);
    // The preview's printer writes nowhere: the benchmark only shows the pages.
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    CurrentPrinter().setOutputFileName(QStringLiteral("/dev/null"));
    // The benchmarks change their loans and close the windows: the question whether to keep
    // the changes is answered, or it would wait for a user who is not there.
    TfrmSchedule::setCloseQuestion(
        [](QWidget *, const QString &) { return TfrmSchedule::CloseAnswer::Discard; });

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
    std::vector<std::string> expected {"BM_EditFirstPayment999Years"};
    for (const auto &[name, budget] : BudgetsMs) {
        expected.push_back(name);
        if (const auto ms = reporter.milliseconds(name))
            within = bench::reportAgainstBudget(name, *ms, budget) && within;
    }
    within = bench::noneFailedOrMissing(reporter, expected) && within;
    delete frmMain;
    return within ? 0 : 1;
}
