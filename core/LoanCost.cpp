// SPDX-License-Identifier: MIT
// The cost of a loan: the annual percentage rate by the United States actuarial method and the
// European APRC, over one advance and the payments that repay it.
#include "LoanCost.h"

#include "CoreText.h"
#include "Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

bool isLastDayOfMonth(const CivilDate &date)
{
    return date.Day == DaysInMonth(date.Year, date.Month);
}

// Days since 1970-01-01: one number to compare and subtract dates by.
long long dayNumber(const CivilDate &date)
{
    return DaysBetween(CivilDate {1970, 1, 1}, date);
}

long long monthIndex(const CivilDate &date)
{
    return static_cast<long long>(date.Year) * 12 + (date.Month - 1);
}

// The date in month `index` on `day`, clamped to that month's last day.
CivilDate onDay(long long index, int day)
{
    CivilDate date;
    date.Year = static_cast<int>(index / 12);
    date.Month = static_cast<int>(index % 12) + 1;
    date.Day = std::min(day, DaysInMonth(date.Year, date.Month));
    return date;
}

// Whole months measured back from `later` (its series falls on `day`) that fit after
// `earlier`, and the days left over between `earlier` and the first of those months.
struct MonthsBack
{
    long long Months = 0;
    long long Days = 0;
};

MonthsBack monthsBack(const CivilDate &earlier, const CivilDate &later, int day)
{
    const long long start = dayNumber(earlier);
    for (long long m = std::max(0LL, monthIndex(later) - monthIndex(earlier)); m > 0; --m) {
        const long long back = dayNumber(onDay(monthIndex(later) - m, day));
        if (back >= start)
            return {m, back - start};
    }
    return {0, dayNumber(later) - start};
}

// The payments above 0, each with the day its series falls on.
struct Payment
{
    Cents Amount = 0;
    CivilDate Date;
    int Day = 1;
    bool DayGiven = false;
};

std::vector<Payment> validated(const PaymentStream &stream)
{
    if (stream.Advance <= 0)
        throw std::invalid_argument(CoreText("LoanCost", "the advance must be above 0"));
    if (!IsValidDate(stream.AdvanceDate))
        throw std::invalid_argument(CoreText("LoanCost", "the advance date is not a valid date"));
    std::vector<Payment> payments;
    payments.reserve(stream.Payments.size());
    const StreamPayment *previous = nullptr;
    for (const StreamPayment &p : stream.Payments) {
        if (p.Amount < 0)
            throw std::invalid_argument(CoreText("LoanCost", "a payment is below 0"));
        if (!IsValidDate(p.Date))
            throw std::invalid_argument(CoreText("LoanCost", "a payment date is not a valid date"));
        if (dayNumber(p.Date) < dayNumber(stream.AdvanceDate))
            throw std::invalid_argument(CoreText("LoanCost", "a payment comes before the advance"));
        if (previous && dayNumber(p.Date) < dayNumber(previous->Date))
            throw std::invalid_argument(CoreText("LoanCost", "the payments are not in date order"));
        if (p.DayOfMonth != 0
            && (p.DayOfMonth < p.Date.Day || p.DayOfMonth > 31
                || (p.DayOfMonth > p.Date.Day && !isLastDayOfMonth(p.Date))))
            throw std::invalid_argument(
                CoreText("LoanCost", "a payment's day of the month does not fit its date"));
        previous = &p;
        if (p.Amount > 0)
            payments.push_back({p.Amount, p.Date, p.DayOfMonth != 0 ? p.DayOfMonth : p.Date.Day,
                                p.DayOfMonth != 0});
    }
    if (payments.empty())
        throw std::invalid_argument(CoreText("LoanCost", "there is no payment above 0"));
    // A series on the last day of each month: months run from month's end to month's end.
    for (std::size_t k = 0; k < payments.size(); ++k) {
        Payment &p = payments[k];
        if (p.DayGiven || !isLastDayOfMonth(p.Date))
            continue;
        const bool before = k > 0 && isLastDayOfMonth(payments[k - 1].Date)
            && monthIndex(payments[k - 1].Date) != monthIndex(p.Date);
        const bool after = k + 1 < payments.size() && isLastDayOfMonth(payments[k + 1].Date)
            && monthIndex(payments[k + 1].Date) != monthIndex(p.Date);
        if (before || after)
            p.Day = 31;
    }
    return payments;
}

