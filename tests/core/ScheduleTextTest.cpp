// SPDX-License-Identifier: MIT
// The schedule's texts, written once for every view: figures, summary, notices, lines, files.
//
// The figures of the loans below were worked out apart from this code (exact arithmetic, each
// month's interest rounded half away from zero to the cent).
#include "ScheduleText.h"

#include "Errors.h"
#include "ScheduleLoans.h"
#include "ScheduleTextLoans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testloans::loan;

// 100,000.00 at 8.75 % for 30 years, paying 786.70.
const ScheduleInputs worked = loan(10'000'000, 8'750'000'000, 30, 78'670, 0, {2027, 1, 1});

ScheduleDocument document(const ScheduleInputs &in)
{
    return ScheduleDocument::build(in, NumberFormat::unitedStates());
}

std::string valueOf(const ScheduleDocument &d, ScheduleSummaryId id)
{
    for (const ScheduleSummaryItem &item : ScheduleSummary(d))
        if (item.Id == id)
            return item.Shown ? item.Caption + ": " + item.Value : "(hidden)";
    return "(missing)";
}

TEST(ScheduleTextFigures, RateHasTheShortestExactDecimals)
{
    const NumberFormat us = NumberFormat::unitedStates();
    NumberFormat comma = us;
    comma.DecimalPoint = ",";
    EXPECT_EQ(ScheduleRateText(7'000'000'000, us), "7%");
    EXPECT_EQ(ScheduleRateText(8'750'000'000, us), "8.75%");
    EXPECT_EQ(ScheduleRateText(8'125'000'000, us), "8.125%");
    EXPECT_EQ(ScheduleRateText(102'533'333'333, us), "102.533333333%");
    EXPECT_EQ(ScheduleRateText(0, us), "0%");
    EXPECT_EQ(ScheduleRateText(-500'000'000, comma), "-0,5%");
}

TEST(ScheduleTextFigures, MoneyIsExactToTheCentWhateverItsSize)
{
    const NumberFormat us = NumberFormat::unitedStates();
    EXPECT_EQ(ScheduleMoneyText(std::numeric_limits<Cents>::max(), us),
              "$92,233,720,368,547,758.07");
    EXPECT_EQ(ScheduleMoneyText(std::numeric_limits<Cents>::min(), us),
              "($92,233,720,368,547,758.08)");
    EXPECT_EQ(ScheduleMoneyText(-110, us), "($1.10)");
    EXPECT_EQ(SchedulePlainMoneyText(-123'450), "-1234.50");
    EXPECT_EQ(SchedulePlainMoneyText(5), "0.05");
}

TEST(ScheduleTextFigures, DurationsAndCounts)
{
    EXPECT_EQ(ScheduleDurationText(0), "0 months");
    EXPECT_EQ(ScheduleDurationText(1), "1 month");
    EXPECT_EQ(ScheduleDurationText(12), "1 year");
    EXPECT_EQ(ScheduleDurationText(14), "1 year and 2 months");
    EXPECT_EQ(ScheduleDurationText(38), "3 years and 2 months");
    EXPECT_EQ(ScheduleTermText(999), "999 years");
    NumberFormat german = NumberFormat::unitedStates();
    german.ThousandsSeparator = ".";
    EXPECT_EQ(ScheduleCountText(11'988, NumberFormat::unitedStates()), "11,988");
    EXPECT_EQ(ScheduleCountText(11'988, german), "11.988");
    EXPECT_EQ(ScheduleCountText(360, german), "360");
}

TEST(ScheduleTextTitle, NamesTheLoan)
{
    EXPECT_EQ(ScheduleTitle(worked, NumberFormat::unitedStates()),
              "Loan Schedule: $100,000.00 at 8.75% for 30 years");
    EXPECT_EQ(ScheduleLoanText(loan(100, 7'000'000'000, 1, 100), NumberFormat::unitedStates()),
              "$1.00 at 7% for 1 year");
}

TEST(ScheduleTextSummary, WorkedLoanFigureByFigure)
{
    const ScheduleDocument d = document(worked);
    std::vector<std::string> lines;
    for (const ScheduleSummaryItem &item : ScheduleSummary(d))
        lines.push_back(item.Shown ? item.Caption + ": " + item.Value
                                   : "(hidden " + item.Name + ")");
    const std::vector<std::string> expected = {
        "Loan amount: $100,000.00",
        "Interest rate: 8.75%",
        "Term: 30 years",
        "Monthly payment: $786.70",
        "First payment: 2027-01-01",
        "Extra each month: $0.00",
        "Payments: 360",
        "Last payment: 2056-12-01",
        "Total paid: $283,212.97",
        "Total interest: $183,212.97",
        "(hidden Saved)",
        "(hidden InterestSaved)",
        "(hidden Fees)",
        "(hidden Points)",
        "(hidden Apr)",
        "(hidden FinanceCharge)",
        "(hidden AmountFinanced)",
        "(hidden TotalOfPayments)",
        "(hidden Aprc)",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ScheduleTextSummary, FeesShowTheDisclosure)
{
    // The worked loan with 2,000.00 of fees: 98,000.00 financed against the same payments.
    // 98,000 = sum of P_k / (1 + i)^k gives 8.9740 %; discounted over their days from
    // 2026-12-01 / 365, 9.3459 % (both by bisection in 40-digit decimal arithmetic).
    ScheduleInputs in = worked;
    in.Fees = 200'000;
    const ScheduleDocument d = document(in);
    std::vector<std::string> lines;
    for (const ScheduleSummaryItem &item : ScheduleSummary(d))
        if (item.Shown && item.Id >= ScheduleSummaryId::Fees)
            lines.push_back(item.Caption + ": " + item.Value);
    const std::vector<std::string> expected = {
        "Fees at the start: $2,000.00",
        "Annual percentage rate: 8.97%",
        "Finance charge: $185,212.97",
        "Amount financed: $98,000.00",
        "Total of payments: $283,212.97",
        "Annual percentage rate of charge (EU): 9.3%",
    };
    EXPECT_EQ(lines, expected);
    // The total of payments is the total paid, written by the same function.
    EXPECT_EQ(valueOf(d, ScheduleSummaryId::TotalPaid), "Total paid: $283,212.97");
    const std::vector<std::pair<std::string, std::string>> plain = {
        {"APR", "8.9740"},
        {"APRC", "9.3459"},
        {"Finance charge", "185212.97"},
        {"Amount financed", "98000.00"},
    };
    EXPECT_EQ(ScheduleDisclosureLines(d), plain);
    // Files and the clipboard carry the same lines after the table.
    EXPECT_EQ(ScheduleDisclosureDelimitedText(d, ',', "\r\n"),
              "APR,8.9740\r\nAPRC,9.3459\r\nFinance charge,185212.97\r\n"
              "Amount financed,98000.00\r\n");
    EXPECT_EQ(ScheduleDisclosureDelimitedText(document(worked), '\t', "\n"), "");
}

TEST(ScheduleTextSummary, PointsShowInPercentAndMoney)
{
    ScheduleInputs in = worked;
    in.Points = 2'000'000'000;
    EXPECT_EQ(valueOf(document(in), ScheduleSummaryId::Points), "Points: 2% ($2,000.00)");
    EXPECT_EQ(valueOf(document(in), ScheduleSummaryId::AmountFinanced),
              "Amount financed: $98,000.00");
    EXPECT_TRUE(ScheduleDisclosureLines(document(worked)).empty());
}

TEST(ScheduleTextSummary, ExtraPaymentShowsWhatItSaves)
{
    const ScheduleDocument d = document(loan(10'000'000, 8'750'000'000, 30, 78'670, 20'000));
    EXPECT_EQ(valueOf(d, ScheduleSummaryId::TotalPaid), "Total paid: $182,424.73");
    EXPECT_EQ(valueOf(d, ScheduleSummaryId::PaymentsSaved),
              "Payments saved: 14 years and 7 months");
    EXPECT_EQ(valueOf(d, ScheduleSummaryId::InterestSaved), "Interest saved: $100,788.24");
}

TEST(ScheduleTextSummary, ExtraThatCostsInterestSaysSo)
{
    // Under a negative rate the lender pays interest on the balance: repaying sooner forgoes
    // some of it. 1,200.00 at -12 % for 1 year paying 100.00: with 100.00 extra the loan is
    // repaid in 6 months.
    const ScheduleDocument d = document(loan(120'000, -12'000'000'000, 1, 10'000, 10'000));
    ASSERT_TRUE(d.Result.Savings);
    ASSERT_LT(d.Result.Savings->InterestSaved, 0);
    const std::string line = valueOf(d, ScheduleSummaryId::InterestSaved);
    EXPECT_EQ(line.rfind("Interest added: $", 0), 0u) << line;
    EXPECT_EQ(line.find('('), std::string::npos) << line;
}

struct NoticeCase
{
    const char *name;
    ScheduleInputs inputs;
    std::vector<ScheduleNoticeId> ids;
    const char *text; ///< the first notice's text, or "" for none
};

void PrintTo(const NoticeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScheduleTextNotices : public testing::TestWithParam<NoticeCase>
{
};

TEST_P(ScheduleTextNotices, SayWhatTheReaderShouldKnow)
{
    const NoticeCase &c = GetParam();
    const std::vector<ScheduleNotice> notices = ScheduleNotices(document(c.inputs));
    std::vector<ScheduleNoticeId> ids;
    for (const ScheduleNotice &n : notices)
        ids.push_back(n.Id);
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(notices.empty() ? std::string() : notices.front().Text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    ScheduleText, ScheduleTextNotices,
    testing::Values(
        NoticeCase {"OrdinaryLoan", worked, {}, ""},
        // 10,000 at 12 % paying 50: the interest alone is 100.
        NoticeCase {"Balloon",
                    loan(1'000'000, 12'000'000'000, 1, 5'000, 0, {2027, 1, 31}),
                    {ScheduleNoticeId::PaymentBelowInterest},
                    "The payment does not cover the interest: the last payment repays the rest "
                    "of the loan, $10,684.13 on 2027-12-31."},
        // 1,470.51 at 21.795 %: the month's interest is 26.708...: 26.71, all the payment.
        NoticeCase {"PaymentThatRepaysNothing",
                    loan(147'051, 21'795'000'000, 39, 2'671, 0, {2027, 1, 31}),
                    {ScheduleNoticeId::NoPrincipal},
                    "The payment only pays the interest and repays nothing of the loan: the "
                    "last payment repays all of it, $1,497.22 on 2065-12-31."},
        // Paying 10.00 on 1,200.00 at 0 % for 1 year leaves 1,090.00 for the last payment.
        NoticeCase {"LargeLastPayment",
                    loan(120'000, 0, 1, 1'000, 0, {2027, 1, 31}),
                    {ScheduleNoticeId::LargeLastPayment},
                    "The last payment, $1,090.00 on 2027-12-31, is more than twice the regular "
                    "payment."},
        // The last payment of 1,200.00 paying 100.00: the same as the others.
        NoticeCase {"ZeroRateEvenPayments", loan(120'000, 0, 1, 10'000), {}, ""}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(ScheduleTextLines, YearsFollowTheirMonthsAndTheTotalEnds)
{
    // 14 months: a year's line after month 12 and after month 14.
    const ScheduleDocument d = document(loan(140'000, 0, 2, 10'000));
    ASSERT_EQ(d.Result.Months.size(), 14u);
    std::vector<std::string> numbers;
    for (const ScheduleLine &l : ScheduleLines(d, ScheduleLineSet::MonthsAndYears))
        numbers.push_back(ScheduleCellText(d, ScheduleColumnId::Number, l.Kind, *l.Row));
    const std::vector<std::string> expected
        = {"1",  "2",  "3",  "4",      "5",  "6",  "7",      "8",    "9",
           "10", "11", "12", "Year 1", "13", "14", "Year 2", "Total"};
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(ScheduleLines(d, ScheduleLineSet::Years).size(), 3u);
    EXPECT_EQ(ScheduleLines(d, ScheduleLineSet::Months).size(), 15u);
}

TEST(ScheduleTextLines, CellsForPeopleAndForFiles)
{
    const ScheduleDocument d = document(worked);
    const ScheduleRow &first = d.Result.Months.front();
    using Id = ScheduleColumnId;
    using Kind = ScheduleLineKind;
    EXPECT_EQ(ScheduleCellText(d, Id::Interest, Kind::Month, first), "$729.17");
    EXPECT_EQ(ScheduleCellText(d, Id::Interest, Kind::Month, first, ScheduleTextKind::Plain),
              "729.17");
    EXPECT_EQ(ScheduleCellText(d, Id::Balance, Kind::Month, first), "$99,942.47");
    EXPECT_EQ(ScheduleCellText(d, Id::Number, Kind::Year, d.Years[2]), "Year 3");
    EXPECT_EQ(ScheduleCellText(d, Id::Number, Kind::Year, d.Years[2], ScheduleTextKind::Plain),
              "3");
    EXPECT_EQ(ScheduleCellText(d, Id::Number, Kind::Total, d.Total), "Total");
    EXPECT_EQ(ScheduleCellText(d, Id::Date, Kind::Total, d.Total), "");
    EXPECT_EQ(ScheduleCellText(d, Id::Balance, Kind::Total, d.Total), "");
    EXPECT_EQ(ScheduleCellText(d, Id::Payment, Kind::Total, d.Total), "$283,212.97");
}

TEST(ScheduleTextFiles, CsvQuotesAsRfc4180Says)
{
    EXPECT_EQ(DelimitedField("plain", ','), "plain");
    EXPECT_EQ(DelimitedField("a,b", ','), "\"a,b\"");
    EXPECT_EQ(DelimitedField("say \"hi\"", ','), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(DelimitedField("two\nlines", ','), "\"two\nlines\"");
    EXPECT_EQ(DelimitedField("a,b", '\t'), "a,b");
    EXPECT_EQ(DelimitedField("a\tb", '\t'), "\"a\tb\"");
}

TEST(ScheduleTextFiles, CsvTsvAndHtmlHoldTheSameCells)
{
    const ScheduleDocument d = document(loan(120'000, 0, 1, 10'000, 0, {2027, 1, 31}));
    const std::string csv = ScheduleCsv(d);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2) + 2),
              "No,Date,Payment,Interest,Principal,Extra,Balance\r\n"
              "1,2027-01-31,100.00,0.00,100.00,0.00,1100.00\r\n");
    EXPECT_TRUE(csv.ends_with("12,2027-12-31,100.00,0.00,100.00,0.00,0.00\r\n"
                              "Total,,1200.00,0.00,1200.00,0.00,\r\n"));
    std::string tsv = ScheduleTsv(d);
    std::replace(tsv.begin(), tsv.end(), '\t', ',');
    std::string unix = csv;
    for (std::size_t at; (at = unix.find("\r\n")) != std::string::npos;)
        unix.replace(at, 2, "\n");
    EXPECT_EQ(tsv, unix);
    const std::string html = ScheduleHtml(d, "A & B <loan>");
    EXPECT_NE(html.find("<caption>A &amp; B &lt;loan&gt;</caption>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>No</th><th>Date</th>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Total</td><td></td><td>1200.00</td>"), std::string::npos);
}

// The delimited lines put together field by field from ScheduleCellText and DelimitedField.
std::string delimitedTheLongWay(const ScheduleDocument &d, ScheduleLineSet set, char separator,
                                std::string_view lineEnd)
{
    const std::vector<ScheduleColumn> columns = SchedulePlainColumns(d);
    std::string out;
    for (std::size_t i = 0; i < columns.size(); ++i)
        out += (i > 0 ? std::string(1, separator) : "")
            + DelimitedField(columns[i].Name, separator);
    out += lineEnd;
    for (const ScheduleLine &l : ScheduleLines(d, set)) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            out += (i > 0 ? std::string(1, separator) : "")
                + DelimitedField(
                       ScheduleCellText(d, columns[i].Id, l.Kind, *l.Row, ScheduleTextKind::Plain),
                       separator);
        out += lineEnd;
    }
    return out;
}

TEST(ScheduleTextFiles, DelimitedLinesHoldEachCellAsItsOwnTextDoes)
{
    // The lines are written in place, figure by figure; they must read as the cells do, also
    // where the separator is a character of the figures, which then need quotes.
    for (const auto &[name, d] : testloans::textDocuments(NumberFormat::unitedStates()))
        for (const ScheduleLineSet set :
             {ScheduleLineSet::Months, ScheduleLineSet::Years, ScheduleLineSet::MonthsAndYears})
            for (const char separator : {',', '\t', ';', '.', '-', '7', '"'})
                for (const std::string_view lineEnd : {"\n", "\r\n", ""}) {
                    SCOPED_TRACE(name + ", separator '" + separator + "', set "
                                 + std::to_string(int(set)) + ", line end of "
                                 + std::to_string(lineEnd.size()));
                    ASSERT_EQ(ScheduleDelimitedText(d, set, separator, lineEnd),
                              delimitedTheLongWay(d, set, separator, lineEnd));
                }
}

TEST(ScheduleTextDocument, TotalPaidBeyondTheCentsIsAnOverflow)
{
    // Each sum fits in 64 bits of cents, the two together do not.
    ScheduleInputs in = loan(9'000'000'000'000'000, 102'533'333'333, 999, 384'499'999'998'750,
                             384'499'999'998'750);
    EXPECT_THROW(ScheduleDocument::build(in, NumberFormat::unitedStates()), EOverflow);
}

} // namespace
