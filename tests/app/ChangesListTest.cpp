// SPDX-License-Identifier: MIT
// The schedule window's list of changes during the loan: added, edited and removed from the
// keyboard, read through the accessibility interface, and its dialog.
#include "ChangeDialog.h"
#include "ChangesList.h"
#include "DateEdit.h"
#include "PayoffByPanel.h"
#include "ScheduleChart.h"
#include "ScheduleModel.h"
#include "ScheduleWindow.h"
#include "UserDateFormat.h"

#include "FnpNumericEdit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <deque>

namespace {

// 100,000 at 8.75 % for 30 years paying 786.70 from 2027-01-01.
ScheduleInputs workedLoan()
{
    ScheduleInputs loan;
    loan.Amount = 100'000'00;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.Payment = 786'70;
    loan.FirstPayment = {2027, 1, 1};
    return loan;
}

LoanChange lump(CivilDate on, Cents amount)
{
    return {LoanChangeKind::LumpSum, on, amount, 0};
}

class ChangesListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        list = std::make_unique<ChangesList>(NumberFormat::unitedStates(), nullptr);
        // The dialog's answers, in turn; each call records what it was shown.
        ChangesList::setChangeEditor(
            [this](QWidget *, const LoanChange &shown,
                   const std::vector<LoanChange> &others) -> std::optional<LoanChange> {
                shownChanges.push_back(shown);
                shownOthers.push_back(others.size());
                if (answers.empty())
                    return std::nullopt;
                const std::optional<LoanChange> answer = answers.front();
                answers.pop_front();
                return answer;
            });
        list->show();
        list->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
        list->tvChanges->setFocus();
    }

    void TearDown() override
    {
        ChangesList::setChangeEditor({});
        list.reset();
    }

    void press(Qt::Key key) { QTest::keyClick(list->windowHandle(), key); }

    QString cell(int row, int column) const
    {
        return list->tvChanges->model()->index(row, column).data().toString();
    }

    std::unique_ptr<ChangesList> list;
    std::deque<std::optional<LoanChange>> answers;
    std::vector<LoanChange> shownChanges;
    std::vector<std::size_t> shownOthers;
};

TEST_F(ChangesListTest, InsertEnterAndDeleteAddEditAndRemoveInDateOrder)
{
    QSignalSpy edited(list.get(), &ChangesList::changesEdited);
    list->setNewChangeDate({2028, 3, 1});

    answers.push_back(lump({2030, 6, 15}, 10'000'00));
    press(Qt::Key_Insert);
    ASSERT_EQ(shownChanges.size(), 1u);
    EXPECT_EQ(shownChanges[0].Date, (CivilDate {2028, 3, 1})) << "a new change starts there";
    answers.push_back(LoanChange {LoanChangeKind::PaymentHoliday, {2028, 12, 1}, 0, 0});
    press(Qt::Key_Insert);
    ASSERT_EQ(list->changes().List.size(), 2u);
    EXPECT_EQ(edited.count(), 2);
    // Sorted by date, the added one current.
    EXPECT_EQ(cell(0, 1), "Payment holiday");
    EXPECT_EQ(cell(1, 1), "Lump sum");
    EXPECT_EQ(cell(1, 2), "$10,000.00");
    EXPECT_EQ(list->tvChanges->currentIndex().row(), 0);

    // Enter edits the current row; the dialog sees the other changes.
    press(Qt::Key_Down);
    answers.push_back(lump({2027, 6, 15}, 2'500'00));
    press(Qt::Key_Return);
    ASSERT_EQ(shownChanges.size(), 3u);
    EXPECT_EQ(shownChanges[2], lump({2030, 6, 15}, 10'000'00));
    EXPECT_EQ(shownOthers[2], 1u);
    EXPECT_EQ(cell(0, 2), "$2,500.00") << "the edited lump sum moves before the holiday";
    EXPECT_EQ(list->tvChanges->currentIndex().row(), 0);

    // A cancelled edit changes nothing.
    press(Qt::Key_Return);
    EXPECT_EQ(edited.count(), 3);

    press(Qt::Key_Delete);
    ASSERT_EQ(list->changes().List.size(), 1u);
    EXPECT_EQ(list->changes().List[0].Kind, LoanChangeKind::PaymentHoliday);
    EXPECT_EQ(edited.count(), 4);
    press(Qt::Key_Delete);
    EXPECT_TRUE(list->changes().List.empty());
    EXPECT_FALSE(list->btnRemoveChange->isEnabled());
    EXPECT_FALSE(list->btnEditChange->isEnabled());
}