// The nominal length in days of a standard interval, to order them and to round an average.
long double nominalDays(const UnitPeriod &unit)
{
    switch (unit.Unit) {
    case UnitPeriod::Kind::Days:
        return unit.Length;
    case UnitPeriod::Kind::Weeks:
        return 7.0L * unit.Length;
    case UnitPeriod::Kind::HalfMonth:
        return 365.0L / 24;
    case UnitPeriod::Kind::Months:
        return 365.0L / 12 * unit.Length;
    }
    return 0;
}

// Whole months from `a` to `b`, 0 where the interval is not a whole number of months: the
// same day of the month (either date's series day, clamped to its month), or the last day of
// one month to the last day of another.
long long wholeMonths(const CivilDate &a, int dayA, const CivilDate &b, int dayB)
{
    const long long months = monthIndex(b) - monthIndex(a);
    if (months <= 0)
        return 0;
    if (onDay(monthIndex(b), dayA) == b || onDay(monthIndex(a), dayB) == a
        || (isLastDayOfMonth(a) && isLastDayOfMonth(b)))
        return months;
    return 0;
}

// The standard intervals: a day, a semimonth, 1 to 52 weeks, 1 to 12 months.
constexpr std::size_t DayIndex = 0;
constexpr std::size_t HalfMonthIndex = 1;
constexpr std::size_t WeeksIndex = 2;
constexpr std::size_t MonthsIndex = WeeksIndex + 52;
constexpr std::size_t StandardCount = MonthsIndex + 12;

const std::array<UnitPeriod, StandardCount> &standardIntervals()
{
    static const std::array<UnitPeriod, StandardCount> intervals = [] {
        std::array<UnitPeriod, StandardCount> all {};
        all[DayIndex] = {UnitPeriod::Kind::Days, 1};
        all[HalfMonthIndex] = {UnitPeriod::Kind::HalfMonth, 1};
        for (int w = 1; w <= 52; ++w)
            all[WeeksIndex + static_cast<std::size_t>(w) - 1] = {UnitPeriod::Kind::Weeks, w};
        for (int m = 1; m <= 12; ++m)
            all[MonthsIndex + static_cast<std::size_t>(m) - 1] = {UnitPeriod::Kind::Months, m};
        return all;
    }();
    return intervals;
}

UnitPeriod singlePaymentUnit(const CivilDate &advance, const Payment &payment)
{
    const MonthsBack back = monthsBack(advance, payment.Date, payment.Day);
    if (back.Months >= 12)
        return {UnitPeriod::Kind::Months, 12};
    if (back.Months > 0 && back.Days == 0)
        return {UnitPeriod::Kind::Months, static_cast<int>(back.Months)};
    const long long days = DaysBetween(advance, payment.Date);
    return {UnitPeriod::Kind::Days, static_cast<int>(std::max(1LL, days))};
}

