// SPDX-License-Identifier: MIT
// Changes during a loan: lump sums, yearly extras, rate changes, payment holidays,
// interest-only years and the range of the extra payment, as a plain list of dated changes.
#pragma once

#include "LoanSchedule.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// What one dated change does. The values are stable: loan files keep them by name (see
/// LoanChangeKindName), never by number.
enum class LoanChangeKind
{
    /// Amount is paid as an extra with the first payment dated on or after Date (with the next
    /// payment that is made, where that one is a payment holiday).
    LumpSum,
    /// Amount is paid as an extra with the first payment dated in Date's month of each year,
    /// from Date on.
    YearlyExtra,
    /// Every payment dated after Date takes its interest at Rate, for the whole period.
    RateChange,
    /// The first payment dated on or after Date is not made; its interest adds to the balance.
    PaymentHoliday,
    /// Payments dated on or before Date pay the period's interest only. At most one.
    InterestOnlyUntil,
    /// The extra of each payment applies only to payments dated on or after Date. At most one.
    ExtraFrom,
    /// The extra of each payment applies only to payments dated on or before Date. At most one.
    ExtraUntil,
};

/// One change of the loan on a date. Only the field that the kind uses is read: Amount for
/// LumpSum and YearlyExtra (above 0), Rate for RateChange (annual percent above -1200 %).
struct LoanChange
{
    LoanChangeKind Kind = LoanChangeKind::LumpSum;
    CivilDate Date;
    Cents Amount = 0;
    NanoPercent Rate = 0;

    friend bool operator==(const LoanChange &, const LoanChange &) = default;
};

/// Every change of one loan. A plain value: the window's list, the tool's options and the loan
/// file all fill it the same way.
struct LoanChanges
{
    /// In any order; the engine and the views take them by date (changes of one date in the
    /// order given).
    std::vector<LoanChange> List;
    /// After each payment that carried a lump sum, lower the payment to the level payment for
    /// the rest of the term, so that the loan still ends on its original date. Without it the
    /// payment stays and the loan ends sooner.
    bool LowerPayment = false;
    /// At a rate change, keep the payment and let the end date move. Without it the payment is
    /// recomputed as the level payment for the rest of the term at the new rate.
    bool KeepPayment = false;

    friend bool operator==(const LoanChanges &, const LoanChanges &) = default;
};

// g++ and clang's 113-bit binary floating point (soft arithmetic in libgcc).
__extension__ typedef __float128 Float128;

/// Bits of ScheduleRow::Marks: what applied at that payment.
namespace ChangeMark {
constexpr unsigned LumpSum = 1u << 0;
constexpr unsigned YearlyExtra = 1u << 1;
constexpr unsigned RateChange = 1u << 2;
constexpr unsigned PaymentHoliday = 1u << 3;
constexpr unsigned InterestOnly = 1u << 4;
/// The payment was recomputed as the level payment for the rest of the term at this payment
/// (after a lump sum with LowerPayment, a holiday, a rate change or the end of interest-only
/// payments).
constexpr unsigned Recomputed = 1u << 5;
} // namespace ChangeMark

/// The stable name of a kind ("lump-sum", "yearly-extra", "rate-change", "payment-holiday",
/// "interest-only-until", "extra-from", "extra-until"), and back; nothing for another text.
std::string_view LoanChangeKindName(LoanChangeKind kind);
std::optional<LoanChangeKind> LoanChangeKindFromName(std::string_view name);

/// The list sorted by date, changes of one date in the order given (the order the window
/// shows and the engine applies them in).
std::vector<LoanChange> ChangesByDate(const std::vector<LoanChange> &list);

/// Raises std::invalid_argument where a change is out of its range (a date that is not a
/// valid date of years 1..9999, an amount of 0 or less or beyond 9E15 cents, a rate at or
/// below -1200 %), or where InterestOnlyUntil, ExtraFrom or ExtraUntil occurs more than once.
void CheckLoanChanges(const LoanChanges &changes);

/// The level payment that repays `balance` in `count` equal payments at `periodRate` (a
/// fraction per period, above -1), rounded half away from zero to the cent:
/// balance * i / (1 - (1 + i)^-count), or balance / count at a zero rate (exactly). Computed
/// with 113-bit binary floating point. Raises EOverflow beyond the 64-bit range of cents.
Cents LevelPayment(Cents balance, Float128 periodRate, int count);

/// The changes of one loan as its period loop meets them, payment by payment, in date order.
class ChangeTimeline
{
public:
    /// `loanStart` is the day the loan began: lump sums, rate changes and payment holidays
    /// dated before it do not apply. Raises what CheckLoanChanges raises.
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

/// The smallest extra per payment that pays the loan off by a date.
struct PayoffExtra
{
    /// Some extra pays the loan off on or before the date.
    bool Reachable = false;
    /// Where reachable: the smallest such extra, in cents (0 where the loan already ends in
    /// time); the same extra one cent less ends after the date.
    Cents Extra = 0;
    /// The last payment's date with that extra (where reachable), or the earliest date any
    /// extra reaches (where not: the extra of 9E15 cents, which repays the balance at the first
    /// payment that takes an extra).
    CivilDate Payoff;
};

/// The extra per payment (inputs.Extra, within the range of ExtraFrom and ExtraUntil) that
/// makes the schedule's last payment fall on or before `by`, found by bisection over whole
/// cents between two extras whose schedules were both laid out: the result meets the date
/// and one cent less misses it. The other changes stay. Raises what BuildSchedule raises.
PayoffExtra FindPayoffExtra(const ScheduleInputs &inputs, const LoanChanges &changes,
                            const CivilDate &by);
