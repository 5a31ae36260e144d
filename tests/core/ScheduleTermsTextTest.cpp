// SPDX-License-Identifier: MIT
// The texts of loans paid other than monthly: the title, the summary with the plan, the
// compounding and the loan date, the odd days' notice, years of other lengths, calendar years,
// and the plans side by side.
//
// The figures are those of the worked loan (100,000 at 8.75 % for 30 years, first payment
// 2027-01-08), checked apart from this code.
#include "ScheduleText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LoanTerms worked(PaymentFrequency frequency,
                 InterestCompounding compounding = InterestCompounding::PerPayment)
{
    LoanTerms t;
    t.Amount = 10'000'000;
    t.Rate = 8'750'000'000;
    t.Years = 30;
    t.FirstPayment = CivilDate {2027, 1, 8};
    t.Frequency = frequency;
    t.Compounding = compounding;
    t.Payment = DefaultPayment(t);
    return t;
}

ScheduleDocument document(const LoanTerms &t,
                          ScheduleYearGrouping grouping = ScheduleYearGrouping::LoanYears)
{
    return ScheduleDocument::build(t, NumberFormat::unitedStates(), DateFormat::iso(), grouping);
}

std::vector<std::string> summaryLines(const ScheduleDocument &d)
{
    std::vector<std::string> lines;
    for (const ScheduleSummaryItem &item : ScheduleSummary(d))
        if (item.Shown)
            lines.push_back(item.Caption + ": " + item.Value);
    return lines;
}

TEST(ScheduleTermsText, TitleNamesThePlanWhereItIsNotMonthly)
{
    const NumberFormat us = NumberFormat::unitedStates();
    EXPECT_EQ(ScheduleTitle(worked(PaymentFrequency::Monthly), us),
              "Loan Schedule: $100,000.00 at 8.75% for 30 years");
    EXPECT_EQ(ScheduleTitle(worked(PaymentFrequency::Biweekly), us),
              "Loan Schedule: $100,000.00 at 8.75% for 30 years, every two weeks");
    EXPECT_EQ(ScheduleTitle(worked(PaymentFrequency::AcceleratedWeekly), us),
              "Loan Schedule: $100,000.00 at 8.75% for 30 years, weekly, accelerated");
}

TEST(ScheduleTermsText, SummaryCarriesThePlanTheCompoundingAndTheLoanDate)
{
    LoanTerms t = worked(PaymentFrequency::AcceleratedBiweekly, InterestCompounding::PerPayment);
    t.Compounding = InterestCompounding::SemiAnnual;
    t.LoanDate = CivilDate {2026, 12, 1};
    const ScheduleDocument d = document(t);
    const std::vector<std::string> expected = {
        "Loan amount: $100,000.00",
        "Interest rate: 8.75%",
        "Term: 30 years",
        "Pay: every two weeks, accelerated (half the monthly payment of $786.70)",
        "Interest compounded: twice a year",
        "Payment: $393.35",
        "Loan date: 2026-12-01",
        "First payment: 2027-01-08",
        "Extra each payment: $0.00",
    };
    const std::vector<std::string> lines = summaryLines(d);
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(expected.size())),
              expected);
}

TEST(ScheduleTermsText, EveryPlanAndCompoundingHasItsWords)
{
    const std::pair<PaymentFrequency, const char *> plans[] = {
        {PaymentFrequency::Monthly, "monthly"},
        {PaymentFrequency::SemiMonthly, "twice a month"},
        {PaymentFrequency::Biweekly, "every two weeks"},
        {PaymentFrequency::Weekly, "weekly"},
        {PaymentFrequency::Quarterly, "quarterly"},
        {PaymentFrequency::SemiAnnual, "twice a year"},
        {PaymentFrequency::Annual, "yearly"},
        {PaymentFrequency::AcceleratedBiweekly, "every two weeks, accelerated"},
        {PaymentFrequency::AcceleratedWeekly, "weekly, accelerated"},
    };
    for (const auto &[plan, words] : plans)
        EXPECT_EQ(ScheduleFrequencyText(plan), words);
    const std::pair<InterestCompounding, const char *> compoundings[] = {
        {InterestCompounding::PerPayment, "with each payment"},
        {InterestCompounding::Monthly, "monthly"},
        {InterestCompounding::SemiAnnual, "twice a year"},
        {InterestCompounding::Annual, "yearly"},
        {InterestCompounding::Daily365, "daily, 365-day year"},
        {InterestCompounding::Daily360, "daily, 360-day year"},
    };
    for (const auto &[compounding, words] : compoundings)
        EXPECT_EQ(ScheduleCompoundingText(compounding), words);
}

TEST(ScheduleTermsText, OddDaysAreToldInPlainWords)
{
    LoanTerms t = worked(PaymentFrequency::Monthly);
    t.FirstPayment = CivilDate {2027, 2, 1};
    t.LoanDate = CivilDate {2026, 12, 15};
    std::vector<ScheduleNotice> notices = ScheduleNotices(document(t));
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices[0].Id, ScheduleNoticeId::OddDays);
    EXPECT_EQ(notices[0].Text,
              "The first period is 17 days longer than a regular one: their "
              "interest, $407.53, is added to the first payment.");
    t.LoanDate = CivilDate {2027, 1, 10};
    notices = ScheduleNotices(document(t));
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices[0].Text,
              "The first period is 9 days shorter than a regular one: their "
              "interest, $215.75, is taken off the first payment.");
}

