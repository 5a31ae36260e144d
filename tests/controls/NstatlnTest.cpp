// SPDX-License-Identifier: MIT
// The status line: defaults, the layout of its panels, the timer's interval rules and hints.
#include "Nstatln.h"

#include <gtest/gtest.h>

#include <ostream>
#include <memory>

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QAccessible>
#include <QTest>
#include <QTimer>

namespace {


// Thursday 5 March 2026, 14:07:09 UTC, written in United States English: the expected texts
// are that region's formats, whatever the machine running the tests is set to.
const QDateTime Start(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC);

class NstatlnTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(500, 300);
        bar = new TNStatusLine(window.get());
        bar->setClock([this] { return now; });
        bar->setDateTimeLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QObject::connect(bar, &TNStatusLine::OnTimerRun, [this](TNStatusLine *sender) {
            EXPECT_EQ(sender, bar);
            ++notifications;
        });
    }

    // Steps the clock by one second per firing, as the real timer would.
    void runTicks(int count)
    {
        for (int i = 0; i < count; ++i) {
            now = now.addMSecs(bar->timer()->interval());
            bar->tick();
        }
    }

    std::unique_ptr<QWidget> window;
    TNStatusLine *bar = nullptr;
    QDateTime now = Start;
    int notifications = 0;
};

TEST_F(NstatlnTest, StartsWithItsDefaults)
{
    EXPECT_EQ(bar->Space(), 5);
    EXPECT_EQ(bar->HorizMargin(), 3);
    EXPECT_EQ(bar->VertMargin(), 3);
    EXPECT_EQ(bar->Interval(), 1000);
    EXPECT_TRUE(bar->ShowDate());
    EXPECT_TRUE(bar->ShowTime());
    EXPECT_EQ(bar->FormatDate(), TFormatDate::fdShort);
    EXPECT_EQ(bar->FormatTime(), TFormatTime::ftFull);
    EXPECT_TRUE(bar->Caption().isEmpty());
    EXPECT_TRUE(bar->NeedsMeasure());
    EXPECT_EQ(bar->height(), 25);
    EXPECT_TRUE(bar->timer()->isActive());
    EXPECT_EQ(bar->timer()->interval(), 1000);
}

TEST_F(NstatlnTest, DocksToTheBottomOfItsParent)
{
    window->show(); // a hidden window keeps its resize events until it is shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(bar->geometry(), QRect(0, 275, 500, 25));
    window->resize(640, 200);
    EXPECT_EQ(bar->geometry(), QRect(0, 175, 640, 25));
}

TEST_F(NstatlnTest, ShowsShortDateAndLongTimeByDefault)
{
    bar->UpdateDateTime();
    EXPECT_EQ(bar->dateTimePanel()->text(), QStringLiteral("3/5/26 2:07:09 PM UTC"));
}

TEST_F(NstatlnTest, MeasuresTwoSpacesEachSideAndPlacesThePanelsInsideTheMargins)
{
    bar->UpdateDateTime();
    const QString text = QStringLiteral("3/5/26 2:07:09 PM UTC");
    const int w = QFontMetrics(bar->font())
                      .horizontalAdvance(QStringLiteral("  ") + text + QStringLiteral("  "));
    // W 500, H 25, margins 3, space 5.
    EXPECT_EQ(bar->dateTimePanel()->geometry(), QRect(500 - 3 - w, 3, w, 19));
    EXPECT_EQ(bar->captionPanel()->geometry(), QRect(3, 3, 500 - 3 - w - 5 - 3, 19));
    EXPECT_FALSE(bar->NeedsMeasure());
}

TEST_F(NstatlnTest, WithoutDateAndTimeTheCaptionSpansTheBar)
{
    bar->setShowDate(false);
    bar->setShowTime(false);
    EXPECT_TRUE(bar->dateTimePanel()->text().isEmpty());
    EXPECT_EQ(bar->dateTimePanel()->width(), 0);
    EXPECT_EQ(bar->captionPanel()->geometry(), QRect(3, 3, 500 - 2 * 3, 19));

    bar->setHorizMargin(10);
    EXPECT_EQ(bar->captionPanel()->x(), 3) << "margins move at the next arrangement";
    runTicks(1);
    EXPECT_EQ(bar->captionPanel()->geometry(), QRect(10, 3, 500 - 2 * 10, 19));
}

