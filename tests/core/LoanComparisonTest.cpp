// SPDX-License-Identifier: MIT
// Loans side by side: the worked 30-year loan against the same loan with 200 extra a month
// (figures of the worked example: 360 payments and 183,212.97 of interest against 185 payments
// and 82,424.73; negative amounts in the United States form "($5.00)"), in the window's currency
// form and in the plain form of tsv and csv.
#include "LoanComparison.h"

#include "NumberFormat.h"
#include "ScheduleDocument.h"
#include "ScheduleText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

ComparedLoan loan(const char *name, Cents extra, CivilDate first)
{
    ComparedLoan compared;
    compared.Name = name;
    compared.Loan.Amount = 10'000'000;
    compared.Loan.Rate = 8'750'000'000;
    compared.Loan.Years = 30;
    compared.Loan.Payment = 78'670;
    compared.Loan.Extra = extra;
    compared.Loan.FirstPayment = first;
    return compared;
}

using Table = std::vector<std::vector<std::string>>;

TEST(LoanComparison, ShowsEachLoanAndItsDifferenceToTheFirst)
{
    const NumberFormat us = NumberFormat::unitedStates();
    const Table table = ComparisonTable(
        {loan("Bank", 0, {2027, 1, 31}), loan("Bank, paying 200 more", 20'000, {2027, 1, 1})}, &us);
    const Table expected {
        {"", "Bank", "Bank, paying 200 more", "Difference"},
        {"Amount", "$100,000.00", "$100,000.00", "$0.00"},
        {"Rate", "8.75%", "8.75%", "0%"},
        {"Term", "30 years", "30 years", "the same"},
        {"Payment", "$786.70", "$786.70", "$0.00"},
        {"Extra payment", "$0.00", "$200.00", "+$200.00"},
        {"Payments", "360", "185", "-175"},
        {"Payoff", "2056-12-31", "2042-05-01", "14 years and 7 months sooner"},
        {"Total interest", "$183,212.97", "$82,424.73", "($100,788.24)"},
        {"Total paid", "$283,212.97", "$182,424.73", "($100,788.24)"},
        {"Fees", "$0.00", "$0.00", "$0.00"},
        {"APR", "8.75%", "8.75%", "0.00%"},
    };
    EXPECT_EQ(table, expected);
}

// The fees and the points are paid at the start; the APR is the one the schedule's disclosure
// shows, to the same decimals, in both forms.
TEST(LoanComparison, FeesAndPointsAndTheAprReadAsTheScheduleShowsThem)
{
    const NumberFormat us = NumberFormat::unitedStates();
    ComparedLoan withFees = loan("Broker", 0, {2027, 1, 31});
    withFees.Loan.Fees = 2'000'00;
    withFees.Loan.Points = 1'000'000'000; // 1 %: 1,000.00
    const ComparedLoan plain = loan("Bank", 0, {2027, 1, 31});
    const ScheduleDocument document = ScheduleDocument::build(withFees.Loan, us);
    std::string summaryApr;
    for (const ScheduleSummaryItem &item : ScheduleSummary(document))
        if (item.Id == ScheduleSummaryId::Apr)
            summaryApr = item.Value;
    ASSERT_EQ(summaryApr, "9.09%");
    std::string fileApr;
    for (const auto &[caption, value] : ScheduleDisclosureLines(document))
        if (caption == "APR")
            fileApr = value;

    const Table readable = ComparisonTable({plain, withFees}, &us);
    ASSERT_EQ(readable.size(), 12u);
    EXPECT_EQ(readable[10], (std::vector<std::string> {"Fees", "$0.00", "$3,000.00", "+$3,000.00"}));
    EXPECT_EQ(readable[11], (std::vector<std::string> {"APR", "8.75%", summaryApr, "+0.34%"}));
    const Table forScripts = ComparisonTable({withFees, plain}, nullptr);
    EXPECT_EQ(forScripts[10], (std::vector<std::string> {"Fees", "3000.00", "0.00", "-3000.00"}));
    EXPECT_EQ(forScripts[11][1], fileApr);
    EXPECT_EQ(forScripts[11][2], "8.7500");
}

// Fees and points that take the whole loan leave nothing financed: no rate to tell.
TEST(LoanComparison, AnAprThatNoRateSolvesReadsAsNone)
{
    const NumberFormat us = NumberFormat::unitedStates();
    ComparedLoan allFees = loan("All fees", 0, {2027, 1, 31});
    allFees.Loan.Fees = allFees.Loan.Amount;
    const Table table = ComparisonTable({loan("Bank", 0, {2027, 1, 31}), allFees}, &us);
    EXPECT_EQ(table[11], (std::vector<std::string> {"APR", "8.75%", "none", "none"}));
    EXPECT_EQ(ComparisonTable({allFees}, nullptr)[11], (std::vector<std::string> {"APR", ""}));
}

TEST(LoanComparison, PlainFormForScripts)
{
    ComparedLoan shorter = loan("Broker", 0, {2027, 1, 31});
    shorter.Loan.Years = 25;
    shorter.Loan.Rate = 8'250'000'000;
    shorter.Loan.Payment = 78'845; // 100,000 at 8.25 % over 25 years
    const Table table = ComparisonTable({loan("Bank", 0, {2027, 1, 31}), shorter}, nullptr);
    ASSERT_EQ(table.size(), 12u);
    EXPECT_EQ(table[2], (std::vector<std::string> {"Rate", "8.75", "8.25", "-0.5"}));
    EXPECT_EQ(table[3], (std::vector<std::string> {"Term", "30", "25", "-5"}));
    EXPECT_EQ(table[4], (std::vector<std::string> {"Payment", "786.70", "788.45", "1.75"}));
    EXPECT_EQ(table[6], (std::vector<std::string> {"Payments", "360", "300", "-60"}));
    EXPECT_EQ(table[7], (std::vector<std::string> {"Payoff", "2056-12-31", "2051-12-31", "-60"}));
}

TEST(LoanComparison, HoldsOneToFourLoans)
{
    const ComparedLoan one = loan("A", 0, {2027, 1, 1});
    EXPECT_EQ(ComparisonTable({one}, nullptr)[0], (std::vector<std::string> {"", "A"}));
    EXPECT_EQ(ComparisonTable({one, one, one, one}, nullptr)[0].size(), 8u);
    EXPECT_THROW(ComparisonTable({}, nullptr), std::invalid_argument);
    EXPECT_THROW(ComparisonTable({one, one, one, one, one}, nullptr), std::invalid_argument);
}

} // namespace
