// SPDX-License-Identifier: MIT
// Dates written in the user's pattern: numbers, names, quoted text and four-digit years.
#include "DateFormat.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

DateFormat withNames(const char *pattern)
{
    DateFormat f;
    f.Pattern = pattern;
    f.ShortMonths
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    f.LongMonths = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    f.ShortDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    f.LongDays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return f;
}

struct PatternCase
{
    const char *name;
    const char *pattern;
    CivilDate date;
    const char *expected;
};

void PrintTo(const PatternCase &c, std::ostream *os)
{
    *os << c.name;
}

class DateFormatPatterns : public testing::TestWithParam<PatternCase>
{
};

TEST_P(DateFormatPatterns, WritesTheDateAsThePatternSays)
{
    const PatternCase &c = GetParam();
    EXPECT_EQ(FormatDate(c.date, withNames(c.pattern)), c.expected);
}

// The short formats of en_US, de_DE and fr_FR, and the pattern's other fields. 2027-01-05 is a
// Tuesday (2027 begins on a Friday).
INSTANTIATE_TEST_SUITE_P(
    DateFormat, DateFormatPatterns,
    testing::Values(
        PatternCase {"UnitedStatesTwoDigitYearsReadAsFour", "M/d/yy", {2027, 1, 5}, "1/5/2027"},
        PatternCase {"German", "dd.MM.yy", {2027, 1, 5}, "05.01.2027"},
        PatternCase {"French", "dd/MM/yyyy", {2027, 1, 5}, "05/01/2027"},
        PatternCase {"Iso", "yyyy-MM-dd", {2027, 12, 31}, "2027-12-31"},
        PatternCase {"FirstYearHasFourDigits", "yyyy-MM-dd", {1, 1, 1}, "0001-01-01"},
        PatternCase {"MonthNames", "d MMM yyyy / MMMM", {2027, 9, 30}, "30 Sep 2027 / September"},
        PatternCase {"DayNames", "ddd dddd", {2027, 1, 5}, "Tue Tuesday"},
        PatternCase {"LeapDay", "dddd d", {2000, 2, 29}, "Tuesday 29"},
        PatternCase {"QuotedText", "'Day' d 'of' M", {2027, 3, 7}, "Day 7 of 3"},
        PatternCase {"QuotesInsideAndOut", "d''M 'o''clock'", {2027, 3, 7}, "7'3 o'clock"},
        PatternCase {"UnclosedQuoteRunsToTheEnd", "d 'dd", {2027, 3, 7}, "7 dd"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(DateFormat, IsoIsWhatFilesHold)
{
    EXPECT_EQ(FormatDate({2056, 12, 1}, DateFormat::iso()), "2056-12-01");
}

TEST(DateFormat, MissingNamesFallBackToNumbers)
{
    DateFormat f;
    f.Pattern = "MMM dddd";
    EXPECT_EQ(FormatDate({2027, 1, 5}, f), "1 2");
}

TEST(DateFormat, WeekdaysOfKnownDates)
{
    EXPECT_EQ(WeekdayOf({1970, 1, 1}), 3); // Thursday
    EXPECT_EQ(WeekdayOf({2000, 1, 1}), 5); // Saturday
    EXPECT_EQ(WeekdayOf({1, 1, 1}), 0); // Monday, in the proleptic Gregorian calendar
    EXPECT_EQ(WeekdayOf({9999, 12, 31}), 4); // Friday
}

} // namespace
