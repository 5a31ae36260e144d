// SPDX-License-Identifier: MIT
// Loan files in the windows: opening the sample, saving and opening again, the title's name and
// mark, the question before a changed loan's window closes, files that cannot be opened, the
// recent loans, and Compare.
#include "MainWindowFixture.h"

#include "CompareWindow.h"
#include "DateEdit.h"
#include "FnpNumericEdit.h"
#include "InfoMessage.h"
#include "LoanFiles.h"
#include "ScheduleWindow.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString samplePath = QStringLiteral(RATEMESH_TEST_DATA "/offer.ratemesh");
// The sample's window title: its name, then the loan.
const QString sampleTitle
    = QStringLiteral("The bank's offer \u2013 Loan Schedule: $100,000.00 at 8.75% for 30 years");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LoanFileWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        RecentLoans::setSettingsFile(m_dir.filePath(QStringLiteral("recent-loans.ini")));
        m_dialogs = LoanFileDialogs::current();
        LoanFileDialogs::current().chooseToSave = [this](QWidget *, const QString &suggested) {
            suggestions << suggested;
            return chosenFile;
        };
        LoanFileDialogs::current().chooseToOpen = [this](QWidget *) { return chosenFiles; };
    }
    void TearDown() override
    {
        LoanFileDialogs::current() = m_dialogs;
        MainWindowFixture::TearDown();
        RecentLoans::setSettingsFile(QString());
    }

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QList<TfrmSchedule *> schedules() const
    {
        return window->findChildren<TfrmSchedule *>(QString(), Qt::FindDirectChildrenOnly);
    }

    TfrmSchedule *gridLoan()
    {
        press(Qt::Key_Tab); // leaving the loan field computes the table
        return window->openSchedule(4, 6);
    }

    QString chosenFile;
    QStringList chosenFiles;
    QStringList suggestions;
    QTemporaryDir m_dir;
    LoanFileDialogs m_dialogs;
};

TEST_F(LoanFileWindowTest, TheSampleOpensWithItsNameAndLoan)
{
    TfrmSchedule *s = window->openLoanFile(samplePath);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), sampleTitle);
    EXPECT_EQ(s->lblAmount->text(), QStringLiteral("$100,000.00"));
    EXPECT_EQ(s->lblPayment->text(), QStringLiteral("$786.70"));
    EXPECT_EQ(s->edtExtra->Value(), 200.0);
    EXPECT_EQ(s->edtFirstPayment->date(), (CivilDate {2027, 1, 1}));
    // 185 payments, the last on 2042-05-01, as the worked example has it.
    EXPECT_EQ(s->document().Result.Totals.Count, 185);
    EXPECT_EQ(s->document().Result.Totals.Interest, 8'242'473);
    EXPECT_FALSE(s->isModified());
    EXPECT_EQ(RecentLoans::stored().paths(), QStringList {samplePath});
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LoanFileWindowTest, SavingTheOpenedSampleGivesItsBytesAndTheSameSchedule)
{
    TfrmSchedule *s = window->openLoanFile(samplePath);
    ASSERT_TRUE(s);
    chosenFile = path("copy.ratemesh");
    ASSERT_TRUE(s->mnuFileSaveAsClick());
    EXPECT_EQ(bytesOf(chosenFile), bytesOf(samplePath));
    TfrmSchedule *again = window->openLoanFile(chosenFile);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->inputs(), s->inputs());
    ASSERT_EQ(again->document().Result.Months.size(), s->document().Result.Months.size());
    for (std::size_t i = 0; i < s->document().Result.Months.size(); ++i)
        EXPECT_EQ(again->document().Result.Months[i].Balance,
                  s->document().Result.Months[i].Balance);
    EXPECT_EQ(RecentLoans::stored().paths(), (QStringList {chosenFile, samplePath}));
}

