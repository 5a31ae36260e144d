// SPDX-License-Identifier: MIT
// The loan schedule: a loan payment by payment in integer cents, with its totals and savings.
#include "LoanSchedule.h"

#include "CoreText.h"
#include "ChangeTimeline.h"
#include "Errors.h"
#include "Formatters.h"
#include "NumberFormat.h"
#include "PeriodicRate.h"
#include "ShortCopy.h"
#include "Utf8.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// g++ and clang's 128-bit integers: exact products of a balance in cents and a rate in
// billionths of a percent.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr Cents MaxInputCents = MaxScheduleCents;
constexpr NanoPercent MaxNanoPercent = 9'000'000'000'000'000'000; // 9E9 percent
constexpr std::int64_t NanoPerPercent = 1'000'000'000;

Cents checkedAdd(Cents a, Cents b)
{
    Cents sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw EOverflow();
    return sum;
}

// What the payment loop needs of the terms, worked out once.
struct Plan
{
    int payments = 0; // the full term
    int perYear = 12;
    InterestCompounding compounding = InterestCompounding::PerPayment;
    Cents payment = 0; // each regular payment
    std::optional<PeriodicRate> rate; // nothing: interest by the day
    NanoPercent annualRate = 0;
    int daysInYear = 0;
    CivilDate loanDate;
    long long oddDays = 0;
    Cents oddInterest = 0;

    Cents interest(Cents balance, const CivilDate &from, const CivilDate &to) const
    {
        if (rate)
            return rate->interest(balance);
        return SimpleInterest(balance, annualRate, DaysBetween(from, to), daysInYear);
    }

    // The same plan at another annual rate, from a rate change on.
    void setRate(NanoPercent annual)
    {
        annualRate = annual;
        if (rate)
            rate.emplace(annual, perYear, compounding);
    }

    // The level payment for the rest of the term; by the day at rate / (100 p), as the
    // default payment is.
    Cents levelPayment(Cents balance, int remaining) const
    {
        if (rate)
            return LevelPayment(balance, *rate, remaining);
        return LevelPayment(balance, PeriodicRate(annualRate, perYear, InterestCompounding::PerPayment),
                            remaining);
    }
};

struct LaidOut
{
    ScheduleTotals Totals;
    bool PaymentBelowInterest = false;
    std::vector<ChangeEffect> Effects;
};

