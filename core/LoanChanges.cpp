// SPDX-License-Identifier: MIT
// Changes during a loan: the list, its checks, the level payment and the timeline that the
// period loop reads.
#include "LoanChanges.h"

#include "Errors.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

constexpr Cents MaxChangeCents = 9'000'000'000'000'000; // 9E15 cents, as the loan's inputs

constexpr std::array<std::pair<LoanChangeKind, std::string_view>, 7> kindNames {{
    {LoanChangeKind::LumpSum, "lump-sum"},
    {LoanChangeKind::YearlyExtra, "yearly-extra"},
    {LoanChangeKind::RateChange, "rate-change"},
    {LoanChangeKind::PaymentHoliday, "payment-holiday"},
    {LoanChangeKind::InterestOnlyUntil, "interest-only-until"},
    {LoanChangeKind::ExtraFrom, "extra-from"},
    {LoanChangeKind::ExtraUntil, "extra-until"},
}};

bool isValidDate(const CivilDate &date)
{
    return ParseIsoDate(FormatIsoDate(date)).has_value();
}

// (1 + i)^count by repeated squaring: only products, each rounded once in 113 bits.
Float128 power(Float128 base, int count)
{
    Float128 result = 1;
    while (count > 0) {
        if (count & 1)
            result *= base;
        base *= base;
        count >>= 1;
    }
    return result;
}

} // namespace

std::string_view LoanChangeKindName(LoanChangeKind kind)
{
    for (const auto &[k, name] : kindNames)
        if (k == kind)
            return name;
    return {};
}

std::optional<LoanChangeKind> LoanChangeKindFromName(std::string_view name)
{
    for (const auto &[kind, n] : kindNames)
        if (n == name)
            return kind;
    return std::nullopt;
}

std::vector<LoanChange> ChangesByDate(const std::vector<LoanChange> &list)
{
    std::vector<LoanChange> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [](const LoanChange &a, const LoanChange &b) {
        return a.Date < b.Date;
    });
    return sorted;
}

void CheckLoanChanges(const LoanChanges &changes)
{
    int interestOnly = 0;
    int extraFrom = 0;
    int extraUntil = 0;
    for (const LoanChange &change : changes.List) {
        if (!isValidDate(change.Date))
            throw std::invalid_argument("a change's date is not a valid date");
        switch (change.Kind) {
        case LoanChangeKind::LumpSum:
        case LoanChangeKind::YearlyExtra:
            if (change.Amount <= 0 || change.Amount > MaxChangeCents)
                throw std::invalid_argument("a change's amount must be above 0");
            break;
        case LoanChangeKind::RateChange:
            if (change.Rate <= LowestScheduleRate || change.Rate > 9'000'000'000'000'000'000)
                throw std::invalid_argument("a new rate must be above -1200 %");
            break;
        case LoanChangeKind::InterestOnlyUntil:
            ++interestOnly;
            break;
        case LoanChangeKind::ExtraFrom:
            ++extraFrom;
            break;
        case LoanChangeKind::ExtraUntil:
            ++extraUntil;
            break;
        case LoanChangeKind::PaymentHoliday:
            break;
        }
    }
    if (interestOnly > 1 || extraFrom > 1 || extraUntil > 1)
        throw std::invalid_argument(
            "interest only until, extra from and extra until can each be given once");
}

