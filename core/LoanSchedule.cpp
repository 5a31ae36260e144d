// SPDX-License-Identifier: MIT
// The loan schedule: a loan month by month in integer cents, with its totals and savings.
#include "LoanSchedule.h"

#include "Errors.h"
#include "Formatters.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace {

// g++ and clang's 128-bit integers: exact products of a balance in cents and a rate in
// billionths of a percent.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr Cents MaxInputCents = 9'000'000'000'000'000; // 9E15 cents
constexpr NanoPercent MaxNanoPercent = 9'000'000'000'000'000'000; // 9E9 percent
constexpr std::int64_t NanoPerPercent = 1'000'000'000;
// Interest = balance * rate / 1200 with the rate in billionths of a percent.
constexpr std::int64_t InterestDivisor = 1200 * NanoPerPercent;

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    return days[month - 1];
}

bool isValidDate(const CivilDate &date)
{
    return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12
        && date.Day >= 1 && date.Day <= daysInMonth(date.Year, date.Month);
}

// numerator / InterestDivisor rounded half away from zero. The magnitude of the quotient is
// at most about 2^127 / 1.2E12, so it always fits in 128 bits; the caller checks the cents range.
Int128 roundedInterest(Int128 numerator)
{
    const bool negative = numerator < 0;
    UInt128 magnitude = negative ? UInt128(0) - UInt128(numerator) : UInt128(numerator);
    UInt128 quotient = 0;
    UInt128 remainder = 0;
    if (magnitude <= std::numeric_limits<std::uint64_t>::max()) {
        // The common case (a balance times a rate below 2^64) divides in 64 bits.
        const auto small = static_cast<std::uint64_t>(magnitude);
        quotient = small / InterestDivisor;
        remainder = small % InterestDivisor;
    } else {
        quotient = magnitude / InterestDivisor;
        remainder = magnitude % InterestDivisor;
    }
    if (2 * remainder >= UInt128(InterestDivisor))
        ++quotient;
    const auto result = static_cast<Int128>(quotient);
    return negative ? -result : result;
}

Cents toCents(Int128 value)
{
    if (value > std::numeric_limits<Cents>::max() || value < std::numeric_limits<Cents>::min())
        throw EOverflow();
    return static_cast<Cents>(value);
}

Cents checkedAdd(Cents a, Cents b)
{
    Cents sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw EOverflow();
    return sum;
}

// The month loop. Rows are kept only where `rows` is given (the comparison loan without the
// extra needs its totals alone).
ScheduleTotals layOut(const ScheduleInputs &in, std::vector<ScheduleRow> *rows,
                      bool *paymentBelowInterest)
{
    const int months = in.Years * 12;
    ScheduleTotals totals;
    Cents balance = in.Amount;
    for (int k = 1; k <= months; ++k) {
        const Cents interest = toCents(roundedInterest(static_cast<Int128>(balance) * in.Rate));
        // A balance of 0 or more and a monthly rate above -100 % keep the due amount at 0 or
        // more: the rounded interest never takes away more than the whole balance.
        const Cents due = checkedAdd(balance, interest);
        Cents payment = std::min(in.Payment, due);
        const Cents extra = std::min(in.Extra, due - payment);
        if (k == months)
            payment = due - extra;
        const Cents previous = balance;
        balance = due - payment - extra;
        const Cents principal = previous - balance;

        totals.Payments = checkedAdd(totals.Payments, payment);
        totals.Interest = checkedAdd(totals.Interest, interest);
        totals.Principal = checkedAdd(totals.Principal, principal);
        totals.Extra = checkedAdd(totals.Extra, extra);
        totals.Count = k;
        if (k == 1 && paymentBelowInterest)
            *paymentBelowInterest = principal < 0;
        if (rows) {
            ScheduleRow row;
            row.Number = k;
            row.Date = AddMonths(in.FirstPayment, k - 1);
            row.Payment = payment;
            row.Interest = interest;
            row.Principal = principal;
            row.Extra = extra;
            row.Balance = balance;
            rows->push_back(row);
        }
        if (balance == 0)
            break;
    }
    totals.Payoff = AddMonths(in.FirstPayment, totals.Count - 1);
    return totals;
}

