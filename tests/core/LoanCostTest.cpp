// SPDX-License-Identifier: MIT
// The annual percentage rate by the actuarial method and the European APRC.
//
// The streams of the first table are the worked examples for the actuarial method that the
// United States regulation on consumer credit publishes with its equations (single advances,
// 1978 dates), each with the rate the regulation gives to two decimals and the unit period and
// first-period fraction that its counting rules give, worked out by hand. The European cases
// are the worked examples of the consumer credit directive of 1998 and cases whose rate is
// known in closed form.
#include "LoanCost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

CivilDate date(int y, int m, int d)
{
    return CivilDate {y, m, d};
}

constexpr Cents dollars(double amount)
{
    return static_cast<Cents>(amount * 100 + (amount < 0 ? -0.5 : 0.5));
}

// How the regular payments of a group follow each other.
enum class Every
{
    Month,
    TwoMonths,
    Quarter,
    Week,
    TwoWeeks,
    FourWeeks,
    HalfMonth, // on the first date's day d and on d + 15
};

// The calendar of the standard library, apart from the code's own day arithmetic.
CivilDate plusDays(CivilDate from, int days)
{
    using namespace std::chrono;
    const year_month_day ymd {sys_days {year {from.Year} / from.Month / from.Day} + std::chrono::days {days}};
    return CivilDate {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

void addPayments(PaymentStream &stream, int count, Cents amount, Every every, CivilDate first)
{
    for (int k = 0; k < count; ++k) {
        StreamPayment p;
        p.Amount = amount;
        switch (every) {
        case Every::Month:
        case Every::TwoMonths:
        case Every::Quarter: {
            const int step = every == Every::Month ? 1 : every == Every::TwoMonths ? 2 : 3;
            p.Date = AddMonths(first, k * step);
            p.DayOfMonth = first.Day;
            break;
        }
        case Every::Week:
        case Every::TwoWeeks:
        case Every::FourWeeks: {
            const int days = every == Every::Week ? 7 : every == Every::TwoWeeks ? 14 : 28;
            p.Date = plusDays(first, k * days);
            break;
        }
        case Every::HalfMonth: {
            const CivilDate month = AddMonths(first, k / 2);
            const int day = k % 2 == 0 ? first.Day : first.Day + 15;
            p.Date = AddMonths(CivilDate {month.Year, month.Month, day}, 0);
            p.DayOfMonth = day;
            break;
        }
        }
        stream.Payments.push_back(p);
    }
}

void addPayment(PaymentStream &stream, Cents amount, CivilDate on)
{
    stream.Payments.push_back(StreamPayment {amount, on, 0});
}

struct AppendixCase
{
    const char *name;
    PaymentStream stream;
    UnitPeriod unit;
    UnitTime first; // the first payment's whole unit periods and odd fraction
    const char *apr; // as the regulation gives it, two decimals
};

void PrintTo(const AppendixCase &c, std::ostream *os)
{
    *os << c.name;
}

PaymentStream advance(Cents amount, CivilDate on)
{
    PaymentStream stream;
    stream.Advance = amount;
    stream.AdvanceDate = on;
    return stream;
}

std::vector<AppendixCase> appendixCases()
{
    using K = UnitPeriod::Kind;
    std::vector<AppendixCase> cases;
    {
        // 5,000.00 on 1978-01-10; 24 monthly payments of 230.00 from 1978-02-10.
        PaymentStream s = advance(dollars(5000), date(1978, 1, 10));
        addPayments(s, 24, dollars(230), Every::Month, date(1978, 2, 10));
        cases.push_back({"MonthlyRegularFirstPeriod", s, {K::Months, 1}, {1, 0, 30}, "9.69"});
    }
    {
        // 6,000.00 on 1978-02-10; 36 monthly payments of 200.00 from 1978-04-01.
        PaymentStream s = advance(dollars(6000), date(1978, 2, 10));
        addPayments(s, 36, dollars(200), Every::Month, date(1978, 4, 1));
        cases.push_back({"MonthlyLongFirstPeriod", s, {K::Months, 1}, {1, 19, 30}, "11.82"});
    }
    {
        // 5,000.00 on 1978-02-23; 24 semimonthly payments of 219.17 on the 1st and 16th from
        // 1978-03-01.
        PaymentStream s = advance(dollars(5000), date(1978, 2, 23));
        addPayments(s, 24, dollars(219.17), Every::HalfMonth, date(1978, 3, 1));
        cases.push_back({"SemimonthlyShortFirstPeriod", s, {K::HalfMonth, 1}, {0, 6, 15}, "10.34"});
    }
    {
        // 10,000.00 on 1978-05-23; 40 quarterly payments of 385.00 from 1978-10-01.
        PaymentStream s = advance(dollars(10000), date(1978, 5, 23));
        addPayments(s, 40, dollars(385), Every::Quarter, date(1978, 10, 1));
        cases.push_back({"QuarterlyLongFirstPeriod", s, {K::Months, 3}, {1, 39, 90}, "8.97"});
    }
    {
        // 500.00 on 1978-03-20; 30 weekly payments of 17.60 from 1978-04-21.
        PaymentStream s = advance(dollars(500), date(1978, 3, 20));
        addPayments(s, 30, dollars(17.60), Every::Week, date(1978, 4, 21));
        cases.push_back({"WeeklyLongFirstPeriod", s, {K::Weeks, 1}, {4, 4, 7}, "14.96"});
    }
    {
        // 5,000.00 on 1978-01-10; 250.00 on 1978-02-10, then 23 monthly payments of 230.00.
        PaymentStream s = advance(dollars(5000), date(1978, 1, 10));
        addPayment(s, dollars(250), date(1978, 2, 10));
        addPayments(s, 23, dollars(230), Every::Month, date(1978, 3, 10));
        cases.push_back({"MonthlyIrregularFirstPayment", s, {K::Months, 1}, {1, 0, 30}, "10.08"});
    }
    {
        // 400.00 on 1978-03-18; 39.50 on 1978-04-20, then 11 payments of 38.31 every four weeks
        // from 1978-05-18.
        PaymentStream s = advance(dollars(400), date(1978, 3, 18));
        addPayment(s, dollars(39.50), date(1978, 4, 20));
        addPayments(s, 11, dollars(38.31), Every::FourWeeks, date(1978, 5, 18));
        cases.push_back({"FourWeeksLongFirstPeriodIrregularFirstPayment", s, {K::Weeks, 4},
                         {1, 5, 28}, "28.50"});
    }
    {
        // 5,000.00 on 1978-01-10; 23 monthly payments of 230.00 from 1978-02-10, then 280.00
        // on 1980-01-10.
        PaymentStream s = advance(dollars(5000), date(1978, 1, 10));
        addPayments(s, 23, dollars(230), Every::Month, date(1978, 2, 10));
        addPayment(s, dollars(280), date(1980, 1, 10));
        cases.push_back({"MonthlyIrregularFinalPayment", s, {K::Months, 1}, {1, 0, 30}, "10.50"});
    }
    {
        // 200.00 on 1978-04-03; 19 payments of 9.50 every two weeks from 1978-04-11, then 30.00
        // on 1979-01-02.
        PaymentStream s = advance(dollars(200), date(1978, 4, 3));
        addPayments(s, 19, dollars(9.50), Every::TwoWeeks, date(1978, 4, 11));
        addPayment(s, dollars(30), date(1979, 1, 2));
        cases.push_back({"TwoWeeksShortFirstPeriodIrregularFinalPayment", s, {K::Weeks, 2},
                         {0, 8, 14}, "12.22"});
    }
    {
        // 5,000.00 on 1978-01-10; 250.00 on 1978-02-10, 22 monthly payments of 230.00 from
        // 1978-03-10, then 280.00 on 1980-01-10.
        PaymentStream s = advance(dollars(5000), date(1978, 1, 10));
        addPayment(s, dollars(250), date(1978, 2, 10));
        addPayments(s, 22, dollars(230), Every::Month, date(1978, 3, 10));
        addPayment(s, dollars(280), date(1980, 1, 10));
        cases.push_back({"MonthlyIrregularFirstAndFinalPayments", s, {K::Months, 1}, {1, 0, 30},
                         "10.90"});
    }
    {
        // 8,000.00 on 1978-01-10; 449.36 on 1978-03-01, 18 payments of 465.00 every two months
        // from 1978-05-01, then 200.00 on 1981-05-01.
        PaymentStream s = advance(dollars(8000), date(1978, 1, 10));
        addPayment(s, dollars(449.36), date(1978, 3, 1));
        addPayments(s, 18, dollars(465), Every::TwoMonths, date(1978, 5, 1));
        addPayment(s, dollars(200), date(1981, 5, 1));
        cases.push_back({"TwoMonthsShortFirstPeriodIrregularFirstAndFinalPayments", s,
                         {K::Months, 2}, {0, 52, 60}, "7.30"});
    }
    {
        // 1,000.00 on 1978-01-03, repaid by 1,080.00 on 1978-09-15: a term of 255 days.
        PaymentStream s = advance(dollars(1000), date(1978, 1, 3));
        addPayment(s, dollars(1080), date(1978, 9, 15));
        cases.push_back({"SinglePaymentTermInDays", s, {K::Days, 255}, {1, 0, 255}, "11.45"});
    }
    return cases;
}

class AppendixExamples : public testing::TestWithParam<AppendixCase>
{
};

TEST_P(AppendixExamples, GiveTheRegulationsRateUnitPeriodAndFirstPeriod)
{
    const AppendixCase &c = GetParam();
    const UsApr apr = UsAnnualPercentageRate(c.stream);
    EXPECT_EQ(apr.Unit, c.unit);
    EXPECT_EQ(apr.FirstPayment, c.first);
    ASSERT_TRUE(apr.Percent.has_value());
    EXPECT_EQ(FormatPlainDecimal(*apr.Percent, 2), c.apr);
}

INSTANTIATE_TEST_SUITE_P(LoanCost, AppendixExamples, testing::ValuesIn(appendixCases()),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(UsAnnualPercentageRate, FirstWorkedExampleToFourDecimals)
{
    PaymentStream s = advance(dollars(5000), date(1978, 1, 10));
    addPayments(s, 24, dollars(230), Every::Month, date(1978, 2, 10));
    const UsApr apr = UsAnnualPercentageRate(s);
    ASSERT_TRUE(apr.Percent.has_value());
    EXPECT_EQ(FormatPlainDecimal(*apr.Percent, 4), "9.6857");
    EXPECT_EQ(apr.UnitsPerYear, 12);
}

// Counting of unit periods by the regulation's rules, cases worked out by hand.
struct UnitTimeCase
{
    const char *name;
    CivilDate advance;
    CivilDate payment;
    int dayOfMonth;
    UnitPeriod unit;
    UnitTime expected;
};

void PrintTo(const UnitTimeCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnitTimes : public testing::TestWithParam<UnitTimeCase>
{
};

TEST_P(UnitTimes, CountWholeUnitsBackFromThePaymentAndOddDaysBeforeThem)
{
    const UnitTimeCase &c = GetParam();
    EXPECT_EQ(UsUnitTime(c.advance, c.payment, c.dayOfMonth, c.unit), c.expected);
}

using K = UnitPeriod::Kind;
INSTANTIATE_TEST_SUITE_P(
    LoanCost, UnitTimes,
    testing::Values(
        // Monthly: 10 March back to 10 February, then 9 days from 1 February.
        UnitTimeCase {"MonthWithOddDays", date(2027, 2, 1), date(2027, 3, 10), 0, {K::Months, 1},
                      {1, 9, 30}},
        // A series on the 30th: 28 February stands for the 30th, so 30 January is a month back.
        UnitTimeCase {"ThirtiethInFebruary", date(2027, 1, 5), date(2027, 2, 28), 30,
                      {K::Months, 1}, {1, 25, 30}},
        // A series on the last day of each month: 30 April back to 31 March.
        UnitTimeCase {"MonthEndSeries", date(2027, 3, 20), date(2027, 4, 30), 31, {K::Months, 1},
                      {1, 11, 30}},
        // Semimonth: 16 March back to 16 February is before the advance: 21 days, 1 and 6/15.
        UnitTimeCase {"SemimonthSecondPayment", date(1978, 2, 23), date(1978, 3, 16), 0,
                      {K::HalfMonth, 1}, {1, 6, 15}},
        // Semimonth: 1 April is one month (30 days) and 6 days after 23 February: 2 and 6/15.
        UnitTimeCase {"SemimonthThirdPayment", date(1978, 2, 23), date(1978, 4, 1), 0,
                      {K::HalfMonth, 1}, {2, 6, 15}},
        // Two weeks: 20 days is one unit and 6 days.
        UnitTimeCase {"TwoWeeks", date(2027, 1, 1), date(2027, 1, 21), 0, {K::Weeks, 2},
                      {1, 6, 14}},
        // A year: two whole years and six whole months.
        UnitTimeCase {"YearAndWholeMonths", date(2020, 1, 3), date(2022, 7, 3), 0,
                      {K::Months, 12}, {2, 6, 12}},
        // A year: two whole years, then 164 days (3 January to 15 June 2020, a leap year).
        UnitTimeCase {"YearAndDays", date(2020, 1, 3), date(2022, 6, 15), 0, {K::Months, 12},
                      {2, 164, 365}},
        // The payment on the advance day.
        UnitTimeCase {"SameDay", date(2027, 1, 1), date(2027, 1, 1), 0, {K::Months, 1},
                      {0, 0, 30}}),
    [](const auto &p) { return std::string(p.param.name); });

// The unit period from the payments' dates alone.
TEST(UsUnitPeriod, SinglePaymentsAMonthApartAreAMonthlyStream)
{
    PaymentStream s = advance(dollars(1000), date(2027, 1, 15));
    for (int k = 1; k <= 6; ++k)
        addPayment(s, dollars(170), AddMonths(date(2027, 1, 15), k));
    EXPECT_EQ(UsUnitPeriod(s), (UnitPeriod {K::Months, 1}));
}

TEST(UsUnitPeriod, MonthEndPaymentsAreAMonthlyStream)
{
    PaymentStream s = advance(dollars(1000), date(2027, 1, 31));
    for (int k = 1; k <= 6; ++k)
        addPayment(s, dollars(170), AddMonths(date(2027, 1, 31), k));
    EXPECT_EQ(UsUnitPeriod(s), (UnitPeriod {K::Months, 1}));
}

TEST(UsUnitPeriod, TwoWeeksWinATieWithTheSemimonthAsTheSmaller)
{
    // Every period of 14 days is both two weeks and a semimonth: the smaller one wins.
    PaymentStream s = advance(dollars(1000), date(2027, 1, 1));
    addPayments(s, 26, dollars(40), Every::TwoWeeks, date(2027, 1, 15));
    EXPECT_EQ(UsUnitPeriod(s), (UnitPeriod {K::Weeks, 2}));
}

TEST(UsUnitPeriod, NoCommonPeriodTakesTheAverageRoundedToAStandardInterval)
{
    // Periods of 40, 50 and 60 days: the average 50 days is nearest to 7 weeks (49 days).
    PaymentStream s = advance(dollars(1000), date(2027, 1, 1));
    addPayment(s, dollars(300), date(2027, 2, 10));
    addPayment(s, dollars(300), date(2027, 4, 1));
    addPayment(s, dollars(450), date(2027, 5, 31));
    EXPECT_EQ(UsUnitPeriod(s), (UnitPeriod {K::Weeks, 7}));
}

TEST(UsUnitPeriod, SinglePaymentBeyondAYearHasAYearAsItsUnit)
{
    PaymentStream s = advance(dollars(1000), date(2026, 3, 1));
    addPayment(s, dollars(1100), date(2027, 3, 1));
    const UsApr apr = UsAnnualPercentageRate(s);
    EXPECT_EQ(apr.Unit, (UnitPeriod {K::Months, 12}));
    ASSERT_TRUE(apr.Percent.has_value());
    // 1,000 grows to 1,100 in exactly one year: 10 %.
    EXPECT_NEAR(*apr.Percent, 10.0L, 1e-12L);
}

TEST(UsUnitPeriod, SinglePaymentInWholeMonthsHasTheTermAsItsUnit)
{
    // Six months: one unit period, two a year; 1,000 to 1,040 is 4 % a half year, 8 % a year.
    PaymentStream s = advance(dollars(1000), date(2027, 1, 15));
    addPayment(s, dollars(1040), date(2027, 7, 15));
    const UsApr apr = UsAnnualPercentageRate(s);
    EXPECT_EQ(apr.Unit, (UnitPeriod {K::Months, 6}));
    EXPECT_EQ(apr.UnitsPerYear, 2);
    ASSERT_TRUE(apr.Percent.has_value());
    EXPECT_NEAR(*apr.Percent, 8.0L, 1e-12L);
}

TEST(UsAnnualPercentageRate, PaymentsThatAddUpToTheAdvanceGiveZero)
{
    PaymentStream s = advance(dollars(1200), date(2027, 1, 1));
    addPayments(s, 12, dollars(100), Every::Month, date(2027, 2, 1));
    const UsApr apr = UsAnnualPercentageRate(s);
    ASSERT_TRUE(apr.Percent.has_value());
    EXPECT_EQ(*apr.Percent, 0.0L);
}

TEST(UsAnnualPercentageRate, PaymentsBelowTheAdvanceGiveANegativeRate)
{
    // 12 payments of 100 repay 1,300: a monthly rate i with 100 (1 - (1 + i)^-12) / i = 1,300.
    // At i = -1.2 % the sum is 1,296.89; at -1.25 % it is 1,300.24 (by hand, to the cent).
    PaymentStream s = advance(dollars(1300), date(2027, 1, 1));
    addPayments(s, 12, dollars(100), Every::Month, date(2027, 2, 1));
    const UsApr apr = UsAnnualPercentageRate(s);
    ASSERT_TRUE(apr.Percent.has_value());
    EXPECT_LT(*apr.Percent, -12 * 1.2L);
    EXPECT_GT(*apr.Percent, -12 * 1.25L);
}

TEST(UsAnnualPercentageRate, RatesNearMinusOneHundredPercentAreStillFound)
{
    // 90 trillion repaid by one cent a month later: (1 + i) = 1E-16.
    PaymentStream s = advance(9'000'000'000'000'000, date(2027, 1, 1));
    addPayments(s, 2, 1, Every::Month, date(2027, 2, 1));
    const UsApr apr = UsAnnualPercentageRate(s);
    ASSERT_TRUE(apr.Percent.has_value());
    EXPECT_GT(*apr.Percent, -1200.0L);
    EXPECT_LT(*apr.Percent, -1199.99L);
}

TEST(UsAnnualPercentageRate, NoRateForPaymentsOnTheAdvanceDayAlone)
{
    PaymentStream s = advance(dollars(1000), date(2027, 1, 1));
    addPayment(s, dollars(900), date(2027, 1, 1));
    EXPECT_FALSE(UsAnnualPercentageRate(s).Percent.has_value());
    EXPECT_FALSE(EuAnnualPercentageRateOfCharge(s).has_value());
}

TEST(UsAnnualPercentageRate, NoRateBeyondTheLargestRateHeld)
{
    // One cent lent, 90 trillion repaid the next day.
    PaymentStream s = advance(1, date(2027, 1, 1));
    addPayment(s, 9'000'000'000'000'000, date(2027, 1, 2));
    EXPECT_FALSE(UsAnnualPercentageRate(s).Percent.has_value());
    EXPECT_FALSE(EuAnnualPercentageRateOfCharge(s).has_value());
}

struct BadStream
{
    const char *name;
    PaymentStream stream;
};

void PrintTo(const BadStream &c, std::ostream *os)
{
    *os << c.name;
}

class BadStreams : public testing::TestWithParam<BadStream>
{
};

TEST_P(BadStreams, AreRefused)
{
    EXPECT_THROW(UsAnnualPercentageRate(GetParam().stream), std::invalid_argument);
    EXPECT_THROW(EuAnnualPercentageRateOfCharge(GetParam().stream), std::invalid_argument);
}

std::vector<BadStream> badStreams()
{
    std::vector<BadStream> cases;
    PaymentStream none = advance(dollars(1000), date(2027, 1, 1));
    cases.push_back({"NoPayments", none});
    PaymentStream zeros = none;
    addPayment(zeros, 0, date(2027, 2, 1));
    cases.push_back({"OnlyZeroPayments", zeros});
    PaymentStream early = none;
    addPayment(early, dollars(1100), date(2026, 12, 31));
    cases.push_back({"PaymentBeforeTheAdvance", early});
    PaymentStream order = none;
    addPayment(order, dollars(600), date(2027, 3, 1));
    addPayment(order, dollars(600), date(2027, 2, 1));
    cases.push_back({"OutOfOrder", order});
    PaymentStream negative = none;
    addPayment(negative, -dollars(1), date(2027, 2, 1));
    cases.push_back({"NegativePayment", negative});
    PaymentStream noAdvance = advance(0, date(2027, 1, 1));
    addPayment(noAdvance, dollars(1), date(2027, 2, 1));
    cases.push_back({"NoAdvance", noAdvance});
    PaymentStream day = none;
    day.Payments.push_back(StreamPayment {dollars(1100), date(2027, 2, 10), 9});
    cases.push_back({"DayOfMonthBeforeTheDate", day});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LoanCost, BadStreams, testing::ValuesIn(badStreams()),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(EuAnnualPercentageRateOfCharge, TheDirectivesFirstExample)
{
    // 1,000 on 1994-01-01 repaid by 1,200 on 1995-07-01, 546 days later: 12.96 %, 13.0 %.
    PaymentStream s = advance(dollars(1000), date(1994, 1, 1));
    addPayment(s, dollars(1200), date(1995, 7, 1));
    const std::optional<long double> aprc = EuAnnualPercentageRateOfCharge(s);
    ASSERT_TRUE(aprc.has_value());
    EXPECT_EQ(FormatPlainDecimal(*aprc, 2), "12.96");
    EXPECT_EQ(FormatPlainDecimal(*aprc, 1), "13.0");
}

TEST(EuAnnualPercentageRateOfCharge, TheDirectivesSecondExample)
{
    // The same loan with 50 of charges kept back, so that 950 is lent:
    // (1200 / 950)^(365 / 546) - 1 = 16.90262 % (by hand, in 40-digit decimal arithmetic).
    PaymentStream s = advance(dollars(950), date(1994, 1, 1));
    addPayment(s, dollars(1200), date(1995, 7, 1));
    const std::optional<long double> aprc = EuAnnualPercentageRateOfCharge(s);
    ASSERT_TRUE(aprc.has_value());
    EXPECT_EQ(FormatPlainDecimal(*aprc, 4), "16.9026");
}

TEST(EuAnnualPercentageRateOfCharge, IsAnEffectiveAnnualRate)
{
    // 1,000,000 repaid as 1,020,000 after 73 days, a fifth of a year: (1.02)^5 - 1.
    PaymentStream s = advance(dollars(1000000), date(2027, 1, 1));
    addPayment(s, dollars(1020000), date(2027, 3, 15));
    const std::optional<long double> aprc = EuAnnualPercentageRateOfCharge(s);
    ASSERT_TRUE(aprc.has_value());
    EXPECT_NEAR(*aprc, 10.40808032L, 1e-8L);
}

TEST(FormatPlainDecimal, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(FormatPlainDecimal(9.68565L, 4), "9.6857");
    EXPECT_EQ(FormatPlainDecimal(-0.125L, 2), "-0.13");
    EXPECT_EQ(FormatPlainDecimal(12.95L, 1), "13.0");
    EXPECT_EQ(FormatPlainDecimal(0.0L, 2), "0.00");
    EXPECT_EQ(FormatPlainDecimal(7.0L, 0), "7");
}

} // namespace

namespace {

std::vector<std::string> datesOf(const std::vector<StreamPayment> &payments)
{
    std::vector<std::string> dates;
    for (const StreamPayment &p : payments)
        dates.push_back(FormatIsoDate(p.Date));
    return dates;
}

TEST(GroupPayments, FollowTheCalendarOfEachFrequency)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(datesOf(GroupPayments({4, 100, StreamFrequency::Monthly, date(2027, 1, 31)})),
              (V {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"}));
    EXPECT_EQ(datesOf(GroupPayments({4, 100, StreamFrequency::SemiMonthly, date(2028, 1, 30)})),
              (V {"2028-01-30", "2028-02-15", "2028-02-29", "2028-03-15"}));
    EXPECT_EQ(datesOf(GroupPayments({3, 100, StreamFrequency::SemiMonthly, date(2027, 3, 1)})),
              (V {"2027-03-01", "2027-03-16", "2027-04-01"}));
    EXPECT_EQ(datesOf(GroupPayments({3, 100, StreamFrequency::Weekly, date(2027, 12, 24)})),
              (V {"2027-12-24", "2027-12-31", "2028-01-07"}));
    EXPECT_EQ(datesOf(GroupPayments({3, 100, StreamFrequency::EveryFourWeeks, date(2028, 2, 1)})),
              (V {"2028-02-01", "2028-02-29", "2028-03-28"}));
    EXPECT_EQ(datesOf(GroupPayments({3, 100, StreamFrequency::EveryTwoMonths, date(2027, 8, 31)})),
              (V {"2027-08-31", "2027-10-31", "2027-12-31"}));
    EXPECT_EQ(datesOf(GroupPayments({2, 100, StreamFrequency::SemiAnnual, date(2027, 8, 31)})),
              (V {"2027-08-31", "2028-02-29"}));
    EXPECT_EQ(datesOf(GroupPayments({1, 100, StreamFrequency::Single, date(2027, 8, 31)})),
              (V {"2027-08-31"}));
}

TEST(GroupPayments, KeepTheSeriesDayOfAClampedDate)
{
    const std::vector<StreamPayment> p
        = GroupPayments({2, 100, StreamFrequency::Monthly, date(2027, 1, 30)});
    EXPECT_EQ(p[1].Date, date(2027, 2, 28));
    EXPECT_EQ(p[1].DayOfMonth, 30);
}

TEST(GroupPayments, RefuseEmptyGroupsAndDatesBeyondTheCalendar)
{
    EXPECT_THROW(GroupPayments({0, 100, StreamFrequency::Monthly, date(2027, 1, 1)}),
                 std::invalid_argument);
    EXPECT_THROW(GroupPayments({2, 100, StreamFrequency::Single, date(2027, 1, 1)}),
                 std::invalid_argument);
    EXPECT_THROW(GroupPayments({3, 100, StreamFrequency::Annual, date(9998, 1, 1)}),
                 std::invalid_argument);
    EXPECT_THROW(GroupPayments({3, 100, StreamFrequency::Weekly, date(9999, 12, 20)}),
                 std::invalid_argument);
}

TEST(UsAnnualPercentageRate, ALongRegularStreamSolvesAsItsClosedForm)
{
    // 100,000 repaid by 200.00 a week for 999 years (51,948 weeks), the first a week after the
    // advance: 200 / i = 100,000 to within (1 + i)^-51948, so i = 0.2 % a week, 10.4 % a year.
    PaymentStream s = advance(dollars(100000), date(2027, 1, 1));
    s.Payments = GroupPayments({999 * 52, dollars(200), StreamFrequency::Weekly, date(2027, 1, 8)});
    const UsApr apr = UsAnnualPercentageRate(s);
    EXPECT_EQ(apr.Unit, (UnitPeriod {UnitPeriod::Kind::Weeks, 1}));
    ASSERT_TRUE(apr.Percent.has_value());
    EXPECT_NEAR(*apr.Percent, 10.4L, 1e-9L);
}

} // namespace

namespace {

// 100,000 at 8.75 % for 30 years paying 786.70 a month from 2027-02-01.
LoanTerms workedLoan()
{
    LoanTerms t;
    t.Amount = dollars(100000);
    t.Rate = 8'750'000'000;
    t.Years = 30;
    t.Payment = dollars(786.70);
    t.FirstPayment = date(2027, 2, 1);
    return t;
}

TEST(DiscloseSchedule, FeesPointsAndALongFirstPeriod)
{
    // Paid out on 2026-12-15, 17 days before one month ahead of the first payment: the first
    // payment is 1,194.23, then 358 of 786.70 and a last one of 787.67; interest 183,620.50.
    // With 1,500.00 of fees and one point (1,000.00), 97,500.00 is financed. The rates solve
    // 97,500 = sum of P_k / ((1 + 17/30 i) (1 + i)^(1 + k)) (9.02996 %) and, for the APRC, the
    // payments discounted over their days from 2026-12-15 / 365 (9.40905 %), both found by
    // bisection in 40-digit decimal arithmetic.
    LoanTerms t = workedLoan();
    t.LoanDate = date(2026, 12, 15);
    t.Fees = dollars(1500);
    t.Points = 1'000'000'000;
    const LoanDisclosure d = DiscloseSchedule(BuildSchedule(t));
    EXPECT_EQ(d.Fees, dollars(1500));
    EXPECT_EQ(d.Points, dollars(1000));
    EXPECT_EQ(d.AmountFinanced, dollars(97500));
    EXPECT_EQ(d.FinanceCharge, dollars(186120.50));
    EXPECT_EQ(d.TotalOfPayments, dollars(283620.50));
    EXPECT_EQ(d.Apr.FirstPayment, (UnitTime {1, 17, 30}));
    ASSERT_TRUE(d.Apr.Percent.has_value());
    EXPECT_EQ(FormatPlainDecimal(*d.Apr.Percent, 4), "9.0300");
    ASSERT_TRUE(d.Aprc.has_value());
    EXPECT_EQ(FormatPlainDecimal(*d.Aprc, 4), "9.4090");
}

TEST(DiscloseSchedule, FeesThatTakeTheWholeLoanLeaveNoRate)
{
    LoanTerms t = workedLoan();
    t.Fees = dollars(60000);
    t.Points = 40'000'000'000;
    const LoanDisclosure d = DiscloseSchedule(BuildSchedule(t));
    EXPECT_EQ(d.AmountFinanced, 0);
    EXPECT_FALSE(d.Apr.Percent.has_value());
    EXPECT_FALSE(d.Aprc.has_value());
}

TEST(DiscloseSchedule, PointsRoundHalfAwayFromZero)
{
    LoanTerms t = workedLoan();
    t.Amount = dollars(12345.67);
    t.Points = 1'500'000'000; // 1.5 % of 12,345.67 is 185.18505
    EXPECT_EQ(PointsAmount(t), dollars(185.19));
}

// Without fees and with a regular first period, every plan's APR is its note rate as shown.
class NoteRate : public testing::TestWithParam<PaymentFrequency>
{
};

TEST_P(NoteRate, IsTheAprOfALoanWithoutFees)
{
    for (const auto &[rate, shown] : {std::pair {8'750'000'000LL, "8.75"},
                                     std::pair {0LL, "0.00"}, std::pair {-1'000'000'000LL, "-1.00"}}) {
        LoanTerms t = workedLoan();
        t.Rate = rate;
        t.Frequency = GetParam();
        t.Payment = 0;
        t.Payment = DefaultPayment(t);
        const Schedule schedule = BuildSchedule(t);
        const LoanDisclosure d = DiscloseSchedule(schedule);
        ASSERT_TRUE(d.Apr.Percent.has_value());
        EXPECT_EQ(FormatPlainDecimal(*d.Apr.Percent, 2), shown)
            << FrequencyKeyword(GetParam()) << " at " << rate;
        EXPECT_EQ(d.Apr.UnitsPerYear, PaymentsPerYear(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(LoanCost, NoteRate, testing::ValuesIn(AllPaymentFrequencies),
                         [](const auto &p) {
                             std::string name(FrequencyKeyword(p.param));
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