UnitPeriod unitPeriodOf(const CivilDate &advance, const std::vector<Payment> &payments)
{
    if (payments.size() == 1)
        return singlePaymentUnit(advance, payments.front());

    // Every standard interval that each period equals, counted; a period of 14 days is both
    // two weeks and (as 13 to 17 days are) a semimonth, and 28 days may be a month as well.
    const std::array<UnitPeriod, StandardCount> &standard = standardIntervals();
    std::array<int, StandardCount> counts {};
    CivilDate from = advance;
    int fromDay = advance.Day;
    for (const Payment &p : payments) {
        const long long days = DaysBetween(from, p.Date);
        if (days == 1)
            ++counts[DayIndex];
        if (days > 0 && days % 7 == 0 && days / 7 <= 52)
            ++counts[static_cast<std::size_t>(WeeksIndex + days / 7 - 1)];
        if (days >= 13 && days <= 17)
            ++counts[HalfMonthIndex];
        const long long months = wholeMonths(from, fromDay, p.Date, p.Day);
        if (months >= 1 && months <= 12)
            ++counts[static_cast<std::size_t>(MonthsIndex + months - 1)];
        from = p.Date;
        fromDay = p.Day;
    }
    std::optional<std::size_t> best;
    for (std::size_t k = 0; k < StandardCount; ++k) {
        if (counts[k] < 2) // a common period occurs more than once
            continue;
        if (!best || counts[k] > counts[*best]
            || (counts[k] == counts[*best] && nominalDays(standard[k]) < nominalDays(standard[*best])))
            best = k;
    }
    if (best)
        return standard[*best];

    // No common period: the average period, rounded to the nearest standard interval.
    const long double average = static_cast<long double>(DaysBetween(advance, payments.back().Date))
        / static_cast<long double>(payments.size());
    UnitPeriod nearest = standard.front();
    for (const UnitPeriod &unit : standard) {
        const long double distance = std::fabs(nominalDays(unit) - average);
        const long double nearestDistance = std::fabs(nominalDays(nearest) - average);
        if (distance < nearestDistance
            || (distance == nearestDistance && nominalDays(unit) < nominalDays(nearest)))
            nearest = unit;
    }
    return nearest;
}

long double unitsPerYear(const UnitPeriod &unit)
{
    switch (unit.Unit) {
    case UnitPeriod::Kind::Days:
        return 365.0L / unit.Length;
    case UnitPeriod::Kind::Weeks:
        return 52.0L / unit.Length;
    case UnitPeriod::Kind::HalfMonth:
        return 24;
    case UnitPeriod::Kind::Months:
        return 12.0L / unit.Length;
    }
    return 12;
}

// One discounted payment: Amount (1 + i)^(-Steps / stepsPerPeriod) / (1 + Simple i).
struct Term
{
    long double Amount = 0;
    long long Steps = 0;
    long double Simple = 0;
};

// Count equal terms Gap steps apart from FirstSteps on, with the same simple-interest part:
// their discounted sum has a closed form, so that a regular stream of any length costs the
// solver as much as a few payments.
struct Run
{
    long double Amount = 0;
    long long FirstSteps = 0;
    long long Gap = 0;
    long long Count = 0;
    long double Simple = 0;
};

std::vector<Run> runsOf(const std::vector<Term> &terms)
{
    std::vector<Run> runs;
    for (const Term &t : terms) {
        if (!runs.empty()) {
            Run &last = runs.back();
            const long long gap = t.Steps - (last.FirstSteps + (last.Count - 1) * last.Gap);
            if (t.Amount == last.Amount && t.Simple == last.Simple
                && (last.Count == 1 || gap == last.Gap)) {
                if (last.Count == 1)
                    last.Gap = gap;
                ++last.Count;
                continue;
            }
        }
        runs.push_back(Run {t.Amount, t.Steps, 0, 1, t.Simple});
    }
    return runs;
}

// d/db ln(sum over j < n of e^(-j b)) = n / (e^(nb) - 1) - 1 / (e^b - 1), by its series where
// n b is small (the closed form cancels there).
long double geometricLogSlope(long long count, long double b)
{
    const auto n = static_cast<long double>(count);
    if (count == 1)
        return 0;
    if (std::fabs(n * b) < 1e-3L)
        return -(n - 1) / 2 + (n * n - 1) * b / 12 - (n * n * n * n - 1) * b * b * b / 720;
    return n / std::expm1(n * b) - 1 / std::expm1(b);
}