// The payment loop. Rows are kept only where `rows` is given (the comparison loan without the
// prepayments and the search for an extra need the totals alone).
LaidOut layOut(const LoanTerms &in, const Plan &plan, std::vector<ScheduleRow> *rows)
{
    Plan current = plan;
    ChangeTimeline timeline(in.Changes, in.Rate, plan.loanDate);
    // The longest a kept payment may let the loan run past its term.
    const int longest = 999 * plan.perYear;
    int termEnd = plan.payments;
    Cents level = plan.payment;
    LaidOut result;
    ScheduleTotals &totals = result.Totals;
    Cents balance = in.Amount;
    CivilDate previousDate = plan.loanDate;
    for (int k = 1;; ++k) {
        const CivilDate date = PaymentDate(in.Frequency, in.FirstPayment, k - 1);
        const ChangeTimeline::Period change = timeline.next(k, date);
        if (change.Rate != current.annualRate)
            current.setRate(change.Rate);
        Cents interest = current.interest(balance, previousDate, date);
        if (k == 1) // a long (or short) first period: its odd days' interest is paid with it
            interest = checkedAdd(interest, plan.oddInterest);
        const Cents due = checkedAdd(balance, interest);
        if (due < 0) // only a negative rate over a long period (by the day, or odd days) does this
            throw std::invalid_argument(CoreText(
                "LoanSchedule", "the negative rate takes more than the whole balance in one period"));
        Cents payment = 0;
        Cents extra = 0;
        unsigned marks = change.Marks;
        if (change.Holiday) {
            // The rest of the term repays what the holiday adds; on the term's last payment
            // that takes one more payment.
            if (k == termEnd) {
                if (PaymentDate(in.Frequency, in.FirstPayment, k) > LastPaymentDay)
                    throw std::invalid_argument(
                        FillText(CoreText("LoanSchedule",
                                          "a payment holiday on the last payment would move it "
                                          "past %1"),
                                 {FormatIsoDate(LastPaymentDay)}));
                ++termEnd;
            }
        } else {
            if (change.Recompute) {
                level = current.levelPayment(balance, termEnd - k + 1);
                marks |= ChangeMark::Recomputed;
            }
            Cents regular = change.InterestOnly ? std::max<Cents>(interest, 0) : level;
            if (k == 1 && !change.InterestOnly)
                regular = std::max<Cents>(0, checkedAdd(regular, plan.oddInterest));
            payment = std::min(regular, due);
            Cents extras = checkedAdd(change.LumpSums, change.YearlyExtras);
            if (change.ExtraApplies)
                extras = checkedAdd(extras, in.Extra);
            extra = std::min(extras, due - payment);
            // At the term's end the last payment settles the rest, unless a kept payment lets
            // the loan run on while it still repays principal.
            const bool runsOn = timeline.mayRunPastTerm() && payment + extra > interest
                && k < longest && PaymentDate(in.Frequency, in.FirstPayment, k) <= LastPaymentDay;
            if (k >= termEnd && !runsOn)
                payment = due - extra;
        }
        const Cents previous = balance;
        balance = due - payment - extra;
        const Cents principal = previous - balance;

        totals.Payments = checkedAdd(totals.Payments, payment);
        totals.Interest = checkedAdd(totals.Interest, interest);
        totals.Principal = checkedAdd(totals.Principal, principal);
        totals.Extra = checkedAdd(totals.Extra, extra);
        totals.Count = k;
        totals.Payoff = date;
        if (!change.Holiday && principal < 0)
            result.PaymentBelowInterest = true;
        if (rows) {
            ScheduleRow row;
            row.Number = k;
            row.Date = date;
            row.Payment = payment;
            row.Interest = interest;
            row.Principal = principal;
            row.Extra = extra;
            row.Balance = balance;
            row.Rate = change.Rate;
            row.Marks = marks;
            rows->push_back(row);
        }
        if (balance == 0)
            break;
        previousDate = date;
    }
    result.Effects = timeline.effects();
    return result;
}

