// SPDX-License-Identifier: MIT
// The loan schedule month by month: worked loans, rounding ties, balloons, dates and limits.
//
// The expected figures were worked out apart from this code, with exact rational arithmetic
// (the interest of each month rounded half away from zero to the cent), and checked against the
// published worked example of 100,000 at 8.75 % for 30 years.
#include "LoanSchedule.h"

#include "Errors.h"
#include "Formatters.h"
#include "Real6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

CivilDate date(int y, int m, int d)
{
    return CivilDate {y, m, d};
}

std::string iso(const CivilDate &d)
{
    return FormatIsoDate(d);
}

// One month of a schedule, as the tool's tsv writes it.
struct Month
{
    int number;
    const char *date;
    Cents payment;
    Cents interest;
    Cents principal;
    Cents extra;
    Cents balance;
};

struct LoanCase
{
    const char *name;
    ScheduleInputs in;
    int count;
    const char *payoff;
    Cents totalPayments;
    Cents totalInterest;
    Cents totalExtra;
    bool belowInterest;
    std::vector<Month> months; // spot checks, the first and the last among them
    int paymentsSaved = -1; // -1: no savings expected
    Cents interestSaved = 0;
};

void PrintTo(const LoanCase &c, std::ostream *os)
{
    *os << c.name;
}

ScheduleInputs loan(Cents amount, NanoPercent rate, int years, Cents payment, Cents extra,
                    CivilDate first)
{
    ScheduleInputs in;
    in.Amount = amount;
    in.Rate = rate;
    in.Years = years;
    in.Payment = payment;
    in.Extra = extra;
    in.FirstPayment = first;
    return in;
}

constexpr NanoPercent pct(double percent)
{
    return static_cast<NanoPercent>(percent * 1e9 + (percent < 0 ? -0.5 : 0.5));
}

