// SPDX-License-Identifier: MIT
// "Pay it off by": the smallest extra per payment that ends a loan by a date, to the cent.
#pragma once

#include "LoanSchedule.h"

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

/// The extra per payment (terms.Extra, within the range of ExtraFrom and ExtraUntil) that
/// makes the schedule's last payment fall on or before `by`, found by bisection over whole
/// cents between two extras whose schedules were both laid out: the result meets the date
/// and one cent less misses it. The other changes stay. Raises what BuildSchedule raises.
/// About 55 schedules' totals, without their rows.
PayoffExtra FindPayoffExtra(const LoanTerms &terms, const CivilDate &by);
