// SPDX-License-Identifier: MIT
// The refinance window: opened from a schedule window, its figures against refinancings worked
// out by hand with exact arithmetic, the program's messages for terms it refuses, the keyboard
// and the names a screen reader hears, and a layout that shows every text whole.
#include "ScheduleWindowFixture.h"

#include "FnpNumericEdit.h"
#include "HelpViewer.h"
#include "RefinanceWindow.h"
#include "Resources.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <map>

namespace {

// 100,000 at 8.75 % for 30 years paying 786.70 from 2027-01-01.
ScheduleInputs workedLoan(Cents extra = 0)
{
    ScheduleInputs loan;
    loan.Amount = 10'000'000;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.Payment = 78'670;
    loan.Extra = extra;
    loan.FirstPayment = {2027, 1, 1};
    return loan;
}

class RefinanceWindowTest : public ScheduleWindowTest
{
protected:
    TfrmRefinance *open(const ScheduleInputs &loan = workedLoan())
    {
        auto *w = new TfrmRefinance(loan, NumberFormat::unitedStates(), DateFormat::iso(),
                                    window.get());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    static void setTerms(TfrmRefinance *w, CivilDate day, double rate, double years, double fees)
    {
        w->edtDate->chooseDate(day);
        w->edtRate->setValue(rate);
        w->edtYears->setValue(years);
        w->edtFees->setValue(fees);
    }

    static std::map<std::string, QString> figures(TfrmRefinance *w)
    {
        std::map<std::string, QString> shown;
        for (const char *name : {"Balance", "PaymentsMade", "OldPayment", "NewPayment", "Saving",
                                 "BreakEven", "Lifetime"})
            shown[name] = w->figure(name)->text();
        return shown;
    }

    static QString spoken(QWidget *w, QAccessible::Text which = QAccessible::Name)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(which) : QString();
    }
};

TEST_F(RefinanceWindowTest, OpensFromTheScheduleWindowsMenuWithItsLoan)
{
    ScheduleInputs loan = workedLoan(20'000);
    auto *s = new TfrmSchedule(loan, window->numberFormat(), window.get());
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    ASSERT_TRUE(s->mnuFileRefinance);
    EXPECT_TRUE(s->mnuFileRefinance->isEnabled());
    EXPECT_EQ(s->mnuFileRefinance->text(), QStringLiteral("Re&finance..."));
    s->mnuFileRefinance->trigger();
    QPointer<TfrmRefinance> r = s->findChild<TfrmRefinance *>();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(r->isWindow());
    EXPECT_EQ(r->loan().Extra, 20'000);
    EXPECT_EQ(r->loan().Amount, s->inputs().Amount);
    EXPECT_TRUE(r->windowTitle().startsWith(QStringLiteral("Refinance - ")));
    // The fields start with the loan's own rate and term and no fees.
    EXPECT_DOUBLE_EQ(r->edtRate->Value(), 8.75);
    EXPECT_DOUBLE_EQ(r->edtYears->Value(), 30);
    EXPECT_DOUBLE_EQ(r->edtFees->Value(), 0);
    // The extra goes on with the new loan, as the schedule had it.
    r->edtDate->chooseDate({2032, 1, 15});
    r->edtRate->setValue(6.5);
    r->edtYears->setValue(25);
    r->edtFees->setValue(3000);
    ASSERT_TRUE(r->refinancing());
    EXPECT_EQ(r->figure("Balance")->text(), QStringLiteral("$80,304.43"));
    EXPECT_TRUE(r->figure("BreakEven")->text().startsWith(QStringLiteral("month 13 ")))
        << r->figure("BreakEven")->text().toStdString();
    // It belongs to the schedule window and closes with it.
    s->close();
    QApplication::processEvents();
    EXPECT_TRUE(r.isNull() || !r->isVisible());
}

struct FigureCase
{
    const char *title;
    CivilDate day;
    double rate;
    int years;
    double fees;
    std::map<std::string, QString> expected;
};

void PrintTo(const FigureCase &c, std::ostream *os)
{
    *os << c.title;
}

class RefinanceFigures : public RefinanceWindowTest,
                         public ::testing::WithParamInterface<FigureCase>
{
};

// The refinancings of the core's exact model (each month's interest rounded half away from
// zero, the level payment from a 60-digit decimal), as the window shows them.
TEST_P(RefinanceFigures, ReadAsWorkedOutByHand)
{
    const FigureCase &c = GetParam();
    TfrmRefinance *w = open();
    setTerms(w, c.day, c.rate, c.years, c.fees);
    ASSERT_TRUE(w->refinancing()) << w->lblNotice->text().toStdString();
    EXPECT_EQ(figures(w), c.expected);
    EXPECT_FALSE(w->lblNotice->isVisible());
    w->close();
}

INSTANTIATE_TEST_SUITE_P(
    Worked, RefinanceFigures,
    ::testing::Values(
        // After 61 payments, 95,600.02 at 6.5 % for 25 years: 645.50 a month, 141.20 less,
        // so the 3,000 of fees are repaid in month 22 (21 months save 2,965.20).
        FigureCase {"AfterFiveYears",
                    {2032, 1, 15},
                    6.5,
                    25,
                    3000,
                    {{"Balance", "$95,600.02"},
                     {"PaymentsMade", "61"},
                     {"OldPayment", "$786.70"},
                     {"NewPayment", "$645.50"},
                     {"Saving", "$141.20"},
                     {"BreakEven", "month 22 (2033-11-01)"},
                     {"Lifetime", "$38,575.78"}}},
        // Before the first payment the whole amount; without fees the first month repays them.
        FigureCase {"BeforeTheFirstPayment",
                    {2026, 12, 1},
                    7.0,
                    30,
                    0,
                    {{"Balance", "$100,000.00"},
                     {"PaymentsMade", "0"},
                     {"OldPayment", "$786.70"},
                     {"NewPayment", "$665.30"},
                     {"Saving", "$121.40"},
                     {"BreakEven", "month 1 (2027-01-01)"},
                     {"Lifetime", "$43,701.99"}}},
        // Worked on paper: 95,600.02 at no interest over a year is 7,966.67 a month (the last
        // 7,966.65), 7,179.97 more than 786.70. After the twelve payments the old loan's
        // 786.70 a month has to win back 95,600.02 - 12 x 786.70 = 86,159.62: 110 months
        // (109.52), so month 122, in March 2042. In all the new loan pays the balance, the old
        // one's 299 payments 235,224.27.
        FigureCase {"AtNoInterestForAYear",
                    {2032, 1, 15},
                    0.0,
                    1,
                    0,
                    {{"Balance", "$95,600.02"},
                     {"PaymentsMade", "61"},
                     {"OldPayment", "$786.70"},
                     {"NewPayment", "$7,966.67"},
                     {"Saving", "($7,179.97)"},
                     {"BreakEven", "month 122 (2042-03-01)"},
                     {"Lifetime", "$139,624.25"}}},
        // A higher rate costs more each month, never repays its fees and costs in all.
        FigureCase {"AtAHigherRate",
                    {2032, 1, 15},
                    10.0,
                    25,
                    1000,
                    {{"Balance", "$95,600.02"},
                     {"PaymentsMade", "61"},
                     {"OldPayment", "$786.70"},
                     {"NewPayment", "$868.72"},
                     {"Saving", "($82.02)"},
                     {"BreakEven", "never"},
                     {"Lifetime", "($26,389.14)"}}}),
    [](const ::testing::TestParamInfo<FigureCase> &param) { return std::string(param.param.title); });

TEST_F(RefinanceWindowTest, RefusesWhatCannotBeRefinancedWithTheProgramsMessages)
{
    TfrmRefinance *w = open();
    setTerms(w, {2032, 1, 15}, 6.5, 25, 3000);
    ASSERT_TRUE(w->refinancing());
    struct Refusal
    {
        std::function<void()> give;
        QString message;
    };
    const Refusal refusals[] = {
        {[w] { w->edtDate->chooseDate({2057, 1, 1}); },
         QStringLiteral("This loan cannot be refinanced on these terms: the loan is paid off by "
                        "then: there is nothing to refinance.")},
        {[w] { w->edtYears->setValue(0); },
         QStringLiteral("This loan cannot be refinanced on these terms: the new loan: the term "
                        "must be 1 to 999 years.")},
        {[w] { w->edtYears->setValue(1000); },
         QStringLiteral("This loan cannot be refinanced on these terms: the new loan: the term "
                        "must be 1 to 999 years.")},
        {[w] { w->edtFees->setValue(-5); },
         QStringLiteral("This loan cannot be refinanced on these terms: the fees must be 0 or "
                        "more.")},
        {[w] { w->edtFees->setValue(1e17); },
         QStringLiteral("This loan cannot be refinanced on these terms: the amounts are too large "
                        "to hold to the cent.")},
    };
    for (const Refusal &r : refusals) {
        r.give();
        EXPECT_FALSE(w->refinancing()) << r.message.toStdString();
        EXPECT_TRUE(w->lblNotice->isVisible());
        EXPECT_EQ(w->lblNotice->text(), r.message);
        // No figure is left standing for terms it is not of.
        EXPECT_EQ(w->figure("Balance")->text(), QString());
        EXPECT_EQ(spoken(w->figure("Balance")), QStringLiteral("Balance then: none"));
        // Good terms again: the figures are back and the notice goes.
        setTerms(w, {2032, 1, 15}, 6.5, 25, 3000);
        ASSERT_TRUE(w->refinancing());
        EXPECT_FALSE(w->lblNotice->isVisible());
        EXPECT_EQ(w->figure("Balance")->text(), QStringLiteral("$95,600.02"));
    }
    // Typed: "25" selected and "0" over it.
    ASSERT_TRUE(activate(w));
    w->edtYears->setFocus(Qt::TabFocusReason);
    w->edtYears->selectAll();
    QTest::keyClick(w->edtYears, Qt::Key_0);
    ASSERT_EQ(w->edtYears->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->refinancing());
    EXPECT_EQ(w->lblNotice->text(),
              QStringLiteral("This loan cannot be refinanced on these terms: the new loan: the term "
                             "must be 1 to 999 years."));
    QTest::keyClicks(w->edtYears, QStringLiteral("20"));
    ASSERT_EQ(w->edtYears->text(), QStringLiteral("20"));
    ASSERT_TRUE(w->refinancing());
    EXPECT_EQ(w->refinancing()->NewLoan.Years, 20);
    // A text that is no date: the field keeps its date and the notice says why.
    w->edtDate->setFocus();
    w->edtDate->selectAll();
    QTest::keyClicks(w->edtDate, QStringLiteral("2032-02-30"));
    QTest::keyClick(w->edtDate, Qt::Key_Return);
    EXPECT_EQ(w->edtDate->date(), (CivilDate {2032, 1, 15}));
    EXPECT_TRUE(w->lblNotice->isVisible());
    EXPECT_FALSE(w->lblNotice->text().isEmpty());
    w->close();
}

TEST_F(RefinanceWindowTest, EveryControlIsReachedByKeyboardAndNamed)
{
    TfrmRefinance *w = open();
    setTerms(w, {2032, 1, 15}, 6.5, 25, 3000);
    ASSERT_TRUE(activate(w));
    // Tab walks the fields, then the buttons, and comes round again.
    const std::vector<QWidget *> chain {w->edtDate, w->edtRate, w->edtYears, w->edtFees,
                                        w->btnCopy, w->btnHelp, w->btnClose};
    w->edtDate->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chain[i % chain.size()])
            << "after " << chain[i - 1]->objectName().toStdString();
    }
    // Each field by the letter of its caption.
    const std::pair<Qt::Key, QWidget *> keys[] = {{Qt::Key_O, w->edtDate},
                                                  {Qt::Key_R, w->edtRate},
                                                  {Qt::Key_T, w->edtYears},
                                                  {Qt::Key_F, w->edtFees}};
    for (const auto &[key, field] : keys) {
        w->btnClose->setFocus();
        QTest::keyClick(w, key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), field) << field->objectName().toStdString();
    }
    for (QWidget *control : chain)
        EXPECT_FALSE(spoken(control).isEmpty()) << control->objectName().toStdString();
    // The figures are heard as "caption: value", their value as shown.
    EXPECT_EQ(spoken(w->figure("Balance")), QStringLiteral("Balance then: $95,600.02"));
    EXPECT_EQ(spoken(w->figure("Balance"), QAccessible::Value), QStringLiteral("$95,600.02"));
    EXPECT_EQ(spoken(w->figure("BreakEven")),
              QStringLiteral("Break-even: month 22 (2033-11-01)"));
    EXPECT_EQ(spoken(w->figure("Saving")), QStringLiteral("Monthly saving: $141.20"));
    // The terms and the figures are named groups.
    for (const char *name : {"pnlTerms", "pnlResults"}) {
        QAccessibleInterface *group
            = QAccessible::queryAccessibleInterface(w->findChild<QWidget *>(QLatin1String(name)));
        ASSERT_TRUE(group) << name;
        EXPECT_EQ(group->role(), QAccessible::Grouping) << name;
        EXPECT_FALSE(group->text(QAccessible::Name).isEmpty()) << name;
    }
    // F1 opens its page of the help.
    QTest::keyClick(w->edtRate, Qt::Key_F1);
    HelpViewer *viewer = HelpViewer::forWindow(window.get(), RatemeshResources::helpRoot());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("refinance.html"));
    viewer->close();
    ASSERT_TRUE(activate(w));
    // Escape closes the window.
    QPointer<TfrmRefinance> guard(w);
    QTest::keyClick(w->edtRate, Qt::Key_Escape);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