// An optional sign, digits with an optional point, nothing else; the value in units of
// 10^-decimals, further digits rounded half away from zero; nothing beyond `limit`.
std::optional<std::int64_t> parseScaled(std::string_view text, int decimals, std::int64_t limit)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    Int128 value = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    bool roundUp = false;
    constexpr Int128 ceiling = Int128(1) << 100; // far above every limit, far below overflow
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        seenDigit = true;
        if (seenPoint && fractionDigits >= decimals) {
            if (fractionDigits == decimals)
                roundUp = c >= '5';
            ++fractionDigits;
            continue;
        }
        if (seenPoint)
            ++fractionDigits;
        if (value < ceiling)
            value = value * 10 + (c - '0');
    }
    if (!seenDigit)
        return std::nullopt;
    for (int d = std::min(fractionDigits, decimals); d < decimals; ++d)
        if (value < ceiling)
            value *= 10;
    if (roundUp)
        ++value;
    if (value > limit)
        return std::nullopt;
    return static_cast<std::int64_t>(negative ? -value : value);
}

std::int64_t roundedScaled(long double value, long double scale, long double limit)
{
    if (std::isnan(value))
        throw EInvalidOp();
    // A Real6 (40 significant bits) times 100 or 10^9 is exact in the 64-bit significand, so
    // the rounding sees the stored value itself.
    const long double scaled = std::round(value * scale);
    if (std::fabs(scaled) > limit)
        throw EOverflow();
    return static_cast<std::int64_t>(scaled);
}

} // namespace

CivilDate AddMonths(const CivilDate &first, int months)
{
    const long long index = static_cast<long long>(first.Year) * 12 + (first.Month - 1) + months;
    long long year = index / 12;
    long long month = index % 12;
    if (month < 0) {
        month += 12;
        --year;
    }
    CivilDate date;
    date.Year = static_cast<int>(year);
    date.Month = static_cast<int>(month) + 1;
    date.Day = std::min(first.Day, daysInMonth(date.Year, date.Month));
    return date;
}

std::optional<CivilDate> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) -> int {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const CivilDate date {number(0, 4), number(5, 2), number(8, 2)};
    if (!isValidDate(date))
        return std::nullopt;
    return date;
}

std::string FormatIsoDate(const CivilDate &date)
{
    auto padded = [](int value, std::size_t width) {
        std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
        if (digits.size() < width)
            digits.insert(0, width - digits.size(), '0');
        return value < 0 ? "-" + digits : digits;
    };
    return padded(date.Year, 4) + "-" + padded(date.Month, 2) + "-" + padded(date.Day, 2);
}

Cents CentsFromValue(long double value)
{
    return roundedScaled(value, 100.0L, static_cast<long double>(MaxInputCents));
}

NanoPercent NanoPercentFromValue(long double value)
{
    return roundedScaled(value, static_cast<long double>(NanoPerPercent),
                         static_cast<long double>(MaxNanoPercent));
}

std::optional<NanoPercent> ParseNanoPercent(std::string_view text)
{
    return parseScaled(text, 9, MaxNanoPercent);
}

std::optional<Cents> ParseCents(std::string_view text)
{
    return parseScaled(text, 2, MaxInputCents);
}

std::string FormatPlainCents(Cents cents)
{
    const bool negative = cents < 0;
    // The magnitude in unsigned arithmetic: the lowest int64 has no positive counterpart.
    const std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = std::to_string(magnitude / 100);
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return negative ? "-" + text : text;
}

namespace {

std::uint64_t magnitudeOf(std::int64_t value)
{
    // In unsigned arithmetic: the lowest int64 has no positive counterpart.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

} // namespace

std::string FormatCurrencyCents(Cents cents, const NumberFormat &format)
{
    const std::uint64_t magnitude = magnitudeOf(cents);
    const std::string whole = std::to_string(magnitude / 100);
    std::string number;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            number += format.ThousandsSeparator;
        number += whole[i];
    }
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    number += format.DecimalPoint;
    number += static_cast<char>('0' + fraction / 10);
    number += static_cast<char>('0' + fraction % 10);
    return PlaceCurrency(number, cents < 0, format);
}

