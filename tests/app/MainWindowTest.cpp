// SPDX-License-Identifier: MIT
// The main window: its start state, the events that compute the table, and its error handling.
#include "MainWindowFixture.h"

#include "Nstatln.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <utility>
#include <vector>

namespace {

const QString kMathMessage = QStringLiteral("Valid results cannot be calculated using\n\r"
                                            "the variables you have entered.\n\r\n\r"
                                            "Please try again with reasonable values.");

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, StartsWithThePaymentsSampleAndNoTable)
{
    TStringAlignGrid *g = window->grdLS;
    EXPECT_EQ(g->cell(0, 0), " Loan / Rate");
    EXPECT_EQ(g->cell(0, 1), " $95,000");
    EXPECT_EQ(g->cell(0, 11), " $105,000");
    EXPECT_EQ(g->cell(1, 0), "8.00%");
    EXPECT_EQ(g->cell(7, 0), "9.50%");
    for (int c = 1; c < 8; ++c)
        for (int r = 1; r < 12; ++r)
            ASSERT_EQ(g->cell(c, r), "") << "cell " << c << "," << r;
    EXPECT_EQ(g->colorCol(4), QColor(255, 255, 0));
    EXPECT_EQ(g->colorRow(6), QColor(255, 255, 0));
    EXPECT_EQ(g->selectedCol(), 4);
    EXPECT_EQ(g->selectedRow(), 6);
    EXPECT_EQ(GridCalculated, 0);
}

TEST_F(MainWindowTest, StartsWithThePrintCommandsDisabledAndTheFocusInTheLoan)
{
    EXPECT_FALSE(window->btnPrint->isEnabled());
    EXPECT_FALSE(window->mnuPopPrint->isEnabled());
    EXPECT_FALSE(window->Print1->isEnabled());
    EXPECT_EQ(focusName(), "edtLoan");
    EXPECT_EQ(window->calcMode(), CalcMode::Payments);
    EXPECT_EQ(window->edtLoan->text(), "100000.00");
    EXPECT_EQ(window->edtTerm->text(), "30");
    EXPECT_EQ(window->edtInterest->text(), "8.750");
    EXPECT_EQ(window->edtPayment->text(), "786.70");
    EXPECT_FALSE(window->edtPayment->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindowTest, HasTheDesignedWindowAndBands)
{
    EXPECT_EQ(window->windowTitle(), "Ratemesh 32, 1.2");
    EXPECT_EQ(window->centralWidget()->size(), QSize(564, 409));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->Panel2->geometry(), QRect(0, 0, 564, 32));
    EXPECT_EQ(window->Panel1->geometry(), QRect(0, 32, 564, 97));
    EXPECT_EQ(window->grdLS->geometry(), QRect(0, 129, 564, 257));
    EXPECT_EQ(window->NStatusLine1->geometry(), QRect(0, 384, 564, 25));
    EXPECT_EQ(window->btnPrint->geometry(), QRect(401, 4, 25, 24));
    EXPECT_EQ(window->btnExit->geometry(), QRect(532, 4, 25, 24));
    EXPECT_EQ(window->btnPrint->toolTip(), "Print Preview");
    EXPECT_EQ(window->edtInterest->geometry(), QRect(295, 65, 93, 23));
    EXPECT_EQ(window->rgInterest->geometry(), QRect(394, 21, 159, 66));
    EXPECT_EQ(window->grdLS->font().family(), "Arial");
    EXPECT_EQ(window->grdLS->font().pixelSize(), 11);
    EXPECT_EQ(window->edtLoan->font().pixelSize(), 12);
}

TEST_F(MainWindowTest, CreationMakesTheApplicationSettings)
{
    // Beside the program file, wherever the program was started from.
    EXPECT_EQ(TApplication::helpFile(), QCoreApplication::applicationDirPath() + "/RMC.hlp");
    // Qt asks the style how long the pointer must rest before a tool tip shows.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

TEST_F(MainWindowTest, OpensCentredOnTheScreen)
{
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    const QPoint windowCentre = window->frameGeometry().center();
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 2);
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsInOrder)
{
    QStringList top;
    for (QAction *a : window->MainMenu1->actions())
        top << a->text();
    EXPECT_EQ(top, QStringList({"&File", "&Internet", "&Help"}));
    QStringList file;
    for (QAction *a : window->File1->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, QStringList({"&Reset", "-", "Prin&t Setup...", "&Print", "Loan &Schedule...",
                                  "&Open Loan...", "Rece&nt Loans", "-", "E&xit"}));
    EXPECT_FALSE(window->mnuFileReset->isEnabled());
    QStringList pop;
    for (QAction *a : window->mnuPop->actions())
        pop << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(pop, QStringList({"&Print Preview", "Loan &Schedule...", "&About...", "-", "E&xit"}));
    EXPECT_EQ(window->findChild<QAction *>("SupportAddress1"), window->SupportAddress1);
    EXPECT_TRUE(window->SupportAddress1->text().contains('@'));
}

