// SPDX-License-Identifier: MIT
// The radio group's layout: every label clear of the next column's circles and of the frame.
#include "RadioGroup.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// The loan window's groups, at their sizes and with their items, leading blanks included.
struct GroupDesign
{
    const char *name;
    int columns;
    QStringList items;
};

void PrintTo(const GroupDesign &design, std::ostream *os)
{
    *os << design.name;
}

const GroupDesign kGroups[] = {
    {"rgCalculate", 1, {"Payments", "Loans", "Rates"}},
    {"rgLoan", 3, {" 100", " 250", " 500", " 1000", " 2000", " 2500", " 3000", " 4000", " 5000"}},
    {"rgInterest",
     3,
     {"  .10", "  .125", "  .20", "  .25", "  .333", "  .375", "  .5", "  .75", " 1.0"}},
    {"rgPayments", 3, {"10", "25", "50", "75", "100", "125", "150", "175", "200"}},
};

// So much free width, at the least, between a label's end and the next column's circle, enough
// that nobody takes a number for the next circle's; and between a label and the frame.
constexpr qreal kColumnClearance = 6;
constexpr qreal kFrameClearance = 4;

class RadioGroupLayoutTest : public ::testing::TestWithParam<GroupDesign>
{
protected:
    void SetUp() override
    {
        const GroupDesign &design = GetParam();
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(11);
        group.setFont(arial);
        group.setColumns(design.columns);
        group.setItems(design.items);
        group.setItemIndex(3 % design.items.size());
        group.resize(design.columns == 1 ? 79 : 159, 66);
        group.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    }

    int perColumn() const
    {
        return (int(GetParam().items.size()) + GetParam().columns - 1) / GetParam().columns;
    }

    // Where the style draws an item's circle and how far its text reaches, in the group's
    // coordinates; the text's extent is its advance in the button's font.
    QRectF circle(int i) const
    {
        QRadioButton *b = group.button(i);
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect r = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, b);
        return QRectF(r.translated(b->pos()));
    }
    qreal labelLeft(int i) const
    {
        QRadioButton *b = group.button(i);
        QStyleOptionButton opt;
        opt.initFrom(b);
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).left() + b->x();
    }
    qreal labelRight(int i) const
    {
        QRadioButton *b = group.button(i);
        return labelLeft(i) + QFontMetricsF(b->font()).horizontalAdvance(b->text());
    }

    TRadioGroup group;
};

TEST_P(RadioGroupLayoutTest, EachLabelStandsClearOfTheNextColumnsCircles)
{
    const int count = int(GetParam().items.size());
    for (int i = 0; i + perColumn() < count; ++i) {
        const int row = i % perColumn();
        const int next = (i / perColumn() + 1) * perColumn() + row;
        EXPECT_GE(circle(next).left() - labelRight(i), kColumnClearance)
            << qPrintable(GetParam().items.at(i)) << " against the circle of "
            << qPrintable(GetParam().items.at(next));
        // Nearer its own circle than the next one, so it reads as belonging to its own.
        EXPECT_LT(labelLeft(i) - circle(i).right(), circle(next).left() - labelRight(i))
            << qPrintable(GetParam().items.at(i));
    }
}

TEST_P(RadioGroupLayoutTest, EveryItemStaysInsideTheFrameAndItsButton)
{
    // The frame's two lines on either side: the free width inside runs from x = 2 to the
    // first line on the right.
    const qreal frameLeft = 2;
    const qreal frameRight = group.width() - 2;
    for (int i = 0; i < int(GetParam().items.size()); ++i) {
        const QString item = GetParam().items.at(i);
        EXPECT_GE(circle(i).left() - frameLeft, 2) << qPrintable(item);
        EXPECT_GE(frameRight - labelRight(i), kFrameClearance) << qPrintable(item);
        // The button clips what it paints: the label must fit inside it.
        EXPECT_LE(labelRight(i), group.button(i)->geometry().right() + 1) << qPrintable(item);
    }
}

std::string groupName(const ::testing::TestParamInfo<GroupDesign> &param)
{
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(LoanWindow, RadioGroupLayoutTest, ::testing::ValuesIn(kGroups), groupName);

} // namespace
