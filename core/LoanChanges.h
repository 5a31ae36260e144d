// SPDX-License-Identifier: MIT
// Changes during a loan: lump sums, yearly extras, rate changes, payment holidays,
// interest-only years and the range of the extra payment, as a plain list of dated changes.
#pragma once

#include "Amounts.h"
#include "CivilDate.h"

#include <optional>
#include <string_view>
#include <vector>

/// What one dated change does. The values are stable: loan files keep them by name (see
/// LoanChangeKindName), never by number.
enum class LoanChangeKind {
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

/// Where one dated change of the loan took effect in its schedule.
struct ChangeEffect
{
    enum class Status {
        Applies, ///< at payment Number
        BeforeFirstPayment, ///< dated before the loan began, or its range holds no payment
        AfterPayoff, ///< dated after the loan's last payment
    };
    Status State = Status::Applies;
    int Number = 0; ///< the first payment it touched (1-based), 0 where it does not apply
};

/// Raises std::invalid_argument where a change is out of its range (a date that is not a
/// valid date of years 1..9999, an amount of 0 or less or beyond 9E15 cents, a rate beyond
/// ±9E9 %), or where InterestOnlyUntil, ExtraFrom or ExtraUntil occurs more than once. (How low
/// a new rate may go depends on the plan and the compounding, as the loan's own rate does.)
void CheckLoanChanges(const LoanChanges &changes);