TEST(ScheduleTermsText, AcceleratedPlanIsNotALargeLastPayment)
{
    // The monthly payment is twice each payment: the last one (364.80) is no balloon.
    EXPECT_TRUE(ScheduleNotices(document(worked(PaymentFrequency::AcceleratedBiweekly))).empty());
}

TEST(ScheduleTermsText, YearsOfTwentySixPaymentsAndCalendarYears)
{
    const LoanTerms t = worked(PaymentFrequency::Biweekly);
    const ScheduleDocument byLoanYear = document(t);
    std::vector<ScheduleLine> lines = ScheduleLines(byLoanYear, ScheduleLineSet::MonthsAndYears);
    // 780 payments, 30 years and the total.
    ASSERT_EQ(lines.size(), 780u + 30u + 1u);
    EXPECT_EQ(lines[26].Kind, ScheduleLineKind::Year);
    EXPECT_EQ(
        ScheduleCellText(byLoanYear, ScheduleColumnId::Number, lines[26].Kind, *lines[26].Row),
        "Year 1");
    EXPECT_EQ(ScheduleCellText(byLoanYear, ScheduleColumnId::Date, lines[26].Kind, *lines[26].Row),
              "2027-12-24");

    const ScheduleDocument byCalendar = document(t, ScheduleYearGrouping::CalendarYears);
    lines = ScheduleLines(byCalendar, ScheduleLineSet::MonthsAndYears);
    ASSERT_EQ(lines.size(), 780u + 30u + 1u);
    // 2027 holds 26 payments; 2055 holds 27.
    EXPECT_EQ(
        ScheduleCellText(byCalendar, ScheduleColumnId::Number, lines[26].Kind, *lines[26].Row),
        "2027");
    EXPECT_EQ(
        ScheduleCellText(byCalendar, ScheduleColumnId::Interest, lines[26].Kind, *lines[26].Row),
        "$8,720.32");
    ASSERT_EQ(byCalendar.YearStarts.size(), 30u);
    EXPECT_EQ(byCalendar.YearStarts[29] - byCalendar.YearStarts[28], 27u);
    // 2055 ended owing 8,007.28 (the model), which 2056 repays.
    EXPECT_EQ(ScheduleYearText(byCalendar, 29),
              "2056 (to 2056-11-17): interest $326.85, principal $8,007.28, balance $0.00");
}

TEST(ScheduleTermsText, PlansSideBySideInPlainCells)
{
    const ScheduleDocument d = document(worked(PaymentFrequency::Monthly));
    const std::string tsv = SchedulePlansDelimitedText(d, ComparePlans(d.Inputs), '\t', "\n");
    EXPECT_EQ(tsv,
              "Plan\tPayment\tPayments\tPayoff\tInterest\tSaved\n"
              "monthly\t786.70\t360\t2056-12-08\t183212.97\t0.00\n"
              "semi-monthly\t393.20\t720\t2056-12-23\t183114.91\t98.06\n"
              "biweekly\t362.95\t780\t2056-11-17\t183087.28\t125.69\n"
              "accelerated-biweekly\t393.35\t576\t2049-01-22\t126541.05\t56671.92\n"
              "weekly\t181.44\t1560\t2056-11-24\t183058.98\t153.99\n"
              "accelerated-weekly\t196.68\t1151\t2049-01-22\t126338.90\t56874.07\n");
    const PlanComparison accelerated = ComparePlans(d.Inputs)[3];
    EXPECT_EQ(SchedulePlanCellText(d, SchedulePlanColumnId::Plan, accelerated),
              "Every two weeks, accelerated");
    EXPECT_EQ(SchedulePlanCellText(d, SchedulePlanColumnId::Saved, accelerated), "$56,671.92");
    EXPECT_EQ(SchedulePlanCellText(d, SchedulePlanColumnId::Payments, accelerated), "576");
}

TEST(ScheduleTermsText, PaymentsSavedInTheirPlansTime)
{
    const NumberFormat us = NumberFormat::unitedStates();
    EXPECT_EQ(SchedulePaymentsText(30, PaymentFrequency::Monthly, us), "2 years and 6 months");
    EXPECT_EQ(SchedulePaymentsText(10, PaymentFrequency::Quarterly, us), "2 years and 6 months");
    EXPECT_EQ(SchedulePaymentsText(48, PaymentFrequency::SemiMonthly, us), "2 years");
    EXPECT_EQ(SchedulePaymentsText(1151, PaymentFrequency::AcceleratedWeekly, us),
              "1,151 payments");
    EXPECT_EQ(SchedulePaymentsText(1, PaymentFrequency::Biweekly, us), "1 payment");
}

} // namespace
