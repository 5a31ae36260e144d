// SPDX-License-Identifier: MIT
// The loan schedule window: opened from the grid and the menus with the loan behind the cell,
// recomputed as the user edits, copied, saved, previewed, closed; several at once.
#include "ScheduleWindowFixture.h"

#include "FullDisk.h"

#include "CostText.h"
#include "FnpNumericEdit.h"
#include "LoanCost.h"

#include "HelpViewer.h"
#include "InfoMessage.h"
#include "Preview.h"
#include "QuickReport.h"
#include "ScheduleChart.h"
#include "ScheduleModel.h"
#include "ScheduleReport.h"
#include "ScheduleWindow.h"
#include "DateEdit.h"
#include "PayoffByPanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>

#include <sys/stat.h>

#include <map>

namespace {

bool isInner(const QPoint &cell)
{
    return cell.x() >= 1 && cell.x() <= 7 && cell.y() >= 1 && cell.y() <= 11;
}

struct CellCase
{
    const char *name;
    int mode;
    int col;
    int row;
    Cents amount;
    NanoPercent rate;
    Cents payment;
};

// Worked apart from the program (decimal arithmetic to 50 digits): the payment of 101,000 at
// 9 % over 360 months is 812.6688..., the amount that 936.70 repays at 8.5 % is 121,821.2477...,
// and the rate at which 861.70 repays 99,000 is 9.9028905536...%.
const CellCase cellCases[] = {
    {"Payments", 0, 5, 7, 101'000'00, 9'000'000'000, 812'67},
    {"Loans", 1, 3, 8, 121'821'25, 8'500'000'000, 936'70},
    {"Rates", 2, 5, 5, 99'000'00, 9'902'890'554, 861'70},
};

class ScheduleOpenTest : public ScheduleWindowTest, public ::testing::WithParamInterface<CellCase>
{
};

TEST_P(ScheduleOpenTest, DoubleClickOpensTheLoanBehindTheCell)
{
    const CellCase &c = GetParam();
    chooseMode(c.mode);
    doubleClickCell(c.col, c.row);
    ASSERT_EQ(schedules().size(), 1);
    const ScheduleInputs &in = schedules().front()->inputs();
    EXPECT_EQ(in.Amount, c.amount);
    EXPECT_EQ(in.Rate, c.rate);
    EXPECT_EQ(in.Payment, c.payment);
    EXPECT_EQ(in.Years, 30);
    EXPECT_EQ(in.Extra, 0);
    // The single click's behaviour stays: the centre is selected again.
    EXPECT_EQ(window->grdLS->selectedCol(), 4);
    EXPECT_EQ(window->grdLS->selectedRow(), 6);
}

INSTANTIATE_TEST_SUITE_P(EachMode, ScheduleOpenTest, ::testing::ValuesIn(cellCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(ScheduleWindowTest, HeaderCellsOpenNothing)
{
    press(Qt::Key_Tab);
    for (const QPoint cell : {QPoint(0, 0), QPoint(0, 6), QPoint(4, 0)})
        doubleClickCell(cell.x(), cell.y());
    EXPECT_TRUE(schedules().isEmpty());
}

TEST_F(ScheduleWindowTest, TitleNamesTheLoan)
{
    press(Qt::Key_Tab);
    TfrmSchedule *s = window->openSchedule(4, 6);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Loan Schedule: $100,000.00 at 8.75% for 30 years"));
    EXPECT_EQ(s->lblPayment->text(), QStringLiteral("$786.70"));
    // A loan changed from the one its cell gave is marked as not saved.
    s->edtFirstPayment->chooseDate(CivilDate {2027, 1, 31});
    EXPECT_EQ(s->windowTitle(),
              QStringLiteral("*Loan Schedule: $100,000.00 at 8.75% for 30 years"));
}

TEST_F(ScheduleWindowTest, FileCommandOpensTheCentreLoanOnceATableIsComplete)
{
    EXPECT_FALSE(window->mnuFileSchedule->isEnabled());
    EXPECT_FALSE(window->mnuPopSchedule->isEnabled());
    press(Qt::Key_Tab);
    ASSERT_TRUE(window->mnuFileSchedule->isEnabled());
    EXPECT_EQ(window->mnuFileSchedule->text(), QStringLiteral("Loan &Schedule..."));
    window->mnuFileSchedule->trigger();
    ASSERT_EQ(schedules().size(), 1);
    EXPECT_EQ(schedules().front()->inputs().Amount, 100'000'00);
    EXPECT_EQ(schedules().front()->inputs().Payment, 786'70);
}

TEST_F(ScheduleWindowTest, PopupCommandOpensTheCellUnderThePointer)
{
    press(Qt::Key_Tab);
    TStringAlignGrid *g = window->grdLS;
    auto popupAt = [&](int col, int row, QContextMenuEvent::Reason reason) {
        const QPoint at = g->visualRect(g->model()->index(row, col)).center();
        QContextMenuEvent event(reason, at, g->viewport()->mapToGlobal(at));
        QApplication::sendEvent(g->viewport(), &event);
        const bool enabled = window->mnuPopSchedule->isEnabled();
        if (enabled)
            window->mnuPopSchedule->trigger();
        window->mnuPop->hide();
        return enabled;
    };
    // Cell (2, 3): 97,000 at 8.25 %.
    ASSERT_TRUE(popupAt(2, 3, QContextMenuEvent::Mouse));
    ASSERT_EQ(schedules().size(), 1);
    EXPECT_EQ(schedules().front()->inputs().Amount, 97'000'00);
    EXPECT_EQ(schedules().front()->inputs().Rate, 8'250'000'000);
    // A heading has no loan.
    EXPECT_FALSE(popupAt(3, 0, QContextMenuEvent::Mouse));
    // From the keyboard: the centre.
    ASSERT_TRUE(popupAt(2, 3, QContextMenuEvent::Keyboard));
    ASSERT_EQ(schedules().size(), 2);
    EXPECT_EQ(schedules().back()->inputs().Amount, 100'000'00);
}

TEST_F(ScheduleWindowTest, EnterAndTheMenuKeyOpenTheCellUnderTheKeyboardCursor)
{
    press(Qt::Key_Tab);
    TStringAlignGrid *g = window->grdLS;
    g->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(isInner(g->keyboardCell()));
    const QPoint start = g->keyboardCell();
    press(Qt::Key_Right);
    const QPoint cell = g->keyboardCell();
    ASSERT_EQ(cell, start + QPoint(1, 0));
    press(Qt::Key_Return);
    ASSERT_EQ(schedules().size(), 1);
    // One column right of the start: a quarter point more.
    const CellLoan expected = LoanAtCell(window->tableInputs(), cell.x(), cell.y());
    EXPECT_EQ(schedules().front()->inputs().Rate, NanoPercentFromValue(expected.Rate.value()));
    EXPECT_EQ(schedules().front()->inputs().Amount, CentsFromValue(expected.Loan.value()));

    ASSERT_TRUE(activate(window.get()));
    g->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Down);
    const QPoint below = g->keyboardCell();
    press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(window->mnuPop->isVisible());
    EXPECT_TRUE(window->mnuPopSchedule->isEnabled());
    window->mnuPopSchedule->trigger();
    window->mnuPop->hide();
    ASSERT_EQ(schedules().size(), 2);
    const CellLoan expectedBelow = LoanAtCell(window->tableInputs(), below.x(), below.y());
    EXPECT_EQ(schedules().back()->inputs().Amount, CentsFromValue(expectedBelow.Loan.value()));
}

TEST_F(ScheduleWindowTest, ExtraPaymentUpdatesTotalsAndSavings)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lblTotalInterest->text(), QStringLiteral("$183,212.97"));
    EXPECT_FALSE(s->lblSaved->isVisibleTo(s));
    s->edtFirstPayment->chooseDate({2027, 1, 1});
    typeExtra(s, QStringLiteral("200"));
    EXPECT_EQ(s->inputs().Extra, 200'00);
    // Worked apart from the program: with 200.00 more a month the loan ends in month 185,
    // on 1 May 2042, after 82,424.73 of interest instead of 183,212.97.
    EXPECT_EQ(s->lblCount->text(), QStringLiteral("185"));
    EXPECT_EQ(s->lblPayoff->text(), QStringLiteral("5/1/2042"));
    EXPECT_EQ(s->lblTotalInterest->text(), QStringLiteral("$82,424.73"));
    EXPECT_TRUE(s->lblSaved->isVisibleTo(s));
    EXPECT_EQ(s->lblSaved->text(), QStringLiteral("14 years and 7 months"));
    EXPECT_EQ(s->lblInterestSaved->text(), QStringLiteral("$100,788.24"));
    EXPECT_EQ(s->model()->rowCount(), 16); // 15 full years and 5 months
}

// ---- fees and points

struct CostCase
{
    const char *name;
    const char *fees; // typed in the fields
    const char *points;
    Cents feesCents;
    NanoPercent pointsNano;
    // The disclosure as the window shows it, and the rate as Copy writes it; worked apart from
    // the program (decimal arithmetic to 50 digits, bisection on the monthly rate of the 359
    // payments of 786.70 and the last of 787.67 against the amount financed).
    const char *apr;
    const char *financeCharge;
    const char *amountFinanced;
    const char *aprc;
    const char *copiedApr;
};

[[maybe_unused]] void PrintTo(const CostCase &c, std::ostream *os)
{
    *os << c.name;
}

const CostCase costCases[] = {
    {"None", "0", "0", 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Fees", "3000", "0", 3'000'00, 0, "9.09%", "$186,212.97", "$97,000.00", "9.5%", "9.0890"},
    {"Points", "0", "2", 0, 2'000'000'000, "8.97%", "$185,212.97", "$98,000.00", "9.3%",
     "8.9740"},
    {"Both", "3000", "1.5", 3'000'00, 1'500'000'000, "9.27%", "$187,712.97", "$95,500.00",
     "9.7%", "9.2651"},
};

class ScheduleCostTest : public ScheduleWindowTest, public ::testing::WithParamInterface<CostCase>
{
protected:
    void type(TfrmSchedule *s, TFnpNumericEdit *field, const QString &digits)
    {
        (void)activate(s);
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, digits);
    }
};

// The fees and the points the user types lay the loan out again with its disclosure; without
// either the loan's annual percentage rate is its note rate, and the window shows no disclosure.
TEST_P(ScheduleCostTest, FeesAndPointsGiveTheDisclosure)
{
    const CostCase &c = GetParam();
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->edtFees->text(), QStringLiteral("0.00"));
    EXPECT_EQ(s->edtPoints->text(), QStringLiteral("0.000"));
    EXPECT_FALSE(s->pnlDisclosure->isVisible());
    type(s, s->edtFees, QString::fromLatin1(c.fees));
    type(s, s->edtPoints, QString::fromLatin1(c.points));
    EXPECT_EQ(s->inputs().Fees, c.feesCents);
    EXPECT_EQ(s->inputs().Points, c.pointsNano);
    EXPECT_EQ(s->document().Inputs.Fees, c.feesCents);
    EXPECT_EQ(s->document().Inputs.Points, c.pointsNano);
    // The payments stay as they were: the fees and the points are paid at the start.
    EXPECT_EQ(s->lblTotalInterest->text(), QStringLiteral("$183,212.97"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    s->btnCopyClick();
    const QString copied = QApplication::clipboard()->text();
    if (!c.apr) {
        EXPECT_FALSE(s->pnlDisclosure->isVisible());
        EXPECT_FALSE(s->document().Disclosure.has_value());
        EXPECT_EQ(copied.indexOf(QStringLiteral("APR\t")), -1);
        // What the disclosure would say: the note rate.
        const LoanDisclosure d = DiscloseSchedule(s->document().Result);
        ASSERT_TRUE(d.Apr.Percent.has_value());
        EXPECT_EQ(CostRateText(*d.Apr.Percent, AprDecimals, s->document().Format), "8.75%");
        EXPECT_EQ(FormatPlainDecimal(*d.Apr.Percent, MachineRateDecimals), "8.7500");
        return;
    }
    EXPECT_TRUE(s->pnlDisclosure->isVisible());
    EXPECT_EQ(s->lblApr->text(), QString::fromLatin1(c.apr));
    EXPECT_EQ(s->lblFinanceCharge->text(), QString::fromLatin1(c.financeCharge));
    EXPECT_EQ(s->lblAmountFinanced->text(), QString::fromLatin1(c.amountFinanced));
    EXPECT_EQ(s->lblAprc->text(), QString::fromLatin1(c.aprc));
    // The points' field tells their amount as the printed schedule does.
    EXPECT_EQ(s->edtPoints->toolTip(), c.pointsNano == 0 ? QString()
                  : c.pointsNano == 2'000'000'000     ? QStringLiteral("2% ($2,000.00)")
                                                      : QStringLiteral("1.5% ($1,500.00)"));
    // Everything paid reads the same in both places that show it.
    EXPECT_EQ(s->lblTotalOfPayments->text(), s->lblTotalPaid->text());
    EXPECT_EQ(s->lblTotalOfPayments->text(), QStringLiteral("$283,212.97"));
    EXPECT_NE(copied.indexOf(QStringLiteral("APR\t") + QString::fromLatin1(c.copiedApr)), -1)
        << copied.right(400).toStdString();
    // The captions are those of the printed schedule.
    EXPECT_EQ(s->findChild<QLabel *>(QStringLiteral("lblAprCaption"))->text(),
              QString::fromStdString(AprCaption()) + ':');
    EXPECT_EQ(s->findChild<QLabel *>(QStringLiteral("lblAprcCaption"))->text(),
              QString::fromStdString(AprcCaption()) + ':');
    // Back to none, a 0 typed over each selected figure (which the field itself reports as no
    // change: the selection goes, the 0 before the point is dropped): the disclosure goes.
    type(s, s->edtFees, QStringLiteral("0"));
    type(s, s->edtPoints, QStringLiteral("0"));
    EXPECT_EQ(s->edtFees->text(), QStringLiteral("0.00"));
    EXPECT_EQ(s->edtPoints->text(), QStringLiteral("0.000"));
    EXPECT_FALSE(s->document().Disclosure.has_value());
    EXPECT_FALSE(s->pnlDisclosure->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, ScheduleCostTest, ::testing::ValuesIn(costCases),
                         [](const auto &row) { return std::string(row.param.name); });

// Points of the whole loan leave nothing financed: no rate solves the payments, and the window
// says so in words, with the reason at hand. Points beyond the loan and fees beyond what can be
// held are refused: the fields go back to the loan laid out, and the notice says why.
TEST_F(ScheduleWindowTest, CostsThatNoRateSolvesOrThatCannotBeLaidOut)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    // A field's new value lays the loan out, as typing does.
    s->edtPoints->setValue(100.0);
    ASSERT_TRUE(s->pnlDisclosure->isVisible());
    EXPECT_EQ(s->lblAmountFinanced->text(), QStringLiteral("$0.00"));
    EXPECT_EQ(s->lblApr->text(), QString::fromStdString(NoRateText()));
    EXPECT_EQ(s->lblAprc->text(), QString::fromStdString(NoRateText()));
    EXPECT_TRUE(s->lblApr->toolTip().startsWith(QStringLiteral("No annual rate")))
        << s->lblApr->toolTip().toStdString();
    EXPECT_EQ(s->lblApr->accessibleDescription(), s->lblApr->toolTip());
    EXPECT_TRUE(s->lblNotice->isHidden()) << s->lblNotice->text().toStdString();

    s->edtPoints->setValue(150.0);
    EXPECT_EQ(s->inputs().Points, 100'000'000'000);
    EXPECT_EQ(s->edtPoints->text(), QStringLiteral("100.000"));
    EXPECT_EQ(s->lblNotice->text(),
              QStringLiteral("This loan cannot be laid out with these terms: the points must be 0 "
                             "to 100 % of the loan."));
    s->edtFees->setValue(1e15);
    EXPECT_EQ(s->inputs().Points, 100'000'000'000) << "nothing of a refused edit is laid out";
    EXPECT_EQ(s->edtPoints->text(), QStringLiteral("100.000"));
    EXPECT_EQ(s->edtFees->text(), QStringLiteral("0.00"));
    EXPECT_EQ(s->lblNotice->text(),
              QStringLiteral("The fees or the points are too large to lay the loan out."));
    // The largest fees the schedule takes are laid out.
    s->edtPoints->setValue(0.0);
    s->edtFees->setValue(90'000'000'000'000.0);
    EXPECT_EQ(s->inputs().Fees, 9'000'000'000'000'000);
    EXPECT_EQ(s->lblApr->text(), QString::fromStdString(NoRateText()));
}

TEST_F(ScheduleWindowTest, PaymentBelowTheInterestIsToldInPlainWords)
{
    ScheduleInputs loan;
    loan.Amount = 100'000'00;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.Payment = 700'00; // the first month's interest is 729.17
    loan.FirstPayment = {2027, 1, 31};
    auto *s = new TfrmSchedule(loan, window->numberFormat(), window.get());
    EXPECT_TRUE(s->lblNotice->isVisibleTo(s));
    EXPECT_TRUE(s->lblNotice->text().startsWith(
        QStringLiteral("The payment does not cover the interest: the last payment repays")));
    EXPECT_TRUE(s->lblNotice->text().contains(QStringLiteral("12/31/2056")));
    // An extra payment that covers the interest ends the balloon.
    typeExtra(s, QStringLiteral("100"));
    EXPECT_FALSE(s->lblNotice->isVisibleTo(s));
    s->close();
}

TEST_F(ScheduleWindowTest, AmountsFollowTheUsersConventionsAndFilesStayPlain)
{
    const NumberFormat german = ReadNumberFormat("de_DE.UTF-8");
    if (german.CurrencySymbol != "\u20ac")
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    ScheduleInputs loan;
    loan.Amount = 100'000'00;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.Payment = 786'70;
    loan.FirstPayment = {2027, 1, 31};
    auto *s = new TfrmSchedule(loan, german, window.get());
    EXPECT_EQ(s->lblAmount->text(), QStringLiteral("100.000,00 \u20ac"));
    EXPECT_EQ(s->lblRate->text(), QStringLiteral("8,75%"));
    EXPECT_EQ(s->windowTitle(),
              QStringLiteral("Loan Schedule: 100.000,00 \u20ac at 8,75% for 30 years"));
    const QModelIndex firstYear = s->model()->index(0, 0);
    EXPECT_EQ(s->model()->index(0, ScheduleModel::ColInterest, firstYear).data().toString(),
              QStringLiteral("729,17 \u20ac"));
    s->btnCopy->click();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(
        QStringLiteral("1\t2027-01-31\t786.70\t729.17\t57.53\t0.00\t99942.47")));
    s->close();
}

TEST_F(ScheduleWindowTest, ACellWithoutAScheduleIsExplained)
{
    // Loans, payments stepped by 200: the first row pays 786.70 - 5 x 200 < 0 a month.
    chooseMode(1);
    QTest::mouseClick(window->rgPayments->button(8), Qt::LeftButton);
    messages.clear();
    doubleClickCell(1, 1);
    EXPECT_TRUE(schedules().isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("This loan has no schedule")));
}

struct ShapeCase
{
    const char *name;
    NanoPercent rate;
    int years;
    Cents payment;
};

// Loans whose charts take other shapes: no interest, negative interest, a growing balance, and
// 999 years of bars narrower than a pixel.
const ShapeCase shapeCases[] = {
    {"ZeroRate", 0, 30, 277'78},
    {"NegativeRate", -1'500'000'000, 10, 900'00},
    {"Balloon", 8'750'000'000, 30, 500'00},
    {"NineHundredNinetyNineYears", 8'750'000'000, 999, 729'18},
};

class ScheduleShapeTest : public ScheduleWindowTest, public ::testing::WithParamInterface<ShapeCase>
{
};

TEST_P(ScheduleShapeTest, WindowChartAndPagesAreDrawn)
{
    const ShapeCase &c = GetParam();
    ScheduleInputs loan;
    loan.Amount = 100'000'00;
    loan.Rate = c.rate;
    loan.Years = c.years;
    loan.Payment = c.payment;
    loan.FirstPayment = {2027, 1, 31};
    auto *s = new TfrmSchedule(loan, window->numberFormat(), window.get());
    s->show();
    const QImage shot = s->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    const ScheduleDocument &d = s->document();
    EXPECT_EQ(d.Result.Months.back().Balance, 0);
    EXPECT_EQ(s->model()->rowCount(), int(d.Years.size()));
    EXPECT_FALSE(s->chtSchedule->accessibleDescription().isEmpty());
    TQRSchedule report;
    report.setDocument(std::make_shared<ScheduleDocument>(d));
    TQRPrinter store;
    report.prepare(store, QSizeF(768, 1008));
    ASSERT_GE(store.pageCount(), 1);
    QImage page(768, 1008, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    PaintReportPage(painter, store.page(1));
    painter.end();
    s->close();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScheduleShapeTest, ::testing::ValuesIn(shapeCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(ScheduleWindowTest, FirstPaymentStartsOnTheFirstOfNextMonth)
{
    const QDate today = QDate::currentDate();
    const QDate expected = today.month() == 12 ? QDate(today.year() + 1, 1, 1)
                                               : QDate(today.year(), today.month() + 1, 1);
    press(Qt::Key_Tab);
    TfrmSchedule *s = window->openSchedule(4, 6);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->edtFirstPayment->date(), (CivilDate {expected.year(), expected.month(), 1}));
    EXPECT_EQ(s->inputs().FirstPayment, (CivilDate {expected.year(), expected.month(), 1}));
}

TEST_F(ScheduleWindowTest, TableGroupsMonthsUnderYears)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    ScheduleModel *m = s->model();
    ASSERT_EQ(m->rowCount(), 30);
    QStringList headings;
    for (int c = 0; c < m->columnCount(); ++c)
        headings << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings,
              (QStringList {"No", "Date", "Payment", "Interest", "Principal", "Extra", "Balance"}));
    const QModelIndex lastYear = m->index(29, 0);
    EXPECT_EQ(m->rowCount(lastYear), 12);
    EXPECT_EQ(m->index(29, ScheduleModel::ColBalance).data().toString(), QStringLiteral("$0.00"));
    const QModelIndex first = m->index(0, 0, m->index(0, 0));
    EXPECT_EQ(m->index(0, ScheduleModel::ColInterest, m->index(0, 0)).data().toString(),
              QStringLiteral("$729.17"));
    EXPECT_EQ(m->parent(first), m->index(0, 0));
    s->btnExpandAll->click();
    EXPECT_TRUE(s->tvSchedule->isExpanded(m->index(17, 0)));
    s->btnCollapseAll->click();
    EXPECT_FALSE(s->tvSchedule->isExpanded(m->index(17, 0)));
    // Nothing is cut off: every column is wider than its widest text, in the bold of the years.
    QFont bold = s->tvSchedule->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int c = 0; c < m->columnCount(); ++c) {
        int widest = QFontMetrics(s->tvSchedule->header()->font())
                         .horizontalAdvance(m->headerData(c, Qt::Horizontal).toString());
        for (int y = 0; y < m->rowCount(); ++y) {
            const QModelIndex year = m->index(y, 0);
            widest = std::max(widest,
                              metrics.horizontalAdvance(m->index(y, c).data().toString())
                                  + (c == 0 ? s->tvSchedule->indentation() : 0));
            for (int r = 0; r < m->rowCount(year); ++r)
                widest = std::max(widest,
                                  metrics.horizontalAdvance(m->index(r, c, year).data().toString())
                                      + (c == 0 ? 2 * s->tvSchedule->indentation() : 0));
        }
        EXPECT_GT(s->tvSchedule->columnWidth(c), widest) << c;
    }
}

// 100,000 at 8.75 % for 999 years paying only the interest (729.17): all 11,988 months.
ScheduleInputs interestOnly999Years()
{
    ScheduleInputs in;
    in.Amount = 100'000'00;
    in.Rate = 8'750'000'000;
    in.Years = 999;
    in.Payment = 729'17;
    in.FirstPayment = {2027, 1, 31};
    return in;
}

// A row of the table as a screen reader reads it: its first cell's text and states.
struct Row
{
    QString text;
    bool expandable;
    bool expanded;
    friend bool operator==(const Row &, const Row &) = default;
    friend void PrintTo(const Row &r, std::ostream *out)
    {
        *out << r.text.toStdString() << (r.expandable ? " expandable" : "")
             << (r.expanded ? " expanded" : "");
    }
};

// Expand All and Collapse All on the longest loan finish (Collapse All used to take minutes),
// and a screen reader reads the rows that are shown afterwards, each with its state: a year
// opened or closed, a month that cannot be opened.
TEST_F(ScheduleWindowTest, ExpandAllAndCollapseAllOfA999YearLoanAsAScreenReaderReadsThem)
{
    auto *s = new TfrmSchedule(interestOnly999Years(), window->numberFormat(), window.get());
    ASSERT_EQ(s->document().Result.Months.size(), 11'988u);
    s->show();
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(s->tvSchedule);
    ASSERT_TRUE(tree && tree->tableInterface());
    QAccessibleTableInterface *table = tree->tableInterface();
    const auto row = [&](int r) {
        QAccessibleInterface *cell = table->cellAt(r, 0);
        if (!cell)
            return Row {QStringLiteral("(none)"), false, false};
        return Row {cell->text(QAccessible::Name), bool(cell->state().expandable),
                    bool(cell->state().expanded)};
    };
    const Row closedYear2 {QStringLiteral("Year 2"), true, false};
    EXPECT_EQ(row(1), closedYear2);
    EXPECT_EQ(row(13), (Row {QStringLiteral("Year 14"), true, false}));
    EXPECT_EQ(table->rowCount(), 999);

    s->btnExpandAll->click();
    EXPECT_EQ(table->rowCount(), 999 + 11'988);
    EXPECT_EQ(row(0), (Row {QStringLiteral("Year 1"), true, true}));
    EXPECT_EQ(row(1), (Row {QStringLiteral("1"), false, false}));
    EXPECT_EQ(row(13), (Row {QStringLiteral("Year 2"), true, true}));
    EXPECT_EQ(row(13 * 998), (Row {QStringLiteral("Year 999"), true, true}));
    EXPECT_EQ(row(13 * 999 - 1), (Row {QStringLiteral("11988"), false, false}));

    s->btnCollapseAll->click();
    EXPECT_EQ(table->rowCount(), 999);
    EXPECT_EQ(row(1), closedYear2);
    EXPECT_EQ(row(998), (Row {QStringLiteral("Year 999"), true, false}));
    EXPECT_FALSE(s->tvSchedule->isExpanded(s->model()->index(998, 0)));
}

TEST_F(ScheduleWindowTest, CopyPutsTabSeparatedTextAndAnHtmlTable)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    QApplication::clipboard()->clear();
    s->btnCopy->click();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    const QStringList lines = mime->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 362);
    EXPECT_EQ(lines[0], QStringLiteral("No\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance"));
    EXPECT_EQ(lines[1], QStringLiteral("1\t2027-01-31\t786.70\t729.17\t57.53\t0.00\t99942.47"));
    EXPECT_EQ(lines[360], QStringLiteral("360\t2056-12-31\t787.67\t5.70\t781.97\t0.00\t0.00"));
    EXPECT_EQ(lines[361], QStringLiteral("Total\t\t283212.97\t183212.97\t100000.00\t0.00\t"));
    ASSERT_TRUE(mime->hasHtml());
    const QString html = mime->html();
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>No</th><th>Date</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>2027-01-31</td><td>786.70</td><td>729.17</td>")));
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 362);

    // Ctrl+C in the table copies the whole schedule too.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(activate(s));
    s->tvSchedule->setFocus();
    QTest::keyClick(s->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')), 362);
}

TEST_F(ScheduleWindowTest, SaveAsCsvWritesTheChosenFile)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    chosenFile = dir.filePath(QStringLiteral("schedule.csv"));
    s->btnSaveCsv->click();
    QFile file(chosenFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("No,Date,Payment,Interest,Principal,Extra,Balance\r\n"
                                 "1,2027-01-31,786.70,729.17,57.53,0.00,99942.47\r\n"));
    EXPECT_TRUE(bytes.endsWith("Total,,283212.97,183212.97,100000.00,0.00,\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 362);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ScheduleWindowTest, SaveAsCsvCancelledWritesNothing)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    chosenFile.clear();
    s->btnSaveCsv->click();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ScheduleWindowTest, SaveAsCsvIntoAMissingFolderSaysSo)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    QTemporaryDir dir;
    chosenFile = dir.filePath(QStringLiteral("no such folder/schedule.csv"));
    s->btnSaveCsv->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The schedule could not be saved")));
}

// Letter is 816 x 1056 units; the schedule keeps 15 mm (56.69 units) all round, wider than the
// quarter-inch margins set here, which leaves 702.6 x 942.6. The design's line of 735 units is
// drawn at 702.6 / 735 = 0.9559 of its size, so the pages hold 986.1 units of the design. The
// footer (28) leaves 958.1 for the rest. Page 1: the title block (520) and the headings (24)
// leave room for 25 rows of 16; later pages: the loan line and headings (62) leave 56 rows. 360
// months and 30 year lines are 390 rows: 25 + 6 x 56 = 361, and 29 on an eighth page.
TEST_F(ScheduleWindowTest, PrintPreviewPagesRepeatTheHeadings)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    QTemporaryDir dir;
    QPrinter &printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("schedule.pdf")));
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    int pages = 0;
    QStringList problems;
    QWidget *previewOwner = nullptr;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *preview = qobject_cast<TfrmPreview *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        previewOwner = preview->parentWidget();
        poll.stop();
        pages = QRPrinter().pageCount();
        const QStringList headings {"No",        "Date",  "Payment", "Interest",
                                    "Principal", "Extra", "Balance"};
        for (int p = 1; p <= pages; ++p) {
            QStringList texts;
            QString pageLabel;
            for (const TQRPageItem &item : QRPrinter().page(p).items) {
                if (item.name.startsWith(QLatin1String("lblHead")) && item.name != "lblHeaderLoan"
                    && item.name != "lblHeaderSummary")
                    texts << item.text;
                if (item.name == QLatin1String("lblPage"))
                    pageLabel = item.text;
                if (item.name == QLatin1String("lblHeaderLoan") && p > 1
                    && item.text != QString::fromStdString(ScheduleTitle(s->inputs(), NumberFormat::unitedStates())))
                    problems << QStringLiteral("page %1 names %2").arg(p).arg(item.text);
            }
            if (texts != headings)
                problems << QStringLiteral("page %1 headings %2").arg(p).arg(texts.join(' '));
            if (pageLabel != QStringLiteral("Page %1 of %2").arg(p).arg(pages))
                problems << QStringLiteral("page %1 says %2").arg(p).arg(pageLabel);
        }
        preview->close();
    });
    poll.start();
    s->btnPrint->click();
    EXPECT_EQ(pages, 8);
    EXPECT_EQ(previewOwner, s) << "the preview belongs to the schedule window";
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(QRPrinter().pageCount(), 0); // discarded when the preview closed
    printer.setOutputFileName(QString());
}

