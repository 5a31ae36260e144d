// SPDX-License-Identifier: MIT
// Changes during a loan: lump sums, yearly extras, rate changes, payment holidays,
// interest-only payments, the extra's range, the savings and "pay off by".
//
// The expected figures were worked out apart from this code with exact rational arithmetic
// (each interest rounded half away from zero to the cent, each recomputed payment the exact
// level payment rounded the same way), starting from the published worked example of
// 100,000 at 8.75 % for 30 years paying 786.70 from 2027-01-01.
#include "LoanSchedule.h"

#include "ChangeText.h"
#include "Errors.h"
#include "PayoffBy.h"
#include "PeriodicRate.h"
#include "ScheduleText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

CivilDate date(int y, int m, int d)
{
    return CivilDate {y, m, d};
}

std::string iso(const CivilDate &d)
{
    return FormatIsoDate(d);
}

ScheduleInputs withChanges(ScheduleInputs in, const LoanChanges &changes)
{
    in.Changes = changes;
    return in;
}

Schedule laidOut(const ScheduleInputs &in, const LoanChanges &changes)
{
    return BuildSchedule(withChanges(in, changes));
}

ScheduleInputs workedLoan()
{
    ScheduleInputs in;
    in.Amount = 100'000'00;
    in.Rate = 8'750'000'000;
    in.Years = 30;
    in.Payment = 786'70;
    in.FirstPayment = date(2027, 1, 1);
    return in;
}

LoanChange lump(CivilDate on, Cents amount)
{
    return {LoanChangeKind::LumpSum, on, amount, 0};
}
LoanChange yearly(CivilDate from, Cents amount)
{
    return {LoanChangeKind::YearlyExtra, from, amount, 0};
}
LoanChange rateChange(CivilDate on, NanoPercent rate)
{
    return {LoanChangeKind::RateChange, on, 0, rate};
}
LoanChange holiday(CivilDate on)
{
    return {LoanChangeKind::PaymentHoliday, on, 0, 0};
}
LoanChange dated(LoanChangeKind kind, CivilDate on)
{
    return {kind, on, 0, 0};
}

// One payment of a schedule: number, date, payment, interest, principal, extra, balance.
struct Payment
{
    int number;
    const char *date;
    Cents payment;
    Cents interest;
    Cents principal;
    Cents extra;
    Cents balance;
};

struct ChangesCase
{
    const char *name;
    ScheduleInputs in;
    LoanChanges changes;
    int count;
    const char *payoff;
    Cents totalPayments;
    Cents totalInterest;
    Cents totalExtra;
    std::vector<Payment> payments; // spot checks, the last among them
    bool belowInterest = false;
};

void PrintTo(const ChangesCase &c, std::ostream *os)
{
    *os << c.name;
}

ScheduleInputs withYears(ScheduleInputs in, int years, Cents payment)
{
    in.Years = years;
    in.Payment = payment;
    return in;
}

ScheduleInputs withExtra(ScheduleInputs in, Cents extra)
{
    in.Extra = extra;
    return in;
}

ScheduleInputs atZeroRate(ScheduleInputs in)
{
    in.Rate = 0;
    in.Payment = 277'78;
    return in;
}