// The rate i (per unit period for the actuarial method, per year for the APRC) at which the
// discounted terms add up to `advance`, or nothing where none up to `maxRate` does.
//
// Solved for u = ln(1 + i), in which rates near -100 % stay apart, on the logarithm of the
// discounted sum: that is nearly straight in u (exactly so for one payment), so that Newton's
// steps reach the rate in a few evaluations. The sum falls as u grows, so a bracket [lo, hi]
// always holds the root; a step that leaves it, or shrinks too slowly, is replaced by a
// bisection, and the number of steps is bounded.
std::optional<long double> solveRate(const std::vector<Term> &terms, long double stepsPerPeriod,
                                     Cents advance, Cents paid, long double maxRate)
{
    if (paid == advance)
        return 0.0L;
    const long double logTarget = std::log(static_cast<long double>(advance));
    const std::vector<Run> runs = runsOf(terms);

    // The logarithm of the discounted sum less that of the advance, and its slope in u.
    struct Value
    {
        long double G;
        long double Slope;
    };
    auto evaluate = [&](long double u) -> Value {
        const long double growth = std::expm1(u); // i
        const long double x = u / stepsPerPeriod; // the log-growth of one step
        long double sum = 0;
        long double weighted = 0; // the sum of each run times its logarithmic slope
        for (const Run &r : runs) {
            const long double b = x * static_cast<long double>(r.Gap);
            const long double n = static_cast<long double>(r.Count);
            const long double geometric = r.Count == 1 || b == 0
                ? n
                : std::expm1(-n * b) / std::expm1(-b);
            const long double denominator = 1 + r.Simple * growth;
            const long double value = r.Amount
                * std::exp(-x * static_cast<long double>(r.FirstSteps)) * geometric / denominator;
            const long double logSlope = -static_cast<long double>(r.FirstSteps) / stepsPerPeriod
                + static_cast<long double>(r.Gap) / stepsPerPeriod * geometricLogSlope(r.Count, b)
                - r.Simple * (growth + 1) / denominator;
            sum += value;
            weighted += value * logSlope;
        }
        if (!(sum > 0) || !std::isfinite(sum))
            return {sum > 0 ? std::numeric_limits<long double>::infinity()
                            : -std::numeric_limits<long double>::infinity(),
                    0};
        return {std::log(sum) - logTarget, weighted / sum};
    };

    // A bracket [lo, hi] with G(lo) > 0 > G(hi).
    const long double uMax = std::log1p(maxRate);
    constexpr long double uMin = -16384; // 1 + i below e^-16384: -100 % in every digit held
    long double lo = 0;
    long double hi = 0;
    if (paid > advance) {
        hi = std::min(0.5L, uMax);
        while (evaluate(hi).G > 0) {
            if (hi >= uMax)
                return std::nullopt;
            lo = hi;
            hi = std::min(hi * 2, uMax);
        }
    } else {
        lo = -0.5L;
        while (!(evaluate(lo).G > 0)) {
            if (lo <= uMin)
                return std::nullopt;
            hi = lo;
            lo = std::max(lo * 2, uMin);
        }
    }

    long double u = paid > advance ? lo : hi;
    long double previousStep = hi - lo;
    for (int iteration = 0; iteration < 400; ++iteration) {
        const Value v = evaluate(u);
        if (v.G == 0)
            break;
        if (v.G > 0)
            lo = u;
        else
            hi = u;
        long double next = std::numeric_limits<long double>::quiet_NaN();
        if (std::isfinite(v.G) && std::isfinite(v.Slope) && v.Slope < 0)
            next = u - v.G / v.Slope;
        if (!(next > lo && next < hi) || !(std::fabs(next - u) < 0.5L * previousStep)) {
            next = lo + (hi - lo) / 2;
            if (!(next > lo && next < hi))
                break; // lo and hi are neighbours: nothing finer to find
        }
        previousStep = std::fabs(next - u);
        u = next;
        if (previousStep
            <= 4 * std::numeric_limits<long double>::epsilon() * std::max(std::fabs(u), 1e-3L))
            break;
    }
    return std::expm1(u);
}

} // namespace

