// SPDX-License-Identifier: MIT
// ratemesh-table --apr end to end: the worked examples of the regulators in each format, what
// --explain says, and bad usage.
//
// The streams and their rates are the regulators' worked examples: 5,000.00 advanced on
// 1978-01-10 and repaid by 24 monthly payments of 230.00 (9.69 %), 6,000.00 on 1978-02-10 by 36
// monthly payments of 200.00 from 1978-04-01 (11.82 %), and 1,000 lent on 1994-01-01 repaid by
// 1,200 on 1995-07-01 (12.96 %, 13.0 %).
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tooltest;

const std::vector<std::string> monthly = {"--apr", "--advance", "5000", "--advance-date",
                                          "1978-01-10", "--payments", "24:230:monthly:1978-02-10"};
const std::vector<std::string> longFirst = {"--apr", "--advance", "6000", "--advance-date",
                                            "1978-02-10", "--payments", "36:200:monthly:1978-04-01"};
const std::vector<std::string> single = {"--apr", "--advance", "1000", "--advance-date",
                                         "1994-01-01", "--payments", "1:1200:single:1995-07-01"};

struct OutputCase
{
    const char *name;
    std::vector<std::string> args;
    std::string out;
};

void PrintTo(const OutputCase &c, std::ostream *os)
{
    *os << c.name;
}

class AprOutputs : public testing::TestWithParam<OutputCase>
{
};

