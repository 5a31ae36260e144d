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
    NanoPercent Rate = 0; ///< the new annual rate, above -1200 %
    int Years = 30; ///< the new term, 1..999
    Cents Fees = 0; ///< paid at refinancing (not borrowed), 0 or more
};

struct Refinancing
{
    int PaymentsMade = 0; ///< of the old loan, on or before the day
    Cents Balance = 0; ///< owed on the day: the new loan's amount
    /// The new loan: the balance at the new rate and term with the level payment, the old
    /// loan's extra, and its first payment on the date the old loan's next payment was due.
    ScheduleInputs NewLoan;
    Cents OldPayment = 0; ///< the old loan's next regular payment
    Cents NewPayment = 0; ///< the new loan's level payment
    Cents MonthlySaving = 0; ///< OldPayment - NewPayment; negative where the new loan costs more
    /// The first month of the new loan by whose end what it saved against the old loan's
    /// payments adds up to the fees (1 for the first month); nothing where that never happens.
    std::optional<int> BreakEvenMonth;
    std::optional<CivilDate> BreakEvenDate;
    Cents OldRemaining
        = 0; ///< what the old loan's payments after the day add up to, extras included
    Cents NewTotal = 0; ///< what the new loan's payments add up to, extras included
    /// OldRemaining - NewTotal - Fees: what refinancing saves over the loans' lives.
    Cents LifetimeSaving = 0;
};

/// The level monthly payment of `amount` at `rate` (annual percent) over `years`:
/// A·i / (1 - (1 + i)^-n) with i = rate / 1200 and n = years × 12 (A / n at a zero rate),
/// rounded half away from zero to the cent. Raises EOverflow where it leaves the cents' range.
Cents LevelPayment(Cents amount, NanoPercent rate, int years);

/// What replacing `loan` by a new loan on `terms.Date` does. Raises std::invalid_argument with
/// the reason where the old loan is paid off by then or the new terms are out of range, and
/// what BuildSchedule raises.
Refinancing Refinance(const ScheduleInputs &loan, const RefinanceTerms &terms);