std::vector<StreamPayment> GroupPayments(const PaymentGroup &group)
{
    if (group.Count < 1 || (group.Frequency == StreamFrequency::Single && group.Count != 1))
        throw std::invalid_argument(
            CoreText("LoanCost", "a group holds one payment or more (a single payment one)"));
    if (!IsValidDate(group.First))
        throw std::invalid_argument(
            CoreText("LoanCost", "the first date of a group is not a valid date"));
    const long long firstMonth = monthIndex(group.First);
    const long long firstDay = dayNumber(group.First);
    // The last date first, so that a count beyond the calendar allocates nothing.
    const long long last = group.Count - 1;
    const bool beyond = [&] {
        switch (group.Frequency) {
        case StreamFrequency::Monthly:
            return firstMonth + last > monthIndex(CivilDate {9999, 12, 1});
        case StreamFrequency::Quarterly:
            return firstMonth + 3 * last > monthIndex(CivilDate {9999, 12, 1});
        case StreamFrequency::SemiAnnual:
            return firstMonth + 6 * last > monthIndex(CivilDate {9999, 12, 1});
        case StreamFrequency::Annual:
            return firstMonth + 12 * last > monthIndex(CivilDate {9999, 12, 1});
        case StreamFrequency::EveryTwoMonths:
            return firstMonth + 2 * last > monthIndex(CivilDate {9999, 12, 1});
        case StreamFrequency::SemiMonthly:
            return firstMonth + (last + 1) / 2 > monthIndex(CivilDate {9999, 12, 1});
        case StreamFrequency::Weekly:
            return firstDay + 7 * last > dayNumber(CivilDate {9999, 12, 31});
        case StreamFrequency::Biweekly:
            return firstDay + 14 * last > dayNumber(CivilDate {9999, 12, 31});
        case StreamFrequency::EveryFourWeeks:
            return firstDay + 28 * last > dayNumber(CivilDate {9999, 12, 31});
        case StreamFrequency::Single:
            return false;
        }
        return false;
    }();
    if (beyond)
        throw std::invalid_argument(
            CoreText("LoanCost", "a payment date lies beyond the year 9999"));
    std::vector<StreamPayment> payments;
    payments.reserve(static_cast<std::size_t>(group.Count));
    for (int k = 0; k < group.Count; ++k) {
        StreamPayment p;
        p.Amount = group.Amount;
        int months = -1;
        int days = -1;
        switch (group.Frequency) {
        case StreamFrequency::Monthly:
            months = 1;
            break;
        case StreamFrequency::Quarterly:
            months = 3;
            break;
        case StreamFrequency::SemiAnnual:
            months = 6;
            break;
        case StreamFrequency::Annual:
            months = 12;
            break;
        case StreamFrequency::EveryTwoMonths:
            months = 2;
            break;
        case StreamFrequency::Weekly:
            days = 7;
            break;
        case StreamFrequency::Biweekly:
            days = 14;
            break;
        case StreamFrequency::EveryFourWeeks:
            days = 28;
            break;
        case StreamFrequency::Single:
            days = 0;
            break;
        case StreamFrequency::SemiMonthly: {
            // The pair of days d and d + 15: a first date after the 15th is the pair's second.
            const bool second = group.First.Day > 15;
            const int low = second ? group.First.Day - 15 : group.First.Day;
            const int index = k + (second ? 1 : 0);
            p.DayOfMonth = index % 2 == 0 ? low : low + 15;
            p.Date = onDay(firstMonth + index / 2, p.DayOfMonth);
            break;
        }
        }
        if (months > 0) {
            p.Date = onDay(firstMonth + static_cast<long long>(k) * months, group.First.Day);
            p.DayOfMonth = group.First.Day;
        } else if (days >= 0) {
            p.Date = AddDays(group.First, static_cast<long long>(k) * days);
        }
        payments.push_back(p);
    }
    return payments;
}