TEST_F(NstatlnTest, ShowDateOrShowTimeAloneRefreshAtOnce)
{
    bar->setShowTime(false);
    EXPECT_EQ(bar->dateTimePanel()->text(), QStringLiteral("3/5/26"));
    bar->setShowTime(true);
    bar->setShowDate(false);
    EXPECT_EQ(bar->dateTimePanel()->text(), QStringLiteral("2:07:09 PM UTC"));
}

TEST_F(NstatlnTest, FormatChangesShowAtTheNextRefreshWithANewWidth)
{
    bar->UpdateDateTime();
    const int shortWidth = bar->dateTimePanel()->width();

    bar->setFormatDate(TFormatDate::fdFull);
    bar->setFormatTime(TFormatTime::ftShort);
    EXPECT_EQ(bar->dateTimePanel()->text(), QStringLiteral("3/5/26 2:07:09 PM UTC"));
    EXPECT_TRUE(bar->NeedsMeasure());

    bar->UpdateDateTime();
    const QString full = QStringLiteral("Thursday, March 5, 2026 2:07 PM");
    EXPECT_EQ(bar->dateTimePanel()->text(), full);
    EXPECT_EQ(bar->dateTimePanel()->width(),
              QFontMetrics(bar->font())
                  .horizontalAdvance(QStringLiteral("  ") + full + QStringLiteral("  ")));
    EXPECT_GT(bar->dateTimePanel()->width(), shortWidth);
}

TEST_F(NstatlnTest, DateAndTimeFollowTheRegionalFormats)
{
    bar->setFormatDate(TFormatDate::fdFull);
    bar->setDateTimeLocale(QLocale(QLocale::German, QLocale::Germany));
    bar->UpdateDateTime();
    EXPECT_EQ(bar->dateTimePanel()->text(),
              QStringLiteral("Donnerstag, 5. M\u00e4rz 2026 14:07:09 UTC"));
    bar->setFormatDate(TFormatDate::fdShort);
    bar->setFormatTime(TFormatTime::ftShort);
    bar->UpdateDateTime();
    EXPECT_EQ(bar->dateTimePanel()->text(), QStringLiteral("05.03.26 14:07"));
}

TEST_F(NstatlnTest, AGrowingTextKeepsTheMeasuredWidthUntilSomethingChanges)
{
    now = QDateTime(QDate(2026, 3, 5), QTime(9, 59, 59), Qt::UTC);
    bar->UpdateDateTime();
    const int width = bar->dateTimePanel()->width();
    runTicks(1); // 10:00:00 is one digit longer
    EXPECT_EQ(bar->dateTimePanel()->text(), QStringLiteral("3/5/26 10:00:00 AM UTC"));
    EXPECT_EQ(bar->dateTimePanel()->width(), width);

    QFont bigger = bar->font();
    bigger.setPixelSize(20);
    bar->setFont(bigger);
    EXPECT_TRUE(bar->NeedsMeasure());
    bar->UpdateDateTime();
    EXPECT_GT(bar->dateTimePanel()->width(), width);
}

TEST_F(NstatlnTest, EqualValuesOfSpaceAndMarginsLeaveTheMeasureAlone)
{
    bar->UpdateDateTime();
    bar->setSpace(5);
    bar->setHorizMargin(3);
    bar->setVertMargin(3);
    bar->setFormatDate(TFormatDate::fdShort);
    EXPECT_FALSE(bar->NeedsMeasure());
    bar->setVertMargin(4);
    EXPECT_TRUE(bar->NeedsMeasure());
}

