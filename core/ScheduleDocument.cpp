// SPDX-License-Identifier: MIT
// ScheduleDocument: one loan laid out, with everything every view of its schedule shows.
#include "ScheduleDocument.h"

#include "Errors.h"

#include <algorithm>

ScheduleDocument ScheduleDocument::build(const ScheduleInputs &inputs, const NumberFormat &format,
                                         const DateFormat &dates, ScheduleYearGrouping grouping)
{
    ScheduleDocument d;
    d.Inputs = inputs;
    d.Result = BuildSchedule(inputs);
    const std::vector<LoanChange> &changes = inputs.Changes.List;
    d.RateColumn = std::any_of(changes.begin(), changes.end(), [](const LoanChange &c) {
        return c.Kind == LoanChangeKind::RateChange;
    });
    d.Grouping = grouping;
    d.Years = grouping == ScheduleYearGrouping::CalendarYears ? ScheduleByCalendarYear(d.Result)
                                                              : ScheduleByYear(d.Result);
    const int perYear = PaymentsPerYear(inputs.Frequency);
    const auto &months = d.Result.Months;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const bool starts = i == 0
            || (grouping == ScheduleYearGrouping::CalendarYears
                    ? months[i].Date.Year != months[i - 1].Date.Year
                    : (months[i].Number - 1) % perYear == 0);
        if (starts)
            d.YearStarts.push_back(i);
    }
    const ScheduleTotals &t = d.Result.Totals;
    if (__builtin_add_overflow(t.Payments, t.Extra, &d.TotalPaid))
        throw EOverflow();
    d.Total.Number = t.Count;
    d.Total.Date = t.Payoff;
    d.Total.Payment = t.Payments;
    d.Total.Interest = t.Interest;
    d.Total.Principal = t.Principal;
    d.Total.Extra = t.Extra;
    d.Total.Balance = 0;
    if (inputs.Fees > 0 || inputs.Points > 0)
        d.Disclosure = DiscloseSchedule(d.Result);
    d.Format = format;
    d.Dates = dates;
    return d;
}
