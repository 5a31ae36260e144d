// SPDX-License-Identifier: MIT
// Loans side by side: each one's figures and their differences to the first, as one table of
// texts that the compare window, its copy and print, and the tool all show.
#pragma once

#include "DateFormat.h"
#include "LoanSchedule.h"

#include <optional>
#include <string>
#include <vector>

struct NumberFormat;

/// One loan to compare, under the name the user knows it by.
struct ComparedLoan
{
    std::string Name;
    ScheduleInputs Loan;
};

/// What a loan costs over its life, from its schedule.
struct LoanFigures
{
    Cents Payment = 0; ///< the regular monthly payment
    Cents Extra = 0; ///< the extra paid each month
    int Count = 0; ///< number of payments
    CivilDate Payoff; ///< the last payment's date
    Cents Interest = 0; ///< total interest
    Cents Paid = 0; ///< total of the payments and the extras
    Cents Fees = 0; ///< paid at the start besides the payments: the fees and the points
    /// The annual percentage rate of the amount financed against the payments (the schedule's
    /// disclosure), in percent; nothing where the fees take the whole loan or no rate solves it.
    std::optional<long double> Apr;
};

/// The figures of `loan`'s schedule; raises what BuildSchedule raises.
LoanFigures FiguresOf(const ScheduleInputs &loan);

/// The side-by-side table of 1 to 4 loans. Row 0 holds the headings: an empty corner, then each
/// loan's name, every loan after the first followed by a "Difference" column (that loan less
/// the first). Then one row for each of Amount, Rate, Term, Payment, Extra payment, Payments,
/// Payoff, Total interest, Total paid, Fees and APR, its caption first. The APR is where known
/// ("none" where it is not, and no difference to or from it), two decimals as the schedule shows
/// it ("9.02%", "+0.27%", the difference of the two rounded rates), four without a format
/// ("9.0213", "0.2700"). With a format, amounts are
/// in its currency form and differences carry their sign ("+$1,234.50"), the payoff differs by
/// "2 years and 3 months" "sooner" or "later"; without (tsv, csv), amounts are plain ("1234.50",
/// "-5.00"), dates ISO, and the payoff differs by a signed number of months. With a format the
/// dates are in `dates`. Every text is the schedule's own (ScheduleText.h). Raises
/// std::invalid_argument for no loan or more than four, and what BuildSchedule raises.
std::vector<std::vector<std::string>> ComparisonTable(const std::vector<ComparedLoan> &loans,
                                                      const NumberFormat *format,
                                                      const DateFormat &dates = DateFormat::iso());