TEST_F(NstatlnTest, CaptionGetsOneLeadingSpace)
{
    bar->setCaption(QStringLiteral("Welcome"));
    EXPECT_EQ(bar->Caption(), QStringLiteral(" Welcome"));
    EXPECT_EQ(bar->captionPanel()->text(), QStringLiteral(" Welcome"));
    bar->setCaption(QStringLiteral("    Welcome to Millbranch Software's Ratemesh 32!"));
    EXPECT_EQ(bar->Caption(), QStringLiteral("     Welcome to Millbranch Software's Ratemesh 32!"));
}

struct IntervalCase
{
    const char *name;
    int assigned;
    int expectedInterval;
    int expectedTimerPeriod;
    std::vector<int> notifyingTicks; // 1-based firings that raise OnTimerRun, out of 6
    friend void PrintTo(const IntervalCase &c, std::ostream *os) { *os << c.name; }
};

class NstatlnIntervalTest : public NstatlnTest, public testing::WithParamInterface<IntervalCase>
{
};

TEST_P(NstatlnIntervalTest, NotifiesAtTheRightFiringsAndRefreshesEveryOne)
{
    const IntervalCase &c = GetParam();
    bar->setInterval(static_cast<quint16>(c.assigned));
    EXPECT_EQ(bar->Interval(), c.expectedInterval);
    EXPECT_EQ(bar->timer()->interval(), c.expectedTimerPeriod);
    EXPECT_TRUE(bar->timer()->isActive());

    std::vector<int> notifying;
    for (int tick = 1; tick <= 6; ++tick) {
        const int before = notifications;
        const QString textBefore = bar->dateTimePanel()->text();
        now = now.addSecs(1);
        bar->tick();
        EXPECT_NE(bar->dateTimePanel()->text(), textBefore) << "refresh at firing " << tick;
        if (notifications > before)
            notifying.push_back(tick);
    }
    EXPECT_EQ(notifying, c.notifyingTicks);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, NstatlnIntervalTest,
    testing::Values(
        IntervalCase {"FiftyIsIgnored", 50, 1000, 1000, {1, 2, 3, 4, 5, 6}},
        IntervalCase {"NinetyNineIsIgnored", 99, 1000, 1000, {1, 2, 3, 4, 5, 6}},
        IntervalCase {"HundredIsTaken", 100, 100, 100, {1, 2, 3, 4, 5, 6}},
        IntervalCase {"HalfASecond", 500, 500, 500, {1, 2, 3, 4, 5, 6}},
        IntervalCase {"TwoAndAHalfSecondsEveryThird", 2500, 2500, 1000, {3, 6}},
        IntervalCase {"JustBelowTwoSecondsEverySecondFiring", 1999, 1999, 1000, {2, 4, 6}},
        IntervalCase {"OneMillisecondBelowTwoAndAHalf", 2499, 2499, 1000, {2, 4, 6}},
        IntervalCase {"JustBelowOneAndAHalfEveryFiring", 1499, 1499, 1000, {1, 2, 3, 4, 5, 6}},
        IntervalCase {"OneAndAHalfRoundsUp", 1500, 1500, 1000, {2, 4, 6}},
        IntervalCase {"ThreeSeconds", 3000, 3000, 1000, {3, 6}}),
    [](const testing::TestParamInfo<IntervalCase> &row) { return std::string(row.param.name); });

TEST_F(NstatlnTest, ReassigningTheSameLongIntervalDoesNotRestartTheCountdown)
{
    bar->setInterval(3000);
    EXPECT_EQ(bar->TickReload(), 3);
    runTicks(2);
    EXPECT_EQ(bar->TickCountdown(), 1);
    bar->setInterval(3000);
    EXPECT_EQ(bar->TickCountdown(), 1);
    runTicks(1);
    EXPECT_EQ(notifications, 1);
}

TEST_F(NstatlnTest, TheTimerDrivesTheRefresh)
{
    // The one test that lets the event loop run the real timer; 100 ms keeps it short.
    bar->setInterval(100);
    bar->setShowDate(false);
    now = Start.addSecs(3600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifications > 0; }, 5000));
    EXPECT_EQ(bar->dateTimePanel()->text(), QStringLiteral("3:07:09 PM UTC"));
}