std::string FormatRatePercent(NanoPercent rate, const NumberFormat &format)
{
    const std::uint64_t magnitude = magnitudeOf(rate);
    std::string text = rate < 0 ? "-" : "";
    text += std::to_string(magnitude / static_cast<std::uint64_t>(NanoPerPercent));
    std::string fraction = std::to_string(magnitude % static_cast<std::uint64_t>(NanoPerPercent));
    fraction.insert(0, 9 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += format.DecimalPoint + fraction;
    return text + "%";
}

Schedule BuildSchedule(const ScheduleInputs &inputs)
{
    if (const std::optional<std::string> problem = ScheduleInputsProblem(inputs))
        throw std::invalid_argument(*problem);

    Schedule schedule;
    schedule.Months.reserve(static_cast<std::size_t>(inputs.Years) * 12);
    schedule.Totals = layOut(inputs, &schedule.Months, &schedule.PaymentBelowInterest);
    if (inputs.Extra > 0) {
        ScheduleInputs without = inputs;
        without.Extra = 0;
        try {
            const ScheduleTotals base = layOut(without, nullptr, nullptr);
            schedule.Savings = ScheduleSavings {base.Count - schedule.Totals.Count,
                                                base.Interest - schedule.Totals.Interest};
        } catch (const EOverflow &) {
            // Without the extra the balance outgrows the cents: nothing to compare with.
        }
    }
    return schedule;
}

std::vector<ScheduleRow> ScheduleByYear(const Schedule &schedule)
{
    std::vector<ScheduleRow> years;
    years.reserve(schedule.Months.size() / 12 + 1);
    for (const ScheduleRow &month : schedule.Months) {
        const int year = (month.Number - 1) / 12 + 1;
        if (years.empty() || years.back().Number != year) {
            years.emplace_back();
            years.back().Number = year;
        }
        ScheduleRow &sum = years.back();
        sum.Date = month.Date;
        sum.Payment += month.Payment;
        sum.Interest += month.Interest;
        sum.Principal += month.Principal;
        sum.Extra += month.Extra;
        sum.Balance = month.Balance;
    }
    return years;
}

std::optional<std::string> ScheduleInputsProblem(const ScheduleInputs &inputs)
{
    if (inputs.Amount <= 0)
        return "the amount must be above 0";
    if (inputs.Years < 1 || inputs.Years > 999)
        return "the term must be 1 to 999 years";
    if (inputs.Rate <= LowestScheduleRate)
        return "the rate must be above -1200 %";
    if (inputs.Payment < 0 || inputs.Extra < 0
        || inputs.Payment > std::numeric_limits<Cents>::max() - inputs.Extra
        || inputs.Payment + inputs.Extra <= 0)
        return "the payment and the extra must be 0 or more, together above 0";
    if (!isValidDate(inputs.FirstPayment))
        return "the first payment date is not a valid date";
    const CivilDate latest = LatestFirstPayment(inputs.Years);
    const CivilDate &first = inputs.FirstPayment;
    if (std::tie(first.Year, first.Month, first.Day)
        > std::tie(latest.Year, latest.Month, latest.Day))
        return "the payments of " + std::to_string(inputs.Years)
            + (inputs.Years == 1 ? " year" : " years") + " from " + FormatIsoDate(first)
            + " would run past " + FormatIsoDate(LastPaymentDay) + ": the first payment can be "
            + FormatIsoDate(latest) + " at the latest";
    return std::nullopt;
}

CivilDate LatestFirstPayment(int years)
{
    // The last month that a term of `years` can start in, and that month's last day: a first
    // payment on the 31st falls on the last day of each shorter month, never beyond it.
    CivilDate latest = AddMonths(CivilDate {LastPaymentDay.Year, LastPaymentDay.Month, 1},
                                 -(std::max(years, 1) * 12 - 1));
    latest.Day = daysInMonth(latest.Year, latest.Month);
    return latest;
}

CivilDate DefaultFirstPayment(const CivilDate &today)
{
    return AddMonths(CivilDate {today.Year, today.Month, 1}, 1);
}

CivilDate LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return CivilDate {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

ScheduleInputs ScheduleInputsOfLoan(long double amount, long double rate, double years,
                                    long double payment, const CivilDate &firstPayment)
{
    if (years != std::floor(years) || years < 1 || years > 999)
        throw std::invalid_argument("the term must be 1 to 999 years");
    ScheduleInputs loan;
    loan.Amount = CentsFromValue(amount);
    loan.Rate = NanoPercentFromValue(rate);
    loan.Payment = CentsFromValue(payment);
    loan.Years = static_cast<int>(years);
    loan.Extra = 0;
    loan.FirstPayment = firstPayment;
    return loan;
}