// ---- without a printer and without a file named in Print Setup

// A home of the test's own, with a documents folder: the program chooses the PDF files there.
class SchedulePdfFileTest : public ScheduleWindowTest
{
protected:
    void SetUp() override
    {
        ScheduleWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        qputenv("HOME", dir.path().toLocal8Bit());
        documents.setPath(dir.filePath(QStringLiteral("Documents")));
        ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
        CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
        CurrentPrinter().setOutputFileName(QString());
    }

    void TearDown() override
    {
        qputenv("HOME", savedHome);
        CurrentPrinter().setOutputFileName(QString());
        ScheduleWindowTest::TearDown();
    }

    // Clicks `command` and the Print button of the preview it opens.
    static void printFrom(QWidget *command)
    {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *preview = qobject_cast<TfrmPreview *>(QApplication::activeModalWidget())) {
                poll.stop();
                QTest::mouseClick(preview->bbPrint, Qt::LeftButton);
                if (preview->isVisible())
                    preview->close();
            }
        });
        poll.start();
        QTest::mouseClick(command, Qt::LeftButton);
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir dir;
    QDir documents;
    QByteArray savedHome = qgetenv("HOME");
};

TEST_F(SchedulePdfFileTest, PrintedWithoutAChosenFileTheScheduleGoesToANewFileAndTheUserIsTold)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    QPrinter &printer = CurrentPrinter();
    printFrom(s->btnPrint);
    printFrom(s->btnPrint);
    const QString first = dir.filePath(QStringLiteral("Documents/Loan Schedule.pdf"));
    const QString second = dir.filePath(QStringLiteral("Documents/Loan Schedule (2).pdf"));
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
    EXPECT_EQ(readMessages(),
              (QStringList {QStringLiteral("The schedule was saved as \"%1\".")
                                .arg(QDir::toNativeSeparators(first)),
                            QStringLiteral("The schedule was saved as \"%1\".")
                                .arg(QDir::toNativeSeparators(second))}));
    // The printer is left as Print Setup left it: without a file of its own.
    EXPECT_TRUE(printer.outputFileName().isEmpty());
}

