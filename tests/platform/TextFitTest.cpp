// SPDX-License-Identifier: MIT
// The size a text is drawn in where it is wider than its room.
#include "TextFit.h"

#include "ArialFont.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

qreal widthIn(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

TEST(TextFit, ATextThatFitsKeepsTheFont)
{
    const QFont font = ArialFont(12);
    const QString text = QStringLiteral("100000.00");
    EXPECT_EQ(FontToFit(font, text, widthIn(font, text)), font);
}

TEST(TextFit, AWiderTextGetsTheLargestWholePixelSizeThatFits)
{
    const QFont font = ArialFont(12);
    const QString text = QStringLiteral("90000000000000.00");
    const qreal room = 80;
    ASSERT_GT(widthIn(font, text), room);
    const QFont fitted = FontToFit(font, text, room);
    EXPECT_EQ(fitted.family(), font.family());
    EXPECT_LE(widthIn(fitted, text), room);
    // One pixel larger would not fit.
    QFont larger = fitted;
    larger.setPixelSize(fitted.pixelSize() + 1);
    EXPECT_GT(widthIn(larger, text), room);
}

TEST(TextFit, AFontSizedInPointsShrinksInPoints)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    const QString text = QStringLiteral("$9,999,999,999.99");
    const qreal room = widthIn(font, text) * 0.7;
    const QFont fitted = FontToFit(font, text, room);
    EXPECT_LT(fitted.pointSizeF(), 9);
    EXPECT_LE(widthIn(fitted, text), room);
}

TEST(TextFit, TheSizeInProportionIsCountedInQuarterPixels)
{
    // 12 px by 69/92: 9 px, 36 quarters; rounded down, never up.
    EXPECT_EQ(QuarterPixelsInProportion(12, 92, 69), 36);
    EXPECT_EQ(QuarterPixelsInProportion(12, 93, 69), 35);
}

} // namespace
