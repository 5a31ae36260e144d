// SPDX-License-Identifier: MIT
// The tool's text report, called in this process: its table against the same cells laid out one
// text at a time by alignedTable.
#include "ScheduleOutput.h"

#include "ScheduleText.h"
#include "ScheduleTextLoans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The report's opening, its table put together cell by cell from ScheduleCellText.
std::string openingTheLongWay(const ScheduleDocument &d, ScheduleLineSet set)
{
    const std::vector<ScheduleColumn> columns = ScheduleColumns(d);
    std::vector<std::vector<std::string>> table(1);
    std::vector<bool> left;
    for (const ScheduleColumn &c : columns) {
        table.back().push_back(c.Heading);
        left.push_back(c.Id == ScheduleColumnId::Date || c.Id == ScheduleColumnId::Note);
    }
    for (const ScheduleLine &l : ScheduleLines(d, set)) {
        table.emplace_back();
        for (const ScheduleColumn &c : columns)
            table.back().push_back(ScheduleCellText(d, c.Id, l.Kind, *l.Row));
    }
    return ScheduleTitle(d.Inputs, d.Format) + "\n\n" + alignedTable(table, left) + "\n";
}

struct Formats
{
    std::string name;
    NumberFormat numbers;
    DateFormat dates;
};

std::vector<Formats> formats()
{
    std::vector<Formats> all;
    all.push_back({"United States, ISO dates", NumberFormat::unitedStates(), DateFormat::iso()});
    // Pieces of several bytes (the euro sign, a narrow no-break space), the symbol after the
    // number, and dates of varying width with names of several bytes.
    NumberFormat euro;
    euro.CurrencySymbol = "\xE2\x82\xAC";
    euro.PositiveCurrencyPattern = 3;
    euro.NegativeCurrencyPattern = 8;
    euro.ThousandsSeparator = "\xE2\x80\xAF";
    euro.DecimalPoint = ",";
    DateFormat named;
    named.Pattern = "d. MMMM yyyy";
    named.LongMonths = {"Januar", "Februar", "M\xC3\xA4rz", "April",   "Mai",      "Juni",
                        "Juli",   "August",  "September",   "Oktober", "November", "Dezember"};
    all.push_back({"euro, named months", euro, named});
    all.push_back({"euro, ISO dates", euro, DateFormat::iso()});
    NumberFormat bracketed = NumberFormat::unitedStates();
    bracketed.CurrencySymbol = "CHF";
    bracketed.PositiveCurrencyPattern = 2;
    bracketed.NegativeCurrencyPattern = 14;
    bracketed.ThousandsSeparator = "'";
    DateFormat numeric;
    numeric.Pattern = "M/d/yyyy";
    all.push_back({"bracketed, M/d/yyyy", bracketed, numeric});
    NumberFormat bare;
    bare.CurrencySymbol.clear();
    bare.ThousandsSeparator.clear();
    bare.NegativeCurrencyPattern = 1;
    all.push_back({"bare", bare, DateFormat::iso()});
    return all;
}

TEST(ScheduleTextReport, TableReadsAsItsCellsLaidOutOneByOne)
{
    // The report measures its figure columns from their extremes and writes the figures in
    // place: every loan, format and set of lines must come out as the cells' own texts aligned.
    for (const Formats &f : formats())
        for (const auto &[name, d] : testloans::textDocuments(f.numbers, f.dates))
            for (const ScheduleLineSet set : {ScheduleLineSet::Months, ScheduleLineSet::Years,
                                              ScheduleLineSet::MonthsAndYears}) {
                SCOPED_TRACE(f.name + ", " + name + ", set " + std::to_string(int(set)));
                const std::string report = ScheduleTextReport(d, set);
                const std::string opening = openingTheLongWay(d, set);
                ASSERT_EQ(report.substr(0, opening.size()), opening);
            }
}

} // namespace
