// SPDX-License-Identifier: MIT
// The three calculation modes: the input panel's layout, captions, focus and tab order.
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QLabel>

namespace {

using ModesTest = MainWindowFixture;

TEST_F(ModesTest, LoansShowsThePaymentOnTopAndThePaymentSteps)
{
    chooseMode(1);
    EXPECT_EQ(window->calcMode(), CalcMode::Loans);
    EXPECT_FALSE(window->edtLoan->isVisible());
    EXPECT_FALSE(window->rgLoan->isVisible());
    EXPECT_TRUE(window->edtPayment->isVisible());
    EXPECT_EQ(window->edtPayment->pos(), QPoint(295, 9));
    EXPECT_EQ(window->edtPayment->text(), "786.70");
    EXPECT_TRUE(window->rgPayments->isVisible());
    EXPECT_EQ(window->rgPayments->pos(), QPoint(93, 21));
    EXPECT_EQ(window->rgPayments->itemIndex(), 3);
    EXPECT_EQ(window->rgPayments->items().at(3), "75");
    EXPECT_EQ(window->lbl1->text(), "PMT:");
    EXPECT_EQ(window->lbl2->text(), "Years:");
    EXPECT_EQ(window->lbl3->text(), "Rate:");
    EXPECT_EQ(window->lblLeft->text(), "Increment Payments By:");
    EXPECT_EQ(window->lblRight->text(), "Increment Interest Rates By:");
    EXPECT_EQ(focusName(), "edtPayment");
}

TEST_F(ModesTest, LoansComputesLoanAmounts)
{
    chooseMode(1);
    TStringAlignGrid *g = window->grdLS;
    EXPECT_EQ(g->cell(0, 0), " Pmt / Rate");
    EXPECT_EQ(g->cell(0, 6), " $786.70");
    EXPECT_EQ(g->cell(4, 0), "  8.75%");
    // 786.70 a month at 8.75 % over 30 years repays 99,999.57: 100,000 without decimals.
    EXPECT_EQ(g->cell(4, 6), " $100,000");
    EXPECT_TRUE(window->btnPrint->isEnabled());
}

TEST_F(ModesTest, RatesShowsThePaymentAtTheBottomAndItsStepsOnTheRight)
{
    chooseMode(2);
    EXPECT_FALSE(window->edtInterest->isVisible());
    EXPECT_FALSE(window->rgInterest->isVisible());
    EXPECT_EQ(window->edtPayment->pos(), QPoint(295, 65));
    EXPECT_EQ(window->lbl3->text(), "PMT:");
    EXPECT_EQ(window->lbl1->text(), "Loan:");
    EXPECT_EQ(window->rgPayments->pos(), QPoint(394, 21));
    EXPECT_EQ(window->rgLoan->pos(), QPoint(93, 21));
    EXPECT_EQ(window->lblRight->text(), "Increment Payments By:");
    EXPECT_EQ(window->lblLeft->text(), "Increment Loan Amounts By:");
    EXPECT_EQ(focusName(), "edtLoan");
    EXPECT_EQ(window->grdLS->cell(0, 0), " Loan / Pmt");
    // The start inputs give back the rate the other modes start with.
    EXPECT_EQ(window->grdLS->cell(4, 6), " 8.750%");
}

TEST_F(ModesTest, RightAlignedLabelsKeepTheirRightEdge)
{
    const int right = window->lbl1->geometry().right();
    chooseMode(1);
    EXPECT_EQ(window->lbl1->geometry().right(), right);
    chooseMode(2);
    EXPECT_EQ(window->lbl3->geometry().right(), window->lbl3->property("rightEdge").toInt());
}

TEST_F(ModesTest, SwitchingBackBringsTheEarlierInputsBack)
{
    window->edtLoan->setValue(123456);
    QTest::mouseClick(window->rgLoan->button(6), Qt::LeftButton);
    chooseMode(1);
    chooseMode(0);
    EXPECT_EQ(window->edtLoan->text(), "123456.00");
    EXPECT_EQ(window->rgLoan->itemIndex(), 6);
    EXPECT_TRUE(window->edtLoan->isVisible());
    EXPECT_FALSE(window->edtPayment->isVisible());
    EXPECT_EQ(window->lbl1->text(), "Loan");
    EXPECT_EQ(window->grdLS->cell(0, 6), " $123,456");
}

TEST_F(ModesTest, ChoosingTheSelectedModeAgainSwitchesNothing)
{
    window->rgCalculate->setFocus();
    window->grdLS->setCell(4, 6, QStringLiteral("untouched"));
    chooseMode(0);
    // A switch would have rewritten the grid and put the focus in the loan field.
    EXPECT_EQ(window->grdLS->cell(4, 6), "untouched");
    EXPECT_EQ(focusName(), "rgCalculate");
}

TEST_F(ModesTest, TheFieldsAndGroupsOfTheCurrentModeAreNamed)
{
    chooseMode(1);
    // The caption stays "PMT:"; a screen reader says what it stands for, not its letters.
    EXPECT_EQ(window->lbl1->text(), "PMT:");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->edtPayment)->text(QAccessible::Name),
              "Monthly payment");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->rgPayments)->text(QAccessible::Name),
              "Increment Payments By:");
}

// Tab order: the modes to switch through, then the stops Tab visits from the first one.
struct TabOrderCase
{
    const char *name;
    std::vector<int> switches;
    QStringList order;
};

class TabOrderTest : public MainWindowFixture, public ::testing::WithParamInterface<TabOrderCase>
{
};

TEST_P(TabOrderTest, TabVisitsTheVisibleControlsInOrder)
{
    for (int mode : GetParam().switches)
        chooseMode(mode);
    const QStringList expected = GetParam().order;
    window->findChild<QWidget *>(expected.first())->setFocus();
    QStringList visited {focusName()};
    for (qsizetype i = 1; i < expected.size() + 1; ++i) {
        press(Qt::Key_Tab);
        visited << focusName();
    }
    QStringList cycle = expected;
    cycle << expected.first();
    messages.clear();
    EXPECT_EQ(visited, cycle);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TabOrderTest,
    ::testing::Values(
        TabOrderCase {"AtCreation",
                      {},
                      {"rgInterest", "rgLoan", "edtLoan", "edtTerm", "edtInterest", "rgCalculate"}},
        TabOrderCase {
            "Loans",
            {1},
            {"edtPayment", "edtTerm", "edtInterest", "rgInterest", "rgPayments", "rgCalculate"}},
        TabOrderCase {"Rates",
                      {2},
                      {"edtLoan", "edtTerm", "edtPayment", "rgLoan", "rgPayments", "rgCalculate"}},
        TabOrderCase {"PaymentsAfterLoans",
                      {1, 0},
                      {"edtLoan", "edtTerm", "edtInterest", "rgInterest", "rgLoan", "rgCalculate"}},
        TabOrderCase {
            "PaymentsAfterRates",
            {2, 0},
            {"edtLoan", "edtTerm", "edtInterest", "rgInterest", "rgLoan", "rgCalculate"}}),
    [](const ::testing::TestParamInfo<TabOrderCase> &c) { return c.param.name; });

TEST_F(ModesTest, ArrowKeysInTheModeGroupSwitchTheMode)
{
    window->rgCalculate->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(window->rgCalculate->itemIndex(), 1);
    EXPECT_EQ(window->calcMode(), CalcMode::Loans);
    EXPECT_EQ(focusName(), "edtPayment");
}

} // namespace