Cents LevelPayment(Cents balance, Float128 periodRate, int count)
{
    if (count < 1)
        throw std::invalid_argument("a level payment needs at least one payment");
    Float128 payment = 0;
    if (periodRate == 0) {
        // Exactly: the quotient rounded half away from zero.
        const Cents quotient = balance / count;
        const Cents remainder = balance % count;
        const Cents twice = 2 * (remainder < 0 ? -remainder : remainder);
        if (twice >= count)
            return quotient + (balance < 0 ? -1 : 1);
        return quotient;
    }
    const Float128 growth = power(1 + periodRate, count);
    // balance * i / (1 - (1 + i)^-n), written as balance * i * g / (g - 1) with g = (1 + i)^n
    // so that nothing is divided by a tiny difference twice. Beyond 2^113, g / (g - 1) is 1 in
    // these 113 bits, also where g itself has grown past the largest number (a high rate over
    // centuries): the payment is then the period's interest.
    payment = static_cast<Float128>(balance) * periodRate;
    if (!(growth > static_cast<Float128>(1e300)))
        payment = payment * growth / (growth - 1);
    const Float128 limit = static_cast<Float128>(std::numeric_limits<Cents>::max());
    // A NaN compares false both ways: the last check catches it.
    if (!(payment < limit && payment > -limit))
        throw EOverflow();
    const bool negative = payment < 0;
    const Float128 magnitude = negative ? -payment : payment;
    auto whole = static_cast<Cents>(magnitude);
    if (magnitude - static_cast<Float128>(whole) >= Float128(0.5))
        ++whole;
    return negative ? -whole : whole;
}

ChangeTimeline::ChangeTimeline(const LoanChanges &changes, NanoPercent rate,
                               const CivilDate &loanStart)
    : m_rate(rate)
    , m_lowerPayment(changes.LowerPayment)
    , m_keepPayment(changes.KeepPayment)
{
    CheckLoanChanges(changes);
    const std::size_t count = changes.List.size();
    m_effects.resize(count);
    m_dates.resize(count);
    m_beforeStart.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const LoanChange &change = changes.List[i];
        m_dates[i] = change.Date;
        const Dated dated {change, i};
        const bool early = change.Date < loanStart;
        switch (change.Kind) {
        case LoanChangeKind::LumpSum:
        case LoanChangeKind::RateChange:
        case LoanChangeKind::PaymentHoliday:
            // Money paid, a rate set or a payment skipped before the loan began is not part of
            // this loan.
            if (early) {
                m_beforeStart[i] = true;
                continue;
            }
            (change.Kind == LoanChangeKind::LumpSum      ? m_lumps
                 : change.Kind == LoanChangeKind::RateChange ? m_rates
                                                             : m_holidays)
                .push_back(dated);
            break;
        case LoanChangeKind::YearlyExtra:
            m_yearly.push_back(dated);
            break;
        case LoanChangeKind::InterestOnlyUntil:
            m_interestOnly = dated;
            break;
        case LoanChangeKind::ExtraFrom:
            m_extraFrom = dated;
            break;
        case LoanChangeKind::ExtraUntil:
            m_extraUntil = dated;
            break;
        }
    }
    for (auto *list : {&m_lumps, &m_rates, &m_holidays})
        std::stable_sort(list->begin(), list->end(), [](const Dated &a, const Dated &b) {
            return a.Change.Date < b.Change.Date;
        });
    m_yearlyLastYear.assign(m_yearly.size(), 0);
}