TEST_F(ChangesListTest, TheChoicesAreChangesToo)
{
    QSignalSpy edited(list.get(), &ChangesList::changesEdited);
    list->chkLowerPayment->setFocus();
    press(Qt::Key_Space);
    EXPECT_TRUE(list->changes().LowerPayment);
    list->chkKeepPayment->setFocus();
    press(Qt::Key_Space);
    EXPECT_TRUE(list->changes().KeepPayment);
    EXPECT_EQ(edited.count(), 2);

    // Shown from a loan, they raise nothing.
    list->setChanges(LoanChanges {});
    EXPECT_FALSE(list->chkLowerPayment->isChecked());
    EXPECT_EQ(edited.count(), 2);
}

TEST_F(ChangesListTest, ScreenReadersSeeATableWithHeadersAndEachRowsEffect)
{
    list->setChanges({{lump({2060, 1, 1}, 100'00),
                       LoanChange {LoanChangeKind::RateChange, {2031, 6, 15}, 0, 7'250'000'000}}});
    // The list is by date: the rate change first.
    std::vector<ChangeEffect> effects(2);
    effects[0] = {ChangeEffect::Status::Applies, 55};
    effects[1] = {ChangeEffect::Status::AfterPayoff, 0};
    list->setEffects(effects);

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list->tvChanges);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Changes");
    QAccessibleTableInterface *t = table->tableInterface();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->columnCount(), 4);
    ASSERT_EQ(t->rowCount(), 2);
    const QStringList headings {"Date", "Change", "Amount or rate", "Applies"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(t->columnDescription(c), headings[c]);
    QAccessibleInterface *applies = t->cellAt(1, 3);
    ASSERT_NE(applies, nullptr);
    EXPECT_EQ(applies->text(QAccessible::Name), "After the last payment: changes nothing");
    QAccessibleTableCellInterface *c = applies->tableCellInterface();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->columnHeaderCells().size(), 1);
    EXPECT_EQ(c->columnHeaderCells().at(0)->text(QAccessible::Name), "Applies");
    EXPECT_EQ(t->cellAt(0, 2)->text(QAccessible::Name), "7.25%");
    EXPECT_EQ(t->cellAt(0, 3)->text(QAccessible::Name), "Payment 55");

    for (QWidget *w : std::initializer_list<QWidget *> {
             list->btnAddChange, list->btnEditChange, list->btnRemoveChange, list->chkLowerPayment,
             list->chkKeepPayment}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << w->objectName().toStdString();
    }
}

class ChangeDialogTest : public testing::Test
{
protected:
    static void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
};

TEST_F(ChangeDialogTest, ReadsTheKindItsDateAndItsAmountOrRate)
{
    ChangeDialog dialog(lump({2030, 6, 15}, 0), {}, nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.edtChangeAmount->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.edtChangeRate->isVisibleTo(&dialog));

    // An amount of 0 is refused in the dialog's own words.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.lblChangeProblem->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.lblChangeProblem->text(), "The amount must be more than 0.");

    type(dialog.edtChangeAmount, QStringLiteral("10000"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.change(), lump({2030, 6, 15}, 10'000'00));

    // A rate change shows the rate field in place of the amount.
    dialog.cmbKind->setCurrentIndex(dialog.cmbKind->findText("Rate change"));
    EXPECT_FALSE(dialog.edtChangeAmount->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.edtChangeRate->isVisibleTo(&dialog));
    type(dialog.edtChangeRate, QStringLiteral("7.25"));
    dialog.accept();
    EXPECT_EQ(dialog.change().Kind, LoanChangeKind::RateChange);
    EXPECT_EQ(dialog.change().Rate, 7'250'000'000);
}

TEST_F(ChangeDialogTest, RefusesASecondInterestOnlyDate)
{
    ChangeDialog dialog(LoanChange {LoanChangeKind::InterestOnlyUntil, {2029, 1, 1}, 0, 0},
                        {LoanChange {LoanChangeKind::InterestOnlyUntil, {2028, 1, 1}, 0, 0}},
                        nullptr);
    dialog.show();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.lblChangeProblem->text(),
              "The loan already has “Interest only until”: edit that one instead.");
    // Every field is named for a screen reader and reached by its caption's letter.
    for (QWidget *w : std::initializer_list<QWidget *> {
             dialog.cmbKind, dialog.edtChangeDate, dialog.edtChangeAmount, dialog.edtChangeRate})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty());
}

// The dialog is sized from what it shows: its whole title fits a title bar beside the window's
// buttons, and every caption and field of every kind of change is shown in full.
TEST_F(ChangeDialogTest, ShowsItsWholeTitleAndEveryRow)
{
    ChangeDialog dialog(lump({2030, 6, 15}, 0), {}, nullptr);
    dialog.show();
    QApplication::processEvents();
    QFont bold = dialog.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    EXPECT_GE(dialog.width(), title.horizontalAdvance(dialog.windowTitle()) + 4 * title.height())
        << dialog.width();
    for (int kind = 0; kind < dialog.cmbKind->count(); ++kind) {
        dialog.cmbKind->setCurrentIndex(kind);
        QApplication::processEvents();
        SCOPED_TRACE(dialog.cmbKind->currentText().toStdString());
        EXPECT_GE(dialog.cmbKind->width(), dialog.cmbKind->minimumSizeHint().width());
        for (QLabel *l : dialog.findChildren<QLabel *>()) {
            if (!l->isVisible() || l->wordWrap())
                continue;
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text().remove('&')))
                << l->text().toStdString();
            EXPECT_TRUE(dialog.rect().contains(QRect(l->mapTo(&dialog, QPoint()), l->size())));
        }
    }
}

TEST(PayoffByPanelTest, ShowsTheExtraNeededAndMakesItTheExtra)
{
    const ScheduleInputs loan = workedLoan();
    PayoffByPanel panel(NumberFormat::unitedStates(), nullptr);
    QSignalSpy used(&panel, &PayoffByPanel::useExtra);
    panel.setDate({2045, 12, 31});
    panel.setLoan(loan);
    // 114.41 a month pays it off on 2045-12-01; 114.40 would not (the engine's tests check it).
    EXPECT_EQ(panel.lblPayoffExtra->text(),
              QStringLiteral("Extra needed: $114.41 each payment (paid off on %1).")
                  .arg(QString::fromStdString(FormatDate({2045, 12, 1}, UserDateFormat()))));
    ASSERT_TRUE(panel.btnUseExtra->isEnabled());
    QTest::mouseClick(panel.btnUseExtra, Qt::LeftButton);
    ASSERT_EQ(used.count(), 1);
    EXPECT_EQ(used.at(0).at(0).value<Cents>(), 114'41);

    // A date before the first payment cannot be reached; the panel names the earliest one.
    panel.setDate({2026, 12, 31});
    EXPECT_EQ(panel.lblPayoffExtra->text(),
              QStringLiteral("No extra pays it off by then; the earliest is %1.")
                  .arg(QString::fromStdString(FormatDate({2027, 1, 1}, UserDateFormat()))));
    EXPECT_FALSE(panel.btnUseExtra->isEnabled());
}

// The pixels of the chart in the colour of its change marks.
int markPixels(QWidget *chart)
{
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(235, 130, 0);
    return count;
}

TEST(ScheduleWindowChanges, TheTableChartTotalsAndSavingsFollowEachChange)
{
    const ScheduleInputs loan = workedLoan();
    ChangesList::setChangeEditor([](QWidget *, const LoanChange &,
                                    const std::vector<LoanChange> &) -> std::optional<LoanChange> {
        return lump({2030, 6, 15}, 10'000'00);
    });
    std::unique_ptr<TfrmSchedule> s(new TfrmSchedule(loan, NumberFormat::unitedStates(), nullptr));
    s->setAttribute(Qt::WA_DeleteOnClose, false);
    s->resize(1200, 800);
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
    EXPECT_EQ(markPixels(s->chtSchedule), 0);
    EXPECT_EQ(s->model()->columnCount(), 7) << "no Note column without changes";

    // Insert in the list adds the lump sum of the worked check; everything follows at once.
    s->lstChanges->tvChanges->setFocus();
    QTest::keyClick(s->windowHandle(), Qt::Key_Insert);
    EXPECT_EQ(s->lblCount->text(), "270");
    EXPECT_EQ(s->lblTotalInterest->text(), "$122,165.13");
    ASSERT_TRUE(s->lblSaved->isVisibleTo(s.get()));
    EXPECT_EQ(s->lblSaved->text(), "7 years and 6 months");
    EXPECT_EQ(s->lblInterestSaved->text(), "$61,047.84");
    EXPECT_EQ(s->lstChanges->tvChanges->model()->index(0, 3).data().toString(), "Payment 43");

    // The table marks payment 43 (year 4, its 7th month) in its Note column, its tool tip and
    // its description for assistive technology.
    ScheduleModel *m = s->model();
    ASSERT_EQ(m->columnCount(), 8);
    EXPECT_EQ(m->headerData(7, Qt::Horizontal).toString(), "Note");
    const QModelIndex year4 = m->index(3, 0);
    EXPECT_EQ(m->index(6, 7, year4).data().toString(), "Lump sum");
    EXPECT_EQ(m->index(6, 2, year4).data(Qt::ToolTipRole).toString(), "Lump sum");
    EXPECT_EQ(m->index(6, 0, year4).data(Qt::AccessibleDescriptionRole).toString(),
              "Payment 43: Lump sum");
    EXPECT_EQ(m->index(5, 7, year4).data().toString(), "");

    // The chart draws the mark and says so.
    QApplication::processEvents();
    EXPECT_GT(markPixels(s->chtSchedule), 4);
    EXPECT_NE(s->chtSchedule->accessibleDescription().indexOf(
                  "A mark on the balance line shows the payment where a change applies."),
              -1);

    // Copy carries the change after the schedule.
    s->btnCopyClick();
    EXPECT_NE(QApplication::clipboard()->text().indexOf(
                  "\n\nDate\tChange\tAmount or rate\tApplies\n2030-06-15\tLump "
                  "sum\t10000.00\tPayment 43\n"),
              -1);

    // Delete removes it again.
    s->lstChanges->tvChanges->setFocus();
    QTest::keyClick(s->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(s->lblCount->text(), "360");
    EXPECT_FALSE(s->lblSaved->isVisibleTo(s.get()));

    // Pay off by the end of 2045: 114.41 each payment, made the extra by the button.
    s->pnlPayoffBy->setDate({2045, 12, 31});
    QTest::mouseClick(s->pnlPayoffBy->btnUseExtra, Qt::LeftButton);
    EXPECT_EQ(s->inputs().Extra, 114'41);
    EXPECT_EQ(s->document().Result.Totals.Payoff, (CivilDate {2045, 12, 1}));
    EXPECT_EQ(s->edtExtra->text(), "114.41");
    EXPECT_FALSE(s->pnlPayoffBy->btnUseExtra->isEnabled()) << "it is the extra now";
    ChangesList::setChangeEditor({});
}

} // namespace
