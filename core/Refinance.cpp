// SPDX-License-Identifier: MIT
// Refinancing a loan: the balance on a day, the new level payment and what it saves, exactly.
#include "Refinance.h"

#include "CoreText.h"
#include "Errors.h"

#include <limits>
#include <stdexcept>
#include <tuple>

namespace {

bool onOrBefore(const CivilDate &a, const CivilDate &b)
{
    return std::tie(a.Year, a.Month, a.Day) <= std::tie(b.Year, b.Month, b.Day);
}

Cents checkedAdd(Cents a, Cents b)
{
    Cents sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw EOverflow();
    return sum;
}

Cents paidIn(const ScheduleRow &row)
{
    return checkedAdd(row.Payment, row.Extra);
}

} // namespace

Refinancing Refinance(const ScheduleInputs &loan, const RefinanceTerms &terms)
{
    if (terms.Fees < 0)
        throw std::invalid_argument(CoreText("Refinance", "the fees must be 0 or more"));
    if (!ParseIsoDate(FormatIsoDate(terms.Date)))
        throw std::invalid_argument(
            CoreText("Refinance", "the day of refinancing is not a valid date"));
    const Schedule old = BuildSchedule(loan);

    Refinancing result;
    std::size_t next = 0;
    while (next < old.Months.size() && onOrBefore(old.Months[next].Date, terms.Date))
        ++next;
    if (next == old.Months.size())
        throw std::invalid_argument(
            CoreText("Refinance", "the loan is paid off by then: there is nothing to refinance"));
    result.PaymentsMade = int(next);
    result.Balance = next == 0 ? loan.Amount : old.Months[next - 1].Balance;
    // The payment the old loan asks for now: after a rate change or the end of interest-only
    // payments before the day it is no longer the one it started with. A payment holiday asks
    // for none, and the last payment only for what is left: the next regular one counts. Before
    // the first payment (which may carry the odd days' interest) it is the one it starts with.
    result.OldPayment = PeriodPayment(loan);
    for (std::size_t m = next; next > 0 && m + 1 < old.Months.size(); ++m)
        if (old.Months[m].Payment > 0) {
            result.OldPayment = old.Months[m].Payment;
            break;
        }

    ScheduleInputs &fresh = result.NewLoan;
    fresh = loan;
    fresh.Amount = result.Balance;
    fresh.Rate = terms.Rate;
    fresh.Years = terms.Years;
    fresh.FirstPayment = old.Months[next].Date;
    fresh.LoanDate.reset();
    // The new loan's rate is the one given: the old loan's rate changes are its old lender's
    // terms and end with it. The borrower's own changes (extras, lump sums) go on.
    std::erase_if(fresh.Changes.List,
                  [](const LoanChange &c) { return c.Kind == LoanChangeKind::RateChange; });
    fresh.Payment = 1; // checked below with its real payment
    if (const std::optional<std::string> problem = ScheduleInputsProblem(fresh))
        throw std::invalid_argument(
            FillText(CoreText("Refinance", "the new loan: %1"), {*problem}));
    fresh.Payment = DefaultPayment(fresh);
    result.NewPayment = PeriodPayment(fresh);
    result.MonthlySaving = result.OldPayment - result.NewPayment;
    const Schedule renewed = BuildSchedule(fresh);

    // Month by month from the day: what the old loan would have taken, less what the new one
    // takes; a loan that has ended takes nothing.
    const std::size_t oldLeft = old.Months.size() - next;
    const std::size_t months = std::max(oldLeft, renewed.Months.size());
    Cents saved = 0;
    for (std::size_t m = 0; m < months; ++m) {
        const Cents before = m < oldLeft ? paidIn(old.Months[next + m]) : 0;
        const Cents after = m < renewed.Months.size() ? paidIn(renewed.Months[m]) : 0;
        result.OldRemaining = checkedAdd(result.OldRemaining, before);
        result.NewTotal = checkedAdd(result.NewTotal, after);
        saved = checkedAdd(saved, before - after);
        if (!result.BreakEvenMonth && saved >= terms.Fees) {
            result.BreakEvenMonth = int(m + 1);
            result.BreakEvenDate
                = m < renewed.Months.size() ? renewed.Months[m].Date : old.Months[next + m].Date;
        }
    }
    result.LifetimeSaving
        = checkedAdd(checkedAdd(result.OldRemaining, -result.NewTotal), -terms.Fees);
    return result;
}