// The fees and the points of the window are saved in the loan file and read back from it, and
// each counts as a change that is not saved until it is.
TEST_F(LoanFileWindowTest, FeesAndPointsAreSavedReadBackAndMarkedUntilSaved)
{
    TfrmSchedule *s = gridLoan();
    ASSERT_TRUE(s);
    chosenFile = path("fees.ratemesh");
    ASSERT_TRUE(s->mnuFileSaveAsClick());
    ASSERT_FALSE(s->isModified());
    for (TFnpNumericEdit *field : {s->edtFees, s->edtPoints}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setValue(2.0);
        EXPECT_TRUE(s->isModified());
        EXPECT_TRUE(s->windowTitle().startsWith(QLatin1Char('*'))) << s->windowTitle().toStdString();
        field->setValue(0.0);
        EXPECT_FALSE(s->isModified()) << "back to the loan as saved";
        EXPECT_FALSE(s->windowTitle().startsWith(QLatin1Char('*')));
    }
    s->edtFees->setValue(3000.0);
    s->edtPoints->setValue(1.5);
    ASSERT_TRUE(s->mnuFileSaveClick());
    EXPECT_FALSE(s->isModified());
    EXPECT_FALSE(s->windowTitle().startsWith(QLatin1Char('*')));
    const QByteArray saved = bytesOf(chosenFile);
    EXPECT_TRUE(saved.contains("\"fees_cents\": 300000")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\"points_percent\": \"1.5")) << saved.toStdString();

    TfrmSchedule *again = window->openLoanFile(chosenFile);
    ASSERT_TRUE(again);
    ASSERT_NE(again, s);
    EXPECT_EQ(again->inputs(), s->inputs());
    EXPECT_EQ(again->inputs().Fees, 3'000'00);
    EXPECT_EQ(again->inputs().Points, 1'500'000'000);
    EXPECT_EQ(again->edtFees->text(), QStringLiteral("3000.00"));
    EXPECT_EQ(again->edtPoints->text(), QStringLiteral("1.500"));
    EXPECT_FALSE(again->isModified());
    EXPECT_TRUE(again->pnlDisclosure->isVisibleTo(again));
    for (const auto &[opened, shown] :
         {std::pair {again->lblApr, s->lblApr}, std::pair {again->lblAprc, s->lblAprc},
          std::pair {again->lblFinanceCharge, s->lblFinanceCharge},
          std::pair {again->lblAmountFinanced, s->lblAmountFinanced}})
        EXPECT_EQ(opened->text(), shown->text()) << shown->objectName().toStdString();
    EXPECT_EQ(again->lblApr->text(), QStringLiteral("9.27%"));
}

TEST_F(LoanFileWindowTest, AGridLoanSavedTakesTheFilesNameAndLosesItsMark)
{
    TfrmSchedule *s = gridLoan();
    ASSERT_TRUE(s);
    s->edtFirstPayment->chooseDate(CivilDate {2027, 1, 31});
    EXPECT_TRUE(s->windowTitle().startsWith(QLatin1Char('*')));
    chosenFile = path("Broker.ratemesh");
    s->mnuFileSave->trigger(); // no file yet: Save asks as Save As does
    ASSERT_EQ(suggestions.size(), 1);
    EXPECT_TRUE(suggestions.front().endsWith(QStringLiteral("/Loan.ratemesh")));
    EXPECT_EQ(s->windowTitle(),
              QStringLiteral("Broker \u2013 Loan Schedule: $100,000.00 at 8.75% for 30 years"));
    EXPECT_FALSE(s->isModified());
    const LoanFile saved = OpenLoanFileAt(chosenFile);
    EXPECT_EQ(saved.Name, "Broker");
    EXPECT_EQ(saved.Loan, s->inputs());
    EXPECT_EQ(saved.RateText, "8.75");
    // Ctrl+S now saves in that file without asking.
    s->edtExtra->setValue(50);
    s->Recalculate();
    s->mnuFileSave->trigger();
    EXPECT_EQ(suggestions.size(), 1);
    EXPECT_EQ(OpenLoanFileAt(chosenFile).Loan.Extra, 5'000);
    EXPECT_EQ(s->mnuFileSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(s->mnuFileOpenLoan->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

TEST_F(LoanFileWindowTest, OnlyAChangedLoanAsksBeforeItsWindowCloses)
{
    QPointer<TfrmSchedule> looked = gridLoan();
    ASSERT_TRUE(looked);
    looked->close();
    EXPECT_TRUE(closeQuestions.isEmpty()) << "a user who only looks is never asked";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(looked.isNull());

    QPointer<TfrmSchedule> changed = window->openLoanFile(samplePath);
    ASSERT_TRUE(changed);
    changed->edtFirstPayment->chooseDate(CivilDate {2027, 2, 1});
    changed->edtFirstPayment->chooseDate(CivilDate {2027, 1, 1}); // back as it was: nothing to save
    changed->close();
    EXPECT_TRUE(closeQuestions.isEmpty());

    changed = window->openLoanFile(samplePath);
    changed->edtFirstPayment->chooseDate(CivilDate {2027, 2, 1});
    closeAnswer = TfrmSchedule::CloseAnswer::Cancel;
    EXPECT_FALSE(changed->close());
    ASSERT_FALSE(changed.isNull());
    EXPECT_EQ(
        closeQuestions,
        QStringList {QStringLiteral("Save the changes to \u201Coffer.ratemesh\u201D before closing "
                                    "its window?")});
    // Closing the main window asks too, and Cancel keeps both open.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_FALSE(changed.isNull());

    // Save writes the change into the file, then the window closes.
    ASSERT_TRUE(QFile::copy(samplePath, path("mine.ratemesh")));
    QPointer<TfrmSchedule> mine = window->openLoanFile(path("mine.ratemesh"));
    mine->edtFirstPayment->chooseDate(CivilDate {2027, 3, 1});
    closeAnswer = TfrmSchedule::CloseAnswer::Save;
    EXPECT_TRUE(mine->close());
    EXPECT_EQ(OpenLoanFileAt(path("mine.ratemesh")).Loan.FirstPayment, (CivilDate {2027, 3, 1}));

    closeAnswer = TfrmSchedule::CloseAnswer::Discard;
    EXPECT_TRUE(changed->close());
    EXPECT_EQ(bytesOf(samplePath).size(), QFile(samplePath).size());
}

TEST_F(LoanFileWindowTest, AFileThatCannotBeOpenedIsExplainedAndOpensNoWindow)
{
    QFile damaged(path("damaged.ratemesh"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytesOf(samplePath).left(60));
    damaged.close();
    EXPECT_EQ(window->openLoanFile(path("damaged.ratemesh")), nullptr);
    EXPECT_EQ(messages,
              QStringList {QStringLiteral(
                  "The loan could not be opened: \u201C"
                  "damaged.ratemesh\u201D is "
                  "damaged at line 4, column 10: the text ends before the loan does.")});
    EXPECT_TRUE(schedules().isEmpty());
}

// A loan that could not be saved, or a file that could not be opened, is a failure: the real
// box says so with the warning's title and icon, not as information.
TEST_F(LoanFileWindowTest, AFailedSaveOrOpenComesAsAWarning)
{
    TfrmSchedule *s = gridLoan();
    ASSERT_NE(s, nullptr);
    QFile damaged(path("damaged.ratemesh"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytesOf(samplePath).left(60));
    damaged.close();
    chosenFile = path("no such folder/offer.ratemesh");

    const InfoMessageHook previous = SetInfoMessageHook({});
    struct Box
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    QList<Box> boxes;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes.push_back({box->icon(), box->windowTitle(), box->text()});
            box->accept();
        }
    });
    answer.start();
    const bool saved = s->mnuFileSaveAsClick();
    TfrmSchedule *opened = window->openLoanFile(path("damaged.ratemesh"));
    answer.stop();
    SetInfoMessageHook(previous);

    EXPECT_FALSE(saved);
    EXPECT_EQ(opened, nullptr);
    ASSERT_EQ(boxes.size(), 2);
    for (const Box &box : boxes) {
        EXPECT_EQ(box.icon, QMessageBox::Warning) << box.text.toStdString();
        EXPECT_EQ(box.title, QStringLiteral("Warning")) << box.text.toStdString();
    }
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("The loan could not be saved: ")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("The loan could not be opened: ")))
        << boxes[1].text.toStdString();
    EXPECT_FALSE(QFile::exists(chosenFile));
}

TEST_F(LoanFileWindowTest, AMissingRecentLoanIsDroppedWithAMessage)
{
    ASSERT_TRUE(QFile::copy(samplePath, path("gone.ratemesh")));
    ASSERT_TRUE(window->openLoanFile(path("gone.ratemesh")));
    ASSERT_TRUE(window->openLoanFile(samplePath));
    ASSERT_TRUE(QFile::remove(path("gone.ratemesh")));
    emit window->mnuFileRecent->aboutToShow();
    const QList<QAction *> items = window->mnuFileRecent->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1 offer.ratemesh"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("&2 gone.ratemesh"));
    items[1]->trigger();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages.value(0).endsWith(QStringLiteral("\u201Cgone.ratemesh\u201D does not exist.")));
    EXPECT_EQ(RecentLoans::stored().paths(), QStringList {samplePath});
    emit window->mnuFileRecent->aboutToShow();
    EXPECT_EQ(window->mnuFileRecent->actions().size(), 1);
}

