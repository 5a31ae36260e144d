// SPDX-License-Identifier: MIT
// Refinancing a loan: the balance on a day, the new level payment and what it saves, exactly.
#include "Refinance.h"

#include "Errors.h"

#include <cmath>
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

Cents LevelPayment(Cents amount, NanoPercent rate, int years)
{
    const long double n = static_cast<long double>(years) * 12;
    const long double a = static_cast<long double>(amount);
    long double payment = a / n;
    if (rate != 0) {
        const long double i = static_cast<long double>(rate) / 1e9L / 1200;
        payment = a * i / (1 - std::pow(1 + i, -n));
    }
    if (!std::isfinite(payment) || std::fabs(payment) >= 9e15L)
        throw EOverflow();
    return static_cast<Cents>(std::round(payment)); // half away from zero
}

Refinancing Refinance(const ScheduleInputs &loan, const RefinanceTerms &terms)
{
    if (terms.Years < 1 || terms.Years > 999)
        throw std::invalid_argument("the new term must be 1 to 999 years");
    if (terms.Rate <= -1200 * NanoPercent {1'000'000'000})
        throw std::invalid_argument("the new rate must be above -1200 %");
    if (terms.Fees < 0)
        throw std::invalid_argument("the fees must be 0 or more");
    if (!ParseIsoDate(FormatIsoDate(terms.Date)))
        throw std::invalid_argument("the day of refinancing is not a valid date");
    const Schedule old = BuildSchedule(loan);

    Refinancing result;
    std::size_t next = 0;
    while (next < old.Months.size() && onOrBefore(old.Months[next].Date, terms.Date))
        ++next;
    if (next == old.Months.size())
        throw std::invalid_argument("the loan is paid off by then: there is nothing to refinance");
    result.PaymentsMade = int(next);
    result.Balance = next == 0 ? loan.Amount : old.Months[next - 1].Balance;
    result.OldPayment = loan.Payment;

    ScheduleInputs &fresh = result.NewLoan;
    fresh.Amount = result.Balance;
    fresh.Rate = terms.Rate;
    fresh.Years = terms.Years;
    fresh.Payment = LevelPayment(result.Balance, terms.Rate, terms.Years);
    fresh.Extra = loan.Extra;
    fresh.FirstPayment = old.Months[next].Date;
    result.NewPayment = fresh.Payment;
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