TEST_F(MainWindowTest, RightClickOnGridPanelsAndGroupsOpensThePopupMenu)
{
    for (QWidget *w :
         std::initializer_list<QWidget *> {window->grdLS->viewport(), window->Panel1,
                                           window->Panel2, window->rgLoan, window->lbl1}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &event);
        EXPECT_TRUE(window->mnuPop->isVisible()) << w->objectName().toStdString();
        window->mnuPop->hide();
    }
}

TEST_F(MainWindowTest, TabOutOfTheLoanComputesThePaymentTable)
{
    press(Qt::Key_Tab);
    TStringAlignGrid *g = window->grdLS;
    // Payments on 100,000 over 30 years by hand: 8.75 % gives 786.7004, 8 % 733.7646,
    // 9.5 % 840.8542; 95,000 at 8.75 % is 0.95 of 786.7004, 747.37.
    EXPECT_EQ(g->cell(4, 6), " $786.70");
    EXPECT_EQ(g->cell(1, 6), " $733.76");
    EXPECT_EQ(g->cell(7, 6), " $840.85");
    EXPECT_EQ(g->cell(4, 1), " $747.37");
    EXPECT_EQ(g->cell(4, 0), "  8.75%");
    EXPECT_EQ(g->cell(0, 6), " $100,000");
    EXPECT_EQ(g->cell(0, 0), " Loan / Rate");
    EXPECT_EQ(focusName(), "edtTerm");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindowTest, CompletedTableEnablesThePrintCommands)
{
    press(Qt::Key_Tab);
    EXPECT_TRUE(window->btnPrint->isEnabled());
    EXPECT_TRUE(window->mnuPopPrint->isEnabled());
    EXPECT_TRUE(window->Print1->isEnabled());
    EXPECT_EQ(GridCalculated, 1);
}

TEST_F(MainWindowTest, GridClickRecomputesAndRecentres)
{
    window->edtLoan->setValue(200000);
    clickCell(2, 9);
    TStringAlignGrid *g = window->grdLS;
    EXPECT_EQ(g->selectedCol(), 4);
    EXPECT_EQ(g->selectedRow(), 6);
    // Twice the loan, twice the payment: 2 x 786.7004.
    EXPECT_EQ(g->cell(4, 6), " $1,573.40");
    EXPECT_EQ(g->cell(0, 6), " $200,000");
}

TEST_F(MainWindowTest, IncrementChangeRecomputesWithTheNewStep)
{
    // Item 8 of the loan steps is 5,000: the first row is 25,000 below the loan.
    QTest::mouseClick(window->rgLoan->button(8), Qt::LeftButton);
    EXPECT_EQ(window->grdLS->cell(0, 1), " $75,000");
    EXPECT_EQ(window->grdLS->cell(4, 6), " $786.70");
}

// A math failure in each mode: the inputs typed before it, the field left with Tab, and what the
// window shows afterwards: the mode's start values back in its fields, the hidden field and the
// increment groups as the user left them, the focus in the mode's first field, and the table of
// the restored inputs.
struct MathFailureCase
{
    // A field's value, or for a group ("rg...") the item clicked.
    struct Input
    {
        const char *control;
        double value;
    };
    // A field's text afterwards, with what it shows when it differs.
    struct Text
    {
        const char *field;
        const char *text;
        const char *why = "";
    };
    const char *name;
    int mode;
    std::vector<Input> inputs;
    const char *left;
    std::vector<Text> texts;
    std::vector<std::pair<const char *, int>> groups;
    const char *focus;
    const char *corner; // not checked when null
    const char *centre;
};

class MathFailureTest : public MainWindowFixture,
                        public ::testing::WithParamInterface<MathFailureCase>
{
};

