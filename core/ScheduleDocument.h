// SPDX-License-Identifier: MIT
// ScheduleDocument: one loan laid out, with everything every view of its schedule shows.
#pragma once

#include "DateFormat.h"
#include "LoanSchedule.h"
#include "NumberFormat.h"

#include <vector>

/// One loan laid out month by month, and the conventions its texts are written in. The window,
/// its table and chart, the printed schedule, the clipboard, the CSV file and the command-line
/// tool all show one of these, through the texts of ScheduleText.h.
struct ScheduleDocument
{
    ScheduleInputs Inputs;
    Schedule Result;
    std::vector<ScheduleRow> Years; ///< ScheduleByYear(Result)
    /// The sums of the whole schedule as one row: Payment, Interest, Principal and Extra are
    /// the totals; Number is the count of payments, Date the last payment's; Balance is 0.
    ScheduleRow Total;
    /// Everything paid: the payments and the extra payments together.
    Cents TotalPaid = 0;
    NumberFormat Format; ///< the amounts and the counts people read
    DateFormat Dates; ///< the dates people read
    /// Whether the table shows each payment's annual rate: where the loan has a rate change
    /// (and in the tool, with --with-rate).
    bool RateColumn = false;

    /// Lays out `inputs`; raises what BuildSchedule raises, and EOverflow where everything paid
    /// together leaves the 64-bit range of cents.
    static ScheduleDocument build(const ScheduleInputs &inputs, const NumberFormat &format,
                                  const DateFormat &dates = DateFormat::iso());

};
