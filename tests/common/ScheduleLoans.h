// SPDX-License-Identifier: MIT
// A loan for the schedule tests, written in one line.
#pragma once

#include "LoanSchedule.h"

namespace testloans {

/// `amount` and the payments in cents, `rate` in billionths of a percent, the first payment on
/// `first` (31 January 2027 unless given).
inline ScheduleInputs loan(Cents amount, NanoPercent rate, int years, Cents payment,
                           Cents extra = 0, CivilDate first = {2027, 1, 31})
{
    ScheduleInputs in;
    in.Amount = amount;
    in.Rate = rate;
    in.Years = years;
    in.Payment = payment;
    in.Extra = extra;
    in.FirstPayment = first;
    return in;
}

} // namespace testloans
