// SPDX-License-Identifier: MIT
// Loans as lenders write them: payment plans, their dates, compounding, the loan date and its
// odd days, the default payment, grouping by year and the plans side by side.
//
// Expected figures come from the worked checks published with these terms (a Canadian mortgage,
// a loan paid every two weeks, odd days, a car loan charged by the day) and, for the table of
// every plan and compounding, from a separate model in exact rational arithmetic (and 60-digit
// decimals where compounding takes a root), written apart from this code.
#include "LoanSchedule.h"
#include "PeriodicRate.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <quadmath.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

NanoPercent pct(const char *text)
{
    return *ParseNanoPercent(text);
}

std::string iso(const CivilDate &d)
{
    return FormatIsoDate(d);
}

LoanTerms terms(Cents amount, const char *rate, int years, CivilDate first,
                PaymentFrequency frequency = PaymentFrequency::Monthly,
                InterestCompounding compounding = InterestCompounding::PerPayment)
{
    LoanTerms t;
    t.Amount = amount;
    t.Rate = pct(rate);
    t.Years = years;
    t.FirstPayment = first;
    t.Frequency = frequency;
    t.Compounding = compounding;
    return t;
}

// The loan of the worked checks: 100,000 at 8.75 % for 30 years.
LoanTerms workedLoan(CivilDate first, PaymentFrequency frequency = PaymentFrequency::Monthly)
{
    LoanTerms t = terms(10'000'000, "8.75", 30, first, frequency);
    t.Payment = DefaultPayment(t);
    return t;
}

// Every row balances, the principal repays the loan, and the last balance is 0.
void expectInvariants(const Schedule &s, const LoanTerms &t)
{
    Cents principal = 0;
    Cents balance = t.Amount;
    for (const ScheduleRow &row : s.Months) {
        EXPECT_EQ(row.Principal, row.Payment + row.Extra - row.Interest) << row.Number;
        EXPECT_EQ(row.Balance, balance - row.Principal) << row.Number;
        balance = row.Balance;
        principal += row.Principal;
    }
    EXPECT_EQ(principal, t.Amount);
    EXPECT_EQ(s.Totals.Principal, t.Amount);
    ASSERT_FALSE(s.Months.empty());
    EXPECT_EQ(s.Months.back().Balance, 0);
}

