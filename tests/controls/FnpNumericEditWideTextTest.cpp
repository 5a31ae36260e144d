// SPDX-License-Identifier: MIT
// The numeric field never hides a digit: a number wider than the field is drawn smaller.
#include "FnpNumericEdit.h"

#include "ArialFont.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <utility>

#include <QImage>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

struct WideCase
{
    const char *what;
    int decimals;
    const char *typed; // keys typed over the selected text
    const char *shown;
};

void PrintTo(const WideCase &c, std::ostream *os)
{
    *os << c.what;
}

// The main window's loan field: 93 x 23, Arial 12 px, centred.
class WideNumberField : public testing::TestWithParam<WideCase>
{
protected:
    void SetUp() override
    {
        TFnpNumericEdit::setDecimalSeparator(u'.');
        window.resize(240, 80);
        field = new TFnpNumericEdit(&window);
        other = new TFnpNumericEdit(&window);
        for (TFnpNumericEdit *f : {field, other}) {
            f->setAlignment(TAlignment::taCenter);
            f->setFont(ArialFont(12));
        }
        field->setGeometry(10, 10, 93, 23);
        other->setGeometry(10, 40, 93, 23);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void typeAndLeave(int decimals, const char *typed)
    {
        field->setDecimals(decimals);
        field->setMinValue(-1e30);
        other->setFocus(Qt::OtherFocusReason);
        field->setFocus(Qt::TabFocusReason); // selects the whole text
        QTest::keyClicks(field, QString::fromLatin1(typed));
        other->setFocus(Qt::TabFocusReason);
    }

    // The columns, in the image's pixels, with the dark pixels of the text inside `area`
    // (given in the image's pixels too).
    static std::pair<int, int> inkColumns(const QImage &image, const QRect &area)
    {
        int first = image.width();
        int last = -1;
        for (int y = area.top() + 1; y < area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 110) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }

    // Where QLineEdit lets the text show: inside the frame and its own margins.
    QRect textArea() const
    {
        QStyleOptionFrame panel;
        panel.initFrom(field);
        panel.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, field);
        return field->style()->subElementRect(QStyle::SE_LineEditContents, &panel, field);
    }

    QWidget window;
    TFnpNumericEdit *field = nullptr;
    TFnpNumericEdit *other = nullptr;
};

TEST_P(WideNumberField, ShowsEveryDigitWhereverTheCaretIs)
{
    const WideCase &c = GetParam();
    typeAndLeave(c.decimals, c.typed);
    ASSERT_EQ(field->text(), QString::fromLatin1(c.shown));
    const int n = int(field->text().size());
    const QRect area = textArea();
    field->setFocus(Qt::MouseFocusReason);
    for (const int caret : {0, n / 2, n}) {
        SCOPED_TRACE(caret);
        field->setCursorPosition(caret);
        const QImage image = field->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        const QRect pixels(area.topLeft() * dpr, area.size() * dpr);
        // Every character stands inside the field, none scrolled away or cut at the frame.
        EXPECT_EQ(field->cursorPositionAt(QPoint(area.left() + 1, area.center().y())), 0);
        EXPECT_EQ(field->cursorPositionAt(QPoint(area.right() - 1, area.center().y())), n);
        const auto [first, last] = inkColumns(image, pixels);
        EXPECT_GT(first, pixels.left());
        EXPECT_LT(last, pixels.right());
        // The caret stands at its place in the text as drawn.
        const qreal caretX
            = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() * dpr;
        if (caret == 0) {
            EXPECT_LE(std::abs(caretX - first), 3 * dpr);
        } else if (caret == n) {
            EXPECT_LE(std::abs(caretX - last), 3 * dpr);
        }
    }
    // In a smaller size of the same font; the field keeps its size.
    EXPECT_LT(field->font().pixelSize(), 12);
    EXPECT_EQ(field->font().family(), ArialFont(12).family());
    EXPECT_EQ(field->designFont().pixelSize(), 12);
    EXPECT_EQ(field->size(), QSize(93, 23));
}

TEST_P(WideNumberField, DraggingAcrossTheFieldSelectsTheWholeNumber)
{
    const WideCase &c = GetParam();
    typeAndLeave(c.decimals, c.typed);
    const QRect area = textArea();
    const int y = area.center().y();
    field->repaint(); // QLineEdit places the text when it paints it, as it would on the screen
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(area.left() + 1, y));
    QTest::mouseMove(field, QPoint(area.center().x(), y));
    QTest::mouseMove(field, QPoint(area.right() - 1, y));
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, QPoint(area.right() - 1, y));
    EXPECT_EQ(field->selectedText(), QString::fromLatin1(c.shown));
}

const WideCase kWideCases[] = {
    {"loan of 90000000000000", 2, "90000000000000", "90000000000000.00"},
    {"sixteen whole digits", 0, "1234567890123456", "1234567890123456"},
    {"negative with three decimals", 3, "-99999999999.999", "-99999999999.999"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, WideNumberField, testing::ValuesIn(kWideCases));

TEST_F(WideNumberField, ANumberThatFitsLooksAsItAlwaysDid)
{
    field->setValue(100000);
    const QImage plain = field->grab().toImage();
    field->setValue(90000000000000);
    ASSERT_LT(field->font().pixelSize(), 12);
    EXPECT_NE(field->grab().toImage(), plain);
    field->setValue(100000);
    EXPECT_EQ(field->font(), ArialFont(12));
    EXPECT_EQ(field->grab().toImage(), plain);
    EXPECT_EQ(field->sizeHint(), other->sizeHint());
}

} // namespace
