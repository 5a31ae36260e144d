// SPDX-License-Identifier: MIT
// Loans whose schedules try every kind of cell the schedule's texts write: amounts of either sign
// and of every size, numbers and dates, the rate and note columns, years of both groupings.
#pragma once

#include "ScheduleDocument.h"
#include "ScheduleLoans.h"

#include <string>
#include <vector>

namespace testloans {

struct NamedDocument
{
    std::string name;
    ScheduleDocument document;
};

/// The documents in `format` and `dates`, each by loan years and by calendar years.
inline std::vector<NamedDocument> textDocuments(const NumberFormat &format,
                                                const DateFormat &dates = DateFormat::iso())
{
    std::vector<std::pair<std::string, ScheduleInputs>> loans;
    loans.emplace_back("worked", loan(10'000'000, 8'750'000'000, 30, 78'670, 0, {2027, 1, 1}));
    // 100.00 at 12 % paying 0.01: the principal is below 0 every month and the balance grows.
    loans.emplace_back("balloon", loan(10'000, 12'000'000'000, 20, 1));
    // Below 0 % the interest is below 0 month after month.
    ScheduleInputs negative = loan(100'000, -50'000'000'000, 5, 0);
    negative.Payment = DefaultPayment(negative);
    loans.emplace_back("negative rate", negative);
    // Amounts of 19 digits and more.
    ScheduleInputs huge = loan(9'000'000'000'000'000, 8'750'000'000, 30, 0, 0, {9960, 2, 29});
    huge.Payment = DefaultPayment(huge);
    loans.emplace_back("huge", huge);
    ScheduleInputs changed = loan(10'000'000, 8'750'000'000, 10, 125'000, 1'000);
    changed.Changes.List = {{LoanChangeKind::LumpSum, {2028, 3, 15}, 1'000'000, 0},
                            {LoanChangeKind::RateChange, {2030, 1, 1}, 0, -250'000'000},
                            {LoanChangeKind::PaymentHoliday, {2031, 6, 1}, 0, 0}};
    loans.emplace_back("changes", changed);
    ScheduleInputs weekly = loan(5'000'000, 5'000'000'000, 3, 0);
    weekly.Frequency = PaymentFrequency::Weekly;
    weekly.Payment = DefaultPayment(weekly);
    loans.emplace_back("weekly", weekly);
    std::vector<NamedDocument> documents;
    for (const auto &[name, in] : loans) {
        documents.push_back({name, ScheduleDocument::build(in, format, dates)});
        documents.push_back(
            {name + ", calendar years",
             ScheduleDocument::build(in, format, dates, ScheduleYearGrouping::CalendarYears)});
    }
    // The rate column without a rate change, as the tool's --with-rate shows it.
    documents.push_back({"with the rate", ScheduleDocument::build(loans[0].second, format, dates)});
    documents.back().document.RateColumn = true;
    return documents;
}

} // namespace testloans