const std::vector<ChangesCase> changesCases = {
    // The worked checks.
    {"LumpSumKeepingThePayment",
     workedLoan(),
     {{lump(date(2030, 6, 15), 10'000'00)}},
     270,
     "2049-06-01",
     0,
     122'165'13,
     10'000'00,
     {{43, "2030-07-01", 786'70, 708'64, 10'078'06, 10'000'00, 87'106'58},
      {270, "2049-06-01", 542'83, 3'93, 538'90, 0, 0}}},
    {"LumpSumLoweringThePayment",
     workedLoan(),
     {{lump(date(2030, 6, 15), 10'000'00)}, true, false},
     360,
     "2056-12-01",
     0,
     167'527'65,
     10'000'00,
     {{43, "2030-07-01", 786'70, 708'64, 10'078'06, 10'000'00, 87'106'58},
      {44, "2030-08-01", 705'69, 635'15, 70'54, 0, 87'036'04},
      {360, "2056-12-01", 701'51, 5'08, 696'43, 0, 0}}},
    {"PaymentHoliday",
     workedLoan(),
     {{holiday(date(2028, 12, 1))}},
     360,
     "2056-12-01",
     0,
     184'540'76,
     0,
     {{24, "2028-12-01", 0, 718'70, -718'70, 0, 99'283'68},
      {25, "2029-01-01", 792'98, 723'94, 69'04, 0, 99'214'64},
      {360, "2056-12-01", 798'36, 5'78, 792'58, 0, 0}}},
    // Combinations.
    {"LumpSumAndRateChangeInOneYear",
     workedLoan(),
     {{rateChange(date(2031, 6, 15), 7'250'000'000), lump(date(2031, 3, 10), 5'000'00)}},
     360,
     "2056-12-01",
     0,
     147'660'43,
     5'000'00,
     {{51, "2031-03-01", 786'70, 703'97, 82'73, 0, 96'461'26},
      {54, "2031-06-01", 786'70, 665'42, 121'28, 0, 91'136'24},
      {55, "2031-07-01", 654'18, 550'61, 103'57, 0, 91'032'67},
      {360, "2056-12-01", 653'73, 3'93, 649'80, 0, 0}}},
    {"HolidayDuringInterestOnlyYears",
     workedLoan(),
     {{dated(LoanChangeKind::InterestOnlyUntil, date(2028, 12, 31)), holiday(date(2028, 6, 1))}},
     360,
     "2056-12-01",
     0,
     187'123'51,
     0,
     {{1, "2027-01-01", 729'17, 729'17, 0, 0, 100'000'00},
      {18, "2028-06-01", 0, 729'17, -729'17, 0, 100'729'17},
      {24, "2028-12-01", 734'48, 734'48, 0, 0, 100'729'17},
      {25, "2029-01-01", 804'53, 734'48, 70'05, 0, 100'659'12},
      {360, "2056-12-01", 803'19, 5'81, 797'38, 0, 0}}},
    {"LumpSumOnAHolidayGoesWithTheNextPayment",
     workedLoan(),
     {{lump(date(2029, 3, 1), 3'000'00), holiday(date(2029, 3, 1))}},
     324,
     "2053-12-01",
     0,
     158'233'61,
     3'000'00,
     {{27, "2029-03-01", 0, 717'20, -717'20, 0, 99'076'70},
      {28, "2029-04-01", 793'00, 722'43, 3'070'57, 3'000'00, 96'006'13},
      {29, "2029-05-01", 793'00, 700'04, 92'96, 0, 95'913'17},
      {324, "2053-12-01", 51'41, 37, 51'04, 0, 0}}},
    {"LumpSumAndYearlyExtraOnOnePaymentLoweringThePayment",
     workedLoan(),
     {{yearly(date(2027, 4, 1), 1'000'00), lump(date(2030, 3, 5), 2'000'00)}, true, false},
     272,
     "2049-08-01",
     0,
     126'234'41,
     25'000'00,
     {{40, "2030-04-01", 786'70, 684'40, 3'102'30, 3'000'00, 90'758'55},
      {41, "2030-05-01", 733'52, 661'78, 71'74, 0, 90'686'81},
      {52, "2031-04-01", 733'52, 655'81, 1'077'71, 1'000'00, 88'862'31},
      {53, "2031-05-01", 733'52, 647'95, 85'57, 0, 88'776'74},
      {272, "2049-08-01", 323'29, 2'34, 320'95, 0, 0}}},
    {"TwoHolidaysAndARateChangeOnOnePayment",
     workedLoan(),
     {{holiday(date(2028, 11, 15)), rateChange(date(2028, 11, 20), 9'500'000'000),
       holiday(date(2028, 12, 1))}},
     360,
     "2056-12-01",
     0,
     202'458'05,
     0,
     {{23, "2028-11-01", 786'70, 719'20, 67'50, 0, 98'564'98},
      {24, "2028-12-01", 0, 780'31, -780'31, 0, 99'345'29},
      {25, "2029-01-01", 846'30, 786'48, 59'82, 0, 99'285'47},
      {360, "2056-12-01", 853'45, 6'70, 846'75, 0, 0}}},
    {"KeepingThePaymentTheLoanRunsPastItsTerm",
     workedLoan(),
     {{rateChange(date(2035, 1, 15), 9'000'000'000)}, false, true},
     377,
     "2058-05-01",
     0,
     196'411'82,
     0,
     {{97, "2035-01-01", 786'70, 671'14, 115'56, 0, 91'925'99},
      {98, "2035-02-01", 786'70, 689'44, 97'26, 0, 91'828'73},
      {377, "2058-05-01", 612'62, 4'56, 608'06, 0, 0}}},
    {"KeepingAPaymentBelowTheNewInterestEndsInABalloon",
     workedLoan(),
     {{rateChange(date(2035, 1, 15), 12'000'000'000)}, false, true},
     360,
     "2056-12-01",
     0,
     443'405'95,
     0,
     {{98, "2035-02-01", 786'70, 919'26, -132'56, 0, 92'058'55},
      {360, "2056-12-01", 260'980'65, 2'583'97, 258'396'68, 0, 0}},
     true},
    {"ExtraWithinItsRange",
     withExtra(workedLoan(), 200'00),
     {{dated(LoanChangeKind::ExtraFrom, date(2030, 1, 1)),
       dated(LoanChangeKind::ExtraUntil, date(2034, 12, 31))}},
     269,
     "2049-05-01",
     0,
     123'144'57,
     12'000'00,
     {{36, "2029-12-01", 786'70, 712'51, 74'19, 0, 97'641'30},
      {37, "2030-01-01", 786'70, 711'97, 274'73, 200'00, 97'366'57},
      {96, "2034-12-01", 786'70, 564'94, 421'76, 200'00, 77'055'26},
      {97, "2035-01-01", 786'70, 561'86, 224'84, 0, 76'830'42},
      {269, "2049-05-01", 308'97, 2'24, 306'73, 0, 0}}},
    {"ZeroRateLoweringThePayment",
     atZeroRate(workedLoan()),
     {{lump(date(2030, 1, 1), 10'000'00)}, true, false},
     360,
     "2056-12-01",
     90'000'00,
     0,
     10'000'00,
     {{37, "2030-01-01", 277'78, 0, 10'277'78, 10'000'00, 79'722'14},
      {38, "2030-02-01", 246'82, 0, 246'82, 0, 79'475'32},
      {360, "2056-12-01", 246'10, 0, 246'10, 0, 0}}},
    {"HolidayOnTheTermsLastPaymentAddsOne",
     withYears(workedLoan(), 1, 8'733'29),
     {{holiday(date(2027, 12, 1))}},
     13,
     "2028-01-01",
     0,
     4'866'54,
     0,
     {{12, "2027-12-01", 0, 63'24, -63'24, 0, 8'736'65},
      {13, "2028-01-01", 8'800'35, 63'70, 8'736'65, 0, 0}}},
};

class LoanChangesCases : public testing::TestWithParam<ChangesCase>
{
};

TEST_P(LoanChangesCases, PaymentsAndTotals)
{
    const ChangesCase &c = GetParam();
    const Schedule s = laidOut(c.in, c.changes);
    EXPECT_EQ(s.Totals.Count, c.count);
    EXPECT_EQ(iso(s.Totals.Payoff), c.payoff);
    EXPECT_EQ(s.Totals.Interest, c.totalInterest);
    EXPECT_EQ(s.Totals.Extra, c.totalExtra);
    EXPECT_EQ(s.PaymentBelowInterest, c.belowInterest);
    // Every payment made and every extra repay the amount and its interest.
    EXPECT_EQ(s.Totals.Payments + s.Totals.Extra, c.in.Amount + s.Totals.Interest);
    if (c.totalPayments != 0) {
        EXPECT_EQ(s.Totals.Payments, c.totalPayments);
    }
    for (const Payment &p : c.payments) {
        SCOPED_TRACE(p.number);
        ASSERT_LE(p.number, static_cast<int>(s.Months.size()));
        const ScheduleRow &row = s.Months[static_cast<std::size_t>(p.number - 1)];
        EXPECT_EQ(iso(row.Date), p.date);
        EXPECT_EQ(row.Payment, p.payment);
        EXPECT_EQ(row.Interest, p.interest);
        EXPECT_EQ(row.Principal, p.principal);
        EXPECT_EQ(row.Extra, p.extra);
        EXPECT_EQ(row.Balance, p.balance);
    }
}

TEST_P(LoanChangesCases, EveryPaymentBalancesAndTheLastEndsTheLoan)
{
    const ChangesCase &c = GetParam();
    const Schedule s = laidOut(c.in, c.changes);
    Cents balance = c.in.Amount;
    Cents principal = 0;
    for (const ScheduleRow &row : s.Months) {
        EXPECT_EQ(row.Balance, balance + row.Interest - row.Payment - row.Extra) << row.Number;
        EXPECT_EQ(row.Principal, row.Payment + row.Extra - row.Interest) << row.Number;
        EXPECT_GE(row.Payment, 0);
        EXPECT_GE(row.Extra, 0);
        balance = row.Balance;
        principal += row.Principal;
    }
    EXPECT_EQ(balance, 0);
    EXPECT_EQ(principal, c.in.Amount);
    EXPECT_EQ(s.Totals.Principal, c.in.Amount);
}

INSTANTIATE_TEST_SUITE_P(Loans, LoanChangesCases, testing::ValuesIn(changesCases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(LoanChanges, WithoutChangesTheScheduleIsTheSame)
{
    ScheduleInputs in = workedLoan();
    in.Extra = 85'23;
    const Schedule plain = BuildSchedule(in);
    const Schedule changed = laidOut(in, LoanChanges {});
    ASSERT_EQ(plain.Months.size(), changed.Months.size());
    for (std::size_t i = 0; i < plain.Months.size(); ++i) {
        EXPECT_EQ(plain.Months[i].Balance, changed.Months[i].Balance);
        EXPECT_EQ(changed.Months[i].Rate, in.Rate);
        EXPECT_EQ(changed.Months[i].Marks, 0u);
    }
    EXPECT_EQ(plain.Totals.Interest, changed.Totals.Interest);
}

TEST(LoanChanges, SavingsAgainstTheSameLoanWithoutThePrepayments)
{
    // Keeping the payment, the lump sum saves 90 payments and 183,212.97 - 122,165.13.
    const Schedule kept = laidOut(workedLoan(), {{lump(date(2030, 6, 15), 10'000'00)}});
    ASSERT_TRUE(kept.Savings);
    EXPECT_EQ(kept.Savings->PaymentsSaved, 90);
    EXPECT_EQ(kept.Savings->InterestSaved, 61'047'84);
    EXPECT_EQ(iso(kept.Totals.Payoff), "2049-06-01");

    // Lowering the payment the loan ends on its date, and saves 15,685.32 of interest.
    const Schedule lowered
        = laidOut(workedLoan(), {{lump(date(2030, 6, 15), 10'000'00)}, true, false});
    ASSERT_TRUE(lowered.Savings);
    EXPECT_EQ(lowered.Savings->PaymentsSaved, 0);
    EXPECT_EQ(lowered.Savings->InterestSaved, 15'685'32);

    // The comparison keeps the holiday: 184,519.12 with it alone, 158,233.61 with the lump sum.
    const Schedule both
        = laidOut(workedLoan(), {{lump(date(2029, 3, 1), 3'000'00), holiday(date(2029, 3, 1))}});
    ASSERT_TRUE(both.Savings);
    EXPECT_EQ(both.Savings->PaymentsSaved, 36);
    EXPECT_EQ(both.Savings->InterestSaved, 26'285'51);

    // Holidays, rate changes and interest-only payments are not prepayments.
    const Schedule held = laidOut(workedLoan(), {{holiday(date(2028, 12, 1))}});
    EXPECT_FALSE(held.Savings);
}

TEST(LoanChanges, RowsMarkWhatAppliedAndCarryTheirRate)
{
    const Schedule s = laidOut(workedLoan(),
                               {{lump(date(2030, 6, 15), 10'000'00), holiday(date(2028, 12, 1)),
                                 rateChange(date(2031, 6, 15), 7'250'000'000),
                                 dated(LoanChangeKind::InterestOnlyUntil, date(2027, 2, 1))},
                                true,
                                false});
    auto marks = [&](int number) { return s.Months[static_cast<std::size_t>(number - 1)].Marks; };
    EXPECT_EQ(marks(1), ChangeMark::InterestOnly);
    EXPECT_EQ(marks(2), ChangeMark::InterestOnly);
    EXPECT_EQ(marks(3), ChangeMark::Recomputed);
    EXPECT_EQ(marks(4), 0u);
    EXPECT_EQ(marks(24), ChangeMark::PaymentHoliday);
    EXPECT_EQ(marks(25), ChangeMark::Recomputed);
    EXPECT_EQ(marks(43), ChangeMark::LumpSum);
    EXPECT_EQ(marks(44), ChangeMark::Recomputed);
    EXPECT_EQ(marks(55), ChangeMark::RateChange | ChangeMark::Recomputed);
    EXPECT_EQ(s.Months[53].Rate, 8'750'000'000);
    EXPECT_EQ(s.Months[54].Rate, 7'250'000'000);
    EXPECT_EQ(s.Months.back().Rate, 7'250'000'000);
}

TEST(LoanChanges, ChangesThatTouchNoPaymentSaySo)
{
    const LoanChanges changes {{
        lump(date(2060, 1, 1), 100'00), // after the last payment
        holiday(date(2026, 11, 30)), // before the loan began (2026-12-01)
        rateChange(date(2026, 12, 5), 5'000'000'000), // within the first period: applies
        dated(LoanChangeKind::InterestOnlyUntil, date(2026, 12, 20)), // no payment that early
        yearly(date(2027, 3, 1), 50'00),
        rateChange(date(2056, 12, 1), 4'000'000'000), // on the last payment: none is after it
    }};
    const Schedule s = laidOut(workedLoan(), changes);
    using S = ChangeEffect::Status;
    ASSERT_EQ(s.ChangeEffects.size(), 6u);
    EXPECT_EQ(s.ChangeEffects[0].State, S::AfterPayoff);
    EXPECT_EQ(s.ChangeEffects[1].State, S::BeforeFirstPayment);
    EXPECT_EQ(s.ChangeEffects[2].State, S::Applies);
    EXPECT_EQ(s.ChangeEffects[2].Number, 1);
    EXPECT_EQ(s.ChangeEffects[3].State, S::BeforeFirstPayment);
    EXPECT_EQ(s.ChangeEffects[4].Number, 3);
    EXPECT_EQ(s.ChangeEffects[5].State, S::AfterPayoff);
    EXPECT_EQ(s.ChangeEffects[5].Number, 0);
    // The rate of 5 % from the first payment: the month pays 416.67 interest.
    EXPECT_EQ(s.Months[0].Interest, 416'67);
}

TEST(LoanChanges, ExtrasTogetherNeverExceedWhatIsDue)
{
    // 20,000 at 0 % in 12 payments of 1,666.67 from 2027-01-01; a lump sum of 50,000 in March
    // repays the 16,666.66 left after the regular payment, and not a cent more.
    ScheduleInputs in;
    in.Amount = 20'000'00;
    in.Rate = 0;
    in.Years = 1;
    in.Payment = 1'666'67;
    in.Extra = 10'00;
    in.FirstPayment = date(2027, 1, 1);
    const Schedule s = laidOut(in, {{lump(date(2027, 3, 1), 50'000'00)}});
    ASSERT_EQ(s.Months.size(), 3u);
    EXPECT_EQ(s.Months[2].Payment, 1'666'67);
    EXPECT_EQ(s.Months[2].Extra, 20'000'00 - 3 * 1'666'67 - 2 * 10'00);
    EXPECT_EQ(s.Months[2].Balance, 0);
}

TEST(LoanChanges, RefusesChangesOutsideTheirRanges)
{
    const std::vector<LoanChanges> refused = {
        {{lump(date(2030, 2, 30), 100'00)}},
        {{lump(date(2030, 1, 1), 0)}},
        {{yearly(date(2030, 1, 1), -1)}},
        {{lump(date(2030, 1, 1), 9'000'000'000'000'001)}},
        {{rateChange(date(2030, 1, 1), -1'200'000'000'000)}},
        {{dated(LoanChangeKind::InterestOnlyUntil, date(2030, 1, 1)),
          dated(LoanChangeKind::InterestOnlyUntil, date(2031, 1, 1))}},
        {{dated(LoanChangeKind::ExtraFrom, date(2030, 1, 1)),
          dated(LoanChangeKind::ExtraFrom, date(2031, 1, 1))}},
    };
    for (const LoanChanges &changes : refused)
        EXPECT_THROW(laidOut(workedLoan(), changes), std::invalid_argument);
    EXPECT_NO_THROW(laidOut(workedLoan(), {{rateChange(date(2030, 1, 1), -1'199'999'999'999)}}));
}

TEST(LoanChanges, ManyHugeLumpSumsOnOnePaymentRaiseOverflow)
{
    LoanChanges changes;
    for (int i = 0; i < 2000; ++i)
        changes.List.push_back(lump(date(2030, 1, 1), 9'000'000'000'000'000));
    EXPECT_THROW(laidOut(workedLoan(), changes), EOverflow);
}

TEST(LoanChanges, KindNamesReadBack)
{
    for (const LoanChangeKind kind :
         {LoanChangeKind::LumpSum, LoanChangeKind::YearlyExtra, LoanChangeKind::RateChange,
          LoanChangeKind::PaymentHoliday, LoanChangeKind::InterestOnlyUntil,
          LoanChangeKind::ExtraFrom, LoanChangeKind::ExtraUntil})
        EXPECT_EQ(LoanChangeKindFromName(LoanChangeKindName(kind)), kind);
    EXPECT_EQ(LoanChangeKindName(LoanChangeKind::PaymentHoliday), "payment-holiday");
    EXPECT_FALSE(LoanChangeKindFromName("holiday"));
}

TEST(LoanChanges, ByDateKeepsTheOrderOfOneDate)
{
    const std::vector<LoanChange> sorted
        = ChangesByDate({lump(date(2031, 1, 1), 1), holiday(date(2030, 5, 1)),
                         lump(date(2030, 5, 1), 2), rateChange(date(2029, 1, 1), 3)});
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0].Kind, LoanChangeKind::RateChange);
    EXPECT_EQ(sorted[1].Kind, LoanChangeKind::PaymentHoliday);
    EXPECT_EQ(sorted[2].Amount, 2);
    EXPECT_EQ(sorted[3].Amount, 1);
}

TEST(LevelPayment, TheRecomputedPaymentsOfTheWorkedChecks)
{
    const PeriodicRate monthly(8'750'000'000, 12, InterestCompounding::PerPayment);
    EXPECT_EQ(LevelPayment(100'000'00, monthly, 360), 786'70);
    EXPECT_EQ(LevelPayment(87'106'58, monthly, 317), 705'69); // after the lump sum
    EXPECT_EQ(LevelPayment(99'283'68, monthly, 336), 792'98); // after the holiday
}

// "Pay off by": the result meets the date and the same extra one cent less misses it.
struct PayoffCase
{
    const char *name;
    LoanChanges changes;
    const char *by;
    Cents extra; // worked out apart from the code
    const char *payoff;
};

void PrintTo(const PayoffCase &c, std::ostream *os)
{
    *os << c.name;
}

class PayoffByCases : public testing::TestWithParam<PayoffCase>
{
};

TEST_P(PayoffByCases, SmallestExtraToTheCent)
{
    const PayoffCase &c = GetParam();
    const ScheduleInputs in = workedLoan();
    const PayoffExtra found = FindPayoffExtra(withChanges(in, c.changes), *ParseIsoDate(c.by));
    ASSERT_TRUE(found.Reachable);
    EXPECT_EQ(found.Extra, c.extra);
    EXPECT_EQ(iso(found.Payoff), c.payoff);

    ScheduleInputs meets = in;
    meets.Extra = found.Extra;
    EXPECT_LE(iso(laidOut(meets, c.changes).Totals.Payoff), std::string(c.by));
    if (found.Extra > 0) {
        ScheduleInputs misses = in;
        misses.Extra = found.Extra - 1;
        EXPECT_GT(iso(laidOut(misses, c.changes).Totals.Payoff), std::string(c.by));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loans, PayoffByCases,
    testing::Values(PayoffCase {"PlainLoan", {}, "2045-12-31", 114'41, "2045-12-01"},
                    PayoffCase {
                        "WithALumpSumARateChangeAndAHoliday",
                        {{lump(date(2030, 6, 15), 10'000'00),
                          rateChange(date(2035, 1, 15), 7'000'000'000), holiday(date(2029, 5, 1))}},
                        "2044-06-30",
                        235'04,
                        "2044-06-01"},
                    PayoffCase {"AlreadyInTime", {}, "2056-12-01", 0, "2056-12-01"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(PayoffBy, AnUnreachableDateNamesTheEarliestReachableOne)
{
    const PayoffExtra before = FindPayoffExtra(workedLoan(), date(2026, 12, 31));
    EXPECT_FALSE(before.Reachable);
    EXPECT_EQ(iso(before.Payoff), "2027-01-01");
    // The extra applies from 2030 only: no extra ends the loan before 2030-01-01.
    const PayoffExtra ranged = FindPayoffExtra(
        withChanges(workedLoan(), {{dated(LoanChangeKind::ExtraFrom, date(2030, 1, 1))}}),
        date(2029, 6, 30));
    EXPECT_FALSE(ranged.Reachable);
    EXPECT_EQ(iso(ranged.Payoff), "2030-01-01");
}

} // namespace

namespace {

TEST(ChangeText, EveryKindInWords)
{
    const NumberFormat us = NumberFormat::unitedStates();
    const LoanChanges changes {{
        {LoanChangeKind::RateChange, {2031, 6, 15}, 0, 7'250'000'000},
        {LoanChangeKind::LumpSum, {2030, 6, 15}, 10'000'00, 0},
        {LoanChangeKind::YearlyExtra, {2027, 4, 1}, 1'000'00, 0},
        {LoanChangeKind::PaymentHoliday, {2030, 6, 15}, 0, 0},
    }};
    const std::vector<ChangeEffect> effects = {{ChangeEffect::Status::Applies, 55},
                                               {ChangeEffect::Status::Applies, 44},
                                               {ChangeEffect::Status::Applies, 4},
                                               {ChangeEffect::Status::AfterPayoff, 0}};
    const std::vector<ChangeLine> lines = ChangeLines(changes, effects, us);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::vector<std::string>> expected = {
        {"2027-04-01", "Yearly extra", "$1,000.00 each April", "Payment 4"},
        {"2030-06-15", "Lump sum", "$10,000.00", "Payment 44"},
        {"2030-06-15", "Payment holiday", "", "After the last payment: changes nothing"},
        {"2031-06-15", "Rate change", "7.25%", "Payment 55"},
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ((std::vector<std::string> {iso(lines[i].Date), lines[i].Kind, lines[i].Value,
                                             lines[i].Effect}),
                  expected[i]);
    EXPECT_EQ(lines[0].Index, 2u);
    EXPECT_EQ(ChangeEffectText({ChangeEffect::Status::BeforeFirstPayment, 0}),
              "Before the first payment: changes nothing");
}

TEST(ChangeText, RowNotesNameWhatChangedAtThePayment)
{
    EXPECT_EQ(ScheduleRowNote(0), "");
    EXPECT_EQ(ScheduleRowNote(ChangeMark::PaymentHoliday), "Payment holiday");
    EXPECT_EQ(ScheduleRowNote(ChangeMark::RateChange | ChangeMark::Recomputed),
              "New rate; payment recomputed");
    EXPECT_EQ(ScheduleRowNote(ChangeMark::LumpSum | ChangeMark::YearlyExtra),
              "Lump sum; yearly extra");
    EXPECT_EQ(ScheduleRowNote(ChangeMark::InterestOnly), "Interest only");
}

} // namespace

namespace {

TEST(ChangeText, SummariesAndFilesCarryTheChanges)
{
    ScheduleInputs in = workedLoan();
    in.Changes = {{lump(date(2030, 6, 15), 10'000'00), holiday(date(2060, 1, 1))}, true, false};
    const ScheduleDocument d = ScheduleDocument::build(in, NumberFormat::unitedStates());
    EXPECT_EQ(ScheduleChangeSentences(d),
              (std::vector<std::string> {
                  "2030-06-15: Lump sum $10,000.00 (payment 43)",
                  "2060-01-01: Payment holiday (after the last payment: changes nothing)",
                  "After each lump sum the payment is lowered; the loan ends on its date"}));
    EXPECT_EQ(ScheduleChangesDelimitedText(d, ',', "\r\n"),
              "\r\nDate,Change,Amount or rate,Applies\r\n"
              "2030-06-15,Lump sum,10000.00,Payment 43\r\n"
              "2060-01-01,Payment holiday,,After the last payment: changes nothing\r\n"
              "After each lump sum the payment is lowered; the loan ends on its date\r\n");
    // The files' columns stay as they are; the table's view adds the note.
    EXPECT_EQ(SchedulePlainColumns(d).size(), 7u);
    EXPECT_EQ(ScheduleColumns(d).back().Heading, "Note");
    EXPECT_EQ(
        ScheduleDelimitedText(ScheduleDocument::build(workedLoan(), NumberFormat::unitedStates()),
                              ScheduleLineSet::Months, ',', "\n")
            .substr(0, 48),
        ScheduleDelimitedText(d, ScheduleLineSet::Months, ',', "\n").substr(0, 48));
    EXPECT_EQ(ScheduleChangesDelimitedText(
                  ScheduleDocument::build(workedLoan(), NumberFormat::unitedStates()), ',', "\n"),
              "");
}

} // namespace
