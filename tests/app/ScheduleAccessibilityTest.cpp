// SPDX-License-Identifier: MIT
// The schedule window as a screen reader and a keyboard-only user meet it: its controls'
// roles, names and values, the summary read with its captions, the two fields through the
// accessible text interface and the keyboard, refusals told as alerts, the table's years
// opened and closed with their events.
#include "ScheduleWindowFixture.h"

#include "AccessibleNumberTexts.h"
#include "ChangeDialog.h"
#include "PayoffByPanel.h"
#include "HelpViewer.h"
#include "ScheduleModel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QTreeView>

#include <string>
#include <vector>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QAccessibleInterface *accessibleOf(QWidget *top, const char *name)
{
    QWidget *w = top->objectName() == QLatin1String(name)
        ? top
        : top->findChild<QWidget *>(QLatin1String(name));
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

class ScheduleAccessibility : public ScheduleWindowTest
{
protected:
    void SetUp() override
    {
        ScheduleWindowTest::SetUp();
        s = centreSchedule();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(activate(s));
    }

    // The Extra column of the first month, as the table shows it.
    QString firstMonthExtra() const
    {
        ScheduleModel *m = s->model();
        const QModelIndex firstYear = m->index(0, 0);
        return m->index(0, ScheduleModel::ColExtra, firstYear).data().toString();
    }

    // A key as the user presses it in the schedule window.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(s->windowHandle(), k, modifiers);
    }

    TfrmSchedule *s = nullptr;
};

struct ScheduleControl
{
    const char *objectName;
    QAccessible::Role role;
    const char *name;
    const char *value; // nullptr: not checked
    bool invisible;
};

[[maybe_unused]] void PrintTo(const ScheduleControl &c, std::ostream *os)
{
    *os << c.objectName;
}

class ScheduleControls : public ScheduleAccessibility,
                         public ::testing::WithParamInterface<ScheduleControl>
{
};

TEST_P(ScheduleControls, HaveTheirRoleNameAndValue)
{
    const ScheduleControl &c = GetParam();
    QAccessibleInterface *iface = accessibleOf(s, c.objectName);
    ASSERT_NE(iface, nullptr) << c.objectName;
    EXPECT_EQ(iface->role(), c.role);
    const QString name = QString::fromUtf8(c.name);
    if (name == QLatin1String("<title>")) {
        EXPECT_EQ(iface->text(QAccessible::Name), s->windowTitle());
    } else {
        EXPECT_EQ(iface->text(QAccessible::Name), name);
    }
    if (c.value) {
        EXPECT_EQ(iface->text(QAccessible::Value), QString::fromUtf8(c.value));
    }
    EXPECT_EQ(bool(iface->state().invisible), c.invisible);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScheduleControls,
    ::testing::Values(
        ScheduleControl {"frmSchedule", QAccessible::Window, "<title>", nullptr, false},
        ScheduleControl {"pnlSummary", QAccessible::Grouping, "Summary", nullptr, false},
        ScheduleControl {"edtFirstPayment", QAccessible::EditableText, "First payment date",
                         "1/31/2027", false},
        ScheduleControl {"edtExtra", QAccessible::EditableText, "Extra payment each month", "0.00",
                         false},
        ScheduleControl {"edtFees", QAccessible::EditableText, "Fees paid at the start", "0.00",
                         false},
        ScheduleControl {"edtPoints", QAccessible::EditableText, "Points paid at the start",
                         "0.000", false},
        ScheduleControl {"pnlDisclosure", QAccessible::Grouping, "Cost of the loan", nullptr, true},
        ScheduleControl {"lblAmount", QAccessible::StaticText, "Loan amount: $100,000.00",
                         "$100,000.00", false},
        ScheduleControl {"lblTotalInterest", QAccessible::StaticText, "Total interest: $183,212.97",
                         "$183,212.97", false},
        ScheduleControl {"lblCount", QAccessible::StaticText, "Number of payments: 360", "360",
                         false},
        ScheduleControl {"tvSchedule", QAccessible::Tree, "Schedule", nullptr, false},
        ScheduleControl {"chtSchedule", QAccessible::Chart, "Chart of the schedule", nullptr,
                         false},
        ScheduleControl {"lblChartYear", QAccessible::StaticText,
                         "Figures of the year shown in the chart",
                         "Rest the pointer on a year to see its figures.", false},
        ScheduleControl {"lblNotice", QAccessible::AlertMessage, "", "", true},
        ScheduleControl {"btnPrint", QAccessible::Button, "Print Preview...", nullptr, false}),
    [](const auto &row) { return std::string(row.param.objectName); });