UnitTime UsUnitTime(const CivilDate &advance, const CivilDate &date, int dayOfMonth,
                    const UnitPeriod &unit)
{
    const int day = dayOfMonth > 0 ? dayOfMonth : date.Day;
    auto divided = [](long long days, long long perUnit) {
        return UnitTime {days / perUnit, days % perUnit, perUnit};
    };
    switch (unit.Unit) {
    case UnitPeriod::Kind::Days:
        return divided(DaysBetween(advance, date), unit.Length);
    case UnitPeriod::Kind::Weeks:
        return divided(DaysBetween(advance, date), 7LL * unit.Length);
    case UnitPeriod::Kind::HalfMonth: {
        const MonthsBack back = monthsBack(advance, date, day);
        return divided(30 * back.Months + back.Days, 15);
    }
    case UnitPeriod::Kind::Months: {
        const MonthsBack back = monthsBack(advance, date, day);
        if (unit.Length == 1)
            return UnitTime {back.Months, back.Days, 30};
        if (unit.Length < 12)
            return divided(30 * back.Months + back.Days, 30LL * unit.Length);
        const long long years = back.Months / 12;
        if (back.Days == 0)
            return UnitTime {years, back.Months % 12, 12};
        const CivilDate yearsBack = onDay(monthIndex(date) - 12 * years, day);
        return UnitTime {years, DaysBetween(advance, yearsBack), 365};
    }
    }
    return {};
}

UnitPeriod UsUnitPeriod(const PaymentStream &stream)
{
    return unitPeriodOf(stream.AdvanceDate, validated(stream));
}

namespace {

UsApr usApr(const PaymentStream &stream, const std::vector<Payment> &payments)
{
    UsApr result;
    result.Unit = unitPeriodOf(stream.AdvanceDate, payments);
    result.UnitsPerYear = unitsPerYear(result.Unit);
    result.FirstPayment = UsUnitTime(stream.AdvanceDate, payments.front().Date,
                                     payments.front().Day, result.Unit);

    std::vector<Term> terms;
    terms.reserve(payments.size());
    Cents paid = 0;
    for (const Payment &p : payments) {
        const UnitTime at = UsUnitTime(stream.AdvanceDate, p.Date, p.Day, result.Unit);
        terms.push_back({static_cast<long double>(p.Amount), at.Whole,
                         static_cast<long double>(at.OddNumerator)
                             / static_cast<long double>(at.OddDenominator)});
        paid = __builtin_add_overflow(paid, p.Amount, &paid) ? std::numeric_limits<Cents>::max()
                                                             : paid;
    }
    const std::optional<long double> rate = solveRate(
        terms, 1, stream.Advance, paid, MaxAprPercent / 100 / result.UnitsPerYear);
    if (rate)
        result.Percent = *rate * result.UnitsPerYear * 100;
    return result;
}

std::optional<long double> euAprc(const PaymentStream &stream,
                                  const std::vector<Payment> &payments)
{
    std::vector<Term> terms;
    terms.reserve(payments.size());
    Cents paid = 0;
    for (const Payment &p : payments) {
        terms.push_back({static_cast<long double>(p.Amount), DaysBetween(stream.AdvanceDate, p.Date), 0});
        paid = __builtin_add_overflow(paid, p.Amount, &paid) ? std::numeric_limits<Cents>::max()
                                                             : paid;
    }
    const std::optional<long double> rate
        = solveRate(terms, 365, stream.Advance, paid, MaxAprPercent / 100);
    if (!rate)
        return std::nullopt;
    return *rate * 100;
}

} // namespace

UsApr UsAnnualPercentageRate(const PaymentStream &stream)
{
    return usApr(stream, validated(stream));
}

