// SPDX-License-Identifier: MIT
// The date field as the user types into it, as assistive technology sets its text, and its
// calendar from the keyboard.
#include "DateEdit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class DateEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        field = new TDateEdit(&window);
        field->setRules(DateTextRules(QStringLiteral("M/d/yy")));
        field->setDate({2027, 3, 1});
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::TabFocusReason);
        QObject::connect(field, &TDateEdit::dateChanged, field,
                         [this](const CivilDate &d) { changes.push_back(d); });
        QObject::connect(field, &TDateEdit::dateRefused, field,
                         [this](const QString &why) { reasons << why; });
    }

    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(window.windowHandle(), k, m);
    }
    void type(const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window.windowHandle(), *c);
    }

    QWidget window;
    TDateEdit *field = nullptr;
    QLineEdit *other = nullptr;
    std::vector<CivilDate> changes;
    QStringList reasons;
};

TEST_F(DateEditTest, ATypedDateIsTakenOnLeavingWithEveryDigit)
{
    key(Qt::Key_A, Qt::ControlModifier);
    type("3/15/2028");
    EXPECT_EQ(field->text(), "3/15/2028") << "the first digit typed over the selection stays";
    EXPECT_TRUE(changes.empty()) << "nothing is taken while the user types";
    key(Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (CivilDate {2028, 3, 15}));
    EXPECT_EQ(field->date(), (CivilDate {2028, 3, 15}));
    EXPECT_TRUE(reasons.isEmpty());
}

TEST_F(DateEditTest, AnIsoDateIsTakenWithEnterAndShownInTheUsersFormat)
{
    field->selectAll();
    type("2031-06-01");
    key(Qt::Key_Return);
    EXPECT_EQ(field->date(), (CivilDate {2031, 6, 1}));
    EXPECT_EQ(field->text(), "6/1/2031");
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DateEditTest, ADayThatDoesNotExistIsRefusedWithItsReason)
{
    field->selectAll();
    type("2/30/2027");
    key(Qt::Key_Tab);
    EXPECT_EQ(field->date(), (CivilDate {2027, 3, 1}));
    EXPECT_EQ(field->text(), "3/1/2027") << "the field shows the date it holds";
    EXPECT_TRUE(changes.empty());
    ASSERT_EQ(reasons.size(), 1);
    EXPECT_TRUE(reasons[0].startsWith("February 2027 has 28 days")) << reasons[0].toStdString();
}

TEST_F(DateEditTest, TextSetFromOutsideIsTakenAtOnce)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Value), "3/1/2027");
    iface->setText(QAccessible::Value, QStringLiteral("2/30/2027"));
    EXPECT_EQ(field->text(), "3/1/2027");
    EXPECT_EQ(reasons.size(), 1);
    iface->setText(QAccessible::Value, QStringLiteral("6/1/2031"));
    EXPECT_EQ(field->date(), (CivilDate {2031, 6, 1})) << "not the day of the refused text";
    EXPECT_EQ(iface->text(QAccessible::Value), "6/1/2031");
    for (const char *bad : {"xyz", "13/45/2027"}) {
        iface->setText(QAccessible::Value, QString::fromLatin1(bad));
        EXPECT_EQ(field->text(), "6/1/2031") << bad;
    }
    EXPECT_EQ(reasons.size(), 3);
    EXPECT_EQ(changes.size(), 1u);
}

class DateEditCalendar
    : public DateEditTest,
      public ::testing::WithParamInterface<std::pair<Qt::Key, Qt::KeyboardModifiers>>
{
};

TEST_P(DateEditCalendar, OpensFromTheKeyboardAndTakesTheDayChosenWithEnter)
{
    key(GetParam().first, GetParam().second);
    QCalendarWidget *cal = field->calendar();
    ASSERT_NE(cal, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(cal->isVisible(), 2000);
    EXPECT_EQ(cal->selectedDate(), QDate(2027, 3, 1));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(cal->isAncestorOf(focus)) << "the keys go to the calendar";
    QTest::keyClick(focus, Qt::Key_Down); // a week later
    QTest::keyClick(focus, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(field->calendar() == nullptr, 2000);
    EXPECT_EQ(field->date(), (CivilDate {2027, 3, 8}));
    EXPECT_EQ(field->text(), "3/8/2027");
    EXPECT_EQ(changes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DateEditCalendar,
    ::testing::Values(std::pair {Qt::Key_F4, Qt::KeyboardModifiers()},
                      std::pair {Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}),
    [](const auto &row) { return std::string(row.param.first == Qt::Key_F4 ? "F4" : "AltDown"); });

TEST_F(DateEditTest, EscapeClosesTheCalendarAndKeepsTheDate)
{
    key(Qt::Key_F4);
    ASSERT_NE(field->calendar(), nullptr);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_Down);
    QTest::keyClick(focus, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(field->calendar() == nullptr, 2000);
    EXPECT_EQ(field->date(), (CivilDate {2027, 3, 1}));
    EXPECT_TRUE(changes.empty());
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), 2000);
}

} // namespace