bool hasPrepayments(const LoanTerms &terms)
{
    return terms.Extra > 0
        || std::any_of(terms.Changes.List.begin(), terms.Changes.List.end(),
                       [](const LoanChange &c) {
                           return c.Kind == LoanChangeKind::LumpSum
                               || c.Kind == LoanChangeKind::YearlyExtra;
                       });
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

Cents CentsFromValue(long double value)
{
    return roundedScaled(value, 100.0L, static_cast<long double>(MaxInputCents));
}

NanoPercent NanoPercentFromValue(long double value)
{
    return roundedScaled(value, static_cast<long double>(NanoPerPercent),
                         static_cast<long double>(MaxNanoPercent));
}

std::optional<PlainDecimal> ParsePlainDecimal(std::string_view text, int decimals,
                                              std::int64_t limit)
{
    std::size_t i = 0;
    PlainDecimal result;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        result.Negative = text[i] == '-';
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
            if (c != '0')
                result.Exact = false;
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
    result.Scaled = static_cast<std::int64_t>(result.Negative ? -value : value);
    return result;
}

std::optional<NanoPercent> ParseNanoPercent(std::string_view text)
{
    const std::optional<PlainDecimal> d = ParsePlainDecimal(text, 9, MaxNanoPercent);
    return d ? std::optional<NanoPercent>(d->Scaled) : std::nullopt;
}

std::optional<Cents> ParseCents(std::string_view text)
{
    const std::optional<PlainDecimal> d = ParsePlainDecimal(text, 2, MaxInputCents);
    return d ? std::optional<Cents>(d->Scaled) : std::nullopt;
}

namespace {

// The digits of `value` into `to` (room for 20); returns their count.
std::size_t wholeDigits(std::uint64_t value, char *to)
{
    return static_cast<std::size_t>(std::to_chars(to, to + 20, value).ptr - to);
}

} // namespace

char *WritePlainCents(char *to, Cents cents)
{
    const bool negative = cents < 0;
    // The magnitude in unsigned arithmetic: the lowest int64 has no positive counterpart.
    const std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    if (negative)
        *to++ = '-';
    to += wholeDigits(magnitude / 100, to);
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    *to++ = '.';
    *to++ = static_cast<char>('0' + fraction / 10);
    *to++ = static_cast<char>('0' + fraction % 10);
    return to;
}

void AppendPlainCents(std::string &out, Cents cents)
{
    char text[PlainCentsRoom];
    out.append(text, WritePlainCents(text, cents));
}

std::string FormatPlainCents(Cents cents)
{
    std::string text;
    AppendPlainCents(text, cents);
    return text;
}

namespace {

std::uint64_t magnitudeOf(std::int64_t value)
{
    // In unsigned arithmetic: the lowest int64 has no positive counterpart.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

} // namespace

namespace {

// "000" to "999", three characters each.
struct ThreeDigits
{
    char text[3000];
    constexpr ThreeDigits()
        : text()
    {
        for (int i = 0; i < 1000; ++i) {
            text[3 * i] = static_cast<char>('0' + i / 100);
            text[3 * i + 1] = static_cast<char>('0' + i / 10 % 10);
            text[3 * i + 2] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr ThreeDigits kThreeDigits;

// The decimal digits of `value`, 1 for 0.
std::size_t digitCount(std::uint64_t value)
{
    constexpr auto powers = [] {
        std::array<std::uint64_t, 20> p {};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    // log10 from log2 (1233 / 4096 is just above log10 2), then one comparison.
    value |= 1; // as many digits as 1
    const auto estimate = static_cast<std::size_t>(std::bit_width(value) * 1233) >> 12;
    return estimate + 1 - (value < powers[estimate]);
}

// `text` at `to`, one character without a call; returns the end.
char *put(char *to, std::string_view text)
{
    if (text.size() == 1) {
        *to = text.front();
        return to + 1;
    }
    CopyShort(to, text.data(), text.size());
    return to + text.size();
}

} // namespace

CurrencyCentsWriter::CurrencyCentsWriter(const NumberFormat &format)
    : m_symbol(format.CurrencySymbol)
    , m_separator(format.ThousandsSeparator)
    , m_point(format.DecimalPoint)
    , m_separatorShown(Utf8Shown(format.ThousandsSeparator))
{
    // The layout of each sign: the characters before its '1' are written before the number,
    // those after it after the number, '$' as the symbol.
    const std::size_t symbolShown = Utf8Shown(m_symbol);
    const auto piece = [&](const char *begin, const char *end) {
        Piece p;
        p.Begin = begin;
        p.End = end;
        for (const char *c = begin; c != end; ++c) {
            p.Bytes += *c == '$' ? m_symbol.size() : 1;
            p.Shown += *c == '$' ? symbolShown : 1;
        }
        p.Held = p.Bytes <= sizeof p.Text;
        if (p.Held) {
            p.Held = false;
            writePiece(p.Text, p);
            p.Held = true;
        }
        return p;
    };
    for (int negative = 0; negative < 2; ++negative) {
        const char *layout = CurrencyLayout(negative == 1, format);
        const char *number = std::strchr(layout, '1');
        m_before[negative] = piece(layout, number);
        m_after[negative] = piece(number + 1, number + std::strlen(number));
        m_fixedBytes[negative]
            = m_before[negative].Bytes + m_after[negative].Bytes + m_point.size() + 2;
        m_fixedShown[negative]
            = m_before[negative].Shown + m_after[negative].Shown + Utf8Shown(m_point) + 2;
    }
    // 17 digits at most (the largest int64 is 92,233,720,368,547,758.07) in 6 groups.
    m_room = std::max(m_fixedBytes[0], m_fixedBytes[1]) + 17 + 5 * m_separator.size();
}

[[gnu::always_inline]] inline CurrencyCentsWriter::Parts
CurrencyCentsWriter::partsOf(Cents cents) const
{
    const std::uint64_t magnitude = magnitudeOf(cents);
    const std::size_t digits = digitCount(magnitude / 100);
    return {cents < 0, magnitude, digits, (digits - 1) / 3};
}

CurrencyCentsWriter::Size CurrencyCentsWriter::size(Cents cents) const
{
    const Parts p = partsOf(cents);
    return {m_fixedBytes[p.Sign] + p.Digits + p.Separators * m_separator.size(),
            m_fixedShown[p.Sign] + p.Digits + p.Separators * m_separatorShown};
}

[[gnu::always_inline]] inline char *CurrencyCentsWriter::writePiece(char *to,
                                                                    const Piece &piece) const
{
    if (piece.Held) {
        if (piece.Bytes == 1)
            *to = piece.Text[0];
        else
            CopyShort(to, piece.Text, piece.Bytes);
        return to + piece.Bytes;
    }
    for (const char *c = piece.Begin; c != piece.End; ++c) {
        if (*c == '$')
            to = put(to, m_symbol);
        else
            *to++ = *c;
    }
    return to;
}

namespace {

// The number of an amount of `magnitude` cents written leftwards from `end`: the decimals, the
// point, the groups of three each with the separator before it, then the first group of one to
// three digits. Returns where it begins.
[[gnu::always_inline]] inline char *writeNumberBefore(char *end, std::uint64_t magnitude,
                                                      std::string_view separator,
                                                      std::string_view point)
{
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    std::uint64_t whole = magnitude / 100;
    char *at = end;
    *--at = static_cast<char>('0' + fraction % 10);
    *--at = static_cast<char>('0' + fraction / 10);
    at -= point.size();
    put(at, point);
    while (whole >= 1000) {
        const auto group = static_cast<unsigned>(whole % 1000);
        whole /= 1000;
        at -= 3;
        std::memcpy(at, kThreeDigits.text + 3 * group, 3);
        at -= separator.size();
        put(at, separator);
    }
    const char *group = kThreeDigits.text + 3 * whole;
    if (whole >= 100) {
        at -= 3;
        std::memcpy(at, group, 3);
    } else if (whole >= 10) {
        at -= 2;
        std::memcpy(at, group + 1, 2);
    } else {
        *--at = group[2];
    }
    return at;
}

} // namespace

[[gnu::always_inline]] inline char *CurrencyCentsWriter::writeParts(char *to,
                                                                    const Parts &parts) const
{
    to = writePiece(to, m_before[parts.Sign]);
    char *const end
        = to + parts.Digits + parts.Separators * m_separator.size() + m_point.size() + 2;
    writeNumberBefore(end, parts.Magnitude, m_separator, m_point);
    return writePiece(end, m_after[parts.Sign]);
}

char *CurrencyCentsWriter::write(char *to, Cents cents) const
{
    return writeParts(to, partsOf(cents));
}

char *CurrencyCentsWriter::writeRight(char *to, std::size_t width, Cents cents) const
{
    const Parts p = partsOf(cents);
    const std::size_t shown = m_fixedShown[p.Sign] + p.Digits + p.Separators * m_separatorShown;
    return writeParts(to + (width - shown), p);
}

void AppendCurrencyCents(std::string &out, Cents cents, const NumberFormat &format)
{
    // One amount, which needs no CurrencyCentsWriter to hold the format's pieces: the text is
    // put together in one buffer and added to `out` at once, the number from its last digit
    // leftwards, what the layout puts before it further left, what it puts after it to the
    // right. Room for brackets, a sign and a space, the symbol on either side, 17 digits with 5
    // separators, the point and two decimals. The stack holds it for every usual format; a
    // symbol or separator of unusual length takes its room from the heap.
    const std::string &symbol = format.CurrencySymbol;
    const std::string &separator = format.ThousandsSeparator;
    const std::string &point = format.DecimalPoint;
    const std::size_t numberEnd = 4 + symbol.size() + 17 + 5 * separator.size() + point.size() + 2;
    const std::size_t room = numberEnd + 4 + symbol.size();
    char onStack[192];
    std::unique_ptr<char[]> onHeap;
    char *text = onStack;
    if (room > sizeof onStack) {
        onHeap = std::make_unique<char[]>(room);
        text = onHeap.get();
    }
    char *at = writeNumberBefore(text + numberEnd, magnitudeOf(cents), separator, point);
    // The layout: the characters before the '1' go leftwards from the number in reverse
    // order, those after it rightwards.
    const char *layout = CurrencyLayout(cents < 0, format);
    const char *number = layout;
    while (*number != '1')
        ++number;
    for (const char *p = number; p != layout;) {
        --p;
        if (*p == '$') {
            at -= symbol.size();
            put(at, symbol);
        } else {
            *--at = *p;
        }
    }
    char *after = text + numberEnd;
    for (const char *p = number + 1; *p; ++p)
        after = *p == '$' ? put(after, symbol) : (*after = *p, after + 1);
    out.append(at, static_cast<std::size_t>(after - at));
}

std::string FormatCurrencyCents(Cents cents, const NumberFormat &format)
{
    std::string text;
    AppendCurrencyCents(text, cents, format);
    return text;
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

namespace {

// Compoundings a year for the lowest rate: -100 % of one of them takes the whole balance.
int rateLimitPeriods(const LoanTerms &terms)
{
    return terms.Compounding == InterestCompounding::PerPayment
        ? PaymentsPerYear(terms.Frequency)
        : CompoundingsPerYear(terms.Compounding);
}

// The terms worked out for the payment loop; ScheduleInputsProblem has checked them.
Plan planFor(const LoanTerms &terms)
{
    Plan plan;
    const int perYear = PaymentsPerYear(terms.Frequency);
    plan.payments = TermPayments(terms);
    plan.payment = PeriodPayment(terms);
    plan.loanDate = EffectiveLoanDate(terms);
    plan.perYear = perYear;
    plan.compounding = terms.Compounding;
    plan.annualRate = terms.Rate;
    if (IsDaily(terms.Compounding)) {
        plan.daysInYear = DaysInInterestYear(terms.Compounding);
    } else {
        plan.rate.emplace(terms.Rate, perYear, terms.Compounding);
        plan.oddDays
            = DaysBetween(plan.loanDate, PaymentDate(terms.Frequency, terms.FirstPayment, -1));
        plan.oddInterest = SimpleInterest(terms.Amount, terms.Rate, plan.oddDays, 365);
    }
    return plan;
}

} // namespace

Schedule BuildSchedule(const LoanTerms &terms)
{
    if (const std::optional<std::string> problem = ScheduleInputsProblem(terms))
        throw std::invalid_argument(*problem);
    const Plan plan = planFor(terms);

    Schedule schedule;
    schedule.Terms = terms;
    schedule.LoanDate = plan.loanDate;
    schedule.RegularPayment = plan.payment;
    schedule.OddDays = plan.oddDays;
    schedule.OddDaysInterest = plan.oddInterest;
    schedule.Months.reserve(static_cast<std::size_t>(plan.payments));
    LaidOut laidOut = layOut(terms, plan, &schedule.Months);
    schedule.Totals = laidOut.Totals;
    schedule.PaymentBelowInterest = laidOut.PaymentBelowInterest;
    schedule.ChangeEffects = std::move(laidOut.Effects);
    if (hasPrepayments(terms)) {
        LoanTerms without = terms;
        without.Extra = 0;
        std::erase_if(without.Changes.List, [](const LoanChange &c) {
            return c.Kind == LoanChangeKind::LumpSum || c.Kind == LoanChangeKind::YearlyExtra;
        });
        try {
            const ScheduleTotals base = layOut(without, plan, nullptr).Totals;
            schedule.Savings = ScheduleSavings {base.Count - schedule.Totals.Count,
                                                base.Interest - schedule.Totals.Interest};
        } catch (const EOverflow &) {
            // Without the extra the balance outgrows the cents: nothing to compare with.
        }
    }
    return schedule;
}

ScheduleTotals ScheduleTotalsOnly(const LoanTerms &terms)
{
    if (const std::optional<std::string> problem = ScheduleInputsProblem(terms))
        throw std::invalid_argument(*problem);
    return layOut(terms, planFor(terms), nullptr).Totals;
}

Cents DefaultPayment(const LoanTerms &terms)
{
    LoanTerms level = terms;
    if (IsAccelerated(terms.Frequency))
        level.Frequency = PaymentFrequency::Monthly;
    if (IsDaily(level.Compounding))
        level.Compounding = InterestCompounding::PerPayment;
    level.LoanDate.reset(); // the level payment knows regular periods only
    level.Payment = 1; // checked apart: the payment is what is worked out here
    level.Extra = 0;
    level.Changes = {}; // the payment as signed, before anything changes
    if (const std::optional<std::string> problem = ScheduleInputsProblem(level))
        throw std::invalid_argument(*problem);
    const Plan plan = planFor(level);
    return LevelPayment(level.Amount, *plan.rate, plan.payments);
}

namespace {

// Sums the rows of `schedule` into groups, one for each value of `group(row)` in a run.
template<typename Group> std::vector<ScheduleRow> grouped(const Schedule &schedule, Group group)
{
    std::vector<ScheduleRow> groups;
    for (const ScheduleRow &row : schedule.Months) {
        const int number = group(row);
        if (groups.empty() || groups.back().Number != number) {
            groups.emplace_back();
            groups.back().Number = number;
        }
        ScheduleRow &sum = groups.back();
        sum.Date = row.Date;
        sum.Payment += row.Payment;
        sum.Interest += row.Interest;
        sum.Principal += row.Principal;
        sum.Extra += row.Extra;
        sum.Balance = row.Balance;
        sum.Rate = row.Rate;
        sum.Marks |= row.Marks;
    }
    return groups;
}

} // namespace

std::vector<ScheduleRow> ScheduleByYear(const Schedule &schedule)
{
    const int perYear = PaymentsPerYear(schedule.Terms.Frequency);
    return grouped(schedule,
                   [perYear](const ScheduleRow &row) { return (row.Number - 1) / perYear + 1; });
}

std::vector<ScheduleRow> ScheduleByCalendarYear(const Schedule &schedule)
{
    return grouped(schedule, [](const ScheduleRow &row) { return row.Date.Year; });
}

std::vector<PlanComparison> ComparePlans(const LoanTerms &terms)
{
    auto paysMonthly
        = [](PaymentFrequency f) { return f == PaymentFrequency::Monthly || IsAccelerated(f); };
    std::vector<PlanComparison> plans;
    plans.reserve(ComparedPlans.size());
    for (const PaymentFrequency frequency : ComparedPlans) {
        LoanTerms plan = terms;
        plan.Frequency = frequency;
        if (frequency != terms.Frequency
            && !(paysMonthly(frequency) && paysMonthly(terms.Frequency)))
            plan.Payment = DefaultPayment(plan);
        const Schedule schedule = BuildSchedule(plan);
        PlanComparison row;
        row.Frequency = frequency;
        row.Payment = schedule.RegularPayment;
        row.Count = schedule.Totals.Count;
        row.Payoff = schedule.Totals.Payoff;
        row.Interest = schedule.Totals.Interest;
        plans.push_back(row);
    }
    for (PlanComparison &row : plans) // the first row is the monthly plan
        row.Saved = plans.front().Interest - row.Interest;
    return plans;
}

std::optional<std::string> ScheduleInputsProblem(const ScheduleInputs &inputs)
{
    if (inputs.Amount <= 0)
        return CoreText("LoanSchedule", "the amount must be above 0");
    if (inputs.Years < 1 || inputs.Years > 999)
        return CoreText("LoanSchedule", "the term must be 1 to 999 years");
    if (static_cast<std::size_t>(inputs.Frequency) >= AllPaymentFrequencies.size())
        return CoreText("LoanSchedule", "the payment plan is not one the program knows");
    if (static_cast<std::size_t>(inputs.Compounding) >= AllCompoundings.size())
        return CoreText("LoanSchedule", "the compounding is not one the program knows");
    try {
        CheckLoanChanges(inputs.Changes);
    } catch (const std::invalid_argument &e) {
        return e.what();
    }
    if (const std::optional<NanoPercent> lowest = LowestRateOf(inputs)) {
        const std::string limit = std::to_string(*lowest / NanoPerPercent) + " %";
        if (inputs.Rate <= *lowest)
            return FillText(CoreText("LoanSchedule", "the rate must be above %1"), {limit});
        for (const LoanChange &change : inputs.Changes.List)
            if (change.Kind == LoanChangeKind::RateChange && change.Rate <= *lowest)
                return FillText(CoreText("LoanSchedule", "a new rate must be above %1"), {limit});
    }
    if (inputs.Payment < 0 || inputs.Extra < 0
        || inputs.Payment > std::numeric_limits<Cents>::max() - inputs.Extra
        || inputs.Payment + inputs.Extra <= 0)
        return CoreText("LoanSchedule",
                        "the payment and the extra must be 0 or more, together above 0");
    if (inputs.Fees < 0 || inputs.Fees > MaxScheduleCents)
        return CoreText("LoanSchedule", "the fees must be 0 or more, up to 90000000000000");
    if (inputs.Points < 0 || inputs.Points > 100 * NanoPerPercent)
        return CoreText("LoanSchedule", "the points must be 0 to 100 % of the loan");
    if (!IsValidDate(inputs.FirstPayment))
        return CoreText("LoanSchedule", "the first payment date is not a valid date");
    if (inputs.LoanDate && !IsValidDate(*inputs.LoanDate))
        return CoreText("LoanSchedule", "the loan date is not a valid date");
    if (inputs.LoanDate && !(*inputs.LoanDate < inputs.FirstPayment))
        return CoreText("LoanSchedule", "the loan date must come before the first payment");
    const CivilDate latest = LatestFirstPayment(inputs.Years, inputs.Frequency);
    if (inputs.FirstPayment > latest)
        return FillText(CoreText("LoanSchedule",
                                 "the payments of %n year(s) from %1 would run past %2: the "
                                 "first payment can be %3 at the latest",
                                 nullptr, inputs.Years),
                        {FormatIsoDate(inputs.FirstPayment), FormatIsoDate(LastPaymentDay),
                         FormatIsoDate(latest)});
    return std::nullopt;
}

std::optional<NanoPercent> LowestRateOf(const LoanTerms &terms)
{
    if (IsDaily(terms.Compounding))
        return std::nullopt;
    return -static_cast<NanoPercent>(rateLimitPeriods(terms)) * 100 * NanoPerPercent;
}

CivilDate LatestFirstPayment(int years, PaymentFrequency frequency)
{
    const int payments = std::max(years, 1) * PaymentsPerYear(frequency);
    switch (frequency) {
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        return AddDays(LastPaymentDay,
                       -(payments - 1) * (PaymentsPerYear(frequency) == 26 ? 14LL : 7LL));
    case PaymentFrequency::SemiMonthly: {
        // The term's last payment is the second of its month: from a first payment on the 1st
        // to the 15th that is d + 15, so such a term can end in December.
        CivilDate latest = AddMonths(CivilDate {LastPaymentDay.Year, LastPaymentDay.Month, 1},
                                     -(payments / 2 - 1));
        latest.Day = 15;
        return latest;
    }
    default: {
        // The last month that the term can start in, and that month's last day: a first payment
        // on the 31st falls on the last day of each shorter month, never beyond it.
        const int monthsApart = 12 / PaymentsPerYear(frequency);
        CivilDate latest = AddMonths(CivilDate {LastPaymentDay.Year, LastPaymentDay.Month, 1},
                                     -(payments - 1) * monthsApart);
        latest.Day = DaysInMonth(latest.Year, latest.Month);
        return latest;
    }
    }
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
        throw std::invalid_argument(CoreText("LoanSchedule", "the term must be 1 to 999 years"));
    ScheduleInputs loan;
    loan.Amount = CentsFromValue(amount);
    loan.Rate = NanoPercentFromValue(rate);
    loan.Payment = CentsFromValue(payment);
    loan.Years = static_cast<int>(years);
    loan.Extra = 0;
    loan.FirstPayment = firstPayment;
    return loan;
}