// Every figure of the summary is heard with its caption; the figure is the text.
TEST_F(ScheduleAccessibility, TheSummaryIsReadWithItsCaptions)
{
    for (QLabel *figure : {s->lblAmount, s->lblRate, s->lblTerm, s->lblPayment, s->lblCount,
                           s->lblPayoff, s->lblTotalPaid, s->lblTotalInterest}) {
        SCOPED_TRACE(figure->objectName().toStdString());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(figure);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->textInterface(), nullptr);
        const QString shown = figure->text();
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_TRUE(iface->text(QAccessible::Name).endsWith(QStringLiteral(": ") + shown))
            << iface->text(QAccessible::Name).toStdString();
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), shown);
    }
    // A new figure renames its label, which tells the screen reader.
    typeExtra(s, QStringLiteral("200"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->lblTotalInterest)->text(QAccessible::Name),
              "Total interest: $82,424.73");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->lblInterestSaved)->text(QAccessible::Name),
              "Interest saved: $100,788.24");
}

// The fees and the points are reached by their letters and typed; the disclosure is then heard
// figure by figure with its caption, in the words of the printed schedule, inside a group of its
// own. Where no rate solves the payments the rate is heard as "none", with the reason.
TEST_F(ScheduleAccessibility, TheDisclosureIsReadWithItsCaptions)
{
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(s->pnlDisclosure);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->state().invisible) << "no disclosure without fees or points";
    key(Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(s->edtFees->hasFocus());
    key(Qt::Key_A, Qt::ControlModifier);
    for (char c : std::string("3000"))
        QTest::keyClick(s->windowHandle(), c);
    key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(s->edtPoints->hasFocus());
    EXPECT_EQ(s->inputs().Fees, 3'000'00);
    EXPECT_FALSE(box->state().invisible);
    EXPECT_EQ(box->role(), QAccessible::Grouping);
    EXPECT_EQ(box->text(QAccessible::Name), "Cost of the loan");
    const std::pair<QLabel *, const char *> heard[] = {
        {s->lblApr, "Annual percentage rate: 9.09%"},
        {s->lblFinanceCharge, "Finance charge: $186,212.97"},
        {s->lblAmountFinanced, "Amount financed: $97,000.00"},
        {s->lblTotalOfPayments, "Total of payments: $283,212.97"},
        {s->lblAprc, "Annual percentage rate of charge, as the European Union reckons it: 9.5%"},
    };
    for (const auto &[figure, name] : heard) {
        SCOPED_TRACE(figure->objectName().toStdString());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(figure);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::StaticText);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(name));
        ASSERT_NE(iface->textInterface(), nullptr);
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
                  figure->text());
        EXPECT_FALSE(iface->state().invisible);
        EXPECT_EQ(iface->parent()->object(), s->pnlDisclosure);
    }
    // The fields say what they hold.
    for (QWidget *field : std::initializer_list<QWidget *> {s->edtFees, s->edtPoints})
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description).isEmpty());

    QAccessible::queryAccessibleInterface(s->edtPoints)
        ->setText(QAccessible::Value, QStringLiteral("100"));
    EXPECT_EQ(s->inputs().Points, 100'000'000'000);
    QAccessibleInterface *apr = QAccessible::queryAccessibleInterface(s->lblApr);
    EXPECT_EQ(apr->text(QAccessible::Name), "Annual percentage rate: none");
    EXPECT_TRUE(apr->text(QAccessible::Description).startsWith("No annual rate"))
        << apr->text(QAccessible::Description).toStdString();
    EXPECT_EQ(messages, QStringList());
}

