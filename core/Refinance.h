// SPDX-License-Identifier: MIT
// "Is refinancing worth it?": a loan replaced on a date by a new one, in integer cents.
#pragma once

#include "LoanSchedule.h"

#include <optional>

/// The new loan that replaces the rest of an old one.
struct RefinanceTerms
{
    /// The day of refinancing: the old loan's payments dated on or before it are made, and the
    /// new loan lends what is owed after them. A valid date of years 1..9999.
    CivilDate Date;
    NanoPercent Rate = 0; ///< the new annual rate, within what the old loan's plan allows
    int Years = 30; ///< the new term, 1..999
    Cents Fees = 0; ///< paid at refinancing (not borrowed), 0 or more
};

struct Refinancing
{
    int PaymentsMade = 0; ///< of the old loan, on or before the day
    Cents Balance = 0; ///< owed on the day: the new loan's amount
    /// The new loan: the balance at the new rate and term with its level payment
    /// (DefaultPayment), the old loan's plan, compounding, extra and changes but its rate
    /// changes (the new rate holds for the whole new loan), and its first payment on the date
    /// the old loan's next payment was due (the money paid out one period before it).
    ScheduleInputs NewLoan;
    /// The old loan's regular payment at the day: that of its next payment after it (the next
    /// one asking for a payment, where a holiday comes first), or PeriodPayment where only the
    /// last payment is left.
    Cents OldPayment = 0;
    Cents NewPayment = 0; ///< the new loan's regular payment
    /// OldPayment - NewPayment, each payment (each month for monthly payments); negative where
    /// the new loan costs more.
    Cents MonthlySaving = 0;
    /// The first payment of the new loan (1 for the first) by which what it saved against the old
    /// loan's payments adds up to the fees; nothing where that never happens.
    std::optional<int> BreakEvenMonth;
    std::optional<CivilDate> BreakEvenDate;
    Cents OldRemaining
        = 0; ///< what the old loan's payments after the day add up to, extras included
    Cents NewTotal = 0; ///< what the new loan's payments add up to, extras included
    /// OldRemaining - NewTotal - Fees: what refinancing saves over the loans' lives.
    Cents LifetimeSaving = 0;
};

/// What replacing `loan` by a new loan on `terms.Date` does. Raises std::invalid_argument with
/// the reason where the old loan is paid off by then or the new terms are out of range, and
/// what BuildSchedule raises.
Refinancing Refinance(const ScheduleInputs &loan, const RefinanceTerms &terms);
