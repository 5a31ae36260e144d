// SPDX-License-Identifier: MIT
// The schedule window's terms: how often the loan is paid, how it compounds, the loan date, and
// the payment plans side by side, through the keyboard as a user reaches them.
//
// The centre loan of the start table is 100,000 at 8.75 % for 30 years paying 786.70, first
// payment 31 January 2027; its figures under each plan were worked out apart from the program.
#include "ScheduleWindowFixture.h"

#include "PaymentPlansPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

class SchedulePlansTest : public ScheduleWindowTest
{
protected:
    TfrmSchedule *openPlans()
    {
        TfrmSchedule *s = centreSchedule();
        if (!s || !activate(s))
            return nullptr;
        // Alt+N, as the button's caption says; the button shows itself pressed for a moment.
        QTest::keyClick(s->windowHandle(), Qt::Key_N, Qt::AltModifier);
        if (!QTest::qWaitFor([s] { return s->pnlTerms->isVisible(); }, 2000))
            return nullptr;
        return s;
    }

    static void choose(QComboBox *box, int index)
    {
        box->setFocus(Qt::TabFocusReason);
        box->setCurrentIndex(index);
        QApplication::processEvents();
    }
};

TEST_F(SchedulePlansTest, GridLoanLooksAsBeforeUntilThePanelIsOpened)
{
    TfrmSchedule *s = centreSchedule();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->pnlTerms->isVisible());
    EXPECT_FALSE(s->btnPlans->isChecked());
    // The fixture chose another first payment date: the loan is no longer its cell's ("*").
    EXPECT_EQ(s->windowTitle(), QStringLiteral("*Loan Schedule: $100,000.00 at 8.75% for 30 years"));
    ASSERT_TRUE(activate(s));
    QTest::keyClick(s->windowHandle(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([s] { return s->pnlTerms->isVisible(); }, 2000));
    EXPECT_EQ(s->pnlTerms->cboFrequency->currentText(), QStringLiteral("monthly"));
    EXPECT_EQ(s->pnlTerms->cboCompounding->currentText(), QStringLiteral("with each payment"));
    EXPECT_EQ(s->pnlTerms->edtLoanDate->date(), (CivilDate {2026, 12, 31}));
    EXPECT_EQ(QApplication::focusWidget(), s->pnlTerms->cboFrequency);
}

TEST_F(SchedulePlansTest, PlansPanelShowsWhatTheEngineLaysOut)
{
    TfrmSchedule *s = openPlans();
    ASSERT_TRUE(s);
    QTableWidget *table = s->pnlTerms->tblPlans;
    const std::vector<PlanComparison> plans = ComparePlans(s->inputs());
    ASSERT_EQ(table->rowCount(), int(plans.size()));
    const std::vector<SchedulePlanColumn> columns = SchedulePlanColumns();
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            EXPECT_EQ(table->item(r, c)->text(),
                      text(SchedulePlanCellText(s->document(), columns[std::size_t(c)].Id,
                                                plans[std::size_t(r)])))
                << r << "," << c;
    // Worked apart from the program: every two weeks accelerated pays 393.35, 576 times.
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("Every two weeks, accelerated"));
    EXPECT_EQ(table->item(3, 1)->text(), QStringLiteral("$393.35"));
    EXPECT_EQ(table->item(3, 2)->text(), QStringLiteral("576"));
    EXPECT_EQ(table->item(2, 1)->text(), QStringLiteral("$362.95"));
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("$183,212.97"));
    EXPECT_TRUE(s->pnlTerms->lblPlansExplanation->text().contains(
        QStringLiteral("13 monthly payments a year instead of 12")));
}

TEST_F(SchedulePlansTest, TheWordsUnderThePlansStartBelowTheLastPlan)
{
    TfrmSchedule *s = openPlans();
    ASSERT_TRUE(s);
    QTableWidget *table = s->pnlTerms->tblPlans;
    QLabel *words = s->pnlTerms->lblPlansExplanation;
    // Narrow enough that the words take several lines: each width the window takes lays them
    // out under the last plan, however many lines they need, and the window grows for them.
    for (int width : {0, s->width(), s->minimumWidth()}) {
        if (width > 0)
            s->resize(width, s->minimumHeight());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return words->geometry().top() >= table->geometry().bottom(); }, 2000))
            << "width " << width << ": words from " << words->geometry().top()
            << ", plans to " << table->geometry().bottom();
        EXPECT_GE(words->height(), words->heightForWidth(words->width())) << "width " << width;
        const QRect last = table->visualRect(table->model()->index(table->rowCount() - 1, 0));
        EXPECT_LE(last.bottom(), table->viewport()->height()) << "width " << width;
    }
}

TEST_F(SchedulePlansTest, EveryPlanLaysTheLoanOutAndNamesItselfInTheTitle)
{
    TfrmSchedule *s = openPlans();
    ASSERT_TRUE(s);
    QComboBox *plans = s->pnlTerms->cboFrequency;
    ASSERT_EQ(plans->count(), int(AllPaymentFrequencies.size()));
    for (int i = 0; i < plans->count(); ++i) {
        choose(plans, i);
        const PaymentFrequency f = AllPaymentFrequencies[std::size_t(i)];
        ASSERT_EQ(s->inputs().Frequency, f) << i;
        LoanTerms expected = s->inputs();
        // The grid's 786.70 for the monthly and accelerated plans, the level payment otherwise.
        expected.Payment = f == PaymentFrequency::Monthly || IsAccelerated(f)
            ? 78'670
            : DefaultPayment(expected);
        EXPECT_EQ(s->inputs().Payment, expected.Payment) << i;
        const Schedule engine = BuildSchedule(expected);
        EXPECT_EQ(s->document().Result.Totals.Count, engine.Totals.Count) << i;
        EXPECT_EQ(s->document().Result.Totals.Interest, engine.Totals.Interest) << i;
        EXPECT_EQ(s->lblPayment->text(),
                  text(ScheduleMoneyText(engine.RegularPayment, NumberFormat::unitedStates())));
        if (f == PaymentFrequency::Monthly)
            EXPECT_EQ(s->windowTitle(),
                      QStringLiteral("*Loan Schedule: $100,000.00 at 8.75% for 30 years"));
        else
            EXPECT_TRUE(
                s->windowTitle().endsWith(QStringLiteral(", ") + text(ScheduleFrequencyText(f))))
                << s->windowTitle().toStdString();
    }
    choose(plans, 7); // every two weeks, accelerated
    EXPECT_EQ(s->document().Result.Totals.Count, 576); // from 31 January 2027
    EXPECT_EQ(s->lblPayment->text(), QStringLiteral("$393.35"));
}