// A screen reader finds the clock by one name and reads the time as its text: a label named by
// its text would be renamed, and so announced, every second. (That no event reaches the
// accessibility bus between ticks is checked on the real bus, end to end.)
TEST_F(NstatlnTest, TheClockKeepsItsNameAndIsReadAsText)
{
    window->show();
    QAccessibleInterface *clock = QAccessible::queryAccessibleInterface(bar->dateTimePanel());
    ASSERT_NE(clock, nullptr);
    runTicks(3);
    EXPECT_EQ(clock->text(QAccessible::Name), "Date and time");
    EXPECT_EQ(clock->text(QAccessible::Value), "3/5/26 2:07:12 PM UTC");
    ASSERT_NE(clock->textInterface(), nullptr);
    EXPECT_EQ(clock->textInterface()->text(0, clock->textInterface()->characterCount()),
              "3/5/26 2:07:12 PM UTC");
}

class NstatlnHintTest : public NstatlnTest
{
protected:
    void SetUp() override
    {
        NstatlnTest::SetUp();
        exitButton = new QPushButton(QStringLiteral("Exit"), window.get());
        exitButton->setStatusTip(QStringLiteral("Exit"));
        exitButton->setGeometry(10, 10, 80, 30);
        plainButton = new QPushButton(QStringLiteral("Plain"), window.get());
        plainButton->setGeometry(200, 10, 80, 30);
        bar->setCaption(QStringLiteral("Welcome"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Qt drops a move to where the pointer already is, and the previous test's window
        // stood at the same place: start each test from an empty spot of the window.
        QTest::mouseMove(window.get(), QPoint(450, 150));
    }

    QPushButton *exitButton = nullptr;
    QPushButton *plainButton = nullptr;
};

TEST_F(NstatlnHintTest, PointingAtAControlShowsItsHintExactly)
{
    QTest::mouseMove(exitButton, QPoint(20, 15));
    EXPECT_EQ(bar->Caption(), QStringLiteral("Exit"));
}

TEST_F(NstatlnHintTest, MovingToAControlWithoutHintEmptiesTheCaptionForGood)
{
    QTest::mouseMove(exitButton, QPoint(20, 15));
    QTest::mouseMove(plainButton, QPoint(20, 15));
    EXPECT_EQ(bar->Caption(), QString());
    runTicks(2);
    EXPECT_EQ(bar->Caption(), QString()) << "the caption is not restored";
}

TEST_F(NstatlnHintTest, ControlsWithoutHintsKeepTheCaptionUntilAHintHasShown)
{
    QTest::mouseMove(plainButton, QPoint(20, 15));
    QTest::mouseMove(window.get(), QPoint(300, 150));
    EXPECT_EQ(bar->Caption(), QStringLiteral(" Welcome"));
}

TEST_F(NstatlnHintTest, MovingOffAControlOntoItsBareWindowEmptiesTheCaption)
{
    QTest::mouseMove(exitButton, QPoint(20, 15));
    QTest::mouseMove(window.get(), QPoint(300, 150));
    EXPECT_EQ(bar->Caption(), QString());
}

TEST_F(NstatlnHintTest, AControlWithoutHintOfItsOwnShowsTheHintOfWhatHoldsIt)
{
    auto *panel = new QWidget(window.get());
    panel->setStatusTip(QStringLiteral("Loan inputs"));
    panel->setGeometry(10, 100, 200, 60);
    auto *inner = new QPushButton(QStringLiteral("Inner"), panel);
    inner->setGeometry(10, 10, 80, 30);
    panel->show();
    QTest::mouseMove(inner, QPoint(20, 15));
    EXPECT_EQ(bar->Caption(), QStringLiteral("Loan inputs"));
}

// The preview's Print button closes its modal window under the pointer: the button never
// hears the pointer leave, so the hint it gave must still give way to the next control's.
TEST_F(NstatlnHintTest, AfterAModalWindowClosedAControlWithoutHintEmptiesTheCaption)
{
    QDialog dialog(window.get());
    // Beside the window: the headless platform hands the pointer to the first window under it,
    // and the blocked main window would take the moves meant for the dialog.
    dialog.setGeometry(window->geometry().right() + 50, 0, 200, 100);
    auto *print = new QPushButton(QStringLiteral("Print"), &dialog);
    print->setStatusTip(QStringLiteral("Prints the document"));
    print->setGeometry(10, 10, 80, 30);
    QObject::connect(print, &QPushButton::clicked, &dialog, &QDialog::accept);
    QString hintInDialog;
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitForWindowExposed(&dialog))
            return dialog.reject();
        QTest::mouseMove(print, QPoint(20, 15));
        hintInDialog = bar->Caption();
        QTest::mouseClick(print, Qt::LeftButton, {}, QPoint(20, 15));
    });
    // Whatever goes wrong above, the dialog does not stay open.
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(hintInDialog, QStringLiteral("Prints the document"));
    QTest::mouseMove(plainButton, QPoint(20, 15));
    EXPECT_EQ(bar->Caption(), QString());
}

