// SPDX-License-Identifier: MIT
// ChangeTimeline: the changes during a loan as its payment loop meets them, payment by payment.
#include "ChangeTimeline.h"

#include "Errors.h"

#include <algorithm>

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
            (change.Kind == LoanChangeKind::LumpSum          ? m_lumps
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

    while (m_nextHoliday < m_holidays.size() && m_holidays[m_nextHoliday].Change.Date <= date) {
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
        if (__builtin_add_overflow(period.YearlyExtras, yearly.Change.Amount, &period.YearlyExtras))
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