const LoanCase loanCases[] = {
    {"Worked30Years",
     loan(10'000'000, pct(8.75), 30, 78'670, 0, date(2027, 1, 31)),
     360,
     "2056-12-31",
     28'321'297,
     18'321'297,
     0,
     false,
     {{1, "2027-01-31", 78'670, 72'917, 5'753, 0, 9'994'247},
      {360, "2056-12-31", 78'767, 570, 78'197, 0, 0}}},
    {"Worked30YearsWithExtra",
     loan(10'000'000, pct(8.75), 30, 78'670, 20'000, date(2027, 1, 1)),
     185,
     "2042-05-01",
     14'553'950,
     8'242'473,
     3'688'523,
     false,
     {{1, "2027-01-01", 78'670, 72'917, 25'753, 20'000, 9'974'247},
      {184, "2042-04-01", 78'670, 1'341, 97'329, 20'000, 86'562},
      {185, "2042-05-01", 78'670, 631, 86'562, 8'523, 0}},
     175,
     10'078'824},
    {"ZeroRateLastPaymentSettles",
     loan(100'000, 0, 1, 8'333, 0, date(2027, 1, 31)),
     12,
     "2027-12-31",
     100'000,
     0,
     0,
     false,
     {{1, "2027-01-31", 8'333, 0, 8'333, 0, 91'667}, {12, "2027-12-31", 8'337, 0, 8'337, 0, 0}}},
    {"NegativeRate",
     loan(1'000'000, pct(-2), 1, 83'000, 0, date(2027, 1, 31)),
     12,
     "2027-12-31",
     989'261,
     -10'739,
     0,
     false,
     {{1, "2027-01-31", 83'000, -1'667, 84'667, 0, 915'333},
      {12, "2027-12-31", 76'261, -127, 76'388, 0, 0}}},
    {"StrongNegativeRate",
     loan(1'000'000, pct(-30), 2, 10'000, 0, date(2027, 1, 31)),
     24,
     "2028-12-31",
     602'497,
     -397'503,
     0,
     false,
     {{1, "2027-01-31", 10'000, -25'000, 35'000, 0, 965'000},
      {24, "2028-12-31", 372'497, -9'551, 382'048, 0, 0}}},
    {"BalloonPaymentBelowInterest",
     loan(1'000'000, pct(12), 1, 5'000, 0, date(2027, 1, 31)),
     12,
     "2027-12-31",
     1'123'413,
     123'413,
     0,
     true,
     {{1, "2027-01-31", 5'000, 10'000, -5'000, 0, 1'005'000},
      {2, "2027-02-28", 5'000, 10'050, -5'050, 0, 1'010'050},
      {11, "2027-11-30", 5'000, 10'523, -5'523, 0, 1'057'835},
      {12, "2027-12-31", 1'068'413, 10'578, 1'057'835, 0, 0}}},
    {"BalloonWithExtraSavesNoMonth",
     loan(1'000'000, pct(12), 2, 5'000, 2'500, date(2027, 1, 31)),
     24,
     "2028-12-31",
     1'187'433,
     247'433,
     60'000,
     true,
     {{1, "2027-01-31", 5'000, 10'000, -2'500, 2'500, 1'002'500},
      {23, "2028-11-30", 5'000, 10'612, -3'112, 2'500, 1'064'290},
      {24, "2028-12-31", 1'072'433, 10'643, 1'064'290, 2'500, 0}},
     0,
     7'436},
    {"HundredThousandfoldRateOneYear",
     loan(10'000, pct(1000), 1, 1, 0, date(2027, 1, 31)),
     12,
     "2027-12-31",
     14'416'001,
     14'406'001,
     0,
     true,
     {{1, "2027-01-31", 1, 8'333, -8'332, 0, 18'332},
      {2, "2027-02-28", 1, 15'277, -15'276, 0, 33'608},
      {12, "2027-12-31", 14'415'990, 6'552'723, 7'863'267, 0, 0}}},
    // Half a cent of interest rounds away from zero: +0.5 to 1 cent, -0.5 to -1 cent.
    {"TieHalfCentPositive",
     loan(100, pct(6), 1, 50, 0, date(2027, 1, 31)),
     3,
     "2027-03-31",
     101,
     1,
     0,
     false,
     {{1, "2027-01-31", 50, 1, 49, 0, 51},
      {2, "2027-02-28", 50, 0, 50, 0, 1},
      {3, "2027-03-31", 1, 0, 1, 0, 0}}},
    {"TieHalfCentNegative",
     loan(100, pct(-6), 1, 50, 0, date(2027, 1, 31)),
     2,
     "2027-02-28",
     99,
     -1,
     0,
     false,
     {{1, "2027-01-31", 50, -1, 51, 0, 49}, {2, "2027-02-28", 49, 0, 49, 0, 0}}},
    {"TieOneAndAHalfCentsPositive",
     loan(300, pct(6), 1, 100, 0, date(2027, 1, 31)),
     4,
     "2027-04-30",
     304,
     4,
     0,
     false,
     {{1, "2027-01-31", 100, 2, 98, 0, 202},
      {2, "2027-02-28", 100, 1, 99, 0, 103},
      {4, "2027-04-30", 4, 0, 4, 0, 0}}},
    {"TieOneAndAHalfCentsNegative",
     loan(300, pct(-6), 1, 100, 0, date(2027, 1, 31)),
     3,
     "2027-03-31",
     297,
     -3,
     0,
     false,
     {{1, "2027-01-31", 100, -2, 102, 0, 198},
      {2, "2027-02-28", 100, -1, 101, 0, 97},
      {3, "2027-03-31", 97, 0, 97, 0, 0}}},
    {"RateWithNineDecimals",
     loan(25'000'000, 6'123'456'789, 15, 212'345, 0, date(2027, 1, 31)),
     180,
     "2041-12-31",
     38'307'416,
     13'307'416,
     0,
     false,
     {{1, "2027-01-31", 212'345, 127'572, 84'773, 0, 24'915'227},
      {2, "2027-02-28", 212'345, 127'139, 85'206, 0, 24'830'021},
      {180, "2041-12-31", 297'661, 1'511, 296'150, 0, 0}}},
    // Interest only for 999 years: the balance never falls, the last of 11,988 payments repays
    // the whole amount; from 31 January the dates keep to the months' last days.
    {"InterestOnly999Years",
     loan(10'000'000, pct(1), 999, 8'333, 0, date(2024, 1, 31)),
     11'988,
     "3022-12-31",
     109'896'004,
     99'896'004,
     0,
     false,
     {{1, "2024-01-31", 8'333, 8'333, 0, 0, 10'000'000},
      {2, "2024-02-29", 8'333, 8'333, 0, 0, 10'000'000},
      {14, "2025-02-28", 8'333, 8'333, 0, 0, 10'000'000},
      {11'987, "3022-11-30", 8'333, 8'333, 0, 0, 10'000'000},
      {11'988, "3022-12-31", 10'008'333, 8'333, 10'000'000, 0, 0}}},
    {"InterestOnly999YearsWithExtra",
     loan(10'000'000, pct(1), 999, 8'333, 5'000, date(2024, 1, 31)),
     1'178,
     "2122-02-28",
     9'815'100,
     5'700'100,
     5'885'000,
     false,
     {{1, "2024-01-31", 8'333, 8'333, 5'000, 5'000, 9'995'000},
      {1'178, "2122-02-28", 7'159, 6, 7'153, 0, 0}},
     10'810,
     94'195'904},
};

class LoanScheduleCases : public testing::TestWithParam<LoanCase>
{
};

TEST_P(LoanScheduleCases, MonthsAndTotals)
{
    const LoanCase &c = GetParam();
    const Schedule s = BuildSchedule(c.in);

    ASSERT_EQ(static_cast<int>(s.Months.size()), c.count);
    EXPECT_EQ(s.Totals.Count, c.count);
    EXPECT_EQ(iso(s.Totals.Payoff), c.payoff);
    EXPECT_EQ(s.Totals.Payments, c.totalPayments);
    EXPECT_EQ(s.Totals.Interest, c.totalInterest);
    EXPECT_EQ(s.Totals.Principal, c.in.Amount);
    EXPECT_EQ(s.Totals.Extra, c.totalExtra);
    EXPECT_EQ(s.PaymentBelowInterest, c.belowInterest);
    for (const Month &m : c.months) {
        SCOPED_TRACE("month " + std::to_string(m.number));
        const ScheduleRow &row = s.Months.at(static_cast<std::size_t>(m.number - 1));
        EXPECT_EQ(row.Number, m.number);
        EXPECT_EQ(iso(row.Date), m.date);
        EXPECT_EQ(row.Payment, m.payment);
        EXPECT_EQ(row.Interest, m.interest);
        EXPECT_EQ(row.Principal, m.principal);
        EXPECT_EQ(row.Extra, m.extra);
        EXPECT_EQ(row.Balance, m.balance);
    }
    if (c.paymentsSaved < 0) {
        EXPECT_FALSE(s.Savings.has_value());
    } else {
        ASSERT_TRUE(s.Savings.has_value());
        EXPECT_EQ(s.Savings->PaymentsSaved, c.paymentsSaved);
        EXPECT_EQ(s.Savings->InterestSaved, c.interestSaved);
    }
}

// Every month balances on its own: what is paid is the interest plus the principal, and the
// balance falls by the principal; nothing is paid after the balance reaches 0.
TEST_P(LoanScheduleCases, EveryMonthBalances)
{
    const LoanCase &c = GetParam();
    const Schedule s = BuildSchedule(c.in);
    Cents balance = c.in.Amount;
    for (const ScheduleRow &row : s.Months) {
        EXPECT_EQ(row.Payment + row.Extra, row.Interest + row.Principal) << row.Number;
        EXPECT_EQ(balance - row.Principal, row.Balance) << row.Number;
        EXPECT_GE(row.Balance, 0) << row.Number;
        balance = row.Balance;
    }
    EXPECT_EQ(balance, 0);
}

INSTANTIATE_TEST_SUITE_P(Loans, LoanScheduleCases, testing::ValuesIn(loanCases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(LoanSchedule, ByYearSumsEachYearAndKeepsAShortLastYear)
{
    // The loan with the extra ends in month 185: 15 full years and five months of a 16th.
    const Schedule s
        = BuildSchedule(loan(10'000'000, pct(8.75), 30, 78'670, 20'000, date(2027, 1, 1)));
    const std::vector<ScheduleRow> years = ScheduleByYear(s);
    ASSERT_EQ(years.size(), 16u);
    EXPECT_EQ(years[0].Number, 1);
    EXPECT_EQ(iso(years[0].Date), "2027-12-01");
    EXPECT_EQ(years[0].Payment, 12 * 78'670);
    EXPECT_EQ(years[0].Extra, 12 * 20'000);
    EXPECT_EQ(years[15].Number, 16);
    EXPECT_EQ(iso(years[15].Date), "2042-05-01");
    EXPECT_EQ(years[15].Payment, 5 * 78'670);
    EXPECT_EQ(years[15].Extra, 4 * 20'000 + 8'523);
    EXPECT_EQ(years[15].Balance, 0);
    Cents interest = 0;
    Cents principal = 0;
    for (const ScheduleRow &y : years) {
        interest += y.Interest;
        principal += y.Principal;
        EXPECT_EQ(
            y.Balance,
            s.Months
                .at(std::min<std::size_t>(static_cast<std::size_t>(y.Number) * 12, s.Months.size())
                    - 1)
                .Balance);
    }
    EXPECT_EQ(interest, 8'242'473);
    EXPECT_EQ(principal, 10'000'000);
}

// A balloon that grows for centuries at a high rate leaves the range of cents: the schedule
// says so instead of wrapping round to a wrong balance.
TEST(LoanSchedule, GrowingBalloonRaisesOverflow)
{
    // 100.00 at 12 % paying 0.01 a month passes 2^63 cents in month 3,465.
    EXPECT_THROW(BuildSchedule(loan(10'000, pct(12), 999, 1, 0, date(2027, 1, 31))), EOverflow);
    EXPECT_THROW(BuildSchedule(loan(10'000, pct(12), 289, 1, 0, date(2027, 1, 31))), EOverflow);
    // The same loan over 288 years (3,456 months) still fits.
    const Schedule s = BuildSchedule(loan(10'000, pct(12), 288, 1, 0, date(2027, 1, 31)));
    EXPECT_EQ(s.Months.size(), 3456u);
    EXPECT_TRUE(s.PaymentBelowInterest);
    // A rate of a billion percent overflows the interest of the very first month.
    EXPECT_THROW(BuildSchedule(loan(9'000'000'000'000'000, 9'000'000'000'000'000'000, 1, 1, 0,
                                    date(2027, 1, 31))),
                 EOverflow);
}

// Where only the loan without the extra outgrows the cents, the schedule stands and has no
// savings to show.
TEST(LoanSchedule, NoSavingsWhereTheLoanWithoutTheExtraOverflows)
{
    const Schedule s = BuildSchedule(loan(10'000, pct(12), 999, 0, 10'000, date(2027, 1, 31)));
    ASSERT_EQ(s.Months.size(), 2u); // 101.00 due, 100.00 paid, then the last 1.01
    EXPECT_EQ(s.Totals.Interest, 101);
    EXPECT_FALSE(s.Savings.has_value());
}

struct BadInput
{
    const char *name;
    ScheduleInputs in;
};

TEST(LoanSchedule, RefusesInputsOutsideTheirRanges)
{
    const CivilDate first = date(2027, 1, 31);
    const BadInput bad[] = {
        {"zero amount", loan(0, pct(5), 30, 100, 0, first)},
        {"negative amount", loan(-1, pct(5), 30, 100, 0, first)},
        {"zero years", loan(100, pct(5), 0, 100, 0, first)},
        {"1000 years", loan(100, pct(5), 1000, 100, 0, first)},
        {"no payment and no extra", loan(100, pct(5), 30, 0, 0, first)},
        {"negative payment", loan(100, pct(5), 30, -1, 200, first)},
        {"negative extra", loan(100, pct(5), 30, 200, -1, first)},
        {"-1200 %", loan(100, pct(-1200), 30, 100, 0, first)},
        {"30 February", loan(100, pct(5), 30, 100, 0, date(2027, 2, 30))},
        {"year 0", loan(100, pct(5), 30, 100, 0, date(0, 1, 1))},
    };
    for (const BadInput &b : bad)
        EXPECT_THROW(BuildSchedule(b.in), std::invalid_argument) << b.name;
    // Just above -1200 % a year the debt all but vanishes in the first month.
    const Schedule s = BuildSchedule(loan(100, pct(-1200) + 1, 30, 100, 0, first));
    EXPECT_EQ(s.Months.size(), 1u);
    EXPECT_EQ(s.Months[0].Interest, -100);
    EXPECT_EQ(s.Months[0].Payment, 0);
}

struct DateCase
{
    CivilDate first;
    int months;
    const char *expected;
};

TEST(LoanScheduleDates, SameDayOfTheMonthClampedToItsEnd)
{
    const DateCase cases[] = {
        {date(2024, 1, 31), 1, "2024-02-29"}, // leap year
        {date(2023, 1, 31), 1, "2023-02-28"},
        {date(2024, 1, 31), 2, "2024-03-31"}, // back to the 31st, not the 29th
        {date(2024, 1, 31), 3, "2024-04-30"},
        {date(2099, 12, 31), 2, "2100-02-28"}, // a century that is no leap year
        {date(1999, 12, 31), 2, "2000-02-29"}, // one that is
        {date(2024, 2, 29), 12, "2025-02-28"},
        {date(2024, 2, 29), 48, "2028-02-29"},
        {date(2027, 1, 30), 1, "2027-02-28"},
        {date(2027, 1, 15), 11, "2027-12-15"},
        {date(2027, 1, 15), 12, "2028-01-15"},
        {date(2027, 3, 31), -1, "2027-02-28"},
        {date(2027, 1, 31), -1, "2026-12-31"},
        {date(9999, 12, 31), 1, "10000-01-31"},
    };
    for (const DateCase &c : cases)
        EXPECT_EQ(iso(AddMonths(c.first, c.months)), c.expected)
            << iso(c.first) << " + " << c.months;
}

TEST(LoanScheduleDates, ReadsOnlyValidIsoDates)
{
    ASSERT_TRUE(ParseIsoDate("2027-01-31").has_value());
    EXPECT_EQ(*ParseIsoDate("2027-01-31"), date(2027, 1, 31));
    EXPECT_EQ(*ParseIsoDate("2024-02-29"), date(2024, 2, 29));
    EXPECT_EQ(*ParseIsoDate("0001-01-01"), date(1, 1, 1));
    EXPECT_EQ(*ParseIsoDate("9999-12-31"), date(9999, 12, 31));
    for (const char *bad :
         {"2023-02-29", "2100-02-29", "2027-04-31", "2027-13-01", "2027-00-10", "2027-01-00",
          "0000-01-01", "2027-1-31", "27-01-31", "2027/01/31", "2027-01-31 ", " 2027-01-31",
          "+027-01-31", "2027-0a-31", "", "20270131", "2027-01-311"})
        EXPECT_FALSE(ParseIsoDate(bad).has_value()) << '"' << bad << '"';
}

TEST(LoanScheduleNumbers, ParsesDecimalsExactlyRoundingHalfAwayFromZero)
{
    EXPECT_EQ(ParseNanoPercent("8.75"), 8'750'000'000);
    EXPECT_EQ(ParseNanoPercent("-0.5"), -500'000'000);
    EXPECT_EQ(ParseNanoPercent("0"), 0);
    EXPECT_EQ(ParseNanoPercent("7"), 7'000'000'000);
    EXPECT_EQ(ParseNanoPercent(".25"), 250'000'000);
    EXPECT_EQ(ParseNanoPercent("1.0000000005"), 1'000'000'001); // the tie rounds up
    EXPECT_EQ(ParseNanoPercent("-1.0000000005"), -1'000'000'001); // and down
    EXPECT_EQ(ParseNanoPercent("1.00000000049999"), 1'000'000'000);
    EXPECT_EQ(ParseNanoPercent("8.7500000000000000000000001"), 8'750'000'000);
    EXPECT_EQ(ParseNanoPercent("9000000000"), 9'000'000'000'000'000'000);
    EXPECT_EQ(ParseNanoPercent("0000000000000000000000000008.75"), 8'750'000'000);
    for (const char *bad : {"", "-", ".", "1e-3", "8,75", "1.2.3", " 8", "8 ", "--1", "0x10",
                            "9000000000.000000001", "99999999999999999999999999"})
        EXPECT_FALSE(ParseNanoPercent(bad).has_value()) << '"' << bad << '"';

    EXPECT_EQ(ParseCents("786.70"), 78'670);
    EXPECT_EQ(ParseCents("786.7"), 78'670);
    EXPECT_EQ(ParseCents("0.005"), 1);
    EXPECT_EQ(ParseCents("-0.005"), -1);
    EXPECT_EQ(ParseCents("0.00499"), 0);
    EXPECT_EQ(ParseCents("90000000000000"), 9'000'000'000'000'000);
    EXPECT_FALSE(ParseCents("90000000000000.01").has_value());
    EXPECT_FALSE(ParseCents("1,000").has_value());
}

TEST(LoanScheduleNumbers, StoredValuesRoundHalfAwayFromZero)
{
    // A Loans cell that shows "$52,333" holds 52,332.5 exactly: that is 52,332.50.
    EXPECT_EQ(CentsFromValue(52'332.5L), 5'233'250);
    EXPECT_EQ(CentsFromValue(R6(786.7L)), 78'670);
    EXPECT_EQ(CentsFromValue(0.125L), 13); // ties go away from zero in both signs
    EXPECT_EQ(CentsFromValue(-0.125L), -13);
    EXPECT_EQ(CentsFromValue(0.375L), 38);
    EXPECT_EQ(CentsFromValue(R6(8.75L)), 875);
    EXPECT_THROW(CentsFromValue(1e14L), EOverflow);
    EXPECT_THROW(CentsFromValue(-1e14L), EOverflow);

    EXPECT_EQ(NanoPercentFromValue(R6(8.75L)), 8'750'000'000);
    EXPECT_EQ(NanoPercentFromValue(R6(1.0L / 3.0L)), 333'333'333);
    EXPECT_EQ(NanoPercentFromValue(R6(-2.0L / 3.0L)), -666'666'667);
    EXPECT_THROW(NanoPercentFromValue(1e10L), EOverflow);
}

TEST(LoanScheduleNumbers, PlainCentsForTheTool)
{
    EXPECT_EQ(FormatPlainCents(0), "0.00");
    EXPECT_EQ(FormatPlainCents(5), "0.05");
    EXPECT_EQ(FormatPlainCents(-5), "-0.05");
    EXPECT_EQ(FormatPlainCents(9'994'247), "99942.47");
    EXPECT_EQ(FormatPlainCents(-123'450), "-1234.50");
    EXPECT_EQ(FormatPlainCents(std::numeric_limits<Cents>::min()), "-92233720368547758.08");
    EXPECT_EQ(FormatPlainCents(std::numeric_limits<Cents>::max()), "92233720368547758.07");
}

TEST(LoanScheduleNumbers, CurrencyAmountsExactToTheCent)
{
    const NumberFormat us = NumberFormat::unitedStates();
    EXPECT_EQ(FormatCurrencyCents(0, us), "$0.00");
    EXPECT_EQ(FormatCurrencyCents(7, us), "$0.07");
    EXPECT_EQ(FormatCurrencyCents(99'942'47, us), "$99,942.47");
    EXPECT_EQ(FormatCurrencyCents(123'456'789, us), "$1,234,567.89");
    EXPECT_EQ(FormatCurrencyCents(100'000'00, us), "$100,000.00");
    EXPECT_EQ(FormatCurrencyCents(-500, us), "($5.00)");
    // Far beyond the digits a double holds, still to the cent and never in scientific form.
    EXPECT_EQ(FormatCurrencyCents(std::numeric_limits<Cents>::min(), us),
              "($92,233,720,368,547,758.08)");
    NumberFormat de;
    de.CurrencySymbol = "\xE2\x82\xAC";
    de.PositiveCurrencyPattern = 3;
    de.NegativeCurrencyPattern = 8;
    de.ThousandsSeparator = ".";
    de.DecimalPoint = ",";
    EXPECT_EQ(FormatCurrencyCents(123'450, de), "1.234,50 \xE2\x82\xAC");
    EXPECT_EQ(FormatCurrencyCents(-123'450, de), "-1.234,50 \xE2\x82\xAC");
    // A symbol and a separator of unusual length, as a locale may give them, are written whole.
    NumberFormat odd = de;
    odd.CurrencySymbol = std::string(200, 'X');
    odd.ThousandsSeparator = std::string(40, '_');
    const std::string group(40, '_');
    EXPECT_EQ(FormatCurrencyCents(123'456'789, odd),
              "1" + group + "234" + group + "567,89 " + odd.CurrencySymbol);
    EXPECT_EQ(FormatCurrencyCents(std::numeric_limits<Cents>::min(), odd),
              "-92" + group + "233" + group + "720" + group + "368" + group + "547" + group
                  + "758,08 " + odd.CurrencySymbol);

    EXPECT_EQ(FormatRatePercent(8'750'000'000, us), "8.75%");
    EXPECT_EQ(FormatRatePercent(-500'000'000, us), "-0.5%");
    EXPECT_EQ(FormatRatePercent(7'000'000'000, us), "7%");
    EXPECT_EQ(FormatRatePercent(0, us), "0%");
    EXPECT_EQ(FormatRatePercent(1, us), "0.000000001%");
    EXPECT_EQ(FormatRatePercent(6'123'456'789, de), "6,123456789%");
}

// An amount as the currency format places it, put together the long way: the digits, a separator
// before every third from the right, the point and two decimals, placed by the format's layout.
std::string currencyTheLongWay(Cents cents, const NumberFormat &format)
{
    const std::string plain = FormatPlainCents(cents); // "-1234.50"
    const std::string whole = plain.substr(cents < 0 ? 1 : 0, plain.size() - 3 - (cents < 0));
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += format.ThousandsSeparator;
        grouped += whole[i];
    }
    return PlaceCurrency(grouped + format.DecimalPoint + plain.substr(plain.size() - 2), cents < 0,
                         format);
}

std::size_t charactersOf(const std::string &text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

TEST(LoanScheduleNumbers, CurrencyWriterMeasuresAndWritesEveryLayout)
{
    // Every placement of both signs, with pieces of one and of several bytes (UTF-8), none, and a
    // symbol too long for the writer to hold.
    std::vector<NumberFormat> formats;
    for (int positive = 0; positive < 4; ++positive)
        for (int negative = 0; negative < 16; ++negative) {
            NumberFormat f = NumberFormat::unitedStates();
            f.PositiveCurrencyPattern = positive;
            f.NegativeCurrencyPattern = negative;
            formats.push_back(f);
            f.CurrencySymbol = "\xE2\x82\xAC"; // €
            f.ThousandsSeparator = "\xE2\x80\xAF"; // narrow no-break space
            f.DecimalPoint = ",";
            formats.push_back(f);
        }
    NumberFormat bare;
    bare.CurrencySymbol.clear();
    bare.ThousandsSeparator.clear();
    bare.NegativeCurrencyPattern = 1;
    formats.push_back(bare);
    NumberFormat longSymbol = NumberFormat::unitedStates();
    longSymbol.CurrencySymbol = "Schweizer Franken \xE2\x82\xA3 CHF";
    longSymbol.NegativeCurrencyPattern = 14;
    formats.push_back(longSymbol);
    const Cents lowest = std::numeric_limits<Cents>::min();
    const Cents highest = std::numeric_limits<Cents>::max();
    std::vector<Cents> amounts = {0, lowest, highest, lowest + 1};
    // Each side of every change in the count of digits.
    for (Cents power = 1; power <= highest / 10; power *= 10)
        for (const Cents c : {power - 1, power, power + 1})
            amounts.insert(amounts.end(), {c, -c});
    for (const NumberFormat &f : formats) {
        const CurrencyCentsWriter writer(f);
        for (const Cents c : amounts) {
            const std::string expected = currencyTheLongWay(c, f);
            SCOPED_TRACE(expected);
            ASSERT_EQ(FormatCurrencyCents(c, f), expected);
            const CurrencyCentsWriter::Size size = writer.size(c);
            EXPECT_EQ(size.Bytes, expected.size());
            EXPECT_EQ(size.Shown, charactersOf(expected));
            EXPECT_LE(size.Bytes, writer.room());
            // Flush right in three characters more than it shows: what lies before it is left.
            std::string field(size.Shown + 3 + size.Bytes, '*');
            char *const end = writer.writeRight(field.data(), size.Shown + 3, c);
            EXPECT_EQ(std::string(field.data(), end), "***" + expected);
        }
    }
}

TEST(LoanScheduleNumbers, PlainCentsAndIsoDatesInPlace)
{
    for (const Cents c : {Cents(0), Cents(-1), Cents(99), Cents(-100), Cents(123'456'789),
                          std::numeric_limits<Cents>::min(), std::numeric_limits<Cents>::max()}) {
        char text[PlainCentsRoom];
        const unsigned long long magnitude
            = c < 0 ? 0 - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
        const std::string expected = (c < 0 ? "-" : "") + std::to_string(magnitude / 100) + "."
            + std::to_string(magnitude % 100 + 100).substr(1);
        EXPECT_EQ(std::string(text, WritePlainCents(text, c)), expected);
    }
    // The ten characters of every schedule's dates, and what a date beyond them is written as.
    const std::pair<CivilDate, const char *> dates[] = {
        {{2027, 1, 31}, "2027-01-31"},
        {{1, 1, 1}, "0001-01-01"},
        {{9999, 12, 31}, "9999-12-31"},
        {{0, 0, 0}, "0000-00-00"},
        {{10000, 1, 1}, "10000-01-01"},
        {{-5, 1, 1}, "-0005-01-01"},
        {{2027, 100, -7}, "2027-100--07"},
        {{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
          std::numeric_limits<int>::min()},
         "-2147483648--2147483648--2147483648"},
    };
    for (const auto &[date, expected] : dates) {
        char text[IsoDateRoom];
        EXPECT_EQ(std::string(text, WriteIsoDate(text, date)), expected);
        EXPECT_EQ(FormatIsoDate(date), expected);
    }
}

} // namespace

namespace {

// Every date a schedule writes is one it reads back: the last payment falls on 9999-12-31 at
// the latest.
TEST(LoanScheduleDates, LatestFirstPaymentEndsTheTermOnTheLastDay)
{
    EXPECT_EQ(LatestFirstPayment(1), date(9999, 1, 31));
    EXPECT_EQ(LatestFirstPayment(30), date(9970, 1, 31));
    EXPECT_EQ(LatestFirstPayment(999), date(9001, 1, 31));
    ScheduleInputs in;
    in.Amount = 1'198'800;
    in.Payment = 100;
    in.Rate = 0;
    in.Years = 999;
    in.FirstPayment = date(9001, 1, 31);
    EXPECT_FALSE(ScheduleInputsProblem(in));
    EXPECT_EQ(BuildSchedule(in).Months.back().Date, date(9999, 12, 31));
    in.FirstPayment = date(9001, 2, 1);
    ASSERT_TRUE(ScheduleInputsProblem(in));
    EXPECT_EQ(*ScheduleInputsProblem(in),
              "the payments of 999 years from 9001-02-01 would run past 9999-12-31: the first "
              "payment can be 9001-01-31 at the latest");
    EXPECT_THROW(BuildSchedule(in), std::invalid_argument);
}

TEST(LoanScheduleDates, DefaultFirstPaymentIsTheFirstOfNextMonth)
{
    EXPECT_EQ(DefaultFirstPayment(date(2026, 12, 18)), date(2027, 1, 1));
    EXPECT_EQ(DefaultFirstPayment(date(2027, 1, 31)), date(2027, 2, 1));
    EXPECT_EQ(DefaultFirstPayment(date(2024, 2, 29)), date(2024, 3, 1));
}

TEST(LoanScheduleNumbers, LoanOfTheGridRoundsToTheCentAndRefusesOtherTerms)
{
    const ScheduleInputs in
        = ScheduleInputsOfLoan(R6(100'000), R6(8.75L), 30, R6(786.7L), date(2027, 1, 1));
    EXPECT_EQ(in.Amount, 10'000'000);
    EXPECT_EQ(in.Rate, 8'750'000'000);
    EXPECT_EQ(in.Years, 30);
    EXPECT_EQ(in.Payment, 78'670);
    EXPECT_EQ(in.Extra, 0);
    EXPECT_THROW(ScheduleInputsOfLoan(1, 1, 2.5, 1, date(2027, 1, 1)), std::invalid_argument);
    EXPECT_THROW(ScheduleInputsOfLoan(1, 1, 1000, 1, date(2027, 1, 1)), std::invalid_argument);
    EXPECT_THROW(ScheduleInputsOfLoan(1e15L, 1, 30, 1, date(2027, 1, 1)), EOverflow);
}

} // namespace
