// SPDX-License-Identifier: MIT
// The schedule chart's years along the bottom: each year named once, as the table names it.
#include "ScheduleChartPainter.h"

#include "ArialFont.h"
#include "RecordedTexts.h"
#include "ScheduleDocument.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <set>

namespace {

// 100,000 at 8.75 % for 30 years, 786.70 a month and 200 more: paid off after 185 payments,
// the last five in a sixteenth loan year that ends in the same calendar year as the fifteenth.
ScheduleInputs loanPaidOffEarly(CivilDate first)
{
    ScheduleInputs loan;
    loan.Amount = 10'000'000;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.Payment = 78'670;
    loan.Extra = 20'000;
    loan.FirstPayment = first;
    return loan;
}

// The labels under the bars, left to right.
std::vector<std::string> yearLabels(const ScheduleDocument &d, QSize size)
{
    ratemesh::test::TextRecordingDevice device(size.width(), size.height());
    const QFont font = ArialFont(12);
    const QRectF bounds(0, 0, size.width(), size.height());
    {
        QPainter painter(&device);
        PaintScheduleChart(painter, bounds, d, font);
    }
    const ScheduleChartLayout layout(bounds, font, d);
    std::vector<std::pair<double, QString>> below;
    for (const ratemesh::test::RecordedText &t : device.texts())
        if (t.at.y() > layout.barsPlot.bottom() && t.at.x() >= layout.barsPlot.left() - 20
            && !t.text.isEmpty() && t.text.front().isDigit())
            below.emplace_back(t.at.x(), t.text);
    std::sort(below.begin(), below.end());
    std::vector<std::string> labels;
    for (const auto &[x, text] : below)
        labels.push_back(text.toStdString());
    return labels;
}

TEST(ScheduleChartYears, EachLoanYearIsLabelledOnceByItsNumber)
{
    const ScheduleDocument d
        = ScheduleDocument::build(loanPaidOffEarly({2027, 6, 1}), NumberFormat::unitedStates());
    ASSERT_EQ(d.Years.size(), 16u);
    // The fifteenth year's last payment is in May 2042, the sixteenth's in October 2042.
    ASSERT_EQ(d.Years[14].Date.Year, d.Years[15].Date.Year);
    const std::vector<std::string> labels = yearLabels(d, {1200, 500});
    std::vector<std::string> expected;
    for (int year = 1; year <= 16; ++year)
        expected.push_back(std::to_string(year));
    EXPECT_EQ(labels, expected);
}

TEST(ScheduleChartYears, ANarrowChartLeavesYearsOutButNamesNoneTwice)
{
    const ScheduleDocument d
        = ScheduleDocument::build(loanPaidOffEarly({2027, 6, 1}), NumberFormat::unitedStates());
    const std::vector<std::string> labels = yearLabels(d, {300, 300});
    ASSERT_GE(labels.size(), 2u);
    EXPECT_LT(labels.size(), 16u);
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
    EXPECT_EQ(labels.front(), "1");
}

TEST(ScheduleChartYears, CalendarYearsAreLabelledByTheYear)
{
    const ScheduleDocument d
        = ScheduleDocument::build(loanPaidOffEarly({2027, 6, 1}), NumberFormat::unitedStates(),
                                  DateFormat::iso(), ScheduleYearGrouping::CalendarYears);
    const std::vector<std::string> labels = yearLabels(d, {1200, 500});
    std::vector<std::string> expected;
    for (int year = 2027; year <= 2042; ++year)
        expected.push_back(std::to_string(year));
    EXPECT_EQ(labels, expected);
}

} // namespace