std::optional<long double> EuAnnualPercentageRateOfCharge(const PaymentStream &stream)
{
    return euAprc(stream, validated(stream));
}

namespace {

// The day of the month that payment `index` of `frequency` from `first` is scheduled for,
// before a shorter month clamps it: 0 for the plans that count days.
int seriesDay(PaymentFrequency frequency, const CivilDate &first, int index)
{
    switch (frequency) {
    case PaymentFrequency::Monthly:
    case PaymentFrequency::Quarterly:
    case PaymentFrequency::SemiAnnual:
    case PaymentFrequency::Annual:
        return first.Day;
    case PaymentFrequency::SemiMonthly: {
        const bool second = first.Day > 15;
        const int low = second ? first.Day - 15 : first.Day;
        return (index + (second ? 1 : 0)) % 2 == 0 ? low : low + 15;
    }
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        return 0;
    }
    return 0;
}

Cents checkedSum(Cents a, Cents b)
{
    Cents sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw EOverflow();
    return sum;
}

} // namespace

PaymentStream SchedulePaymentStream(const Schedule &schedule, Cents amountFinanced)
{
    PaymentStream stream;
    stream.Advance = amountFinanced;
    stream.AdvanceDate = schedule.LoanDate;
    stream.Payments.reserve(schedule.Months.size());
    const LoanTerms &terms = schedule.Terms;
    for (std::size_t k = 0; k < schedule.Months.size(); ++k) {
        const ScheduleRow &row = schedule.Months[k];
        const int day = seriesDay(terms.Frequency, terms.FirstPayment, static_cast<int>(k));
        stream.Payments.push_back(StreamPayment {checkedSum(row.Payment, row.Extra), row.Date,
                                                 day >= row.Date.Day ? day : 0});
    }
    return stream;
}

Cents PointsAmount(const LoanTerms &terms)
{
    __extension__ typedef __int128 Int128;
    // Amount * Points / (100 * 1E9), rounded half away from zero, exactly.
    const Int128 product = Int128(terms.Amount) * terms.Points;
    constexpr Int128 divisor = Int128(100) * 1'000'000'000;
    const bool negative = product < 0;
    const Int128 magnitude = negative ? -product : product;
    Int128 quotient = magnitude / divisor;
    if (2 * (magnitude % divisor) >= divisor)
        ++quotient;
    const Int128 points = negative ? -quotient : quotient;
    if (points > std::numeric_limits<Cents>::max() || points < std::numeric_limits<Cents>::min())
        throw EOverflow();
    return static_cast<Cents>(points);
}

LoanDisclosure DiscloseSchedule(const Schedule &schedule)
{
    const LoanTerms &terms = schedule.Terms;
    LoanDisclosure d;
    d.Fees = terms.Fees;
    d.Points = PointsAmount(terms);
    const Cents charges = checkedSum(d.Fees, d.Points);
    d.AmountFinanced = checkedSum(terms.Amount, -charges);
    d.FinanceCharge = checkedSum(schedule.Totals.Interest, charges);
    d.TotalOfPayments = checkedSum(schedule.Totals.Payments, schedule.Totals.Extra);
    if (d.AmountFinanced <= 0)
        return d; // the fees and points take the whole loan: no rate of it to tell
    const PaymentStream stream = SchedulePaymentStream(schedule, d.AmountFinanced);
    const std::vector<Payment> payments = validated(stream); // once for both rates
    d.Apr = usApr(stream, payments);
    d.Aprc = euAprc(stream, payments);
    return d;
}

std::string FormatPlainDecimal(long double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 6 || std::fabs(value) > 9e12L)
        return "";
    long double scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    const long double scaled = std::round(value * scale);
    const auto units = static_cast<long long>(scaled);
    const unsigned long long magnitude
        = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    const auto divisor = static_cast<unsigned long long>(scale);
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / divisor);
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % divisor);
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += "." + fraction;
    }
    return text;
}
