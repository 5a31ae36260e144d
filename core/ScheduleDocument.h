// SPDX-License-Identifier: MIT
// ScheduleDocument: one loan laid out, with everything every view of its schedule shows.
#pragma once

#include "DateFormat.h"
#include "LoanCost.h"
#include "LoanSchedule.h"
#include "NumberFormat.h"

#include <cstddef>
#include <optional>
#include <vector>

/// How a schedule's payments add up into years.
enum class ScheduleYearGrouping {
    LoanYears, ///< years of the plan's payments a year, from the first payment
    CalendarYears, ///< the calendar years of the payment dates (what tax statements report)
};

/// One loan laid out payment by payment, and the conventions its texts are written in. The window,
/// its table and chart, the printed schedule, the clipboard, the CSV file and the command-line
/// tool all show one of these, through the texts of ScheduleText.h.
struct ScheduleDocument
{
    ScheduleInputs Inputs;
    Schedule Result;
    ScheduleYearGrouping Grouping = ScheduleYearGrouping::LoanYears;
    /// ScheduleByYear(Result), or ScheduleByCalendarYear(Result) by calendar year.
    std::vector<ScheduleRow> Years;
    /// For each of Years, the index in Result.Months of its first payment.
    std::vector<std::size_t> YearStarts;
    /// The sums of the whole schedule as one row: Payment, Interest, Principal and Extra are
    /// the totals; Number is the count of payments, Date the last payment's; Balance is 0.
    ScheduleRow Total;
    /// Everything paid: the payments and the extra payments together.
    Cents TotalPaid = 0;
    /// What the loan costs as lenders disclose it, where it has fees or points.
    std::optional<LoanDisclosure> Disclosure;
    NumberFormat Format; ///< the amounts and the counts people read
    DateFormat Dates; ///< the dates people read
    /// Whether the table shows each payment's annual rate: where the loan has a rate change
    /// (and in the tool, with --with-rate).
    bool RateColumn = false;

    /// Lays out `inputs`; raises what BuildSchedule raises, and EOverflow where everything paid
    /// together leaves the 64-bit range of cents.
    static ScheduleDocument build(const ScheduleInputs &inputs, const NumberFormat &format,
                                  const DateFormat &dates = DateFormat::iso(),
                                  ScheduleYearGrouping grouping = ScheduleYearGrouping::LoanYears);
};
