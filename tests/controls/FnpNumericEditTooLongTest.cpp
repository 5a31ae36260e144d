// SPDX-License-Identifier: MIT
// A number longer than the numeric field can show is refused whole, however it arrives: pasted,
// set through the accessible text interface or typed. The field keeps its text, font and size.
#include "FnpNumericEdit.h"

#include "ArialFont.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QTest>

namespace {

// The two windows' fields, set up as the windows set them up.
enum class Field { MainLoan, ScheduleExtra };

struct LongText
{
    const char *what;
    QString (*make)();
};

QString millionDigits()
{
    return QString(1'000'000, u'7');
}

QString longDigitsWithPoint()
{
    return QString(40, u'4') + QStringLiteral(".25");
}

QString longTextWithLetters()
{
    QString text = QStringLiteral("Amount due: ");
    for (int i = 0; i < 8; ++i)
        text += QStringLiteral("1234567890 dollars ");
    return text;
}

const LongText kLongTexts[] = {
    {"a million digits", millionDigits},
    {"a long digit run with a decimal point", longDigitsWithPoint},
    {"long text with letters and digits", longTextWithLetters},
};

using Case = std::tuple<Field, LongText>;

class TooLongForTheField : public testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        TFnpNumericEdit::setDecimalSeparator(u'.');
        window.resize(300, 80);
        field = new TFnpNumericEdit(&window);
        field->setFont(ArialFont(12));
        field->setDecimals(2);
        if (std::get<Field>(GetParam()) == Field::MainLoan) {
            field->setAlignment(TAlignment::taCenter);
            field->setGeometry(10, 10, 93, 23);
        } else {
            field->move(10, 10);
            field->resize(QFontMetrics(field->font()).horizontalAdvance(
                              QStringLiteral("0000000000.00"))
                              + 12,
                          field->sizeHint().height());
        }
        field->setValue(100000);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::TabFocusReason); // selects the whole text
        ASSERT_EQ(field->selectedText(), QStringLiteral("100000.00"));
        size = field->size();
        connect();
    }

    void connect()
    {
        QObject::connect(field, &TFnpNumericEdit::OnTooLong, field, [this] { ++refusals; });
        QObject::connect(field, &TFnpNumericEdit::OnChange, field, [this] { ++changes; });
    }

    QString longText() const { return std::get<LongText>(GetParam()).make(); }

    // Nothing of the refused edit shows: the old number in the given font, at the old size.
    void expectUntouched() const
    {
        EXPECT_EQ(field->text(), QStringLiteral("100000.00"));
        EXPECT_EQ(field->font(), ArialFont(12));
        EXPECT_EQ(field->size(), size);
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(changes, 0);
    }

    QWidget window;
    TFnpNumericEdit *field = nullptr;
    QSize size;
    int refusals = 0;
    int changes = 0;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << (std::get<Field>(c) == Field::MainLoan ? "main window's loan field, "
                                                  : "schedule window's extra payment, ")
        << std::get<LongText>(c).what;
}

TEST_P(TooLongForTheField, APasteIsRefusedWhole)
{
    QGuiApplication::clipboard()->setText(longText());
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    expectUntouched();
    EXPECT_EQ(field->selectedText(), QStringLiteral("100000.00")); // the selection did not go
}

TEST_P(TooLongForTheField, TextSetThroughTheAccessibleInterfaceIsRefusedWhole)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(iface, nullptr);
    iface->setText(QAccessible::Value, longText());
    EXPECT_EQ(refusals, 0); // told once the request has returned
    QCoreApplication::processEvents();
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Texts, TooLongForTheField,
                         testing::Combine(testing::Values(Field::MainLoan, Field::ScheduleExtra),
                                          testing::ValuesIn(kLongTexts)));

class TypingIntoTheField : public TooLongForTheField
{ };

// Typed digits stop at the last one the field can show: that one key is refused, the digits
// before it stay, and the number is never drawn below half the field's size.
TEST_P(TypingIntoTheField, TheDigitThatWouldNotFitIsRefused)
{
    const QString digits(60, u'8');
    QTest::keyClicks(field, digits);
    const QString shown = field->text();
    ASSERT_TRUE(shown.endsWith(QStringLiteral(".00"))) << shown.toStdString();
    const QString integer = shown.chopped(3);
    EXPECT_GT(integer.size(), 12);
    EXPECT_LT(integer.size(), 60);
    EXPECT_EQ(integer, QString(integer.size(), u'8'));
    EXPECT_EQ(refusals, 60 - integer.size());
    EXPECT_GE(field->font().pixelSize(), 6);
    EXPECT_EQ(field->size(), size);
    // Deleting digits of the number is never refused.
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text().size(), shown.size() - 1);
}

// A long number that the field can still show whole is taken, drawn smaller.
TEST_P(TypingIntoTheField, APasteThatFitsIsTaken)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("90000000000000"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("90000000000000.00"));
    EXPECT_EQ(refusals, 0);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(field->size(), size);
}

INSTANTIATE_TEST_SUITE_P(Fields, TypingIntoTheField,
                         testing::Combine(testing::Values(Field::MainLoan, Field::ScheduleExtra),
                                          testing::Values(kLongTexts[0])));

} // namespace