// The chart and the schedule share one printer: after the chart went to the second free name,
// the printer names that file, and the schedule must still get a file of its own. A link that
// points nowhere is taken too; the PDF names the program; the message names the file in plain
// text, without invisible characters inside its path.
TEST_F(SchedulePdfFileTest, PrintedAfterTheChartTheScheduleNeverReplacesAFile)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    {
        QFile kept(documents.filePath(QStringLiteral("Payment Chart.pdf")));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("the user's own");
    }
    const QString nowhere = dir.filePath(QStringLiteral("nowhere.pdf"));
    ASSERT_TRUE(QFile::link(nowhere, documents.filePath(QStringLiteral("Loan Schedule.pdf"))));

    printFrom(window->btnPrint);
    const QString chart = documents.filePath(QStringLiteral("Payment Chart (2).pdf"));
    const QByteArray chartBytes = contents(chart);
    ASSERT_TRUE(chartBytes.startsWith("%PDF"));
    printFrom(s->btnPrint);

    const QString schedule = documents.filePath(QStringLiteral("Loan Schedule (2).pdf"));
    EXPECT_TRUE(contents(chart) == chartBytes) << "the chart is kept";
    EXPECT_EQ(contents(documents.filePath(QStringLiteral("Payment Chart.pdf"))),
              QByteArray("the user's own"));
    EXPECT_FALSE(QFileInfo::exists(nowhere)) << "nothing is written through the link";
    EXPECT_TRUE(contents(schedule).startsWith("%PDF"));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(readMessages().back(),
              QStringLiteral("The schedule was saved as \"%1\".")
                  .arg(QDir::toNativeSeparators(schedule)));

    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {schedule});
    ASSERT_TRUE(pdfinfo.waitForFinished(20000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Ratemesh 32, 1.2\\n"))))
        << info.toStdString();
}

// The message that tells where the schedule went belongs to the schedule window, which is
// raised again once the preview has closed: window managers keep the window the user printed
// from under the message and do not bring the main window in front of it.
TEST_F(SchedulePdfFileTest, TheUserIsToldOverTheScheduleWindow)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    QWidget *owner = nullptr;
    int shown = 0;
    // The real message box this time, so that its owner can be seen; it is answered at once.
    const InfoMessageHook previous = SetInfoMessageHook({});
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++shown;
            owner = box->parentWidget();
            box->accept();
        }
    });
    answer.start();
    printFrom(s->btnPrint);
    answer.stop();
    SetInfoMessageHook(previous);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(owner, s) << (owner ? owner->objectName().toStdString() : std::string("none"));
}

