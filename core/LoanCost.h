// SPDX-License-Identifier: MIT
// The cost of a loan: the annual percentage rate by the United States actuarial method and the
// European APRC, over one advance and the payments that repay it.
#pragma once

#include "LoanSchedule.h"

#include <optional>
#include <string>
#include <vector>

/// One payment of a stream.
struct StreamPayment
{
    Cents Amount = 0; ///< 0 or more; payments of 0 are left out of every sum
    CivilDate Date;
    /// The day of the month that the payment's series falls on (1..31) where it differs from
    /// Date.Day because a shorter month clamped it: 30 for 28 February in a series on the 30th,
    /// 31 for a series on the last day of each month. 0: Date.Day, except that a payment on the
    /// last day of its month whose neighbour in the stream is also on a month's last day counts
    /// as a payment of a series on the last day of each month.
    int DayOfMonth = 0;
};

/// A loan as the regulators' methods see it: the amount financed, paid out on one day, and the
/// payments that repay it.
struct PaymentStream
{
    Cents Advance = 0; ///< the amount financed, above 0
    CivilDate AdvanceDate;
    std::vector<StreamPayment> Payments; ///< in date order, none before AdvanceDate
};

/// How the payments of one group follow each other.
enum class StreamFrequency
{
    Monthly,
    SemiMonthly, ///< on the first date's day d and d + 15 (d - 15 and d where d is above 15)
    Biweekly, ///< every 14 days
    Weekly,
    Quarterly, ///< every 3 months
    SemiAnnual, ///< every 6 months
    Annual,
    EveryFourWeeks,
    EveryTwoMonths,
    Single, ///< one payment on its date
};

/// Count equal payments of Amount, the first on First.
struct PaymentGroup
{
    int Count = 1; ///< 1 or more; 1 for Single
    Cents Amount = 0;
    StreamFrequency Frequency = StreamFrequency::Monthly;
    CivilDate First;
};

/// The dates of `group`: monthly-based ones on the first date's day of the month (or the
/// month's last day where the month is shorter), weekly-based ones a whole number of weeks
/// apart. Raises std::invalid_argument for a count below 1 (above 1 for Single) or a date
/// beyond the year 9999.
std::vector<StreamPayment> GroupPayments(const PaymentGroup &group);

/// The unit period of the actuarial method: the standard interval that the stream's payments
/// fall at most often.
struct UnitPeriod
{
    enum class Kind
    {
        Days, ///< Length days: a day, or the whole term of a loan repaid at once within a year
        Weeks, ///< Length weeks, 1..52
        HalfMonth, ///< a semimonth, 15 days of a 30-day month
        Months, ///< Length months, 1..12 (12: a year)
    };
    Kind Unit = Kind::Months;
    int Length = 1;

    friend bool operator==(const UnitPeriod &, const UnitPeriod &) = default;
};

/// Where one payment falls, counted from the advance in unit periods: Whole full unit periods
/// and a fraction OddNumerator / OddDenominator before them (odd days over 30 for a monthly
/// unit, over 15 for a semimonth, over 7 for a week, remaining months over 12 or days over 365
/// for a year).
struct UnitTime
{
    long long Whole = 0;
    long long OddNumerator = 0;
    long long OddDenominator = 1;

    friend bool operator==(const UnitTime &, const UnitTime &) = default;
};

/// The annual percentage rate by the actuarial method, with what it was computed from.
struct UsApr
{
    /// The nominal annual rate in percent: the unit-period rate times the unit periods in a
    /// year, solved to better than 1E-9 percentage points. Nothing where no rate between
    /// -100 % a unit period and MaxAprPercent equates the payments with the advance.
    std::optional<long double> Percent;
    UnitPeriod Unit;
    long double UnitsPerYear = 12; ///< 12 / months, 24, 52 / weeks, 365 / days
    UnitTime FirstPayment; ///< the first payment's place
};

