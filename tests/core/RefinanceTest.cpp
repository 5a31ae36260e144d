// SPDX-License-Identifier: MIT
// Refinancing: the balance on the day, the new payment, the break-even month and the lifetime
// saving, against figures worked out apart from this code with exact rational arithmetic (each
// month's interest rounded half away from zero, the level payment from a 60-digit decimal).
#include "Refinance.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// 100,000 at 8.75 % for 30 years paying 786.70 from 2027-01-01.
ScheduleInputs workedLoan(Cents extra = 0)
{
    ScheduleInputs loan;
    loan.Amount = 10'000'000;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.Payment = 78'670;
    loan.Extra = extra;
    loan.FirstPayment = {2027, 1, 1};
    return loan;
}

struct RefinanceCase
{
    const char *title;
    Cents extra;
    RefinanceTerms terms;
    int made;
    Cents balance;
    const char *firstNewPayment;
    Cents newPayment;
    std::optional<int> breakEven;
    const char *breakEvenDate;
    Cents oldRemaining;
    Cents newTotal;
    Cents lifetime;
};

void PrintTo(const RefinanceCase &c, std::ostream *os)
{
    *os << c.title;
}

class RefinanceCases : public testing::TestWithParam<RefinanceCase>
{
};

TEST_P(RefinanceCases, MatchTheExactModel)
{
    const RefinanceCase &c = GetParam();
    const Refinancing r = Refinance(workedLoan(c.extra), c.terms);
    EXPECT_EQ(r.PaymentsMade, c.made);
    EXPECT_EQ(r.Balance, c.balance);
    EXPECT_EQ(r.NewLoan.Amount, c.balance);
    EXPECT_EQ(FormatIsoDate(r.NewLoan.FirstPayment), c.firstNewPayment);
    EXPECT_EQ(r.NewPayment, c.newPayment);
    EXPECT_EQ(r.MonthlySaving, 78'670 - c.newPayment);
    EXPECT_EQ(r.NewLoan.Extra, c.extra);
    EXPECT_EQ(r.BreakEvenMonth, c.breakEven);
    EXPECT_EQ(r.BreakEvenDate ? FormatIsoDate(*r.BreakEvenDate) : "", c.breakEvenDate);
    EXPECT_EQ(r.OldRemaining, c.oldRemaining);
    EXPECT_EQ(r.NewTotal, c.newTotal);
    EXPECT_EQ(r.LifetimeSaving, c.lifetime);
}

const RefinanceCase refinanceCases[] = {
    // After 61 payments, 95,600.02 at 6.5 % for 25 years: 645.50, 141.20 less each month, so
    // the 3,000 of fees are saved in month 22 (21 months save 2,965.20).
    {"AfterFiveYears",
     0,
     {{2032, 1, 15}, 6'500'000'000, 25, 300'000},
     61,
     9'560'002,
     "2032-02-01",
     64'550,
     22,
     "2033-11-01",
     23'522'427,
     19'364'849,
     3'857'578},
    // Before the first payment the whole amount is refinanced; without fees the first month
    // already breaks even.
    {"BeforeTheFirstPayment",
     0,
     {{2026, 12, 1}, 7'000'000'000, 30, 0},
     0,
     10'000'000,
     "2027-01-01",
     66'530,
     1,
     "2027-01-01",
     28'321'297,
     23'951'098,
     4'370'199},
    // A higher rate costs more each month and never repays its fees.
    {"AtAHigherRate",
     0,
     {{2032, 1, 15}, 10'000'000'000, 25, 100'000},
     61,
     9'560'002,
     "2032-02-01",
     86'872,
     std::nullopt,
     "",
     23'522'427,
     26'061'341,
     -2'638'914},
    // The extra goes on with the new loan; the shorter old loan then costs less in all.
    {"WithTheExtraKept",
     20'000,
     {{2032, 1, 15}, 6'500'000'000, 25, 300'000},
     61,
     8'030'443,
     "2032-02-01",
     54'222,
     13,
     "2033-02-01",
     12'223'603,
     12'118'700,
     -195'097},
};
INSTANTIATE_TEST_SUITE_P(Worked, RefinanceCases, testing::ValuesIn(refinanceCases),
                         [](const auto &c) { return std::string(c.param.title); });

// The old loan's rate change in 2040 (to 12 %) is its own: the new loan keeps the 6.5 % it
// was given for its whole term, while a lump sum the borrower planned goes on with it.
TEST(Refinance, TheNewLoanKeepsItsRateButNotTheOldLoansRateChanges)
{
    ScheduleInputs plain = workedLoan();
    plain.Changes.List.push_back({LoanChangeKind::LumpSum, {2035, 6, 1}, 500'000, 0});
    ScheduleInputs changing = plain;
    changing.Changes.List.push_back({LoanChangeKind::RateChange, {2040, 1, 1}, 0, 12'000'000'000});
    const RefinanceTerms terms {{2032, 1, 15}, 6'500'000'000, 25, 300'000};
    const Refinancing withChange = Refinance(changing, terms);
    const Refinancing without = Refinance(plain, terms);
    EXPECT_EQ(withChange.Balance, without.Balance);
    EXPECT_EQ(withChange.NewPayment, without.NewPayment);
    EXPECT_EQ(withChange.NewTotal, without.NewTotal);
    ASSERT_EQ(withChange.NewLoan.Changes.List.size(), 1u);
    EXPECT_EQ(withChange.NewLoan.Changes.List.front().Kind, LoanChangeKind::LumpSum);
    // The old loan would have cost more after its change: refinancing saves that too.
    EXPECT_GT(withChange.OldRemaining, without.OldRemaining);
    EXPECT_EQ(withChange.LifetimeSaving - without.LifetimeSaving,
              withChange.OldRemaining - without.OldRemaining);
}

// A rate change before the day (to 10 % in 2030) has changed what the old loan asks each month:
// the saving is against that payment, not the one the loan started with.
TEST(Refinance, SavesAgainstThePaymentTheOldLoanAsksNow)
{
    ScheduleInputs loan = workedLoan();
    loan.Changes.List.push_back({LoanChangeKind::RateChange, {2030, 1, 1}, 0, 10'000'000'000});
    const Refinancing r = Refinance(loan, {{2032, 1, 15}, 6'500'000'000, 25, 0});
    const Schedule old = BuildSchedule(loan);
    ASSERT_EQ(r.PaymentsMade, 61);
    EXPECT_NE(old.Months[61].Payment, 78'670);
    EXPECT_EQ(r.OldPayment, old.Months[61].Payment);
    EXPECT_EQ(r.MonthlySaving, old.Months[61].Payment - r.NewPayment);
}

TEST(Refinance, RefusesWhatCannotBeRefinanced)
{
    RefinanceTerms terms {{2057, 1, 1}, 6'000'000'000, 30, 0};
    EXPECT_THROW(Refinance(workedLoan(), terms), std::invalid_argument); // paid off in 2056
    terms.Date = {2030, 1, 1};
    terms.Years = 0;
    EXPECT_THROW(Refinance(workedLoan(), terms), std::invalid_argument);
    terms.Years = 30;
    terms.Fees = -1;
    EXPECT_THROW(Refinance(workedLoan(), terms), std::invalid_argument);
    terms.Fees = 0;
    terms.Rate = -1'200'000'000'000;
    EXPECT_THROW(Refinance(workedLoan(), terms), std::invalid_argument);
}

} // namespace
