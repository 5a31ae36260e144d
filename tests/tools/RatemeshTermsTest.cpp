// SPDX-License-Identifier: MIT
// ratemesh-table --schedule with the lender's terms: --frequency, --compounding, --loan-date,
// --by-calendar-year and --plans, end to end, and the terms it cannot honour.
//
// The figures are the published worked checks of these terms (100,000 at 8.75 % for 30 years
// paid every two weeks; 145,000 at 5 % compounded twice a year; odd days; interest by the day),
// and for the rest a separate model in exact rational arithmetic.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tooltest;

const std::vector<std::string> worked
    = {"--schedule", "--loan", "100000", "--rate", "8.75", "--years", "30", "--format", "tsv"};

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(RatemeshTerms, EveryTwoWeeksAccelerated)
{
    const ToolRun run = runTool(
        with(worked, {"--first-payment", "2027-01-08", "--frequency", "accelerated-biweekly"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> l = lines(run.out);
    ASSERT_EQ(l.size(), 1u + 576u + 1u); // the headings, 576 payments, the total
    EXPECT_EQ(l[0], "No\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance");
    EXPECT_EQ(l[1].substr(0, 24), "1\t2027-01-08\t393.35\t336.");
    EXPECT_EQ(l[576], "576\t2049-01-22\t364.80\t1.22\t363.58\t0.00\t0.00");
    EXPECT_EQ(l[577], "Total\t\t226541.05\t126541.05\t100000.00\t0.00\t");
}

TEST(RatemeshTerms, EveryTwoWeeksPaysTheLevelPayment)
{
    const ToolRun run
        = runTool(with(worked, {"--first-payment", "2027-01-08", "--frequency", "biweekly"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> l = lines(run.out);
    ASSERT_EQ(l.size(), 782u);
    EXPECT_EQ(l[1].substr(0, 19), "1\t2027-01-08\t362.95");
    EXPECT_EQ(l[781].substr(0, 27), "Total\t\t283087.28\t183087.28\t");
}

TEST(RatemeshTerms, CanadianMortgageCompoundedTwiceAYear)
{
    const ToolRun run = runTool({"--schedule", "--loan", "145000", "--rate", "5", "--years", "25",
                                 "--compounding", "semi-annual", "--first-payment", "2027-01-01",
                                 "--format", "tsv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out)[1].substr(0, 19), "1\t2027-01-01\t843.33");
}

TEST(RatemeshTerms, LoanDateCarriesTheOddDays)
{
    const ToolRun longer = runTool(with(
        worked,
        {"--payment", "786.70", "--first-payment", "2027-02-01", "--loan-date", "2026-12-15"}));
    ASSERT_EQ(longer.status, 0) << longer.err;
    const std::vector<std::string> l = lines(longer.out);
    EXPECT_EQ(l[1], "1\t2027-02-01\t1194.23\t1136.70\t57.53\t0.00\t99942.47");
    EXPECT_EQ(l[2], "2\t2027-03-01\t786.70\t728.75\t57.95\t0.00\t99884.52");
    EXPECT_EQ(l.back().substr(0, 27), "Total\t\t283620.50\t183620.50\t");

    const ToolRun shorter = runTool(with(
        worked,
        {"--payment", "786.70", "--first-payment", "2027-02-01", "--loan-date", "2027-01-10"}));
    ASSERT_EQ(shorter.status, 0) << shorter.err;
    EXPECT_EQ(lines(shorter.out)[1].substr(0, 19), "1\t2027-02-01\t570.95");
}

TEST(RatemeshTerms, InterestByTheDay)
{
    const ToolRun run = runTool({"--schedule", "--loan", "300000", "--rate", "6", "--years", "30",
                                 "--compounding", "daily-365", "--loan-date", "2027-01-01",
                                 "--first-payment", "2027-02-01", "--format", "tsv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out)[1], "1\t2027-02-01\t1798.65\t1528.77\t269.88\t0.00\t299730.12");
}

TEST(RatemeshTerms, CalendarYearsSumWhatEachYearPaid)
{
    const ToolRun run = runTool(
        with(worked,
             {"--first-payment", "2027-01-08", "--frequency", "biweekly", "--by-calendar-year"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> l = lines(run.out);
    ASSERT_EQ(l.size(), 1u + 30u + 1u);
    EXPECT_EQ(l[1], "2027\t2027-12-24\t9436.70\t8720.32\t716.38\t0.00\t99283.62");
    EXPECT_EQ(l[29].substr(0, 16), "2055\t2055-12-31\t");
    EXPECT_EQ(l[30].substr(0, 16), "2056\t2056-11-17\t");
}

TEST(RatemeshTerms, PlansSideBySide)
{
    const ToolRun tsv = runTool(with(worked, {"--first-payment", "2027-01-08", "--plans"}));
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    EXPECT_EQ(tsv.out,
              "Plan\tPayment\tPayments\tPayoff\tInterest\tSaved\n"
              "monthly\t786.70\t360\t2056-12-08\t183212.97\t0.00\n"
              "semi-monthly\t393.20\t720\t2056-12-23\t183114.91\t98.06\n"
              "biweekly\t362.95\t780\t2056-11-17\t183087.28\t125.69\n"
              "accelerated-biweekly\t393.35\t576\t2049-01-22\t126541.05\t56671.92\n"
              "weekly\t181.44\t1560\t2056-11-24\t183058.98\t153.99\n"
              "accelerated-weekly\t196.68\t1151\t2049-01-22\t126338.90\t56874.07\n");

    const ToolRun text = runTool({"--schedule", "--loan", "100000", "--rate", "8.75", "--years",
                                  "30", "--first-payment", "2027-01-08", "--plans"});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> l = lines(text.out);
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[0], "Payment plans side by side: $100,000.00 at 8.75% for 30 years");
    EXPECT_EQ(l[2],
              "Plan                          Payment  Payments  Payoff         Interest"
              "       Saved");
    EXPECT_EQ(l[6],
              "Every two weeks, accelerated  $393.35       576  2049-01-22  $126,541.05"
              "  $56,671.92");
    EXPECT_NE(text.out.find("13 monthly payments a year instead of 12"), std::string::npos);
}

TEST(RatemeshTerms, TextReportNamesThePlan)
{
    const ToolRun run = runTool({"--schedule", "--loan", "100000", "--rate", "8.75", "--years",
                                 "30", "--first-payment", "2027-01-08", "--frequency", "weekly",
                                 "--compounding", "monthly"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out)[0], "Loan Schedule: $100,000.00 at 8.75% for 30 years, weekly");
    EXPECT_NE(run.out.find("\nPay: weekly\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nInterest compounded: monthly\n"), std::string::npos);
}

struct BadCase
{
    const char *name;
    std::vector<std::string> args;
    const char *reason;
};

void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.name;
}

class TermsUsage : public testing::TestWithParam<BadCase>
{
};

TEST_P(TermsUsage, ExitsWithTwoAndTheReason)
{
    const BadCase &c = GetParam();
    const ToolRun run = runTool(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshTerms, TermsUsage,
    testing::Values(
        BadCase {"UnknownPlan",
                 {"--schedule", "--frequency", "fortnightly"},
                 "--frequency: 'fortnightly' is not one of monthly,"},
        BadCase {"UnknownCompounding",
                 {"--schedule", "--compounding", "daily"},
                 "--compounding: 'daily' is not one of per-payment,"},
        BadCase {"LoanDateAfterFirstPayment",
                 {"--schedule", "--first-payment", "2027-02-01", "--loan-date", "2027-03-01"},
                 "must come before the first payment, 2027-02-01"},
        BadCase {"LoanDateOnFirstPayment",
                 {"--schedule", "--first-payment", "2027-02-01", "--loan-date", "2027-02-01"},
                 "must come before the first payment"},
        BadCase {"LoanDateNotADate",
                 {"--schedule", "--loan-date", "2027-02-30"},
                 "--loan-date: '2027-02-30' is not a date"},
        BadCase {"PlanWithoutSchedule", {"--frequency", "weekly"}, "--frequency needs --schedule"},
        BadCase {"PlansByYear",
                 {"--schedule", "--plans", "--by-year"},
                 "--by-year does not apply to --plans"},
        BadCase {"RateBelowAWeek",
                 {"--schedule", "--frequency", "weekly", "--rate", "-5200"},
                 "the rate must be above -5200"},
        BadCase {"WeeklyPastTheLastDay",
                 {"--schedule", "--frequency", "weekly", "--years", "999", "--first-payment",
                  "9100-01-01"},
                 "would run past 9999-12-31"}),
    [](const testing::TestParamInfo<BadCase> &p) { return std::string(p.param.name); });

TEST(RatemeshTerms, DefaultsGiveTodaysSchedule)
{
    const ToolRun plain = runTool(with(worked, {"--first-payment", "2027-01-31"}));
    const ToolRun spelled
        = runTool(with(worked,
                       {"--first-payment", "2027-01-31", "--frequency", "monthly", "--compounding",
                        "per-payment", "--loan-date", "2026-12-31"}));
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(spelled.out, plain.out);
    EXPECT_NE(plain.out.find("\n1\t2027-01-31\t786.70\t729.17\t57.53\t0.00\t99942.47\n"),
              std::string::npos);
}

} // namespace
