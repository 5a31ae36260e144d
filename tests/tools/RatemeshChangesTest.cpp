// SPDX-License-Identifier: MIT
// ratemesh-table --schedule with changes during the loan: lump sums, payment holidays, rate
// changes with the Rate column, "pay off by", the warnings and bad usage.
//
// The figures were worked out apart from the program with exact rational arithmetic, from the
// worked example of 100,000 at 8.75 % for 30 years paying 786.70 from 2027-01-01.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tooltest;

const std::vector<std::string> worked
    = {"--schedule", "--loan",    "100000", "--rate",          "8.75",      "--years",
       "30",         "--payment", "786.70", "--first-payment", "2027-01-01"};

TEST(RatemeshChanges, LumpSumKeepingOrLoweringThePayment)
{
    const ToolRun kept = runTool(with(worked, {"--lump", "2030-06-15:10000", "--format", "tsv"}));
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.err, "");
    std::vector<std::string> lines = split(kept.out, '\n');
    ASSERT_EQ(lines.size(), 272u); // the header, 270 payments, the totals
    EXPECT_EQ(lines[0], "No\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance");
    EXPECT_EQ(lines[43], "43\t2030-07-01\t786.70\t708.64\t10078.06\t10000.00\t87106.58");
    EXPECT_EQ(lines[270], "270\t2049-06-01\t542.83\t3.93\t538.90\t0.00\t0.00");
    EXPECT_EQ(lines[271].substr(0, 28), "Total\t\t212165.13\t122165.13\t1");

    const ToolRun lowered
        = runTool(with(worked, {"--lump", "2030-06-15:10000", "--recast", "--format", "csv"}));
    ASSERT_EQ(lowered.status, 0) << lowered.err;
    lines = split(lowered.out, '\n');
    ASSERT_EQ(lines.size(), 362u);
    EXPECT_EQ(lines[44], "44,2030-08-01,705.69,635.15,70.54,0.00,87036.04\r");
    EXPECT_EQ(lines[360], "360,2056-12-01,701.51,5.08,696.43,0.00,0.00\r");
}

TEST(RatemeshChanges, PaymentHolidayAndTheRateColumn)
{
    const ToolRun run = runTool(with(worked,
                                     {"--skip", "2028-12-01", "--rate-change", "2031-06-15:7.25",
                                      "--with-rate", "--format", "tsv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), 362u);
    EXPECT_EQ(lines[0], "No\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance\tRate");
    EXPECT_EQ(lines[24], "24\t2028-12-01\t0.00\t718.70\t-718.70\t0.00\t99283.68\t8.75");
    EXPECT_EQ(lines[25], "25\t2029-01-01\t792.98\t723.94\t69.04\t0.00\t99214.64\t8.75");
    EXPECT_EQ(lines[54].substr(lines[54].rfind('\t')), "\t8.75");
    EXPECT_EQ(lines[55].substr(lines[55].rfind('\t')), "\t7.25");
    EXPECT_EQ(lines[361].substr(0, 6), "Total\t");
}

TEST(RatemeshChanges, TextReportListsTheChangesAndNotesThePayments)
{
    const ToolRun run
        = runTool(with(worked, {"--lump", "2030-06-15:10000", "--skip", "2028-12-01", "--recast"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("2030-06-15  Lump sum         $10,000.00  Payment 43"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2028-12-01  Payment holiday"), std::string::npos);
    EXPECT_NE(run.out.find("After each lump sum the payment is lowered"), std::string::npos);
    EXPECT_NE(run.out.find("Payment holiday\n"), std::string::npos) << "the row's note";
    EXPECT_NE(run.out.find("Payment recomputed\n"), std::string::npos);
}

TEST(RatemeshChanges, PayoffByNamesTheExtraAndLaysTheLoanOutWithIt)
{
    const ToolRun text = runTool(with(worked, {"--payoff-by", "2045-12-31"}));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(split(text.out, '\n').at(0),
              "Extra needed to pay off by 2045-12-31: $114.41 each payment");

    const ToolRun tsv = runTool(with(worked, {"--payoff-by", "2045-12-31", "--format", "tsv"}));
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    const std::vector<std::string> lines = split(tsv.out, '\n');
    EXPECT_EQ(lines[1], "1\t2027-01-01\t786.70\t729.17\t171.94\t114.41\t99828.06");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 15), "228\t2045-12-01\t");
}

TEST(RatemeshChanges, AChangeAfterThePayoffIsAWarningNotAnError)
{
    const ToolRun run = runTool(with(worked, {"--skip", "2060-01-01", "--format", "tsv"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "ratemesh-table: warning: --skip 2060-01-01 is dated after the loan's "
              "last payment, on 2056-12-01; it changes nothing\n");
    EXPECT_EQ(split(run.out, '\n').size(), 362u);
}

TEST(RatemeshChanges, ChangeOptionsNeedTheSchedule)
{
    const ToolRun run = runTool({"--skip", "2030-01-01"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "ratemesh-table: --skip needs --schedule\n");
}

} // namespace
