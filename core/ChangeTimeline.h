// SPDX-License-Identifier: MIT
// ChangeTimeline: the changes during a loan as its payment loop meets them, payment by payment.
#pragma once

#include "LoanChanges.h"

#include <cstddef>
#include <optional>
#include <vector>

/// The changes of one loan as its period loop meets them, payment by payment, in date order.
class ChangeTimeline
{
public:
    /// `rate` is the loan's own annual rate; `loanStart` the day the loan began: lump sums,
    /// rate changes and payment holidays dated before it do not apply. Raises what
    /// CheckLoanChanges raises.
    ChangeTimeline(const LoanChanges &changes, NanoPercent rate, const CivilDate &loanStart);

    /// What applies at one payment.
    struct Period
    {
        NanoPercent Rate = 0; ///< the annual rate of this payment's interest
        bool Holiday = false; ///< the payment is not made: no payment, no extra
        bool InterestOnly = false; ///< the payment is the period's interest only (0 or more)
        /// Recompute the payment at this one as the level payment for the rest of the term,
        /// this payment included.
        bool Recompute = false;
        bool ExtraApplies = true; ///< the extra of each payment applies to this one
        Cents LumpSums = 0; ///< lump sums due with this payment
        Cents YearlyExtras = 0;
        unsigned Marks = 0; ///< ChangeMark bits, without Recomputed (the loop decides that)
    };

    /// The next payment, number `number` (1-based, one call for each in order) dated `date`.
    Period next(int number, const CivilDate &date);
    /// Whether a rate change has applied so far while KeepPayment holds: the loan may then run
    /// past its term while its payments repay principal.
    bool mayRunPastTerm() const { return m_keepPayment && m_rateChanged; }
    /// Where each change of the list (in the list's order) took effect, once the loop has
    /// ended: a change that touched no payment is dated before the first payment (or before
    /// the loan began), or after the last one.
    std::vector<ChangeEffect> effects() const;

private:
    struct Dated
    {
        LoanChange Change;
        std::size_t Index; // in the list as given
    };
    std::vector<Dated> m_lumps;
    std::vector<Dated> m_rates;
    std::vector<Dated> m_holidays;
    std::vector<Dated> m_yearly;
    std::vector<int> m_yearlyLastYear;
    std::optional<Dated> m_interestOnly;
    std::optional<Dated> m_extraFrom;
    std::optional<Dated> m_extraUntil;
    std::size_t m_nextLump = 0;
    std::size_t m_nextRate = 0;
    std::size_t m_nextHoliday = 0;
    std::vector<std::size_t> m_pendingLumps; // positions in m_lumps
    CivilDate m_firstPayment;
    NanoPercent m_rate = 0;
    bool m_lowerPayment = false;
    bool m_keepPayment = false;
    bool m_rateChanged = false;
    bool m_recomputeNext = false;
    bool m_interestOnlyPaid = false;
    bool m_interestOnlyEnded = false;
    std::vector<ChangeEffect> m_effects;
    std::vector<CivilDate> m_dates; // each change's date, for effects()
    std::vector<bool> m_beforeStart;
};