TEST_F(LoanFileWindowTest, OpenLoanOpensEachChosenFile)
{
    ASSERT_TRUE(QFile::copy(samplePath, path("second.ratemesh")));
    chosenFiles = {samplePath, path("second.ratemesh")};
    window->mnuFileOpenLoan->trigger();
    EXPECT_EQ(schedules().size(), 2);
    EXPECT_EQ(window->mnuFileOpenLoan->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

TEST_F(LoanFileWindowTest, CompareShowsThisLoanBesideTheOthers)
{
    TfrmSchedule *grid = gridLoan();
    TfrmSchedule *offer = window->openLoanFile(samplePath);
    ASSERT_TRUE(grid && offer);
    offer->mnuFileCompare->trigger();
    auto *compare = window->findChild<TfrmCompare *>();
    ASSERT_TRUE(compare);
    ASSERT_EQ(compare->loans().size(), 2u);
    EXPECT_EQ(compare->loans()[0].Name, "The bank's offer");
    EXPECT_EQ(compare->loans()[1].Name, "Loan 2");
    EXPECT_EQ(compare->tblCompare->item(5, 0)->text(), QStringLiteral("185"));
    EXPECT_EQ(compare->tblCompare->item(5, 1)->text(), QStringLiteral("360"));
}

TEST_F(LoanFileWindowTest, F10OpensTheFileMenuAndAltFStillGoesToTheDate)
{
    TfrmSchedule *s = window->openLoanFile(samplePath);
    ASSERT_TRUE(s);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    QTest::keyClick(s->windowHandle(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(s->edtFirstPayment->hasFocus());
    QMenu *file = s->findChild<QMenu *>(QStringLiteral("mnuFile"));
    ASSERT_TRUE(file);
    QTest::keyClick(s->windowHandle(), Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 2000));
    file->close();
}

} // namespace