// Printing to a file closes the preview under the pointer, which stays over where its Print
// button was: no control is entered, and the bar must not go on offering to print.
TEST_F(NstatlnHintTest, AWindowThatClosesUnderThePointerTakesItsHintAndTheCaptionReturns)
{
    QDialog dialog(window.get());
    dialog.setGeometry(window->geometry().right() + 50, 0, 200, 100);
    auto *print = new QPushButton(QStringLiteral("Print"), &dialog);
    print->setStatusTip(QStringLiteral("Prints the document"));
    print->setGeometry(10, 10, 80, 30);
    QObject::connect(print, &QPushButton::clicked, &dialog, &QDialog::accept);
    QString hintInDialog;
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitForWindowExposed(&dialog))
            return dialog.reject();
        QTest::mouseMove(print, QPoint(20, 15));
        hintInDialog = bar->Caption();
        QTest::mouseClick(print, Qt::LeftButton, {}, QPoint(20, 15));
    });
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    ASSERT_EQ(hintInDialog, QStringLiteral("Prints the document"));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->Caption(), QStringLiteral(" Welcome"));
    // The next control the pointer enters speaks as before.
    QTest::mouseMove(exitButton, QPoint(20, 15));
    EXPECT_EQ(bar->Caption(), QStringLiteral("Exit"));
}

// Only the window of the control whose hint shows takes it away: another window closing (a
// message over the main window) leaves the main window's hint.
TEST_F(NstatlnHintTest, AnotherWindowClosingKeepsTheHint)
{
    QTest::mouseMove(exitButton, QPoint(20, 15));
    ASSERT_EQ(bar->Caption(), QStringLiteral("Exit"));
    QWidget other;
    other.setGeometry(window->geometry().right() + 50, 0, 100, 60);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->Caption(), QStringLiteral("Exit"));
}

TEST_F(NstatlnHintTest, HintsFromOtherWindowsOfTheApplicationShowToo)
{
    QWidget other;
    QStatusTipEvent tip(QStringLiteral("From elsewhere"));
    QCoreApplication::sendEvent(&other, &tip);
    EXPECT_EQ(bar->Caption(), QStringLiteral("From elsewhere"));
}

TEST_F(NstatlnHintTest, OnlyTheNewestBarShowsHints)
{
    auto *second = new TNStatusLine(window.get());
    second->setCaption(QStringLiteral("Second"));
    QTest::mouseMove(exitButton, QPoint(20, 15));
    EXPECT_EQ(second->Caption(), QStringLiteral("Exit"));
    EXPECT_EQ(bar->Caption(), QStringLiteral(" Welcome"));
}

TEST_F(NstatlnHintTest, ADestroyedBarReceivesNoMoreHints)
{
    auto *second = new TNStatusLine(window.get());
    delete second;
    delete bar;
    bar = nullptr;
    // Under the sanitizers a hint reaching freed memory fails here.
    QStatusTipEvent tip(QStringLiteral("Exit"));
    QCoreApplication::sendEvent(exitButton, &tip);
    QTest::mouseMove(exitButton, QPoint(20, 15));
    QTest::mouseMove(plainButton, QPoint(20, 15));
    SUCCEED();
}

} // namespace