TEST_P(MathFailureTest, RestoresThatModesInputsAndFocus)
{
    const MathFailureCase &c = GetParam();
    if (c.mode != 0)
        chooseMode(c.mode);
    for (const auto &[control, value] : c.inputs) {
        if (QLatin1String(control).startsWith(QLatin1String("rg")))
            QTest::mouseClick(window->findChild<TRadioGroup *>(control)->button(int(value)),
                              Qt::LeftButton);
        else
            window->findChild<TFnpNumericEdit *>(control)->setValue(value);
    }
    messages.clear();
    window->findChild<TFnpNumericEdit *>(c.left)->setFocus();
    press(Qt::Key_Tab);

    EXPECT_EQ(messages, QStringList({kMathMessage}));
    for (const MathFailureCase::Text &t : c.texts)
        EXPECT_EQ(window->findChild<TFnpNumericEdit *>(t.field)->text(), t.text)
            << t.field << " " << t.why;
    for (const auto &[name, item] : c.groups)
        EXPECT_EQ(window->findChild<TRadioGroup *>(name)->itemIndex(), item) << name;
    EXPECT_EQ(focusName(), c.focus);
    if (c.corner) {
        EXPECT_EQ(window->grdLS->cell(0, 0), c.corner);
    }
    EXPECT_EQ(window->grdLS->cell(4, 6), c.centre);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MathFailureTest,
    ::testing::Values(
        // 1000 % a year over 25 years overflows the loan formula. The table of the restored
        // inputs: 786.70 a month at 8.75 % repays 100,000.
        MathFailureCase {"Loans",
                         1,
                         {{"edtLoan", 5000},
                          {"rgInterest", 5},
                          {"edtPayment", 900},
                          {"edtTerm", 25},
                          {"edtInterest", 1000}},
                         "edtInterest",
                         {{"edtPayment", "786.70"},
                          {"edtInterest", "8.750"},
                          {"edtTerm", "30"},
                          {"edtLoan", "5000.00"}},
                         {{"rgInterest", 5}},
                         "edtPayment",
                         " Pmt / Rate",
                         " $100,000"},
        // Below -1200 % a year the monthly discount factor has no logarithm.
        MathFailureCase {
            "Payments",
            0,
            {{"edtPayment", 450}, {"edtLoan", 5000}, {"edtTerm", 12}, {"edtInterest", -1300}},
            "edtInterest",
            {{"edtLoan", "100000.00"},
             {"edtInterest", "8.750"},
             {"edtTerm", "30"},
             {"edtPayment", "450.00", "the hidden field keeps its value"}},
            {},
            "edtLoan",
            nullptr,
            " $786.70"},
        // A payment of -2,000 on 5,000 over 30 years drives the rate past every bound.
        MathFailureCase {"Rates",
                         2,
                         {{"edtInterest", 5}, {"edtLoan", 5000}, {"edtPayment", -2000}},
                         "edtPayment",
                         {{"edtTerm", "30"},
                          {"edtLoan", "100000.00"},
                          {"edtPayment", "786.70"},
                          {"edtInterest", "5.000", "the hidden field keeps its value"}},
                         {},
                         "edtLoan",
                         nullptr,
                         " 8.750%"}),
    [](const ::testing::TestParamInfo<MathFailureCase> &c) { return c.param.name; });

TEST_F(MainWindowTest, OtherFailureOnlyReportsAndChangesNothing)
{
    press(Qt::Key_Tab);
    const QString centre = window->grdLS->cell(4, 6);
    // Four billion years do not fit the month count: a conversion failure, not a math one.
    window->edtTerm->setValue(4e9);
    messages.clear();
    clickCell(3, 3);

    EXPECT_EQ(messages, QStringList({"An unidentified error has occurred."}));
    EXPECT_EQ(window->edtTerm->text(), "4000000000");
    EXPECT_EQ(window->edtLoan->text(), "100000.00");
    EXPECT_EQ(window->grdLS->cell(4, 6), centre);
    // The failed build did not get to recentre the selection.
    EXPECT_EQ(window->grdLS->selectedCol(), 3);
    EXPECT_EQ(window->grdLS->selectedRow(), 3);
}

TEST_F(MainWindowTest, ZeroTermIsCorrectedToThirtyYearsWithItsMessage)
{
    window->edtTerm->setValue(0);
    clickCell(4, 6);
    EXPECT_EQ(messages, QStringList({"The number of years must be greater than 0."}));
    EXPECT_EQ(window->edtTerm->text(), "30");
    EXPECT_EQ(window->grdLS->cell(4, 6), " $786.70");
    EXPECT_EQ(GridCalculated, 1);
}