// ---- saves onto a full disk and onto special files

// With the documents folder on a full disk, neither the schedule's PDF nor the chart's is left
// half written, and the user hears that it failed and why, never that it was saved. A PDF file
// the user named in Print Setup keeps its old contents.
TEST_F(SchedulePdfFileTest, OnAFullDiskNoPdfIsLeftAndTheUserIsToldWhy)
{
    const FullDisk disk;
    if (!disk.unavailable().empty())
        GTEST_SKIP() << disk.unavailable();
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    ASSERT_TRUE(QDir().mkpath(disk.path(QStringLiteral("Documents"))));
    qputenv("HOME", QFile::encodeName(disk.path(QString())));
    const QString mine = disk.path(QStringLiteral("mine.pdf"));
    {
        QFile kept(mine);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("the user's own");
    }
    const auto failed = [](const QString &file) {
        return QStringLiteral("The PDF could not be saved as \"%1\": No space left on device.")
            .arg(QDir::toNativeSeparators(file));
    };

    printFrom(s->btnPrint);
    printFrom(window->btnPrint);
    CurrentPrinter().setOutputFileName(mine);
    printFrom(window->btnPrint);

    EXPECT_EQ(readMessages(),
              (QStringList {failed(disk.path(QStringLiteral("Documents/Loan Schedule.pdf"))),
                            failed(disk.path(QStringLiteral("Documents/Payment Chart.pdf"))),
                            failed(mine)}));
    EXPECT_EQ(disk.entries(QStringLiteral("Documents")), QStringList())
        << "no file and no temporary file is left";
    EXPECT_EQ(disk.entries(), (QStringList {QStringLiteral("Documents"), QStringLiteral("mine.pdf")}));
    EXPECT_EQ(contents(mine), QByteArray("the user's own"));
}