TEST_P(AprOutputs, PrintTheRateInEachFormat)
{
    const ToolRun run = runTool(GetParam().args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Apr, AprOutputs,
    testing::Values(
        OutputCase {"Text", monthly, "Annual percentage rate: 9.69%\n"},
        OutputCase {"Tsv", with(monthly, {"--format", "tsv"}), "APR\t9.6857\n"},
        OutputCase {"Csv", with(monthly, {"--format=csv"}), "APR,9.6857\r\n"},
        OutputCase {"LongFirstPeriodExplained", with(longFirst, {"--explain"}),
                    "Annual percentage rate: 11.82%\n"
                    "Unit period: 1 month, 12 a year\n"
                    "First payment: after 1 unit period and 19/30 of one\n"},
        // 11.8165 % solves 6,000 = sum of 200 / ((1 + 19/30 i) (1 + i)^(1 + k)), k < 36, by
        // bisection in 50-digit decimal arithmetic.
        OutputCase {"LongFirstPeriodExplainedTsv", with(longFirst, {"--explain", "--format", "tsv"}),
                    "APR\t11.8165\nUnit period\t1 month\nUnit periods a year\t12\n"
                    "First payment unit periods\t1\nFirst payment odd fraction\t19/30\n"},
        // Single payments a month apart are a monthly stream: 1,000 = 510 v + 510 v^2 gives
        // v = (sqrt(2,300,100) - 510) / 1,020 and 12 (1 / v - 1) = 15.9648 %.
        OutputCase {"SinglePaymentsAMonthApart",
                    {"--apr", "--advance", "1000", "--advance-date", "2027-01-15", "--payments",
                     "1:510:single:2027-02-15", "--payments", "1:510:single:2027-03-15",
                     "--explain"},
                    "Annual percentage rate: 15.96%\n"
                    "Unit period: 1 month, 12 a year\n"
                    "First payment: after 1 unit period\n"},
        OutputCase {"EuropeanFirstExample", with(single, {"--method", "eu"}),
                    "Annual percentage rate of charge (EU): 13.0%\n"},
        OutputCase {"EuropeanFirstExampleTsv", with(single, {"--method", "eu", "--format", "tsv",
                                                             "--explain"}),
                    "APRC\t12.9620\nDays a year\t365\nFirst payment days\t546\n"
                    "First payment years\t1.4959\n"},
        // The locale's decimal point in text, "." in tsv.
        OutputCase {"DecimalPointOfTheFormat", with(monthly, {"--decimal-point", ",", "--thousands-separator", "."}),
                    "Annual percentage rate: 9,69%\n"}),
    [](const auto &p) { return std::string(p.param.name); });

struct UsageCase
{
    const char *name;
    std::vector<std::string> args;
    std::string reason; // a part of the message
};

void PrintTo(const UsageCase &c, std::ostream *os)
{
    *os << c.name;
}

class AprUsage : public testing::TestWithParam<UsageCase>
{
};

TEST_P(AprUsage, IsRefusedWithAReason)
{
    const ToolRun run = runTool(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Apr, AprUsage,
    testing::Values(
        UsageCase {"NoPayments",
                   {"--apr", "--advance", "1000", "--advance-date", "2027-01-01"},
                   "needs at least one --payments group"},
        UsageCase {"PaymentBeforeTheAdvance",
                   {"--apr", "--advance", "1000", "--advance-date", "2027-01-01", "--payments",
                    "1:1100:single:2026-12-31"},
                   "comes before the advance on 2027-01-01"},
        UsageCase {"GroupRunsIntoTheNext",
                   {"--apr", "--advance", "1000", "--advance-date", "2027-01-01", "--payments",
                    "6:100:monthly:2027-02-01", "--payments", "6:100:monthly:2027-07-01"},
                   "not after the group before it, which ends on 2027-07-01"},
        UsageCase {"NoAdvance", {"--apr", "--advance-date", "2027-01-01", "--payments",
                                 "1:1100:single:2027-12-31"},
                   "--apr needs --advance"},
        UsageCase {"AdvanceOfZero",
                   {"--apr", "--advance", "0", "--advance-date", "2027-01-01", "--payments",
                    "1:1100:single:2027-12-31"},
                   "above 0"},
        UsageCase {"MalformedGroup", with(monthly, {"--payments", "12:230:monthly"}),
                   "COUNT:AMOUNT:FREQUENCY:FIRST-DATE"},
        UsageCase {"UnknownFrequency", with(monthly, {"--payments", "12:230:fortnightly:1980-02-10"}),
                   "is not one of monthly, semi-monthly"},
        UsageCase {"SingleWithACount", with(monthly, {"--payments", "2:230:single:1980-02-10"}),
                   "a single payment has the count 1"},
        UsageCase {"CountBeyondTheCalendar",
                   {"--apr", "--advance", "1000", "--advance-date", "2027-01-01", "--payments",
                    "999999:1:weekly:2027-01-08"},
                   "beyond the year 9999"},
        UsageCase {"WithTheSchedule", with(monthly, {"--schedule"}),
                   "--apr and --schedule do not go together"},
        UsageCase {"WithALoanOption", with(monthly, {"--rate", "5"}),
                   "--rate does not apply to --apr"},
        UsageCase {"ExplainWithoutApr", {"--explain"}, "--explain needs --apr"},
        UsageCase {"UnknownMethod", with(monthly, {"--method", "uk"}), "is not one of us, eu"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(Apr, NoRateIsAPlainMessageAndExitStatus3)
{
    // One cent lent, ninety trillion repaid the next day: beyond every rate the tool holds.
    const ToolRun run = runTool({"--apr", "--advance", "0.01", "--advance-date", "2027-01-01",
                                 "--payments", "1:90000000000000:single:2027-01-02"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("makes these payments repay the amount financed"), std::string::npos)
        << run.err;
}

} // namespace

namespace {

// 100,000 at 8.75 % for 30 years paying 786.70 from 2027-01-01, with 2,000.00 of fees: the
// figures of the disclosure were worked out apart from the program (the rates by bisection in
// 40-digit decimal arithmetic over the schedule's 359 payments of 786.70 and its last of
// 787.67: 8.9740 % a year by the actuarial method, 9.3459 % as the APRC).
const std::vector<std::string> withFees
    = {"--schedule", "--loan",          "100000",     "--rate", "8.75",   "--years", "30",
       "--payment",  "786.70",          "--first-payment", "2027-01-01", "--fees", "2000"};

TEST(ScheduleDisclosure, TextEndsWithTheDisclosureBox)
{
    const ToolRun run = runTool(withFees);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string box = "Total interest: $183,212.97\n"
                            "\n"
                            "Fees at the start: $2,000.00\n"
                            "Annual percentage rate: 8.97%\n"
                            "Finance charge: $185,212.97\n"
                            "Amount financed: $98,000.00\n"
                            "Total of payments: $283,212.97\n"
                            "Annual percentage rate of charge (EU): 9.3%\n";
    ASSERT_GE(run.out.size(), box.size());
    EXPECT_EQ(run.out.substr(run.out.size() - box.size()), box);
}

TEST(ScheduleDisclosure, TsvAndCsvAddFourLinesAfterTheTotal)
{
    const ToolRun tsv = runTool(with(withFees, {"--format", "tsv", "--disclosure"}));
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    const std::string tail = "Total\t\t283212.97\t183212.97\t100000.00\t0.00\t\n"
                             "APR\t8.9740\nAPRC\t9.3459\nFinance charge\t185212.97\n"
                             "Amount financed\t98000.00\n";
    ASSERT_GE(tsv.out.size(), tail.size());
    EXPECT_EQ(tsv.out.substr(tsv.out.size() - tail.size()), tail);

    const ToolRun csv = runTool(with(withFees, {"--format", "csv", "--disclosure"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::string csvTail = "APR,8.9740\r\nAPRC,9.3459\r\nFinance charge,185212.97\r\n"
                                "Amount financed,98000.00\r\n";
    ASSERT_GE(csv.out.size(), csvTail.size());
    EXPECT_EQ(csv.out.substr(csv.out.size() - csvTail.size()), csvTail);

    // Without --disclosure the files keep their lines, so that scripts keep working.
    const ToolRun plain = runTool(with(withFees, {"--format", "tsv"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find("APR"), std::string::npos);
}

TEST(ScheduleDisclosure, WithoutFeesTheAprIsTheNoteRate)
{
    std::vector<std::string> args(withFees.begin(), withFees.end() - 2);
    const ToolRun run = runTool(with(args, {"--format", "tsv", "--disclosure"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nAPR\t8.7500\n"), std::string::npos) << run.out;
}

TEST(ScheduleDisclosure, BadFeesAndPointsAreRefused)
{
    for (const std::vector<std::string> &bad :
         {std::vector<std::string> {"--fees", "-1"}, {"--fees", "1e3"}, {"--points", "101"},
          {"--points", "-0.5"}}) {
        const ToolRun run = runTool(with({"--schedule"}, bad));
        EXPECT_EQ(run.status, 2) << bad[0] << " " << bad[1];
        EXPECT_NE(run.err.find(bad[0]), std::string::npos) << run.err;
    }
    const ToolRun grid = runTool({"--fees", "100"});
    EXPECT_EQ(grid.status, 2);
    EXPECT_NE(grid.err.find("--fees needs --schedule"), std::string::npos) << grid.err;
}

} // namespace
