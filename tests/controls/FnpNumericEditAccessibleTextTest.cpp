// SPDX-License-Identifier: MIT
// The numeric field as assistive technology edits it: text set, inserted and deleted through
// Qt's accessible text interface goes through the editing rules, and the menu bar is no exit.
#include "FnpNumericEdit.h"

#include "AccessibleNumberTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

struct AccessibleEdit
{
    const char *name;
    std::function<void(QAccessibleInterface *)> edit;
    QString expected; // worked out by hand from the editing rules, starting from "1.50"
};

[[maybe_unused]] void PrintTo(const AccessibleEdit &edit, std::ostream *os)
{
    *os << edit.name;
}

class NumericFieldAccessibleText : public ::testing::TestWithParam<AccessibleEdit>
{
protected:
    void SetUp() override
    {
        TFnpNumericEdit::setDecimalSeparator(u'.');
        field.setDecimals(2);
        field.setValue(1.5);
        ASSERT_EQ(field.text(), "1.50");
        iface = QAccessible::queryAccessibleInterface(&field);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->editableTextInterface(), nullptr);
    }

    TFnpNumericEdit field;
    QAccessibleInterface *iface = nullptr;
};

TEST_P(NumericFieldAccessibleText, KeepsTheLayoutAndAReadableValue)
{
    int changes = 0;
    QObject::connect(&field, &TFnpNumericEdit::OnChange, &field, [&] { ++changes; });
    EXPECT_NO_THROW(GetParam().edit(iface));
    EXPECT_EQ(field.text(), GetParam().expected);
    EXPECT_NO_THROW((void)field.Value());
    EXPECT_EQ(iface->text(QAccessible::Value), GetParam().expected);
    if (GetParam().expected == "1.50") {
        EXPECT_EQ(changes, 0) << "a refused edit announces no change";
    }
}

QAccessibleEditableTextInterface *editable(QAccessibleInterface *i)
{
    return i->editableTextInterface();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, NumericFieldAccessibleText,
    ::testing::Values(
        AccessibleEdit {"LettersAreRefused",
                        [](QAccessibleInterface *i) { i->setText(QAccessible::Value, "abc"); },
                        "1.50"},
        AccessibleEdit {"ANumberIsTypedIntoTheLayout",
                        [](QAccessibleInterface *i) { i->setText(QAccessible::Value, "12.5"); },
                        "12.50"},
        AccessibleEdit {"SurplusDecimalsAreCutOff",
                        [](QAccessibleInterface *i) { i->setText(QAccessible::Value, "1.555"); },
                        "1.55"},
        AccessibleEdit {"AnInsertedLetterIsRefused",
                        [](QAccessibleInterface *i) { editable(i)->insertText(0, "x"); }, "1.50"},
        AccessibleEdit {"AnInsertedDigitGoesIntoTheIntegerPart",
                        [](QAccessibleInterface *i) { editable(i)->insertText(1, "7"); }, "17.50"},
        AccessibleEdit {"DeletingEverythingLeavesZero",
                        [](QAccessibleInterface *i) { editable(i)->deleteText(0, 4); }, "0.00"},
        AccessibleEdit {"AMinusCannotEnterAFieldWithoutNegatives",
                        [](QAccessibleInterface *i) { editable(i)->replaceText(0, 4, "-3"); },
                        "3.00"}),
    [](const auto &row) { return std::string(row.param.name); });

// A whole text set from outside is the number the caller wants, not a patch of the characters
// that happen to differ from the old text.
class NumericFieldAccessibleWholeText : public ::testing::TestWithParam<AccessibleNumberText>
{ };

TEST_P(NumericFieldAccessibleWholeText, ShowsTheNumberThatWasSet)
{
    TFnpNumericEdit::setDecimalSeparator(u'.');
    TFnpNumericEdit field;
    field.setDecimals(2);
    field.setValue(GetParam().start);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(iface, nullptr);
    iface->setText(QAccessible::Value, QString::fromLatin1(GetParam().set));
    EXPECT_EQ(field.text(), QString::fromLatin1(GetParam().shows));
    EXPECT_EQ(iface->text(QAccessible::Value), QString::fromLatin1(GetParam().shows));
}

INSTANTIATE_TEST_SUITE_P(Texts, NumericFieldAccessibleWholeText,
                         ::testing::ValuesIn(kAccessibleNumberTexts),
                         [](const auto &row) { return std::string(row.param.name); });

// A window with a menu bar and two fields: opening a menu from the keyboard borrows the focus.
class NumericFieldMenuBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TFnpNumericEdit::setDecimalSeparator(u'.');
        auto *client = new QWidget(&window);
        window.setCentralWidget(client);
        field = new TFnpNumericEdit(client);
        other = new TFnpNumericEdit(client);
        other->move(0, 40);
        QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&File"));
        menu->addAction(QStringLiteral("&Nothing"));
        QObject::connect(field, &TFnpNumericEdit::OnExit, field, [this] { ++exits; });
        QObject::connect(field, &TFnpNumericEdit::OnEnter, field, [this] { ++enters; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::TabFocusReason);
        enters = 0;
    }

    QMainWindow window;
    TFnpNumericEdit *field = nullptr;
    TFnpNumericEdit *other = nullptr;
    int exits = 0;
    int enters = 0;
};

TEST_F(NumericFieldMenuBar, GoingToTheMenuBarAndBackIsNeitherExitNorEntry)
{
    window.menuBar()->setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(exits, 0);
    field->setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(enters, 0);
}

TEST_F(NumericFieldMenuBar, GoingOnFromTheMenuBarToAnotherControlIsAnExit)
{
    window.menuBar()->setFocus(Qt::MenuBarFocusReason);
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(exits, 1);
    field->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(enters, 1);
}

TEST_F(NumericFieldMenuBar, AltLetterOpensTheMenuWithoutLeaving)
{
    QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, 2000);
    EXPECT_EQ(exits, 0);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), 2000);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(enters, 0);
}

} // namespace