/// The largest annual rate, in percent, that the solvers look for: the largest rate that the
/// program holds anywhere (9E9 %).
inline constexpr long double MaxAprPercent = 9e9L;

/// The unit period of `stream` by the actuarial method: the common period (one that occurs
/// more than once, the advance to the first payment included) that occurs most often, the
/// smaller one of a tie; where no period repeats, the average period rounded to the nearest
/// standard interval (a day, a week or a multiple of it, a semimonth, a month or a multiple of
/// it up to a year), the smaller one at the midpoint. One payment: the whole term where it is
/// less than a year (in months where it is whole months, else in days), a year otherwise.
/// Raises std::invalid_argument as UsAnnualPercentageRate does.
UnitPeriod UsUnitPeriod(const PaymentStream &stream);

/// `date`'s place after `advance` in `unit` periods. Monthly units count whole months back from
/// the later date (on `dayOfMonth`, clamped to each month's end, 0 for the date's own day) and
/// the odd days before them over 30; multi-month units and semimonths count 30 days for each
/// whole month plus the odd days, then divide by 30 days for each month of the unit or by 15;
/// weekly and daily units divide the days; a year counts whole years back, then the remaining
/// months over 12 where they are whole months, else the remaining days over 365.
UnitTime UsUnitTime(const CivilDate &advance, const CivilDate &date, int dayOfMonth,
                    const UnitPeriod &unit);

/// The annual percentage rate of `stream` by the actuarial method: the advance equals the sum
/// of each payment P discounted as P / ((1 + f i) (1 + i)^t) for its whole unit periods t and
/// odd fraction f, and the rate is i times the unit periods in a year. Raises
/// std::invalid_argument for an advance of 0 or less, no payment above 0, a negative payment,
/// a payment before the advance or payments out of date order.
UsApr UsAnnualPercentageRate(const PaymentStream &stream);

/// The European annual percentage rate of charge of `stream`, in percent: the rate X at which
/// the advance equals the sum of the payments each discounted by (1 + X)^-t, with t the days
/// from the advance to the payment over 365. Nothing where no rate between -100 % and
/// MaxAprPercent solves it. Raises std::invalid_argument as UsAnnualPercentageRate does.
std::optional<long double> EuAnnualPercentageRateOfCharge(const PaymentStream &stream);

/// A schedule's payment stream: the amount financed on the schedule's loan date, and each
/// payment with its extra on its date (on its series' day of the month).
PaymentStream SchedulePaymentStream(const Schedule &schedule, Cents amountFinanced);

/// What a lender discloses of a loan's cost, from its schedule's real payments.
struct LoanDisclosure
{
    Cents Fees = 0;
    Cents Points = 0; ///< the points in cents: Amount * Points / 100, rounded half away from 0
    /// The loan less the fees and the points; 0 or less where they take the whole loan.
    Cents AmountFinanced = 0;
    /// The interest (the odd days' included) plus the fees and the points.
    Cents FinanceCharge = 0;
    /// Every payment and extra payment: the amount financed plus the finance charge.
    Cents TotalOfPayments = 0;
    /// The actuarial annual percentage rate of the amount financed against the payments; its
    /// Percent is nothing where the amount financed is 0 or less or no rate solves it.
    UsApr Apr;
    /// The European APRC of the same stream, in percent; nothing where none solves it.
    std::optional<long double> Aprc;
};

/// The points of `terms` in cents. Raises EOverflow beyond the cents.
Cents PointsAmount(const LoanTerms &terms);

/// The disclosure of `schedule` under its terms' fees and points. Raises EOverflow where a sum
/// leaves the 64-bit range of cents.
LoanDisclosure DiscloseSchedule(const Schedule &schedule);

/// `value` rounded half away from zero to `decimals` (0..6) decimals, as plain text with "."
/// ("9.69", "-0.5000", "12.9620"); "" for a value that is not finite or beyond 9E12.
std::string FormatPlainDecimal(long double value, int decimals);