TEST_F(MainWindowTest, LeavingAZeroTermShowsOnlyTheRangeMessage)
{
    window->edtTerm->setFocus();
    window->edtTerm->selectAll();
    press(Qt::Key_0);
    ASSERT_EQ(window->edtTerm->text(), "0");
    press(Qt::Key_Tab);
    EXPECT_EQ(messages, QStringList({"The number of years must be between 1 and 999."}));
    EXPECT_EQ(window->edtTerm->text(), "30");
    EXPECT_EQ(focusName(), "edtTerm");
    EXPECT_EQ(window->grdLS->cell(4, 6), " $786.70");
}

TEST_F(MainWindowTest, LeavingATermAbove999ShowsTheRangeMessageAndStillComputes)
{
    window->edtTerm->setValue(1000);
    window->edtTerm->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(messages, QStringList({"The number of years must be between 1 and 999."}));
    EXPECT_EQ(focusName(), "edtTerm");
    EXPECT_EQ(window->edtTerm->text(), "1000");
    // Over 12,000 months the payment is the interest alone: 100,000 x 8.75 / 1200.
    EXPECT_EQ(window->grdLS->cell(4, 6), " $729.17");
}

TEST_F(MainWindowTest, LocaleChangeRereadsTheNumberFormat)
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window.get(), &change);
    press(Qt::Key_Tab);
    const QString centre = window->grdLS->cell(4, 6);
    const QString loan = window->edtLoan->text();
    // Back to the conventions the other tests expect; the separator is shared by all fields.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication::sendEvent(window.get(), &change);
    EXPECT_TRUE(centre.contains(QStringLiteral("786,70"))) << centre.toStdString();
    EXPECT_TRUE(centre.contains(QStringLiteral("\u20AC"))) << centre.toStdString();
    EXPECT_EQ(loan, "100000,00");
    EXPECT_EQ(window->edtLoan->text(), "100000.00");
}

TEST_F(MainWindowTest, EachFieldIsNamedByItsLabel)
{
    auto nameOf = [](QWidget *w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    EXPECT_EQ(nameOf(window->edtLoan), "Loan");
    EXPECT_EQ(nameOf(window->edtTerm), "Years");
    EXPECT_EQ(nameOf(window->edtInterest), "Rate");
    EXPECT_EQ(nameOf(window->rgLoan), "Increment Loan Amounts By:");
    EXPECT_EQ(nameOf(window->btnPrint), "Print Preview");
}

// A loan too wide for its field is shown whole, in a smaller size, after the table is computed.
TEST_F(MainWindowTest, AHugeLoanShowsEveryDigitInItsField)
{
    TFnpNumericEdit *loan = window->edtLoan;
    loan->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(loan, QStringLiteral("90000000000000"));
    press(Qt::Key_Tab);
    ASSERT_EQ(loan->text(), "90000000000000.00");
    EXPECT_FALSE(loan->hasFocus());
    loan->repaint();
    const int y = loan->height() / 2;
    EXPECT_EQ(loan->cursorPositionAt(QPoint(4, y)), 0);
    EXPECT_EQ(loan->cursorPositionAt(QPoint(loan->width() - 5, y)), loan->text().size());
    EXPECT_LT(loan->font().pixelSize(), 12);
    EXPECT_EQ(loan->geometry(), QRect(295, 9, 93, 23));
}

// Help > Disclaimer hands the focus to "I Agree"; the button shows it has it.
TEST_F(MainWindowTest, TheAgreeButtonShowsTheFocusTheDisclaimerGivesIt)
{
    window->mnuHelpDisclaim->trigger();
    ASSERT_TRUE(window->btnAgree->hasFocus());
    const QImage focused = window->btnAgree->grab().toImage();
    window->edtLoan->setFocus();
    ASSERT_FALSE(window->btnAgree->hasFocus());
    EXPECT_NE(window->btnAgree->grab().toImage(), focused);
}

// A million pasted digits are refused whole in each field, with the message for values the
// table cannot be calculated with; the field keeps its number and its look.
TEST_F(MainWindowTest, AMillionPastedDigitsAreRefusedWholeInEveryField)
{
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'9'));
    for (TFnpNumericEdit *field : {window->edtLoan, window->edtTerm, window->edtInterest}) {
        SCOPED_TRACE(field->objectName().toStdString());
        messages.clear();
        const QString before = field->text();
        const QFont font = field->font();
        const QSize size = field->size();
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), before);
        EXPECT_EQ(field->font(), font);
        EXPECT_EQ(field->size(), size);
        EXPECT_EQ(messages, QStringList({kMathMessage}));
    }
}

} // namespace