// The extra payment set through the accessible text interface is the amount asked for, and the
// schedule is laid out with it.
class ScheduleExtraTexts : public ScheduleAccessibility,
                           public ::testing::WithParamInterface<AccessibleNumberText>
{
};

TEST_P(ScheduleExtraTexts, LayTheScheduleOutWithTheAmountSet)
{
    const AccessibleNumberText &row = GetParam();
    s->edtExtra->setValue(row.start);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(s->edtExtra);
    iface->setText(QAccessible::Value, QString::fromLatin1(row.set));
    const QString shows = QString::fromLatin1(row.shows);
    EXPECT_EQ(s->edtExtra->text(), shows);
    EXPECT_EQ(s->inputs().Extra, Cents(std::llround(shows.toDouble() * 100)));
    // The table's Extra column shows the amount with the currency's grouping.
    QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(firstMonthExtra(), us.toCurrencyString(shows.toDouble(), QStringLiteral("$"), 2));
    EXPECT_EQ(messages, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Texts, ScheduleExtraTexts, ::testing::ValuesIn(kAccessibleNumberTexts),
                         [](const auto &row) { return std::string(row.param.name); });

// An extra payment too large to lay out: the field goes back to the amount the schedule is
// laid out with, the refusal is an alert, and a later date change lays the loan out again.
TEST_F(ScheduleAccessibility, ARefusedExtraPaymentIsToldAndTheFieldShowsWhatTheScheduleUses)
{
    QAccessibleInterface *extra = QAccessible::queryAccessibleInterface(s->edtExtra);
    extra->setText(QAccessible::Value, QStringLiteral("10000000000000"));
    ASSERT_EQ(s->inputs().Extra, Cents(10'000'000'000'000'00));
    extra->setText(QAccessible::Value, QStringLiteral("100000000000000"));
    EXPECT_EQ(s->edtExtra->text(), "10000000000000.00");
    EXPECT_EQ(s->inputs().Extra, Cents(10'000'000'000'000'00));
    EXPECT_EQ(s->document().Inputs.Extra, Cents(10'000'000'000'000'00))
        << "the schedule, the page and the files are of the loan the field shows";
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(s->lblNotice);
    EXPECT_EQ(notice->role(), QAccessible::AlertMessage);
    EXPECT_FALSE(notice->state().invisible);
    EXPECT_EQ(notice->text(QAccessible::Name),
              "The extra payment is too large to lay the loan out.");
    // Typed keys meet the same rule: the digit that makes the amount too large goes.
    typeExtra(s, QStringLiteral("999999999999999"));
    EXPECT_EQ(s->inputs().Extra, Cents(std::llround(s->edtExtra->Value() * 100)));
    // The date field is not held back by the refused amount.
    s->edtFirstPayment->chooseDate({2028, 3, 1});
    EXPECT_EQ(s->inputs().FirstPayment, (CivilDate {2028, 3, 1}));
    EXPECT_EQ(s->model()->index(0, ScheduleModel::ColDate, s->model()->index(0, 0)).data(),
              "3/1/2028");
    EXPECT_EQ(messages, QStringList());
}

// A million pasted digits are refused whole, with the notice of an amount too large: the field
// keeps the amount the schedule uses rather than a prefix of the paste.
TEST_F(ScheduleAccessibility, AMillionPastedDigitsAreRefusedWhole)
{
    s->edtExtra->setValue(250);
    const Cents before = s->inputs().Extra;
    ASSERT_EQ(before, Cents(250'00));
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'9'));
    s->edtExtra->selectAll();
    s->edtExtra->paste();
    EXPECT_EQ(s->edtExtra->text(), "250.00");
    EXPECT_EQ(s->inputs().Extra, before);
    EXPECT_EQ(s->document().Inputs.Extra, before);
    EXPECT_TRUE(s->lblNotice->isVisible());
    EXPECT_EQ(s->lblNotice->text(), "The extra payment is too large to lay the loan out.");
    EXPECT_EQ(messages, QStringList());
}

// A paste the field can show but the schedule cannot lay out is refused whole too: the field
// goes back to the amount before the paste, not to the longest prefix of it that was laid out.
// A paste that can be laid out is laid out once, as the whole amount.
TEST_F(ScheduleAccessibility, APasteTheScheduleCannotTakeIsRefusedWhole)
{
    s->edtExtra->setValue(250);
    ASSERT_EQ(s->inputs().Extra, Cents(250'00));
    int layouts = 0;
    QObject::connect(s->model(), &QAbstractItemModel::modelReset, s, [&layouts] { ++layouts; });
    for (const char *clip : {"123456789012345678", "90000000000001"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(clip));
        s->edtExtra->selectAll();
        s->edtExtra->paste();
        EXPECT_EQ(s->edtExtra->text(), "250.00") << clip;
        EXPECT_EQ(s->inputs().Extra, Cents(250'00)) << clip;
        EXPECT_EQ(s->document().Inputs.Extra, Cents(250'00)) << clip;
        EXPECT_TRUE(s->lblNotice->isVisible()) << clip;
        EXPECT_EQ(s->lblNotice->text(), "The extra payment is too large to lay the loan out.");
    }
    EXPECT_EQ(layouts, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("1234.5"));
    s->edtExtra->selectAll();
    s->edtExtra->paste();
    EXPECT_EQ(s->edtExtra->text(), "1234.50");
    EXPECT_EQ(s->document().Inputs.Extra, Cents(1'234'50));
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(messages, QStringList());
}

// The date field through the accessible text interface: a day that does not exist is refused
// with its reason as an alert, and the field keeps the schedule's date.
TEST_F(ScheduleAccessibility, TheDateFieldTakesTextFromOutsideAndRefusesDaysThatDoNotExist)
{
    QAccessibleInterface *date = QAccessible::queryAccessibleInterface(s->edtFirstPayment);
    date->setText(QAccessible::Value, QStringLiteral("2/30/2027"));
    EXPECT_EQ(date->text(QAccessible::Value), "1/31/2027");
    EXPECT_EQ(s->inputs().FirstPayment, (CivilDate {2027, 1, 31}));
    EXPECT_TRUE(s->lblNotice->isVisible());
    EXPECT_TRUE(s->lblNotice->text().startsWith("February 2027 has 28 days"))
        << s->lblNotice->text().toStdString();
    date->setText(QAccessible::Value, QStringLiteral("6/1/2031"));
    EXPECT_EQ(s->inputs().FirstPayment, (CivilDate {2031, 6, 1})) << "not 6/30/2031";
    EXPECT_EQ(s->lblPayoff->text(), "5/1/2061");
    for (const char *bad : {"xyz", "13/45/2027"}) {
        date->setText(QAccessible::Value, QString::fromLatin1(bad));
        EXPECT_EQ(date->text(QAccessible::Value), "6/1/2031") << bad;
        EXPECT_EQ(s->inputs().FirstPayment, (CivilDate {2031, 6, 1}));
    }
    date->setText(QAccessible::Value, QStringLiteral("2032-02-29"));
    EXPECT_EQ(s->inputs().FirstPayment, (CivilDate {2032, 2, 29}));
    EXPECT_EQ(date->text(QAccessible::Value), "2/29/2032");
    EXPECT_EQ(messages, QStringList());
}

// Alt+F, a date typed over the selection, Tab: the schedule starts on that day.
TEST_F(ScheduleAccessibility, ADateTypedFromTheKeyboardIsLaidOut)
{
    key(Qt::Key_Tab); // away from the date field, so that Alt+F has somewhere to move from
    key(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(s->edtFirstPayment->hasFocus());
    key(Qt::Key_A, Qt::ControlModifier);
    for (char c : std::string("3/15/2028"))
        QTest::keyClick(s->windowHandle(), c);
    key(Qt::Key_Tab);
    EXPECT_TRUE(s->edtExtra->hasFocus());
    EXPECT_EQ(s->inputs().FirstPayment, (CivilDate {2028, 3, 15}));
    EXPECT_EQ(s->edtFirstPayment->text(), "3/15/2028");
    EXPECT_EQ(s->lblPayoff->text(), "2/15/2058");
}

// F4 in the date field opens the calendar; a day chosen there is laid out.
TEST_F(ScheduleAccessibility, TheCalendarOpensFromTheDateField)
{
    s->edtFirstPayment->setFocus(Qt::TabFocusReason);
    key(Qt::Key_F4);
    ASSERT_NE(s->edtFirstPayment->calendar(), nullptr);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Right);
    QTest::keyClick(focus, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(s->edtFirstPayment->calendar() == nullptr, 2000);
    EXPECT_EQ(s->inputs().FirstPayment, (CivilDate {2027, 2, 1}));
}

// The window's other date fields are the program's date field too, told as the first payment
// date is: how to type a date, the date as the value, a date set from outside taken, a day that
// does not exist refused with its reason as an alert.
TEST_F(ScheduleAccessibility, ThePayOffByAndChangeDatesAreTheProgramsDateFields)
{
    const QString howToType
        = QStringLiteral("Type the date as 3/15/2028 or 2028-03-15. F4 opens a calendar.");
    TDateEdit *payoff = s->pnlPayoffBy->edtPayoffBy;
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(payoff);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), "Pay off by date");
    EXPECT_TRUE(field->text(QAccessible::Description).endsWith(howToType))
        << field->text(QAccessible::Description).toStdString();
    field->setText(QAccessible::Value, QStringLiteral("2045-12-31"));
    EXPECT_EQ(s->pnlPayoffBy->date(), (CivilDate {2045, 12, 31}));
    EXPECT_EQ(field->text(QAccessible::Value), "12/31/2045");
    // The extra it needs is heard, not only the label's name.
    QAccessibleInterface *extra = QAccessible::queryAccessibleInterface(s->pnlPayoffBy->lblPayoffExtra);
    EXPECT_EQ(extra->text(QAccessible::Name), "Extra needed to pay off by the date");
    EXPECT_TRUE(extra->text(QAccessible::Value).startsWith("Extra needed: $"))
        << extra->text(QAccessible::Value).toStdString();
    field->setText(QAccessible::Value, QStringLiteral("2/30/2046"));
    EXPECT_EQ(s->pnlPayoffBy->date(), (CivilDate {2045, 12, 31}));
    EXPECT_TRUE(s->lblNotice->isVisible());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(s->lblNotice)
                    ->text(QAccessible::Name)
                    .startsWith("February 2046 has 28 days"))
        << s->lblNotice->text().toStdString();

    ChangeDialog dialog(LoanChange {LoanChangeKind::LumpSum, {2030, 6, 15}, 1000'00, 0}, {}, s);
    dialog.show();
    QAccessibleInterface *date = QAccessible::queryAccessibleInterface(dialog.edtChangeDate);
    EXPECT_EQ(date->role(), QAccessible::EditableText);
    EXPECT_EQ(date->text(QAccessible::Name), "Date of the change");
    EXPECT_EQ(date->text(QAccessible::Value), "6/15/2030");
    EXPECT_EQ(date->text(QAccessible::Description), howToType);
    date->setText(QAccessible::Value, QStringLiteral("2/30/2031"));
    EXPECT_EQ(dialog.edtChangeDate->date(), (CivilDate {2030, 6, 15}));
    QAccessibleInterface *problem = QAccessible::queryAccessibleInterface(dialog.lblChangeProblem);
    EXPECT_EQ(problem->role(), QAccessible::AlertMessage);
    EXPECT_FALSE(problem->state().invisible);
    EXPECT_TRUE(problem->text(QAccessible::Name).startsWith("February 2031 has 28 days"))
        << problem->text(QAccessible::Name).toStdString();
    date->setText(QAccessible::Value, QStringLiteral("7/1/2031"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.change().Date, (CivilDate {2031, 7, 1}));
    EXPECT_EQ(messages, QStringList());
}

// Right and Left open and close a year, and the year's cell says whether it is open; the
// events that tell it are checked on the real accessibility bus.
TEST_F(ScheduleAccessibility, AYearsCellSaysWhetherItIsOpen)
{
    QTreeView *tree = s->tvSchedule;
    tree->setFocus(Qt::TabFocusReason);
    tree->setCurrentIndex(s->model()->index(0, 0));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(tree);
    ASSERT_NE(table, nullptr);
    auto cell = [&](int row) { return table->tableInterface()->cellAt(row, 0); };
    ASSERT_NE(cell(0), nullptr);
    EXPECT_TRUE(cell(0)->state().expandable);
    EXPECT_FALSE(cell(0)->state().expanded);
    const QString secondYear = cell(1)->text(QAccessible::Name);
    key(Qt::Key_Right);
    EXPECT_TRUE(tree->isExpanded(s->model()->index(0, 0)));
    EXPECT_TRUE(cell(0)->state().expanded);
    // The rows below moved down by the year's twelve months.
    EXPECT_EQ(cell(13)->text(QAccessible::Name), secondYear);
    key(Qt::Key_Left);
    EXPECT_FALSE(tree->isExpanded(s->model()->index(0, 0)));
    EXPECT_FALSE(cell(0)->state().expanded);
    EXPECT_EQ(cell(1)->text(QAccessible::Name), secondYear);
}

// The years' actions: Toggle, Expand and Collapse open and close a year from any of its cells
// and select nothing; Toggle on a month selects it, as it does in Qt's own tables.
TEST_F(ScheduleAccessibility, AYearsActionsOpenAndCloseItAndAMonthsToggleSelectsIt)
{
    QTreeView *tree = s->tvSchedule;
    ScheduleModel *m = s->model();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(tree);
    ASSERT_TRUE(table && table->tableInterface());
    auto cell = [&](int row, int column = 0) {
        return table->tableInterface()->cellAt(row, column);
    };
    auto names = [](QAccessibleInterface *c) { return c->actionInterface()->actionNames(); };
    auto act = [](QAccessibleInterface *c, const QString &name) {
        c->actionInterface()->doAction(name);
    };
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    QAccessibleInterface *year1 = cell(0);
    ASSERT_NE(year1, nullptr);
    ASSERT_NE(year1->actionInterface(), nullptr);
    EXPECT_EQ(names(year1), QStringList({toggle, "Expand", focus}));
    tree->selectionModel()->clearSelection();

    act(year1, toggle);
    EXPECT_TRUE(tree->isExpanded(m->index(0, 0)));
    EXPECT_TRUE(year1->state().expanded);
    EXPECT_EQ(cell(13)->text(QAccessible::Name), "Year 2");
    EXPECT_EQ(names(year1), QStringList({toggle, "Collapse", focus}));
    EXPECT_TRUE(tree->selectionModel()->selectedIndexes().isEmpty()) << "opening selects nothing";
    // Any cell of the year's line closes it: here its balance.
    act(cell(0, ScheduleModel::ColBalance), toggle);
    EXPECT_FALSE(tree->isExpanded(m->index(0, 0)));
    EXPECT_EQ(cell(1)->text(QAccessible::Name), "Year 2");
    // Expand and Collapse do only what they say.
    for (const char *name : {"Expand", "Expand"})
        act(year1, QString::fromLatin1(name));
    EXPECT_TRUE(tree->isExpanded(m->index(0, 0)));
    for (const char *name : {"Collapse", "Collapse"})
        act(year1, QString::fromLatin1(name));
    EXPECT_FALSE(tree->isExpanded(m->index(0, 0)));

    act(year1, "Expand");
    QAccessibleInterface *month3 = cell(3, ScheduleModel::ColDate);
    EXPECT_FALSE(month3->state().expandable);
    EXPECT_EQ(names(month3), QStringList({toggle, focus}));
    act(month3, toggle);
    EXPECT_EQ(table->tableInterface()->selectedRows(), QList<int>({3}));
    EXPECT_TRUE(tree->isExpanded(m->index(0, 0)));
    act(month3, toggle);
    EXPECT_TRUE(table->tableInterface()->selectedRows().isEmpty());
}

// With years open, the selected and the current row are told by their place among the rows
// shown, not within their year, and so are the cells' rows; the cells are numbered as the view
// numbers them in its focus events (the headings first).
TEST_F(ScheduleAccessibility, TheSelectedAndTheCurrentRowAreCountedAmongTheRowsShown)
{
    QTreeView *tree = s->tvSchedule;
    ScheduleModel *m = s->model();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(tree);
    ASSERT_TRUE(table && table->tableInterface());
    QAccessibleTableInterface *t = table->tableInterface();
    tree->setFocus(Qt::TabFocusReason);
    tree->expand(m->index(0, 0));
    tree->expand(m->index(1, 0));
    // Year 1 and its 12 months, Year 2 (row 13) and its months: payment 15, the third month of
    // the second year, is row 16.
    EXPECT_EQ(t->rowCount(), 30 + 24);
    tree->setCurrentIndex(m->index(2, 0, m->index(1, 0)));
    EXPECT_EQ(t->selectedRows(), QList<int>({16}));
    EXPECT_EQ(t->selectedRowCount(), 1);
    EXPECT_TRUE(t->isRowSelected(16));
    EXPECT_FALSE(t->isRowSelected(2)) << "the row's place within its year";
    QAccessibleInterface *current = table->focusChild();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current->tableCellInterface(), nullptr);
    EXPECT_EQ(current->tableCellInterface()->rowIndex(), 16);
    EXPECT_TRUE(current->state().focused);
    EXPECT_TRUE(current->state().selected);
    EXPECT_EQ(current->text(QAccessible::Name), "15");
    EXPECT_EQ(t->cellAt(16, ScheduleModel::ColDate)->text(QAccessible::Name), "3/31/2028");
    EXPECT_EQ(t->rowDescription(16), "Payment 15");
    const int columns = t->columnCount();
    EXPECT_EQ(table->indexOfChild(current), (16 + 1) * columns);
    EXPECT_EQ(table->child((16 + 1) * columns), current) << "one interface for each cell";
    EXPECT_EQ(table->childCount(), (30 + 24 + 1) * columns);
    // The headings come first.
    ASSERT_NE(table->child(ScheduleModel::ColDate), nullptr);
    EXPECT_EQ(table->child(ScheduleModel::ColDate)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->child(ScheduleModel::ColDate)->text(QAccessible::Name), "Date");
    EXPECT_EQ(current->tableCellInterface()->columnHeaderCells().value(0),
              table->child(ScheduleModel::ColNo));

    // Closing the first year moves the row up by its twelve months.
    tree->collapse(m->index(0, 0));
    EXPECT_EQ(current->tableCellInterface()->rowIndex(), 4);
    EXPECT_EQ(t->selectedRows(), QList<int>({4}));
    // A month inside a closed year is not a row shown.
    tree->collapse(m->index(1, 0));
    EXPECT_EQ(current->tableCellInterface()->rowIndex(), -1);
    EXPECT_EQ(table->focusChild(), nullptr);
    EXPECT_TRUE(t->selectedRows().isEmpty());
    // A row chosen by its number is that row: Year 1, Year 2, Year 3.
    EXPECT_TRUE(t->selectRow(2));
    EXPECT_EQ(tree->selectionModel()->selectedRows(), QModelIndexList({m->index(2, 0)}));
    EXPECT_EQ(t->cellAt(2, 0)->text(QAccessible::Name), "Year 3");
}

// Opening a schedule window, the main window is not told as activated on the way: while the
// window system moves the keyboard, each window tells the state it moves to.
TEST_F(ScheduleWindowTest, OpeningAScheduleTellsOnlyTheWindowsThatTheKeyboardLeavesAndEnters)
{
    press(Qt::Key_Tab);
    struct Watch : QObject
    {
        QStringList told;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *w = qobject_cast<QWindow *>(watched);
            if (!w || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
                return false;
            // Qt tells the window's widget's change of state now; what the accessibility bridge
            // reads of it is what a screen reader hears.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->windowHandle() != w)
                    continue;
                const bool active = QAccessible::queryAccessibleInterface(top)->state().active;
                told << top->objectName()
                        + (active ? QStringLiteral(" active") : QStringLiteral(" inactive"));
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    TfrmSchedule *first = window->openSchedule(4, 6);
    ASSERT_TRUE(first);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), first, 2000);
    EXPECT_EQ(watch.told, QStringList({"frmMain inactive", "frmSchedule active"}));

    // Closing the print preview gives the keyboard back to the schedule window.
    watch.told.clear();
    QTimer::singleShot(200, [] {
        if (QWidget *preview = QApplication::activeModalWidget())
            preview->close();
    });
    first->btnPrint->click();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), first, 2000);
    ASSERT_GE(watch.told.size(), 3) << watch.told.join(", ").toStdString();
    EXPECT_EQ(watch.told.mid(0, 2), QStringList({"frmSchedule inactive", "frmPreview active"}));
    EXPECT_EQ(watch.told.back(), "frmSchedule active");
    EXPECT_FALSE(watch.told.contains("frmMain active")) << watch.told.join(", ").toStdString();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), first->edtFirstPayment) << "where the user was";
    qApp->removeEventFilter(&watch);
}

// F1 opens the schedule's help page with the keys in the page.
TEST_F(ScheduleAccessibility, F1OpensTheHelpPageWithTheFocusInIt)
{
    key(Qt::Key_F1);
    auto *viewer = window->findChild<HelpViewer *>(QStringLiteral("HelpViewer"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentPage(), "schedule.html");
    EXPECT_EQ(viewer->focusWidget(), static_cast<QWidget *>(viewer->browser()));
    viewer->close();
}

// Two windows of the same loan are told apart by their titles, as two files of one name are.
TEST_F(ScheduleWindowTest, AnotherWindowOfTheSameLoanGetsANumber)
{
    press(Qt::Key_Tab);
    QPointer<TfrmSchedule> first = window->openSchedule(4, 6);
    QPointer<TfrmSchedule> second = window->openSchedule(4, 6);
    QPointer<TfrmSchedule> third = window->openSchedule(4, 6);
    ASSERT_TRUE(first && second && third);
    const QString title = first->windowTitle();
    EXPECT_TRUE(title.startsWith("Loan Schedule")) << title.toStdString();
    EXPECT_EQ(second->windowTitle(), title + " (2)");
    EXPECT_EQ(third->windowTitle(), title + " (3)");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(second)->text(QAccessible::Name),
              title + " (2)");
    second->close();
    QPointer<TfrmSchedule> again = window->openSchedule(4, 6);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->windowTitle(), title + " (2)") << "the number of a closed window is free";
    QPointer<TfrmSchedule> other = window->openSchedule(3, 6);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->windowTitle().endsWith(")")) << "another loan has a title of its own";
}

} // namespace