TEST_F(ScheduleWindowTest, SaveAsCsvOnAFullDiskKeepsTheOldFileAndSaysWhy)
{
    const FullDisk disk;
    if (!disk.unavailable().empty())
        GTEST_SKIP() << disk.unavailable();
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    const QString old = disk.path(QStringLiteral("old.csv"));
    {
        QFile kept(old);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("the user's own");
    }
    const QString fresh = disk.path(QStringLiteral("new.csv"));

    for (const QString &file : {old, fresh}) {
        chosenFile = file;
        s->btnSaveCsv->click();
    }
    const auto failed = [](const QString &file) {
        return QStringLiteral("The schedule could not be saved as \"%1\": No space left on "
                              "device.")
            .arg(QDir::toNativeSeparators(file));
    };

    EXPECT_EQ(messages, (QStringList {failed(old), failed(fresh)}));
    EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("old.csv")});
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's own"));
}

// Saving over a pipe (or a device) after the dialog's replace question leaves it as it is, and
// the failure comes as a warning, not as information.
TEST_F(ScheduleWindowTest, SaveAsCsvNeverReplacesAPipeAndWarns)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    chosenFile = dir.filePath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(chosenFile).constData(), 0600), 0);

    // The real message box this time, answered at once.
    const InfoMessageHook previous = SetInfoMessageHook({});
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    answer.start();
    s->btnSaveCsv->click();
    answer.stop();
    SetInfoMessageHook(previous);

    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(title, QStringLiteral("Warning"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The schedule could not be saved as \"%1\": it is "
                                               "not a regular file")
                                    .arg(QDir::toNativeSeparators(chosenFile))))
        << text.toStdString();
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(chosenFile).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe was replaced";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System
                                         | QDir::Hidden),
              QStringList {QStringLiteral("pipe.csv")});
}