TEST_F(RefinanceWindowTest, CopyGivesPlainFiguresAndAnHtmlTable)
{
    TfrmRefinance *w = open();
    setTerms(w, {2032, 1, 15}, 6.5, 25, 3000);
    w->btnCopy->click();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    const QStringList lines = mime->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Refinance on\t2032-01-15"));
    EXPECT_EQ(lines[1], QStringLiteral("New rate\t6.500"));
    EXPECT_EQ(lines[2], QStringLiteral("New term\t25"));
    EXPECT_EQ(lines[3], QStringLiteral("Fees\t3000.00"));
    EXPECT_EQ(lines[4], QStringLiteral("Balance then\t95600.02"));
    EXPECT_EQ(lines[9], QStringLiteral("Break-even\t22"));
    EXPECT_EQ(lines[10], QStringLiteral("Lifetime saving\t38575.78"));
    EXPECT_TRUE(mime->html().contains(QStringLiteral("<td>$38,575.78</td>")));
    EXPECT_TRUE(mime->html().contains(QStringLiteral("<td>month 22 (2033-11-01)</td>")));
    w->close();
}

// Run again at twice the size (app.RefinanceLayoutAt2x): every text whole, nothing outside the
// screen, for an ordinary loan and for the largest amounts the program holds.
TEST_F(RefinanceWindowTest, LayoutShowsEveryTextWhole)
{
    ScheduleInputs huge;
    huge.Amount = 90'000'000'000'000'00;
    huge.Rate = 99'000'000'000;
    huge.Years = 30;
    huge.Payment = 7'425'000'000'000'00;
    huge.FirstPayment = {2027, 1, 1};
    for (const ScheduleInputs &loan : {workedLoan(), huge}) {
        TfrmRefinance *w = open(loan);
        setTerms(w, {2032, 1, 15}, 6.5, 25, 3000);
        ASSERT_TRUE(w->refinancing()) << w->lblNotice->text().toStdString();
        w->adjustSize();
        QApplication::processEvents();
        for (QLabel *l : w->findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            if (l->wordWrap()) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString();
                continue;
            }
            QString shown = l->text();
            shown.remove(QLatin1Char('&'));
            EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(shown))
                << l->objectName().toStdString() << ": " << shown.toStdString();
            EXPECT_GE(l->contentsRect().height(), l->fontMetrics().height())
                << l->objectName().toStdString();
        }
        for (TFnpNumericEdit *field : {w->edtRate, w->edtYears, w->edtFees})
            EXPECT_EQ(field->font(), field->designFont())
                << field->objectName().toStdString() << " shows its number smaller";
        for (QPushButton *b : w->findChildren<QPushButton *>()) {
            QString caption = b->text();
            caption.remove(QLatin1Char('&'));
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(caption) + 8)
                << b->objectName().toStdString();
        }
        // A refusal's notice wraps within the window rather than widening it.
        const int width = w->width();
        w->edtYears->setValue(0);
        QApplication::processEvents();
        EXPECT_TRUE(w->lblNotice->isVisible());
        EXPECT_GE(w->lblNotice->height(), w->lblNotice->heightForWidth(w->lblNotice->width()));
        EXPECT_LE(w->width(), width + 2);
        const QRect screen = w->screen()->availableGeometry();
        EXPECT_LE(w->frameGeometry().width(), screen.width());
        EXPECT_LE(w->frameGeometry().height(), screen.height());
        w->close();
    }
}

} // namespace
