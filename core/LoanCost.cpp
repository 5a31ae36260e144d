// SPDX-License-Identifier: MIT
// The cost of a loan: the annual percentage rate by the United States actuarial method and the
// European APRC, over one advance and the payments that repay it.
#include "LoanCost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDate(const CivilDate &date)
{
    return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12
        && date.Day >= 1 && date.Day <= daysInMonth(date.Year, date.Month);
}

bool isLastDayOfMonth(const CivilDate &date)
{
    return date.Day == daysInMonth(date.Year, date.Month);
}

// Days since 1970-01-01 of the proleptic Gregorian calendar.
long long dayNumber(const CivilDate &date)
{
    const int y = date.Year - (date.Month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(y - era * 400);
    const auto month = static_cast<unsigned>(date.Month);
    const unsigned dayOfYear
        = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + static_cast<unsigned>(date.Day) - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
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
    date.Day = std::min(day, daysInMonth(date.Year, date.Month));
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
};

std::vector<Payment> validated(const PaymentStream &stream)
{
    if (stream.Advance <= 0)
        throw std::invalid_argument("the advance must be above 0");
    if (!isValidDate(stream.AdvanceDate))
        throw std::invalid_argument("the advance date is not a valid date");
    std::vector<Payment> payments;
    payments.reserve(stream.Payments.size());
    const StreamPayment *previous = nullptr;
    for (const StreamPayment &p : stream.Payments) {
        if (p.Amount < 0)
            throw std::invalid_argument("a payment is below 0");
        if (!isValidDate(p.Date))
            throw std::invalid_argument("a payment date is not a valid date");
        if (dayNumber(p.Date) < dayNumber(stream.AdvanceDate))
            throw std::invalid_argument("a payment comes before the advance");
        if (previous && dayNumber(p.Date) < dayNumber(previous->Date))
            throw std::invalid_argument("the payments are not in date order");
        if (p.DayOfMonth != 0
            && (p.DayOfMonth < p.Date.Day || p.DayOfMonth > 31
                || (p.DayOfMonth > p.Date.Day && !isLastDayOfMonth(p.Date))))
            throw std::invalid_argument("a payment's day of the month does not fit its date");
        previous = &p;
        if (p.Amount > 0)
            payments.push_back({p.Amount, p.Date, p.DayOfMonth != 0 ? p.DayOfMonth : p.Date.Day});
    }
    if (payments.empty())
        throw std::invalid_argument("there is no payment above 0");
    // A series on the last day of each month: months run from month's end to month's end.
    for (std::size_t k = 0; k < payments.size(); ++k) {
        Payment &p = payments[k];
        if (p.Day != p.Date.Day || !isLastDayOfMonth(p.Date))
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
    std::map<std::pair<int, int>, int> counts;
    auto vote = [&](UnitPeriod::Kind kind, long long length) {
        ++counts[{static_cast<int>(kind), static_cast<int>(length)}];
    };
    CivilDate from = advance;
    int fromDay = advance.Day;
    for (const Payment &p : payments) {
        const long long days = DaysBetween(from, p.Date);
        if (days == 1)
            vote(UnitPeriod::Kind::Days, 1);
        if (days > 0 && days % 7 == 0 && days / 7 <= 52)
            vote(UnitPeriod::Kind::Weeks, days / 7);
        if (days >= 13 && days <= 17)
            vote(UnitPeriod::Kind::HalfMonth, 1);
        const long long months = wholeMonths(from, fromDay, p.Date, p.Day);
        if (months >= 1 && months <= 12)
            vote(UnitPeriod::Kind::Months, months);
        from = p.Date;
        fromDay = p.Day;
    }
    std::optional<UnitPeriod> best;
    int bestCount = 1; // a common period occurs more than once
    for (const auto &[key, count] : counts) {
        const UnitPeriod unit {static_cast<UnitPeriod::Kind>(key.first), key.second};
        if (count > bestCount || (count == bestCount && best && nominalDays(unit) < nominalDays(*best))) {
            best = unit;
            bestCount = count;
        }
    }
    if (best)
        return *best;

    // No common period: the average period, rounded to the nearest standard interval.
    const long double average = static_cast<long double>(DaysBetween(advance, payments.back().Date))
        / static_cast<long double>(payments.size());
    std::vector<UnitPeriod> standard {{UnitPeriod::Kind::Days, 1}, {UnitPeriod::Kind::HalfMonth, 1}};
    for (int w = 1; w <= 52; ++w)
        standard.push_back({UnitPeriod::Kind::Weeks, w});
    for (int m = 1; m <= 12; ++m)
        standard.push_back({UnitPeriod::Kind::Months, m});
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

// The rate i (per unit period for the actuarial method, per year for the APRC) at which the
// discounted terms add up to `advance`, or nothing where none up to `maxRate` does. Solved for
// u = ln(1 + i), in which the sum is smooth and decreasing and rates near -100 % stay apart:
// Newton's steps where they stay inside the bracket and shrink it fast enough, bisection
// otherwise, at most a fixed number of steps.
std::optional<long double> solveRate(const std::vector<Term> &terms, long double stepsPerPeriod,
                                     Cents advance, Cents paid, long double maxRate)
{
    if (paid == advance)
        return 0.0L;
    const long double target = static_cast<long double>(advance);

    // The sum less the advance, and its derivative by u.
    struct Value
    {
        long double F;
        long double Slope;
    };
    auto evaluate = [&](long double u) -> Value {
        const long double growth = std::expm1(u); // i
        const long double perStep = -u / stepsPerPeriod;
        // Powers of the one-step discount for the few distinct gaps between payments.
        std::array<std::pair<long long, long double>, 8> cache {};
        std::size_t cached = 0;
        auto gapFactor = [&](long long gap) {
            for (std::size_t k = 0; k < cached; ++k)
                if (cache[k].first == gap)
                    return cache[k].second;
            const long double factor = std::exp(perStep * static_cast<long double>(gap));
            cache[cached % cache.size()] = {gap, factor};
            cached = std::min(cached + 1, cache.size());
            return factor;
        };
        long double sum = 0;
        long double slope = 0;
        long double discount = std::exp(perStep * static_cast<long double>(terms.front().Steps));
        long long steps = terms.front().Steps;
        long double simple = -1;
        long double simpleFactor = 1;
        long double simpleSlope = 0;
        for (const Term &t : terms) {
            if (t.Steps != steps) {
                discount *= gapFactor(t.Steps - steps);
                steps = t.Steps;
            }
            if (t.Simple != simple) {
                simple = t.Simple;
                const long double denominator = 1 + simple * growth;
                simpleFactor = 1 / denominator;
                simpleSlope = simple * (growth + 1) / denominator;
            }
            const long double value = t.Amount * discount * simpleFactor;
            sum += value;
            slope -= value * (static_cast<long double>(t.Steps) / stepsPerPeriod + simpleSlope);
        }
        return {sum - target, slope};
    };

    // A bracket [lo, hi] with F(lo) > 0 > F(hi).
    const long double uMax = std::log1p(maxRate);
    constexpr long double uMin = -16384; // (1 + i) below e^-16384: -100 % in every digit held
    long double lo = 0;
    long double hi = 0;
    if (paid > advance) {
        hi = std::min(0.5L, uMax);
        while (evaluate(hi).F > 0) {
            if (hi >= uMax)
                return std::nullopt;
            lo = hi;
            hi = std::min(hi * 2, uMax);
        }
    } else {
        lo = -0.5L;
        while (!(evaluate(lo).F > 0)) {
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
        if (v.F == 0)
            break;
        if (v.F > 0)
            lo = u;
        else
            hi = u;
        long double next = std::numeric_limits<long double>::quiet_NaN();
        if (std::isfinite(v.F) && std::isfinite(v.Slope) && v.Slope < 0)
            next = u - v.F / v.Slope;
        const long double step = std::fabs(next - u);
        if (!(next > lo && next < hi) || !(step < 0.5L * previousStep)) {
            next = lo + (hi - lo) / 2;
            if (!(next > lo && next < hi))
                break; // lo and hi are neighbours: nothing finer to find
        }
        previousStep = std::fabs(next - u);
        u = next;
        if (previousStep <= 4 * std::numeric_limits<long double>::epsilon()
                * std::max(std::fabs(u), 1e-3L))
            break;
    }
    return std::expm1(u);
}

} // namespace

long long DaysBetween(const CivilDate &from, const CivilDate &to)
{
    return dayNumber(to) - dayNumber(from);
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

UsApr UsAnnualPercentageRate(const PaymentStream &stream)
{
    const std::vector<Payment> payments = validated(stream);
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

std::optional<long double> EuAnnualPercentageRateOfCharge(const PaymentStream &stream)
{
    const std::vector<Payment> payments = validated(stream);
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

std::string FormatPlainPercent(long double percent, int decimals)
{
    if (!std::isfinite(percent) || decimals < 0 || decimals > 6)
        return "";
    long double scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    const long double scaled = std::round(percent * scale);
    if (std::fabs(scaled) > 9e18L)
        return "";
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
