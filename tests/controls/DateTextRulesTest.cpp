// SPDX-License-Identifier: MIT
// The date field's rules: typed dates in the user's short format and in ISO form, and the
// reasons a text is refused.
#include "DateTextRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DateText
{
    const char *name;
    const char *format; // the user's short date format
    const char *text;
    CivilDate date; // when refused: not read
    const char *reason; // nullptr for a date; else a part the reason must contain
};

[[maybe_unused]] void PrintTo(const DateText &row, std::ostream *os)
{
    *os << row.name;
}

class DateTextRulesTest : public ::testing::TestWithParam<DateText>
{
};

TEST_P(DateTextRulesTest, ReadsTheDateOrSaysWhyNot)
{
    const DateText &row = GetParam();
    const DateTextRules rules(QString::fromLatin1(row.format));
    const DateTextRules::Reading reading = rules.read(QString::fromLatin1(row.text));
    if (!row.reason) {
        ASSERT_TRUE(reading.date.has_value()) << reading.reason.toStdString();
        EXPECT_EQ(reading.date->Year, row.date.Year);
        EXPECT_EQ(reading.date->Month, row.date.Month);
        EXPECT_EQ(reading.date->Day, row.date.Day);
        EXPECT_TRUE(reading.reason.isEmpty());
    } else {
        EXPECT_FALSE(reading.date.has_value());
        EXPECT_TRUE(reading.reason.contains(QString::fromLatin1(row.reason)))
            << reading.reason.toStdString();
    }
}

const char *const us = "M/d/yy";
const char *const de = "dd.MM.yy";
const char *const gb = "dd/MM/yyyy";

INSTANTIATE_TEST_SUITE_P(
    Texts, DateTextRulesTest,
    ::testing::Values(
        DateText {"UnitedStates", us, "3/15/2028", {2028, 3, 15}, nullptr},
        DateText {"UnitedStatesPadded", us, "03/05/2028", {2028, 3, 5}, nullptr},
        DateText {"TwoDigitYear", us, "6/1/31", {2031, 6, 1}, nullptr},
        DateText {"SpacesAround", us, "  6/1/2031 ", {2031, 6, 1}, nullptr},
        DateText {"IsoInTheUnitedStates", us, "2028-03-15", {2028, 3, 15}, nullptr},
        DateText {"IsoInGermany", de, "2028-03-15", {2028, 3, 15}, nullptr},
        DateText {"Germany", de, "15.3.2028", {2028, 3, 15}, nullptr},
        DateText {"BritainDayFirst", gb, "01/06/2031", {2031, 6, 1}, nullptr},
        DateText {"AnyOfTheSeparators", gb, "1-6-2031", {2031, 6, 1}, nullptr},
        DateText {"LeapDay", us, "2/29/2028", {2028, 2, 29}, nullptr},
        DateText {"LeapDayOf2000", us, "2/29/2000", {2000, 2, 29}, nullptr},
        DateText {"NoThirtiethOfFebruary", us, "2/30/2027", {}, "February 2027 has 28 days"},
        DateText {"NoLeapDayIn2027", us, "2/29/2027", {}, "February 2027 has 28 days"},
        DateText {"NoLeapDayIn1900", us, "2/29/1900", {}, "February 1900 has 28 days"},
        DateText {"NoThirtyFirstOfApril", gb, "31/04/2028", {}, "April 2028 has 30 days"},
        DateText {"NoIsoThirtiethOfFebruary", de, "2027-02-30", {}, "February 2027 has 28 days"},
        DateText {"NoMonthThirteen", us, "13/45/2027", {}, "There is no month 13"},
        DateText {"NoDayZero", us, "3/0/2028", {}, "there is no day 0"},
        DateText {"Letters", us, "xyz", {}, "\"xyz\" is not a date"},
        DateText {"TwoParts", us, "3/15", {}, "is not a date"},
        DateText {"Empty", us, "", {}, "The date is empty"},
        DateText {"ThreeDigitYear", us, "3/15/202", {}, "four digits"},
        DateText {"ShortMonthName", "d MMM yyyy", "15 Mar 2028", {2028, 3, 15}, nullptr},
        DateText {"LongMonthNameFirst", "d MMM yyyy", "March 15, 2028", {2028, 3, 15}, nullptr},
        DateText {"MonthNameInAnyCase", us, "15 mar 2028", {2028, 3, 15}, nullptr},
        DateText {"UnknownMonthName", us, "15 Mux 2028", {}, "is not a date"},
        DateText {"LettersAmongDigits", us, "3/1x/2028", {}, "is not a date"},
        DateText {"YearBeforeTheRange", us, "3/15/1899", {}, "between 1900 and 9999"},
        DateText {"FiveDigitYear", us, "3/15/10000", {}, "four digits"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(DateTextRules, ShowsDatesInTheUsersFormatWithFourDigitYears)
{
    EXPECT_EQ(DateTextRules("M/d/yy").format({2031, 6, 1}), "6/1/2031");
    EXPECT_EQ(DateTextRules("dd.MM.yy").format({2031, 6, 1}), "01.06.2031");
    EXPECT_EQ(DateTextRules("yyyy-MM-dd").format({2031, 6, 1}), "2031-06-01");
}

TEST(DateTextRules, TheReasonShowsHowToTypeADate)
{
    EXPECT_TRUE(DateTextRules("M/d/yy").read("xyz").reason.endsWith(
        "Type the date as 3/15/2028 or 2028-03-15."));
    EXPECT_TRUE(DateTextRules("dd.MM.yy")
                    .read("")
                    .reason.endsWith("Type the date as 15.03.2028 or 2028-03-15."));
}

TEST(DateTextRules, ADateAfterTheLatestIsRefusedWithTheLatest)
{
    DateTextRules rules("M/d/yy");
    rules.setLatest({9969, 12, 1});
    EXPECT_TRUE(rules.read("12/1/9969").date.has_value());
    const auto late = rules.read("12/2/9969");
    EXPECT_FALSE(late.date.has_value());
    EXPECT_EQ(late.reason, "12/2/9969 is too late here: the latest date is 12/1/9969.");
}

// Whatever the format, the field reads back every date it shows, month names included, in the
// names of the user's language too.
TEST(DateTextRules, EveryShownDateReadsBack)
{
    const QStringList german {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    for (const char *format : {"dd.MM.yy", "M/d/yy", "d MMM yyyy", "d MMMM yyyy", "yyyy-MM-dd"}) {
        const DateTextRules rules(QString::fromLatin1(format), german);
        for (CivilDate d :
             {CivilDate {1900, 1, 1}, CivilDate {2028, 2, 29}, CivilDate {9999, 12, 31}}) {
            const auto reading = rules.read(rules.format(d));
            ASSERT_TRUE(reading.date.has_value()) << format << ": " << reading.reason.toStdString();
            EXPECT_EQ(*reading.date, d) << format;
        }
    }
    EXPECT_EQ(*DateTextRules("d MMM yyyy", german).read(QString::fromUtf8("3 März 2028")).date,
              (CivilDate {2028, 3, 3}));
    // A locale's rules show its own names, and read them back.
    const DateTextRules inGerman(QLocale(QLocale::German, QLocale::Germany));
    const CivilDate day {2028, 3, 3};
    EXPECT_EQ(*inGerman.read(inGerman.format(day)).date, day);
}

} // namespace