ChangeTimeline::Period ChangeTimeline::next(int number, const CivilDate &date)
{
    Period period;
    auto touch = [&](std::size_t index) {
        if (m_effects[index].Number == 0)
            m_effects[index].Number = number;
    };
    if (number == 1)
        m_firstPayment = date;

    bool rateRecompute = false;
    while (m_nextRate < m_rates.size() && m_rates[m_nextRate].Change.Date < date) {
        m_rate = m_rates[m_nextRate].Change.Rate;
        touch(m_rates[m_nextRate].Index);
        ++m_nextRate;
        period.Marks |= ChangeMark::RateChange;
        m_rateChanged = true;
        rateRecompute = !m_keepPayment;
    }
    period.Rate = m_rate;

    while (m_nextHoliday < m_holidays.size()
           && m_holidays[m_nextHoliday].Change.Date <= date) {
        touch(m_holidays[m_nextHoliday].Index);
        ++m_nextHoliday;
        period.Holiday = true;
    }

    while (m_nextLump < m_lumps.size() && m_lumps[m_nextLump].Change.Date <= date)
        m_pendingLumps.push_back(m_nextLump++);

    bool interestOnlyEnds = false;
    if (m_interestOnly) {
        if (date <= m_interestOnly->Change.Date) {
            period.InterestOnly = true;
            period.Marks |= ChangeMark::InterestOnly;
            touch(m_interestOnly->Index);
            m_interestOnlyPaid = true;
        } else if (!m_interestOnlyEnded) {
            m_interestOnlyEnded = true;
            interestOnlyEnds = m_interestOnlyPaid;
        }
    }

    if (m_extraFrom) {
        if (date < m_extraFrom->Change.Date)
            period.ExtraApplies = false;
        else
            touch(m_extraFrom->Index);
    }
    if (m_extraUntil && m_extraUntil->Change.Date < date) {
        period.ExtraApplies = false;
        touch(m_extraUntil->Index);
    }

    for (std::size_t i = 0; i < m_yearly.size(); ++i) {
        const Dated &yearly = m_yearly[i];
        if (date.Month != yearly.Change.Date.Month || date < yearly.Change.Date
            || m_yearlyLastYear[i] == date.Year)
            continue;
        // The year's extra goes with its first payment of that month; where that one is a
        // payment holiday, the year has none.
        m_yearlyLastYear[i] = date.Year;
        if (period.Holiday)
            continue;
        if (__builtin_add_overflow(period.YearlyExtras, yearly.Change.Amount,
                                   &period.YearlyExtras))
            throw EOverflow();
        period.Marks |= ChangeMark::YearlyExtra;
        touch(yearly.Index);
    }

    if (period.Holiday) {
        // Lump sums wait for the next payment that is made; that one is recomputed.
        period.Marks |= ChangeMark::PaymentHoliday;
        m_recomputeNext = true;
        return period;
    }

    for (const std::size_t position : m_pendingLumps) {
        if (__builtin_add_overflow(period.LumpSums, m_lumps[position].Change.Amount,
                                   &period.LumpSums))
            throw EOverflow();
        touch(m_lumps[position].Index);
    }
    if (!m_pendingLumps.empty())
        period.Marks |= ChangeMark::LumpSum;
    period.Recompute = m_recomputeNext || rateRecompute || interestOnlyEnds;
    m_recomputeNext = m_lowerPayment && !m_pendingLumps.empty();
    m_pendingLumps.clear();
    return period;
}

std::vector<ChangeEffect> ChangeTimeline::effects() const
{
    std::vector<ChangeEffect> effects = m_effects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i].Number > 0)
            continue;
        effects[i].State = m_beforeStart[i] || m_dates[i] < m_firstPayment
            ? ChangeEffect::Status::BeforeFirstPayment
            : ChangeEffect::Status::AfterPayoff;
    }
    return effects;
}

PayoffExtra FindPayoffExtra(const ScheduleInputs &inputs, const LoanChanges &changes,
                            const CivilDate &by)
{
    ScheduleInputs trial = inputs;
    auto payoffWith = [&](Cents extra) {
        trial.Extra = extra;
        return ScheduleTotalsOnly(trial, changes).Payoff;
    };
    PayoffExtra result;
    const CivilDate withoutExtra = payoffWith(0);
    if (withoutExtra <= by) {
        result.Reachable = true;
        result.Payoff = withoutExtra;
        return result;
    }
    // An extra this large repays the whole balance with the first payment that takes one:
    // no extra can end the loan sooner.
    Cents high = MaxChangeCents;
    CivilDate highPayoff = payoffWith(high);
    if (by < highPayoff) {
        result.Payoff = highPayoff;
        return result;
    }
    // The extra `low` misses the date and `high` meets it; both schedules were laid out.
    Cents low = 0;
    while (high - low > 1) {
        const Cents middle = low + (high - low) / 2;
        const CivilDate payoff = payoffWith(middle);
        if (by < payoff) {
            low = middle;
        } else {
            high = middle;
            highPayoff = payoff;
        }
    }
    result.Reachable = true;
    result.Extra = high;
    result.Payoff = highPayoff;
    return result;
}