TEST(LoanTermsWorkedChecks, CanadianMortgageCompoundedTwiceAYear)
{
    // 145,000 at 5 % for 25 years, paid monthly, compounded semi-annually.
    LoanTerms t = terms(14'500'000, "5", 25, CivilDate {2027, 1, 1}, PaymentFrequency::Monthly,
                        InterestCompounding::SemiAnnual);
    EXPECT_EQ(DefaultPayment(t), 84'333);
}

TEST(LoanTermsWorkedChecks, EveryTwoWeeks)
{
    const LoanTerms t = workedLoan(CivilDate {2027, 1, 8}, PaymentFrequency::Biweekly);
    EXPECT_EQ(t.Payment, 36'295);
    const Schedule s = BuildSchedule(t);
    EXPECT_EQ(s.Totals.Count, 780);
    EXPECT_EQ(s.Totals.Interest, 18'308'728);
    expectInvariants(s, t);
}

TEST(LoanTermsWorkedChecks, EveryTwoWeeksAcceleratedEndsSooner)
{
    const LoanTerms t = workedLoan(CivilDate {2027, 1, 8}, PaymentFrequency::AcceleratedBiweekly);
    EXPECT_EQ(t.Payment, 78'670); // the monthly payment, which the plan halves
    const Schedule s = BuildSchedule(t);
    EXPECT_EQ(s.RegularPayment, 39'335);
    EXPECT_EQ(s.Months.front().Payment, 39'335);
    EXPECT_EQ(s.Totals.Count, 576);
    EXPECT_EQ(s.Months.back().Payment, 36'480);
    EXPECT_EQ(iso(s.Totals.Payoff), "2049-01-22");
    EXPECT_EQ(s.Totals.Interest, 12'654'105);
    expectInvariants(s, t);
}

TEST(LoanTermsWorkedChecks, LongFirstPeriodCarriesItsOddDays)
{
    LoanTerms t = workedLoan(CivilDate {2027, 2, 1});
    t.LoanDate = CivilDate {2026, 12, 15};
    const Schedule s = BuildSchedule(t);
    EXPECT_EQ(s.OddDays, 17);
    EXPECT_EQ(s.OddDaysInterest, 40'753);
    EXPECT_EQ(s.Months[0].Interest, 113'670);
    EXPECT_EQ(s.Months[0].Payment, 119'423);
    EXPECT_EQ(s.Months[0].Balance, 9'994'247);
    EXPECT_EQ(s.Months[1].Interest, 72'875); // then the regular schedule
    EXPECT_EQ(s.Months[1].Payment, 78'670);
    EXPECT_EQ(s.Totals.Interest, 18'362'050);
    EXPECT_EQ(s.LoanDate, (CivilDate {2026, 12, 15}));
    expectInvariants(s, t);
}

TEST(LoanTermsWorkedChecks, ShortFirstPeriodGivesBackItsOddDays)
{
    LoanTerms t = workedLoan(CivilDate {2027, 2, 1});
    t.LoanDate = CivilDate {2027, 1, 10};
    const Schedule s = BuildSchedule(t);
    EXPECT_EQ(s.OddDays, -9);
    EXPECT_EQ(s.Months[0].Payment, 57'095);
    EXPECT_EQ(s.Months[0].Interest, 51'342);
    EXPECT_EQ(s.Months[0].Balance, 9'994'247);
    expectInvariants(s, t);
}

TEST(LoanTermsWorkedChecks, InterestByTheDay)
{
    // 300,000 at 6 % for 30 years, interest on 365 days, paid out on 1 January.
    LoanTerms t = terms(30'000'000, "6", 30, CivilDate {2027, 2, 1}, PaymentFrequency::Monthly,
                        InterestCompounding::Daily365);
    t.LoanDate = CivilDate {2027, 1, 1};
    t.Payment = DefaultPayment(t);
    const Schedule s = BuildSchedule(t);
    EXPECT_EQ(s.Months[0].Interest, 152'877); // January's 31 days
    EXPECT_EQ(s.OddDays, 0); // by the day, the days themselves are counted
    expectInvariants(s, t);
}

// One loan laid out under a plan and a compounding, its figures from the separate model.
struct TermsCase
{
    const char *name;
    PaymentFrequency frequency;
    InterestCompounding compounding;
    Cents amount;
    const char *rate;
    int years;
    Cents extra;
    CivilDate first;
    std::optional<CivilDate> loanDate;
    Cents payment; // DefaultPayment
    int count;
    const char *payoff;
    Cents totalInterest;
    struct
    {
        Cents payment, interest, balance;
    } firstRow;
    struct
    {
        Cents payment, interest, principal;
    } lastRow;
};

void PrintTo(const TermsCase &c, std::ostream *os)
{
    *os << c.name;
}

// clang-format off
const TermsCase termsCases[] = {
    {"Monthly_PerPayment", PaymentFrequency::Monthly, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 36, "2029-12-31", 2892379, {774788, 151042, 24376254}, {774799, 4653, 770146}},
    {"Monthly_Monthly", PaymentFrequency::Monthly, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 36, "2029-12-31", 2892379, {774788, 151042, 24376254}, {774799, 4653, 770146}},
    {"Monthly_SemiAnnual", PaymentFrequency::Monthly, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 773561, 36, "2029-12-31", 2848214, {773561, 148810, 24375249}, {773579, 4577, 769002}},
    {"Monthly_Annual", PaymentFrequency::Monthly, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 772152, 36, "2029-12-31", 2797492, {772152, 146244, 24374092}, {772172, 4491, 767681}},
    {"Monthly_Daily365", PaymentFrequency::Monthly, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 36, "2029-12-31", 2891245, {774788, 153938, 24379150}, {773665, 4735, 768930}},
    {"Monthly_Daily360", PaymentFrequency::Monthly, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 36, "2029-12-31", 2937560, {774788, 156076, 24381288}, {819980, 5087, 814893}},
    {"SemiMonthly_PerPayment", PaymentFrequency::SemiMonthly, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 386873, 72, "2030-01-16", 2854818, {386873, 75521, 24688648}, {386835, 1165, 385670}},
    {"SemiMonthly_Monthly", PaymentFrequency::SemiMonthly, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 386811, 72, "2030-01-16", 2850373, {386811, 75407, 24688596}, {386792, 1163, 385629}},
    {"SemiMonthly_SemiAnnual", PaymentFrequency::SemiMonthly, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 386207, 72, "2030-01-16", 2806890, {386207, 74294, 24688087}, {386193, 1144, 385049}},
    {"SemiMonthly_Annual", PaymentFrequency::SemiMonthly, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 385513, 72, "2030-01-16", 2756958, {385513, 73015, 24687502}, {385535, 1123, 384412}},
    {"SemiMonthly_Daily365", PaymentFrequency::SemiMonthly, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 386873, 72, "2030-01-16", 2851228, {386873, 74486, 24687613}, {383245, 1214, 382031}},
    {"SemiMonthly_Daily360", PaymentFrequency::SemiMonthly, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 386873, 72, "2030-01-16", 2897003, {386873, 75521, 24688648}, {429020, 1378, 427642}},
    {"Biweekly_PerPayment", PaymentFrequency::Biweekly, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 357076, 78, "2030-01-13", 2851933, {357076, 69712, 24712636}, {357081, 993, 356088}},
    {"Biweekly_Monthly", PaymentFrequency::Biweekly, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 357015, 78, "2030-01-13", 2847137, {357015, 69598, 24712583}, {356982, 991, 355991}},
    {"Biweekly_SemiAnnual", PaymentFrequency::Biweekly, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 356458, 78, "2030-01-13", 2803716, {356458, 68572, 24712114}, {356450, 975, 355475}},
    {"Biweekly_Annual", PaymentFrequency::Biweekly, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 355818, 78, "2030-01-13", 2753848, {355818, 67391, 24711573}, {355862, 957, 354905}},
    {"Biweekly_Daily365", PaymentFrequency::Biweekly, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 357076, 78, "2030-01-13", 2842920, {357076, 69521, 24712445}, {348068, 965, 347103}},
    {"Biweekly_Daily360", PaymentFrequency::Biweekly, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 357076, 78, "2030-01-13", 2888552, {357076, 70486, 24713410}, {393700, 1107, 392593}},
    {"Weekly_PerPayment", PaymentFrequency::Weekly, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 178427, 156, "2030-01-20", 2834582, {178427, 34856, 24856429}, {178397, 248, 178149}},
    {"Weekly_Monthly", PaymentFrequency::Weekly, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 178383, 156, "2030-01-20", 2827807, {178383, 34775, 24856392}, {178442, 248, 178194}},
    {"Weekly_SemiAnnual", PaymentFrequency::Weekly, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 178107, 156, "2030-01-20", 2784670, {178107, 34262, 24856155}, {178085, 244, 177841}},
    {"Weekly_Annual", PaymentFrequency::Weekly, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 177790, 156, "2030-01-20", 2735152, {177790, 33673, 24855883}, {177702, 239, 177463}},
    {"Weekly_Daily365", PaymentFrequency::Weekly, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 178427, 156, "2030-01-20", 2825613, {178427, 34760, 24856333}, {169428, 235, 169193}},
    {"Weekly_Daily360", PaymentFrequency::Weekly, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 178427, 156, "2030-01-20", 2871013, {178427, 35243, 24856816}, {214828, 302, 214526}},
    {"Quarterly_PerPayment", PaymentFrequency::Quarterly, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 2336853, 12, "2029-10-31", 3042232, {2336853, 453125, 23116272}, {2336849, 41601, 2295248}},
    {"Quarterly_Monthly", PaymentFrequency::Quarterly, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 2338436, 12, "2029-10-31", 3061232, {2338436, 455868, 23117432}, {2338436, 41877, 2296559}},
    {"Quarterly_SemiAnnual", PaymentFrequency::Quarterly, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 2334525, 12, "2029-10-31", 3014302, {2334525, 449091, 23114566}, {2334527, 41197, 2293330}},
    {"Quarterly_Annual", PaymentFrequency::Quarterly, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 2330035, 12, "2029-10-31", 2960414, {2330035, 441302, 23111267}, {2330029, 40416, 2289613}},
    {"Quarterly_Daily365", PaymentFrequency::Quarterly, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 2336853, 12, "2029-10-31", 3043347, {2336853, 456849, 23119996}, {2337964, 41957, 2296007}},
    {"Quarterly_Daily360", PaymentFrequency::Quarterly, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 2336853, 12, "2029-10-31", 3091663, {2336853, 463194, 23126341}, {2386280, 43408, 2342872}},
    {"SemiAnnual_PerPayment", PaymentFrequency::SemiAnnual, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 4710987, 6, "2029-07-31", 3265923, {4710987, 906250, 21195263}, {4710988, 164799, 4546189}},
    {"SemiAnnual_Monthly", PaymentFrequency::SemiAnnual, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 4719513, 6, "2029-07-31", 3317077, {4719513, 920049, 21200536}, {4719512, 167522, 4551990}},
    {"SemiAnnual_SemiAnnual", PaymentFrequency::SemiAnnual, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 4710987, 6, "2029-07-31", 3265923, {4710987, 906250, 21195263}, {4710988, 164799, 4546189}},
    {"SemiAnnual_Annual", PaymentFrequency::SemiAnnual, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 4701199, 6, "2029-07-31", 3207196, {4701199, 890394, 21189195}, {4701201, 161679, 4539522}},
    {"SemiAnnual_Daily365", PaymentFrequency::SemiAnnual, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 4710987, 6, "2029-07-31", 3273256, {4710987, 913699, 21202712}, {4718321, 163746, 4554575}},
    {"SemiAnnual_Daily360", PaymentFrequency::SemiAnnual, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 4710987, 6, "2029-07-31", 3324535, {4710987, 926389, 21215402}, {4769600, 167744, 4601856}},
    {"Annual_PerPayment", PaymentFrequency::Annual, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 9569835, 3, "2029-01-31", 3709505, {9569835, 1812500, 17242665}, {9569835, 646912, 8922923}},
    {"Annual_Monthly", PaymentFrequency::Annual, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 9612713, 3, "2029-01-31", 3838137, {9612713, 1873957, 17261244}, {9612711, 670307, 8942404}},
    {"Annual_SemiAnnual", PaymentFrequency::Annual, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 9592748, 3, "2029-01-31", 3778243, {9592748, 1845352, 17252604}, {9592747, 659406, 8933341}},
    {"Annual_Annual", PaymentFrequency::Annual, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 9569835, 3, "2029-01-31", 3709505, {9569835, 1812500, 17242665}, {9569835, 646912, 8922923}},
    {"Annual_Daily365", PaymentFrequency::Annual, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 9569835, 3, "2029-01-31", 3711277, {9569835, 1812500, 17242665}, {9571607, 648684, 8922923}},
    {"Annual_Daily360", PaymentFrequency::Annual, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 9569835, 3, "2029-01-31", 3767945, {9569835, 1837674, 17267839}, {9628275, 660965, 8967310}},
    {"AcceleratedBiweekly_PerPayment", PaymentFrequency::AcceleratedBiweekly, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 72, "2029-10-21", 2600326, {387394, 69712, 24682318}, {95352, 265, 95087}},
    {"AcceleratedBiweekly_Monthly", PaymentFrequency::AcceleratedBiweekly, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 72, "2029-10-21", 2595517, {387394, 69598, 24682204}, {90543, 251, 90292}},
    {"AcceleratedBiweekly_SemiAnnual", PaymentFrequency::AcceleratedBiweekly, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 773561, 72, "2029-10-21", 2556473, {386781, 68572, 24681791}, {95022, 260, 94762}},
    {"AcceleratedBiweekly_Annual", PaymentFrequency::AcceleratedBiweekly, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 772152, 72, "2029-10-21", 2511625, {386076, 67391, 24681315}, {100229, 269, 99960}},
    {"AcceleratedBiweekly_Daily365", PaymentFrequency::AcceleratedBiweekly, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 72, "2029-10-21", 2592196, {387394, 69521, 24682127}, {87222, 242, 86980}},
    {"AcceleratedBiweekly_Daily360", PaymentFrequency::AcceleratedBiweekly, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 72, "2029-10-21", 2633360, {387394, 70486, 24683092}, {128386, 361, 128025}},
    {"AcceleratedWeekly_PerPayment", PaymentFrequency::AcceleratedWeekly, InterestCompounding::PerPayment, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 143, "2029-10-21", 2581057, {193697, 34856, 24841159}, {76083, 106, 75977}},
    {"AcceleratedWeekly_Monthly", PaymentFrequency::AcceleratedWeekly, InterestCompounding::Monthly, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 143, "2029-10-21", 2574240, {193697, 34775, 24841078}, {69266, 96, 69170}},
    {"AcceleratedWeekly_SemiAnnual", PaymentFrequency::AcceleratedWeekly, InterestCompounding::SemiAnnual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 773561, 143, "2029-10-21", 2535582, {193390, 34262, 24840872}, {74202, 102, 74100}},
    {"AcceleratedWeekly_Annual", PaymentFrequency::AcceleratedWeekly, InterestCompounding::Annual, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 772152, 143, "2029-10-21", 2491149, {193038, 33673, 24840635}, {79753, 107, 79646}},
    {"AcceleratedWeekly_Daily365", PaymentFrequency::AcceleratedWeekly, InterestCompounding::Daily365, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 143, "2029-10-21", 2572986, {193697, 34760, 24841063}, {68012, 94, 67918}},
    {"AcceleratedWeekly_Daily360", PaymentFrequency::AcceleratedWeekly, InterestCompounding::Daily360, 25000000, "7.25", 3, 0, {2027, 1, 31}, std::nullopt, 774788, 143, "2029-10-21", 2613843, {193697, 35243, 24841546}, {108869, 153, 108716}},
    {"ZeroRateWeeklyByTheDay", PaymentFrequency::Weekly, InterestCompounding::Daily365, 1000000, "0", 2, 0, {2027, 3, 5}, std::nullopt, 9615, 104, "2029-02-23", 0, {9615, 0, 990385}, {9655, 0, 9655}},
    {"NegativeRateBiweeklyMonthly", PaymentFrequency::Biweekly, InterestCompounding::Monthly, 5000000, "-2", 5, 0, {2027, 3, 5}, std::nullopt, 36555, 130, "2032-02-13", -247864, {36555, -3848, 4959597}, {36541, -28, 36569}},
    {"NegativeRateQuarterlyByTheDay", PaymentFrequency::Quarterly, InterestCompounding::Daily360, 5000000, "-3.5", 4, 0, {2027, 3, 5}, std::nullopt, 289768, 16, "2030-12-05", -368495, {289768, -43750, 4666482}, {284985, -2544, 287529}},
    {"LeapFebruaryByTheDay", PaymentFrequency::Monthly, InterestCompounding::Daily365, 20000000, "5.5", 1, 0, {2028, 2, 1}, CivilDate {2028, 1, 1}, 1716736, 12, "2029-01-01", 601206, {1716736, 93425, 18376689}, {1717110, 7984, 1709126}},
    {"LeapYearAnnualByTheDay", PaymentFrequency::Annual, InterestCompounding::Daily365, 20000000, "5.5", 3, 0, {2028, 12, 31}, CivilDate {2027, 12, 31}, 7413081, 3, "2030-12-31", 2242599, {7413081, 1103014, 13689933}, {7416437, 386639, 7029798}},
    {"LongFirstPeriodQuarterly", PaymentFrequency::Quarterly, InterestCompounding::Monthly, 12345678, "9.125", 10, 0, {2027, 6, 30}, CivilDate {2027, 1, 2}, 475275, 40, "2037-03-30", 6933809, {743793, 552301, 12154186}, {475244, 10679, 464565}},
    {"ShortFirstPeriodWeekly", PaymentFrequency::Weekly, InterestCompounding::SemiAnnual, 3000000, "11", 2, 0, {2027, 1, 8}, CivilDate {2027, 1, 5}, 32078, 104, "2028-12-29", 332525, {28462, 2568, 2974106}, {32107, 66, 32041}},
    {"ShortFirstPeriodSemiMonthly", PaymentFrequency::SemiMonthly, InterestCompounding::PerPayment, 3000000, "11", 2, 0, {2027, 1, 15}, CivilDate {2027, 1, 10}, 69769, 48, "2028-12-30", 338988, {59824, 3805, 2943981}, {69790, 318, 69472}},
    {"LongFirstPeriodAcceleratedWithExtra", PaymentFrequency::AcceleratedBiweekly, InterestCompounding::PerPayment, 10000000, "8.75", 30, 5000, {2027, 1, 8}, CivilDate {2026, 12, 1}, 78670, 424, "2043-03-27", 8839293, {96869, 91188, 9989319}, {28054, 94, 27960}},
    {"SemiMonthlyFromTheFifteenth", PaymentFrequency::SemiMonthly, InterestCompounding::SemiAnnual, 2400000, "6", 1, 0, {2027, 1, 15}, std::nullopt, 103112, 24, "2027-12-30", 74688, {103112, 5919, 2302807}, {103112, 254, 102858}},
    {"Weekly999Years", PaymentFrequency::Weekly, InterestCompounding::PerPayment, 10000000, "5", 999, 0, {2027, 1, 1}, std::nullopt, 9615, 51948, "3022-08-02", 499480020, {9615, 9615, 10000000}, {10009615, 9615, 10000000}},
};
// clang-format on

class LoanTermsCases : public testing::TestWithParam<TermsCase>
{
};

TEST_P(LoanTermsCases, PaymentTotalsAndEnds)
{
    const TermsCase &c = GetParam();
    LoanTerms t = terms(c.amount, c.rate, c.years, c.first, c.frequency, c.compounding);
    t.LoanDate = c.loanDate;
    t.Extra = c.extra;
    t.Payment = DefaultPayment(t);
    EXPECT_EQ(t.Payment, c.payment);
    const Schedule s = BuildSchedule(t);
    EXPECT_EQ(s.Totals.Count, c.count);
    EXPECT_EQ(iso(s.Totals.Payoff), c.payoff);
    EXPECT_EQ(s.Totals.Interest, c.totalInterest);
    const ScheduleRow &first = s.Months.front();
    EXPECT_EQ(first.Payment, c.firstRow.payment);
    EXPECT_EQ(first.Interest, c.firstRow.interest);
    EXPECT_EQ(first.Balance, c.firstRow.balance);
    const ScheduleRow &last = s.Months.back();
    EXPECT_EQ(last.Payment, c.lastRow.payment);
    EXPECT_EQ(last.Interest, c.lastRow.interest);
    EXPECT_EQ(last.Principal, c.lastRow.principal);
    expectInvariants(s, t);
}

INSTANTIATE_TEST_SUITE_P(PlansAndCompoundings, LoanTermsCases, testing::ValuesIn(termsCases),
                         [](const testing::TestParamInfo<TermsCase> &p) {
                             return std::string(p.param.name);
                         });

TEST(LoanTermsDates, EachPlanSteps)
{
    struct Case
    {
        PaymentFrequency frequency;
        CivilDate first;
        int index;
        const char *expected;
    } cases[] = {
        // Twice a month from the 15th: the 15th and the 30th, February's last day.
        {PaymentFrequency::SemiMonthly, {2027, 1, 15}, -1, "2026-12-30"},
        {PaymentFrequency::SemiMonthly, {2027, 1, 15}, 1, "2027-01-30"},
        {PaymentFrequency::SemiMonthly, {2027, 1, 15}, 3, "2027-02-28"},
        {PaymentFrequency::SemiMonthly, {2028, 1, 14}, 3, "2028-02-29"},
        // From the 31st: the 16th and the month's last day.
        {PaymentFrequency::SemiMonthly, {2027, 1, 31}, -1, "2027-01-16"},
        {PaymentFrequency::SemiMonthly, {2027, 1, 31}, 1, "2027-02-16"},
        {PaymentFrequency::SemiMonthly, {2027, 1, 31}, 2, "2027-02-28"},
        {PaymentFrequency::SemiMonthly, {2027, 1, 31}, 4, "2027-03-31"},
        // From the 1st: the 1st and the 16th.
        {PaymentFrequency::SemiMonthly, {2027, 1, 1}, -1, "2026-12-16"},
        {PaymentFrequency::SemiMonthly, {2027, 1, 1}, 5, "2027-03-16"},
        {PaymentFrequency::Biweekly, {2027, 12, 24}, 1, "2028-01-07"},
        {PaymentFrequency::AcceleratedBiweekly, {2027, 1, 8}, -1, "2026-12-25"},
        {PaymentFrequency::Weekly, {2028, 2, 26}, 1, "2028-03-04"},
        {PaymentFrequency::AcceleratedWeekly, {2028, 2, 26}, 3, "2028-03-18"},
        {PaymentFrequency::Quarterly, {2027, 11, 30}, 1, "2028-02-29"},
        {PaymentFrequency::Quarterly, {2027, 11, 30}, 2, "2028-05-30"},
        {PaymentFrequency::SemiAnnual, {2027, 8, 31}, 1, "2028-02-29"},
        {PaymentFrequency::Annual, {2028, 2, 29}, 1, "2029-02-28"},
        {PaymentFrequency::Annual, {2028, 2, 29}, -1, "2027-02-28"},
        {PaymentFrequency::Monthly, {2027, 3, 31}, -1, "2027-02-28"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(iso(PaymentDate(c.frequency, c.first, c.index)), c.expected)
            << FrequencyKeyword(c.frequency) << " " << iso(c.first) << " " << c.index;
}

TEST(LoanTermsDates, DaysAcrossCenturiesAndLeapYears)
{
    EXPECT_EQ(DaysBetween({2027, 1, 1}, {2027, 2, 1}), 31);
    EXPECT_EQ(DaysBetween({2028, 2, 1}, {2028, 3, 1}), 29);
    EXPECT_EQ(DaysBetween({2100, 2, 1}, {2100, 3, 1}), 28);
    EXPECT_EQ(DaysBetween({2000, 1, 1}, {2400, 1, 1}), 146'097);
    EXPECT_EQ(DaysBetween({2027, 2, 1}, {2027, 1, 1}), -31);
    EXPECT_EQ(iso(AddDays({1, 1, 1}, 3'652'058)), "9999-12-31");
    EXPECT_EQ(iso(AddDays({2028, 2, 28}, 1)), "2028-02-29");
}

TEST(LoanTermsKeywords, EveryPlanAndCompoundingReadsBackItsKeyword)
{
    for (const PaymentFrequency f : AllPaymentFrequencies)
        EXPECT_EQ(ParseFrequencyKeyword(FrequencyKeyword(f)), f);
    for (const InterestCompounding c : AllCompoundings)
        EXPECT_EQ(ParseCompoundingKeyword(CompoundingKeyword(c)), c);
    EXPECT_EQ(FrequencyKeyword(PaymentFrequency::AcceleratedBiweekly), "accelerated-biweekly");
    EXPECT_EQ(CompoundingKeyword(InterestCompounding::Daily360), "daily-360");
    EXPECT_FALSE(ParseFrequencyKeyword("Monthly"));
    EXPECT_FALSE(ParseFrequencyKeyword("fortnightly"));
    EXPECT_FALSE(ParseCompoundingKeyword("daily"));
}

// The periodic rate where compounding takes a root, against 40-digit values of the model: at
// least 30 significant digits agree.
TEST(PeriodicRateTest, RootsHoldThirtySignificantDigits)
{
    struct Case
    {
        const char *rate;
        int perYear;
        InterestCompounding compounding;
        const char *expected;
    } cases[] = {
        {"5", 12, InterestCompounding::SemiAnnual, "4.1239154651442714010935786886873070832636e-3"},
        {"8.75", 26, InterestCompounding::Monthly, "3.3588024816800636923115333606681832192042e-3"},
        {"7.25", 52, InterestCompounding::Annual, "1.3469134245813017808670836364538748271958e-3"},
        {"-2", 26, InterestCompounding::Monthly, "-7.6957623221112080105980029415070827460696e-4"},
        {"0.001", 24, InterestCompounding::SemiAnnual,
         "4.1666571180860579520649811160395584587061e-7"},
    };
    for (const Case &c : cases) {
        const PeriodicRate i(pct(c.rate), c.perYear, c.compounding);
        EXPECT_FALSE(i.isExact());
        const __float128 expected = strtoflt128(c.expected, nullptr);
        EXPECT_LT(fabsq(i.value() - expected), fabsq(expected) * static_cast<__float128>(1e-31))
            << c.rate;
    }
}

TEST(PeriodicRateTest, WholeCompoundingsPerPaymentAreExactToTheHalfCent)
{
    // 6 % compounded monthly, paid quarterly: i = 1.005^3 - 1 = 0.015075125 exactly, so
    // 40,000.00 earns 603.005 (a tie, away from zero) and under -6 % -597.005.
    const PeriodicRate up(pct("6"), 4, InterestCompounding::Monthly);
    EXPECT_TRUE(up.isExact());
    EXPECT_EQ(up.interest(4'000'000), 60'301);
    EXPECT_EQ(up.interest(-4'000'000), -60'301);
    EXPECT_EQ(up.interest(3'999'999), 60'300);
    const PeriodicRate down(pct("-6"), 4, InterestCompounding::Monthly);
    EXPECT_EQ(down.interest(4'000'000), -59'701);
    // Twelve compoundings a year paid once: the numerator has about 480 bits.
    const PeriodicRate yearly(pct("12"), 1, InterestCompounding::Monthly);
    EXPECT_EQ(yearly.interest(10'000'000), 1'268'250); // 1.01^12 - 1 = 0.12682503...
    EXPECT_THROW(PeriodicRate(pct("1000"), 1, InterestCompounding::Monthly)
                     .interest(std::numeric_limits<Cents>::max()),
                 EOverflow);
}

TEST(PeriodicRateTest, SimpleInterestIsExactAndNeverWraps)
{
    // 2^62 cents at 9E9 % over 3,650,000 days: the product leaves 128 bits; the interest
    // overflows the cents and says so instead of wrapping.
    EXPECT_THROW(SimpleInterest(Cents {1} << 62, pct("9000000000"), 3'650'000, 365), EOverflow);
    EXPECT_THROW(SimpleInterest(Cents {1} << 62, pct("-9000000000"), 3'650'000, 365), EOverflow);
    // 100,000.00 at a billionth of a percent for 10,000 years of 365 days: exactly one cent.
    EXPECT_EQ(SimpleInterest(10'000'000, 1, 3'650'000, 365), 1);
    // Half a cent rounds away from zero, in both signs.
    EXPECT_EQ(SimpleInterest(1, pct("36.5"), 500, 365), 1);
    EXPECT_EQ(SimpleInterest(-1, pct("36.5"), 500, 365), -1);
    EXPECT_EQ(SimpleInterest(1, pct("36.5"), 499, 365), 0);
    EXPECT_EQ(SimpleInterest(10'000'000, pct("8.75"), -9, 365), -21'575); // 215.753...
}

TEST(LoanTermsLimits, RefusesTermsThatCannotBeLaidOut)
{
    const LoanTerms good = workedLoan(CivilDate {2027, 2, 1});
    struct Bad
    {
        const char *name;
        LoanTerms t;
    };
    std::vector<Bad> bad;
    auto add = [&](const char *name, auto change) {
        LoanTerms t = good;
        change(t);
        bad.push_back({name, t});
    };
    add("loan date on the first payment", [](LoanTerms &t) { t.LoanDate = t.FirstPayment; });
    add("loan date after it", [](LoanTerms &t) { t.LoanDate = CivilDate {2027, 3, 1}; });
    add("loan date not a date", [](LoanTerms &t) { t.LoanDate = CivilDate {2027, 2, 30}; });
    add("weekly at -5200 %", [](LoanTerms &t) {
        t.Frequency = PaymentFrequency::Weekly;
        t.Rate = pct("-5200");
    });
    add("compounded twice a year at -200 %", [](LoanTerms &t) {
        t.Compounding = InterestCompounding::SemiAnnual;
        t.Rate = pct("-200");
    });
    add("by the day, a year at -100 %", [](LoanTerms &t) {
        t.Frequency = PaymentFrequency::Annual;
        t.Compounding = InterestCompounding::Daily365;
        t.Rate = pct("-101");
    });
    add("odd days of a negative rate over years", [](LoanTerms &t) {
        t.Rate = pct("-50");
        t.LoanDate = CivilDate {2020, 1, 1};
    });
    add("no such plan", [](LoanTerms &t) { t.Frequency = static_cast<PaymentFrequency>(9); });
    add("no such compounding",
        [](LoanTerms &t) { t.Compounding = static_cast<InterestCompounding>(6); });
    for (const Bad &b : bad)
        EXPECT_THROW(BuildSchedule(b.t), std::invalid_argument) << b.name;

    // Just inside: weekly at -5199 % keeps a balance.
    LoanTerms weekly = good;
    weekly.Frequency = PaymentFrequency::Weekly;
    weekly.Rate = pct("-5199");
    EXPECT_NO_THROW(BuildSchedule(weekly));
}

TEST(LoanTermsDefaults, TheGridsLoanIsUnchanged)
{
    // Monthly, with each payment, one month before the first payment: the worked loan of the
    // grid, month 1 729.17 interest, total 183,212.97.
    const LoanTerms t = workedLoan(CivilDate {2027, 1, 31});
    EXPECT_EQ(t.Payment, 78'670);
    const Schedule s = BuildSchedule(t);
    EXPECT_EQ(s.LoanDate, (CivilDate {2026, 12, 31}));
    EXPECT_EQ(s.OddDays, 0);
    EXPECT_EQ(s.Months[0].Interest, 72'917);
    EXPECT_EQ(s.Totals.Interest, 18'321'297);
    // A loan date given as one period before the first payment changes nothing.
    LoanTerms dated = t;
    dated.LoanDate = CivilDate {2026, 12, 31};
    EXPECT_EQ(BuildSchedule(dated).Totals.Interest, 18'321'297);
}

TEST(LoanTermsGrouping, LoanYearsOfTheirPaymentsAndCalendarYears)
{
    const Schedule s
        = BuildSchedule(workedLoan(CivilDate {2027, 1, 8}, PaymentFrequency::Biweekly));
    const std::vector<ScheduleRow> years = ScheduleByYear(s);
    ASSERT_EQ(years.size(), 30u);
    EXPECT_EQ(years[0].Interest, 872'032);
    EXPECT_EQ(years[0].Balance, 9'928'362);
    EXPECT_EQ(iso(years[0].Date), "2027-12-24");
    EXPECT_EQ(iso(years[1].Date), "2028-12-22");
    EXPECT_EQ(years[29].Interest, 41'444);

    const std::vector<ScheduleRow> calendar = ScheduleByCalendarYear(s);
    ASSERT_EQ(calendar.size(), 30u); // 2027 to 2056
    EXPECT_EQ(calendar[0].Number, 2027);
    EXPECT_EQ(calendar[0].Interest, 872'032);
    EXPECT_EQ(calendar[2].Number, 2029);
    EXPECT_EQ(calendar[2].Interest, 858'356);
    EXPECT_EQ(calendar[28].Number, 2055); // 27 payments fall in 2055
    EXPECT_EQ(calendar[28].Interest, 114'147);
    EXPECT_EQ(calendar[29].Interest, 32'685);
    EXPECT_EQ(calendar[29].Balance, 0);
    Cents interest = 0;
    for (const ScheduleRow &y : calendar)
        interest += y.Interest;
    EXPECT_EQ(interest, s.Totals.Interest);
}

TEST(LoanTermsPlans, SideBySideAgainstMonthly)
{
    const std::vector<PlanComparison> plans = ComparePlans(workedLoan(CivilDate {2027, 1, 8}));
    struct Expected
    {
        PaymentFrequency frequency;
        Cents payment;
        int count;
        const char *payoff;
        Cents interest;
    } expected[] = {
        {PaymentFrequency::Monthly, 78'670, 360, "2056-12-08", 18'321'297},
        {PaymentFrequency::SemiMonthly, 39'320, 720, "2056-12-23", 18'311'491},
        {PaymentFrequency::Biweekly, 36'295, 780, "2056-11-17", 18'308'728},
        {PaymentFrequency::AcceleratedBiweekly, 39'335, 576, "2049-01-22", 12'654'105},
        {PaymentFrequency::Weekly, 18'144, 1560, "2056-11-24", 18'305'898},
        {PaymentFrequency::AcceleratedWeekly, 19'668, 1151, "2049-01-22", 12'633'890},
    };
    ASSERT_EQ(plans.size(), std::size(expected));
    for (std::size_t k = 0; k < plans.size(); ++k) {
        const Expected &e = expected[k];
        EXPECT_EQ(plans[k].Frequency, e.frequency);
        EXPECT_EQ(plans[k].Payment, e.payment) << k;
        EXPECT_EQ(plans[k].Count, e.count) << k;
        EXPECT_EQ(iso(plans[k].Payoff), e.payoff) << k;
        EXPECT_EQ(plans[k].Interest, e.interest) << k;
        EXPECT_EQ(plans[k].Saved, 18'321'297 - e.interest) << k;
    }
}

} // namespace
