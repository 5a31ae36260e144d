// SPDX-License-Identifier: MIT
// Loans side by side: the worked 30-year loan against the same loan with 200 extra a month
// (figures of the worked example: 360 payments and 183,212.97 of interest against 185 payments
// and 82,424.73; negative amounts in the United States form "($5.00)"), in the window's currency
// form and in the plain form of tsv and csv.
#include "LoanComparison.h"

#include "NumberFormat.h"
#include "ScheduleDocument.h"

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

// The broker's 25 years at 8.25 % with 2,500 of fees and a point (1,000) against the bank's
// 30 years at 8.75 % without: the fees row holds both, the APR is that of the amount financed
// (96,500) against the payments; a loan whose fees take it all has no APR.
TEST(LoanComparison, FeesAndTheAprWhereKnown)
{
    const NumberFormat us = NumberFormat::unitedStates();
    ComparedLoan broker = loan("Broker", 0, {2027, 1, 31});
    broker.Loan.Years = 25;
    broker.Loan.Rate = 8'250'000'000;
    broker.Loan.Payment = 78'845;
    broker.Loan.Fees = 250'000;
    broker.Loan.Points = 1'000'000'000;
    ComparedLoan allFees = loan("All fees", 0, {2027, 1, 31});
    allFees.Loan.Fees = 10'000'000;
    const std::vector<ComparedLoan> loans {loan("Bank", 0, {2027, 1, 31}), broker, allFees};

    const Table shown = ComparisonTable(loans, &us);
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown[10], (std::vector<std::string> {"Fees", "$0.00", "$3,500.00", "+$3,500.00",
                                                    "$100,000.00", "+$100,000.00"}));
    EXPECT_EQ(shown[11],
              (std::vector<std::string> {"APR", "8.75%", "8.67%", "-0.08%", "none", ""}));

    const Table plain = ComparisonTable(loans, nullptr);
    EXPECT_EQ(plain[10], (std::vector<std::string> {"Fees", "0.00", "3500.00", "3500.00",
                                                    "100000.00", "100000.00"}));
    EXPECT_EQ(plain[11], (std::vector<std::string> {"APR", "8.7500", "8.6749", "-0.0751", "", ""}));

    // The same APR as the loan's own disclosure, to the cent of a rate.
    const LoanFigures figures = FiguresOf(broker.Loan);
    ASSERT_TRUE(figures.Apr.has_value());
    const ScheduleDocument d = ScheduleDocument::build(broker.Loan, us);
    ASSERT_TRUE(d.Disclosure && d.Disclosure->Apr.Percent);
    EXPECT_EQ(*figures.Apr, *d.Disclosure->Apr.Percent);
    EXPECT_EQ(figures.Fees, d.Disclosure->Fees + d.Disclosure->Points);
}

// The difference is that of the two rounded rates that stand beside it, not of the exact ones.
TEST(LoanComparison, AprDifferenceReadsAsTheFiguresBesideIt)
{
    const NumberFormat us = NumberFormat::unitedStates();
    // APRs of 8.97404 % and 9.12766 %: 0.15 apart exactly, but shown as 8.97% and 9.13%.
    ComparedLoan first = loan("A", 0, {2027, 1, 31});
    first.Loan.Fees = 200'000;
    ComparedLoan second = loan("B", 0, {2027, 1, 31});
    second.Loan.Fees = 333'300;
    const Table table = ComparisonTable({first, second}, &us);
    const auto percent = [](const std::string &text) {
        return std::stod(text.substr(text.front() == '+' ? 1 : 0, text.size() - 1));
    };
    const double a = percent(table[11][1]);
    const double b = percent(table[11][2]);
    EXPECT_EQ(table[11][1], "8.97%");
    EXPECT_EQ(table[11][2], "9.13%");
    EXPECT_NEAR(percent(table[11][3]), b - a, 1e-9) << table[11][3];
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