TEST_F(SchedulePlansTest, EveryCompoundingLaysTheLoanOut)
{
    TfrmSchedule *s = openPlans();
    ASSERT_TRUE(s);
    QComboBox *compounding = s->pnlTerms->cboCompounding;
    ASSERT_EQ(compounding->count(), int(AllCompoundings.size()));
    for (int i = 0; i < compounding->count(); ++i) {
        choose(compounding, i);
        LoanTerms expected = s->inputs();
        ASSERT_EQ(expected.Compounding, AllCompoundings[std::size_t(i)]);
        if (i > 0) {
            EXPECT_EQ(expected.Payment, DefaultPayment(expected)) << i;
        }
        EXPECT_EQ(s->document().Result.Totals.Interest, BuildSchedule(expected).Totals.Interest);
    }
    // Compounded twice a year, the loan pays less each month than the grid's 786.70.
    choose(compounding, 2);
    EXPECT_LT(s->inputs().Payment, 78'670);
    EXPECT_EQ(s->inputs().Payment, 77'563);
}

TEST_F(SchedulePlansTest, LoanDateCarriesItsOddDaysAndRefusesADateAfterTheFirstPayment)
{
    TfrmSchedule *s = openPlans();
    ASSERT_TRUE(s);
    s->edtFirstPayment->chooseDate({2027, 2, 1});
    s->pnlTerms->edtLoanDate->chooseDate({2026, 12, 15});
    QApplication::processEvents();
    ASSERT_TRUE(s->inputs().LoanDate);
    EXPECT_EQ(s->document().Result.Months[0].Payment, 119'423);
    EXPECT_TRUE(s->lblNotice->text().contains(QStringLiteral("17 days longer")))
        << s->lblNotice->text().toStdString();

    s->pnlTerms->edtLoanDate->chooseDate({2027, 3, 1});
    QApplication::processEvents();
    EXPECT_EQ(s->inputs().LoanDate, (CivilDate {2026, 12, 15})); // the last loan stays
    EXPECT_EQ(s->pnlTerms->edtLoanDate->date(), (CivilDate {2026, 12, 15}));
    EXPECT_TRUE(s->lblNotice->text().contains(
        QStringLiteral("the loan date must come before the first payment")))
        << s->lblNotice->text().toStdString();
}

TEST_F(SchedulePlansTest, EnterOnARowMakesItTheSchedulesPlan)
{
    TfrmSchedule *s = openPlans();
    ASSERT_TRUE(s);
    QTableWidget *table = s->pnlTerms->tblPlans;
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(5, 0);
    QTest::keyClick(s->windowHandle(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(s->inputs().Frequency, PaymentFrequency::AcceleratedWeekly);
    EXPECT_EQ(s->pnlTerms->cboFrequency->currentText(), QStringLiteral("weekly, accelerated"));
    EXPECT_EQ(s->lblPayment->text(), QStringLiteral("$196.68"));
}

TEST_F(SchedulePlansTest, OpenPanelIsInTheTabChainAndNamed)
{
    TfrmSchedule *s = openPlans();
    ASSERT_TRUE(s);
    // After the summary's last field.
    s->edtPoints->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(s->windowHandle(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        while (f && f->objectName().isEmpty())
            f = f->parentWidget();
        ASSERT_TRUE(f);
        reached << f->objectName();
        EXPECT_FALSE(f->accessibleName().isEmpty()) << f->objectName().toStdString();
    }
    EXPECT_EQ(reached.join(' ').toStdString(),
              "cboFrequency cboCompounding edtLoanDate tblPlans edtPayoffBy");
    EXPECT_EQ(s->pnlTerms->tblPlans->accessibleName(),
              QStringLiteral("Payment plans side by side"));
}

TEST_F(SchedulePlansTest, LoanOfOtherTermsOpensWithItsPanelAndPlans)
{
    press(Qt::Key_Tab);
    LoanTerms loan;
    loan.Amount = 10'000'000;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.FirstPayment = {2027, 1, 8};
    loan.Frequency = PaymentFrequency::Biweekly;
    loan.Payment = 36'295;
    auto *s = new TfrmSchedule(loan, window->numberFormat(), window.get());
    s->show();
    QApplication::processEvents();
    EXPECT_TRUE(s->pnlTerms->isVisible());
    EXPECT_TRUE(s->btnPlans->isChecked());
    ASSERT_TRUE(s->pnlTerms->tblPlans->item(2, 1));
    EXPECT_EQ(s->pnlTerms->tblPlans->item(2, 1)->text(), QStringLiteral("$362.95"));
    EXPECT_EQ(s->windowTitle(),
              QStringLiteral("Loan Schedule: $100,000.00 at 8.75% for 30 years, every two weeks"));
    s->close();
}

} // namespace
