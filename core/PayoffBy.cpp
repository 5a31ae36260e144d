// SPDX-License-Identifier: MIT
// "Pay it off by": the smallest extra per payment that ends a loan by a date, to the cent.
#include "PayoffBy.h"

PayoffExtra FindPayoffExtra(const LoanTerms &terms, const CivilDate &by)
{
    LoanTerms trial = terms;
    auto payoffWith = [&](Cents extra) {
        trial.Extra = extra;
        return ScheduleTotalsOnly(trial).Payoff;
    };
    PayoffExtra result;
    // Without a payment an extra of 0 lays out no loan: it misses every date.
    if (terms.Payment > 0) {
        const CivilDate withoutExtra = payoffWith(0);
        if (withoutExtra <= by) {
            result.Reachable = true;
            result.Payoff = withoutExtra;
            return result;
        }
    }
    // An extra this large repays the whole balance with the first payment that takes one:
    // no extra can end the loan sooner.
    Cents high = MaxScheduleCents;
    CivilDate highPayoff = payoffWith(high);
    if (by < highPayoff) {
        result.Payoff = highPayoff;
        return result;
    }
    // The extra `low` misses the date and `high` meets it; both schedules were laid out.
    Cents low = 0;
    while (high - low > 1) {
        const Cents middle = low + (high - low) / 2;
        const CivilDate payoff = payoffWith(middle);
        if (by < payoff) {
            low = middle;
        } else {
            high = middle;
            highPayoff = payoff;
        }
    }
    result.Reachable = true;
    result.Extra = high;
    result.Payoff = highPayoff;
    return result;
}