TEST_F(ScheduleWindowTest, EscapeClosesTheWindowAlsoFromTheExtraField)
{
    for (bool inField : {false, true}) {
        QPointer<TfrmSchedule> s = window->openSchedule(4, 6);
        if (!s) {
            press(Qt::Key_Tab);
            s = window->openSchedule(4, 6);
        }
        ASSERT_TRUE(s);
        ASSERT_TRUE(activate(s));
        (inField ? static_cast<QWidget *>(s->edtExtra) : s->btnClose)->setFocus();
        QTest::keyClick(s->windowHandle(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(s.isNull()) << inField;
    }
}

TEST_F(ScheduleWindowTest, SeveralWindowsAtOnceAndTheMainWindowStaysUsable)
{
    press(Qt::Key_Tab);
    doubleClickCell(3, 3);
    doubleClickCell(5, 9);
    window->mnuFileSchedule->trigger();
    const QList<TfrmSchedule *> open = schedules();
    ASSERT_EQ(open.size(), 3);
    for (TfrmSchedule *s : open) {
        EXPECT_TRUE(s->isVisible());
        EXPECT_FALSE(s->isModal());
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window still computes: a new loan amount changes the grid.
    ASSERT_TRUE(activate(window.get()));
    window->edtLoan->setValue(200000);
    window->edtLoan->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(window->grdLS->cell(0, 6), QStringLiteral(" $200,000"));
    EXPECT_EQ(open[0]->inputs().Amount, 97'000'00); // each window keeps its loan
}

TEST_F(ScheduleWindowTest, ClosingTheMainWindowClosesThem)
{
    press(Qt::Key_Tab);
    QPointer<TfrmSchedule> a = window->openSchedule(2, 2);
    QPointer<TfrmSchedule> b = window->openSchedule(6, 10);
    ASSERT_TRUE(a && b);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

TEST_F(ScheduleWindowTest, EveryControlIsReachedByTabAndNamed)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    // A pay-off date well before the loan's own end needs an extra, so "Use as Extra" is enabled
    // and in the Tab chain whatever day the test runs on.
    s->pnlPayoffBy->setDate({2040, 1, 31});
    ASSERT_TRUE(s->pnlPayoffBy->btnUseExtra->isEnabled());
    ASSERT_TRUE(activate(s));
    s->edtFirstPayment->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // The date field takes a Tab for each of its parts, as Qt's date fields do.
    for (int i = 0; i < 24; ++i) {
        QWidget *f = QApplication::focusWidget();
        // The date field's focus sits in its inner line edit.
        while (f && f->objectName().isEmpty())
            f = f->parentWidget();
        ASSERT_TRUE(f);
        if (!reached.contains(f->objectName()))
            reached << f->objectName();
        EXPECT_FALSE(f->accessibleName().isEmpty() && !qobject_cast<QPushButton *>(f))
            << f->objectName().toStdString();
        QTest::keyClick(s->windowHandle(), Qt::Key_Tab);
    }
    EXPECT_EQ(reached.join(' ').toStdString(),
              "edtFirstPayment edtExtra edtFees edtPoints edtPayoffBy btnUseExtra tvChanges "
              "btnAddChange chkLowerPayment chkKeepPayment tvSchedule chtSchedule btnExpandAll "
              "btnCollapseAll btnPrint btnSaveCsv btnCopy btnHelp btnClose");
    EXPECT_FALSE(s->chtSchedule->accessibleDescription().isEmpty());
}

// Each letter that Alt takes to a control of the window belongs to that control alone: the
// summary's fields, the terms, the changes during the loan and the commands.
TEST_F(ScheduleWindowTest, EveryAltLetterIsUsedOnce)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    s->btnPlans->click(); // the terms panel's captions too
    std::map<QChar, QStringList> keys;
    for (QWidget *w : s->findChildren<QWidget *>()) {
        if (w->window() != s) // a menu or a dialog is a window of its own
            continue;
        QString caption;
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            caption = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            caption = button->text();
        caption.replace(QStringLiteral("&&"), QString());
        const qsizetype at = caption.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < caption.size())
            keys[caption[at + 1].toLower()] << caption;
    }
    for (const auto &[key, captions] : keys)
        EXPECT_EQ(captions.size(), 1) << "Alt+" << QString(key).toStdString() << ": "
                                      << captions.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(keys.count(QLatin1Char('r')) && keys.count(QLatin1Char('t')));
    EXPECT_EQ(keys.at(QLatin1Char('r')).front(), QStringLiteral("Fees at the sta&rt:"));
    EXPECT_EQ(keys.at(QLatin1Char('t')).front(), QStringLiteral("Poin&ts (%):"));
    EXPECT_GE(keys.size(), 20u);
}

TEST_F(ScheduleWindowTest, ChartTellsTheYearUnderThePointer)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    s->resize(1000, 700);
    QApplication::processEvents();
    ScheduleChart *chart = s->chtSchedule;
    // The middle of the year's column, away from its edges.
    int first = -1;
    int last = -1;
    for (int x = 0; x < chart->width(); ++x)
        if (chart->yearAt(QPoint(x, chart->height() / 2)) == 2)
            last = x, first = first < 0 ? x : first;
    ASSERT_GE(first, 0);
    const QPoint inYear((first + last) / 2, chart->height() / 2);
    QTest::mouseMove(chart, inYear);
    EXPECT_EQ(chart->highlightedYear(), 2);
    EXPECT_TRUE(s->lblChartYear->text().startsWith(QStringLiteral("Year 3 (to 12/31/2029)")))
        << s->lblChartYear->text().toStdString();
}

TEST_F(ScheduleWindowTest, F1OpensTheSchedulePage)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    ASSERT_TRUE(activate(s));
    QTest::keyClick(s->windowHandle(), Qt::Key_F1);
    HelpViewer *viewer = window->findChild<HelpViewer *>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("schedule.html"));
    bool inContents = false;
    for (int i = 0; i < viewer->contentsList()->count(); ++i)
        inContents
            |= viewer->contentsList()->item(i)->text() == QStringLiteral("The loan schedule");
    EXPECT_TRUE(inContents);
    EXPECT_FALSE(viewer->matchingLabels(QStringLiteral("schedule")).isEmpty());
}

} // namespace
