// SPDX-License-Identifier: MIT
// ratemesh-table --schedule end to end: the lines of each format, the totals, the warnings,
// the default first payment date and bad usage.
//
// The figures were worked out apart from the program with exact rational arithmetic, and
// agree with the published worked example of 100,000 at 8.75 % for 30 years.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tooltest;

const std::vector<std::string> worked
    = {"--schedule", "--loan", "100000", "--rate", "8.75", "--years", "30", "--payment", "786.70"};

// The worked loan from 2027-01-01 with the options `more` (changes during the loan).
std::vector<std::string> dated(const std::vector<std::string> &more)
{
    return with(with(worked, {"--first-payment", "2027-01-01"}), more);
}

const char *const header = "No\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance";

TEST(RatemeshSchedule, TsvOfTheWorkedLoan)
{
    const ToolRun run = runTool(with(worked, {"--first-payment", "2027-01-31", "--format", "tsv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), 362u); // the header, 360 months, the totals
    EXPECT_EQ(lines[0], header);
    EXPECT_EQ(lines[1], "1\t2027-01-31\t786.70\t729.17\t57.53\t0.00\t99942.47");
    EXPECT_EQ(lines[2], "2\t2027-02-28\t786.70\t728.75\t57.95\t0.00\t99884.52");
    EXPECT_EQ(lines[359], "359\t2056-11-30\t786.70\t11.36\t775.34\t0.00\t781.97");
    EXPECT_EQ(lines[360], "360\t2056-12-31\t787.67\t5.70\t781.97\t0.00\t0.00");
    EXPECT_EQ(lines[361], "Total\t\t283212.97\t183212.97\t100000.00\t0.00\t");
    EXPECT_EQ(run.out.back(), '\n');
}

TEST(RatemeshSchedule, ExtraPaymentEndsTheLoanEarly)
{
    const ToolRun run = runTool(
        with(worked, {"--extra", "200", "--first-payment", "2027-01-01", "--format", "tsv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), 187u);
    EXPECT_EQ(lines[1], "1\t2027-01-01\t786.70\t729.17\t257.53\t200.00\t99742.47");
    EXPECT_EQ(lines[184], "184\t2042-04-01\t786.70\t13.41\t973.29\t200.00\t865.62");
    EXPECT_EQ(lines[185], "185\t2042-05-01\t786.70\t6.31\t865.62\t85.23\t0.00");
    EXPECT_EQ(lines[186], "Total\t\t145539.50\t82424.73\t100000.00\t36885.23\t");
}

TEST(RatemeshSchedule, ByYearSumsEachYear)
{
    const ToolRun run
        = runTool(with(worked, {"--by-year", "--first-payment", "2027-01-31", "--format", "tsv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], header);
    EXPECT_EQ(lines[1], "1\t2027-12-31\t9440.40\t8721.63\t718.77\t0.00\t99281.23");
    EXPECT_EQ(lines[30], "30\t2056-12-31\t9441.37\t432.71\t9008.66\t0.00\t0.00");
    EXPECT_EQ(lines[31], "Total\t\t283212.97\t183212.97\t100000.00\t0.00\t");
}

TEST(RatemeshSchedule, CsvIsTheSameWithCommasAndCrLf)
{
    const ToolRun run = runTool(with(worked, {"--first-payment", "2027-01-31", "--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string start = "No,Date,Payment,Interest,Principal,Extra,Balance\r\n"
                              "1,2027-01-31,786.70,729.17,57.53,0.00,99942.47\r\n";
    EXPECT_EQ(run.out.substr(0, start.size()), start);
    const std::string end = "360,2056-12-31,787.67,5.70,781.97,0.00,0.00\r\n"
                            "Total,,283212.97,183212.97,100000.00,0.00,\r\n";
    ASSERT_GE(run.out.size(), end.size());
    EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end);
}

struct LineCase
{
    const char *name;
    std::vector<std::string> args;
    std::size_t line; // 1 is the first month
    const char *expected;
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScheduleLines : public testing::TestWithParam<LineCase>
{
};

TEST_P(ScheduleLines, LineAsWorkedOut)
{
    const LineCase &c = GetParam();
    const ToolRun run = runTool(with(c.args, {"--format", "tsv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_GT(lines.size(), c.line);
    EXPECT_EQ(lines[c.line], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshSchedule, ScheduleLines,
    testing::Values(
        // Without --payment, the payment that the grid's centre cell shows: 786.70.
        LineCase {"DefaultPaymentIsTheGrids",
                  {"--schedule", "--first-payment", "2027-01-31"},
                  361,
                  "Total\t\t283212.97\t183212.97\t100000.00\t0.00\t"},
        // 95,000 at 8 % shows $697.08 in the grid.
        LineCase {"DefaultPaymentOfAnotherLoan",
                  {"--schedule", "--loan", "95000", "--rate", "8", "--first-payment", "2027-01-31"},
                  1,
                  "1\t2027-01-31\t697.08\t633.33\t63.75\t0.00\t94936.25"},
        // Beyond nine decimals the rate rounds half away from zero, here back to 8.75 %.
        LineCase {"RateRoundedToNineDecimals",
                  with(worked, {"--rate", "8.7500000004", "--first-payment", "2027-01-31"}), 361,
                  "Total\t\t283212.97\t183212.97\t100000.00\t0.00\t"},
        LineCase {"NegativeRate",
                  {"--schedule", "--loan", "10000", "--rate", "-2", "--years", "1", "--payment",
                   "830", "--first-payment", "2027-01-31"},
                  1,
                  "1\t2027-01-31\t830.00\t-16.67\t846.67\t0.00\t9153.33"},
        LineCase {"NegativeRateTotals",
                  {"--schedule", "--loan", "10000", "--rate", "-2", "--years", "1", "--payment",
                   "830", "--first-payment", "2027-01-31"},
                  13,
                  "Total\t\t9892.61\t-107.39\t10000.00\t0.00\t"},
        LineCase {"ZeroRateLastPaymentSettles",
                  {"--schedule", "--loan", "1000", "--rate", "0", "--years", "1", "--payment",
                   "83.33", "--first-payment", "2027-01-31"},
                  12,
                  "12\t2027-12-31\t83.37\t0.00\t83.37\t0.00\t0.00"},
        // From 31 January of a leap year: 29 February, then 31 March again.
        LineCase {"LeapFebruary",
                  {"--schedule", "--first-payment", "2024-01-31"},
                  2,
                  "2\t2024-02-29\t786.70\t728.75\t57.95\t0.00\t99884.52"},
        LineCase {"BackToTheMonthsLastDay",
                  {"--schedule", "--first-payment", "2024-01-31"},
                  3,
                  "3\t2024-03-31\t786.70\t728.32\t58.38\t0.00\t99826.14"},
        LineCase {"ExtraOnlyWithoutPayment",
                  {"--schedule", "--loan", "100", "--rate", "12", "--years", "1", "--payment", "0",
                   "--extra", "100", "--first-payment", "2027-01-31"},
                  2,
                  "2\t2027-02-28\t0.00\t0.01\t1.00\t1.01\t0.00"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(RatemeshSchedule, TextIsAnAlignedTableWithTotalsAndSavings)
{
    const ToolRun run = runTool(with(worked, {"--extra", "200", "--first-payment", "2027-01-01"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_GT(lines.size(), 190u);
    EXPECT_EQ(lines[0], "Loan Schedule: $100,000.00 at 8.75% for 30 years");
    // The header, then 185 months of the same width: every column as wide as its widest
    // text, two spaces apart, the number and the amounts right-aligned.
    const std::string &headerLine = lines[2];
    EXPECT_EQ(headerLine,
              "   No  Date            Payment    Interest    Principal       Extra"
              "     Balance");
    EXPECT_EQ(lines[3],
              "    1  2027-01-01      $786.70     $729.17      $257.53     $200.00"
              "  $99,742.47");
    for (std::size_t i = 3; i < 3 + 185; ++i)
        EXPECT_EQ(lines[i].size(), headerLine.size()) << lines[i];
    EXPECT_NE(lines[3].find("$729.17"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("$99,742.47"), std::string::npos) << lines[3];
    EXPECT_EQ(lines[188].substr(0, 5), "Total");
    EXPECT_NE(lines[188].find("$145,539.50"), std::string::npos) << lines[188];
    // The summary as the window and the page word it.
    const std::string summary = run.out.substr(run.out.find("\n\nLoan amount"));
    EXPECT_EQ(summary,
              "\n\nLoan amount: $100,000.00\n"
              "Interest rate: 8.75%\n"
              "Term: 30 years\n"
              "Monthly payment: $786.70\n"
              "First payment: 2027-01-01\n"
              "Extra each month: $200.00\n"
              "Payments: 185\n"
              "Last payment: 2042-05-01\n"
              "Total paid: $182,424.73\n"
              "Total interest: $82,424.73\n"
              "Payments saved: 14 years and 7 months\n"
              "Interest saved: $100,788.24\n");
}

TEST(RatemeshSchedule, TextFollowsTheNumberFormat)
{
    // English words with German numbers: the language is LANGUAGE's, the numbers the locale's.
    const ToolRun run = runTool(with(worked, {"--first-payment", "2027-01-31"}), "de_DE.UTF-8",
                                {"LANGUAGE=en"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("99.942,47 \xE2\x82\xAC"), std::string::npos);
    EXPECT_NE(run.out.find("Total interest: 183.212,97 \xE2\x82\xAC\n"), std::string::npos);
    EXPECT_NE(run.out.find("at 8,75% for 30 years"), std::string::npos);
    // No extra payment, no savings.
    EXPECT_EQ(run.out.find("saved"), std::string::npos);
    // tsv and csv stay plain whatever the locale.
    const ToolRun tsv = runTool(with(worked, {"--first-payment", "2027-01-31", "--format", "tsv"}),
                                "de_DE.UTF-8");
    EXPECT_EQ(split(tsv.out, '\n').at(1), "1\t2027-01-31\t786.70\t729.17\t57.53\t0.00\t99942.47");
}

TEST(RatemeshSchedule, BalloonIsToldOnStandardErrorBesideTheData)
{
    // 10,000 at 12 % paying 50 a month: the interest alone is 100.
    const ToolRun run
        = runTool({"--schedule", "--loan", "10000", "--rate", "12", "--years", "1", "--payment",
                   "50", "--first-payment", "2027-01-31", "--format", "tsv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "ratemesh-table: The payment does not cover the interest: the last "
              "payment repays the rest of the loan, $10,684.13 on 2027-12-31.\n");
    const std::vector<std::string> lines = split(run.out, '\n');
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[1], "1\t2027-01-31\t50.00\t100.00\t-50.00\t0.00\t10050.00");
    EXPECT_EQ(lines[12], "12\t2027-12-31\t10684.13\t105.78\t10578.35\t0.00\t0.00");
}

TEST(RatemeshSchedule, BalanceBeyondTheCentsIsACalculationFailure)
{
    // 100 at 12 % paying 0.01 for 999 years: the balloon passes 2^63 cents in month 3,465.
    const ToolRun run
        = runTool({"--schedule", "--loan", "100", "--rate", "12", "--years", "999", "--payment",
                   "0.01", "--first-payment", "2027-01-31", "--format", "tsv"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    // Said in the loan's words, not the arithmetic's.
    EXPECT_EQ(run.err,
              "ratemesh-table: The schedule of this loan cannot be calculated: its amounts grow "
              "beyond what can be held to the cent.\n");
}

// The first day of next month in the time zone the tool runs in. Near a month's end the test
// reads the clock before and after, and looks again where the month changed in between.
std::string nextMonthStart(long offsetSeconds)
{
    const std::time_t shifted = std::time(nullptr) + offsetSeconds;
    std::tm t {};
    gmtime_r(&shifted, &t);
    int year = t.tm_year + 1900;
    int month = t.tm_mon + 2;
    if (month == 13) {
        month = 1;
        ++year;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-01", year, month);
    return text;
}

TEST(RatemeshSchedule, FirstPaymentDefaultsToTheFirstOfNextMonthInLocalTime)
{
    // POSIX zones: "UTC-14" is 14 hours ahead of UTC, "UTC+12" 12 hours behind.
    for (auto [zone, offset] : {std::pair {"UTC", 0L}, std::pair {"UTC-14", 14 * 3600L},
                                std::pair {"UTC+12", -12 * 3600L}}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::string before = nextMonthStart(offset);
            const ToolRun run = runTool({"--schedule", "--format", "tsv"}, "en_US.UTF-8",
                                        {std::string("TZ=") + zone});
            const std::string after = nextMonthStart(offset);
            if (before != after)
                continue; // the month turned during the run
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(split(run.out, '\n').at(1).substr(0, 13), "1\t" + before + "\t") << zone;
            break;
        }
    }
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

class ScheduleUsage : public testing::TestWithParam<BadCase>
{
};

TEST_P(ScheduleUsage, ExitsWithTwoAndOneLineAndNoSchedule)
{
    const BadCase &c = GetParam();
    const ToolRun run = runTool(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshSchedule, ScheduleUsage,
    testing::Values(
        BadCase {"ZeroLoan", {"--schedule", "--loan", "0"}, "--loan: the amount must be above 0"},
        BadCase {"NegativeLoan", {"--schedule", "--loan", "-5"}, "above 0"},
        BadCase {"LoanThatRoundsToZero", {"--schedule", "--loan", "0.004"}, "above 0"},
        BadCase {"LoanWithAnExponent", {"--schedule", "--loan", "1e5"}, "plain decimal"},
        BadCase {"NoPaymentNoExtra", {"--schedule", "--payment", "0"}, "more than 0"},
        BadCase {
            "NoPaymentZeroExtra", {"--schedule", "--payment", "0", "--extra", "0"}, "more than 0"},
        BadCase {"NegativePayment",
                 {"--schedule", "--payment", "-1", "--extra", "900"},
                 "--payment: '-1'"},
        BadCase {"NegativeExtra", {"--schedule", "--extra", "-1"}, "--extra: '-1'"},
        BadCase {"ZeroYears", {"--schedule", "--years", "0"}, "from 1 to 999"},
        BadCase {"ThousandYears", {"--schedule", "--years", "1000"}, "from 1 to 999"},
        BadCase {"FractionalYears", {"--schedule", "--years", "2.5"}, "from 1 to 999"},
        BadCase {"RateWithAnExponent", {"--schedule", "--rate", "1e-3"}, "plain decimal"},
        BadCase {"RateOfMinus1200", {"--schedule", "--rate", "-1200"}, "above -1200"},
        BadCase {
            "ThirtiethOfFebruary", {"--schedule", "--first-payment", "2027-02-30"}, "YYYY-MM-DD"},
        BadCase {"DateWithoutZeros", {"--schedule", "--first-payment", "2027-1-31"}, "YYYY-MM-DD"},
        BadCase {"DateInWords", {"--schedule", "--first-payment", "tomorrow"}, "YYYY-MM-DD"},
        BadCase {"DateMissing", {"--schedule", "--first-payment"}, "needs a value"},
        BadCase {"ModeWithSchedule",
                 {"--schedule", "--mode", "loans"},
                 "--mode does not apply to --schedule"},
        BadCase {"StepWithSchedule",
                 {"--schedule", "--rate-step=2"},
                 "--rate-step does not apply to --schedule"},
        BadCase {"ExtraWithoutSchedule", {"--extra", "100"}, "--extra needs --schedule"},
        BadCase {"ByYearWithoutSchedule", {"--by-year"}, "--by-year needs --schedule"},
        BadCase {"FirstPaymentWithoutSchedule",
                 {"--first-payment=2027-01-31"},
                 "--first-payment needs --schedule"},
        // One rule for signs: a "-" is negative even where the amount rounds to 0.
        BadCase {"ExtraBelowZeroThatRoundsToZero",
                 {"--schedule", "--extra", "-0.001"},
                 "--extra: '-0.001' is not a plain decimal amount of 0 or more"},
        BadCase {"NegativeZeroYears", {"--schedule", "--years", "-0"}, "from 1 to 999"},
        // A date the program writes is one it reads back: no payment after 9999-12-31.
        BadCase {"PaymentsPastTheLastDay",
                 {"--schedule", "--first-payment", "9999-12-31", "--years", "999"},
                 "would run past 9999-12-31: the first payment can be 9001-01-31 at the latest"},
        BadCase {"OneYearPastTheLastDay",
                 {"--schedule", "--first-payment", "9999-02-01", "--years", "1"},
                 "the first payment can be 9999-01-31 at the latest"},
        BadCase {"UnreadableNumberFormat",
                 {"--schedule", "--decimal-point", ",", "--thousands-separator", ","},
                 "both ','"},
        // Usage is judged first, also where the payment the grid would show cannot be used.
        BadCase {"BadDateWhereNoPaymentCanBeComputed",
                 {"--schedule", "--rate", "-11.1331", "--years", "999", "--loan", "81.22",
                  "--first-payment", "2027-02-30"},
                 "--first-payment: '2027-02-30' is not a date"},
        BadCase {"LateDateWhereThePaymentComesToNothing",
                 {"--schedule", "--loan", "1000", "--rate", "-0.5", "--years", "999",
                  "--first-payment", "9999-12-31"},
                 "would run past 9999-12-31"},
        // The changes during the loan.
        BadCase {"ChangeLumpOnNoDate",
                 dated({"--lump", "2030-02-30:100"}),
                 "is not a date of the form"},
        BadCase {"ChangeLumpWithoutAmount",
                 dated({"--lump", "2030-02-01"}),
                 "YYYY-MM-DD:AMOUNT"},
        BadCase {"ChangeLumpOfZero",
                 dated({"--lump", "2030-02-01:0"}),
                 "amount above 0"},
        BadCase {"ChangeRateWithAnExponent",
                 dated({"--rate-change", "2030-01-01:7e0"}),
                 "percentage"},
        BadCase {"ChangeSkipOnNoDate",
                 dated({"--skip", "soon"}),
                 "--skip: 'soon' is not a date"},
        BadCase {"ChangeInterestOnlyTwice",
                 dated({"--interest-only-until", "2028-01-01", "--interest-only-until", "2029-01-01"}),
                 "--interest-only-until can be given only once"},
        BadCase {"ChangePayoffByTwice",
                 dated({"--payoff-by", "2045-01-01", "--payoff-by", "2046-01-01"}),
                 "--payoff-by can be given only once"},
        BadCase {"ChangeYearlyWithoutItsMonth",
                 dated({"--yearly", "1000"}),
                 "go together"},
        BadCase {"ChangeThirteenthMonth",
                 dated({"--yearly", "1000", "--yearly-month", "13"}),
                 "not a month from 1 to 12"},
        BadCase {"ChangeEmptyExtraRange",
                 dated({"--extra-from", "2031-01-01", "--extra-until", "2030-01-01"}),
                 "--extra-until 2030-01-01 is before --extra-from 2031-01-01"},
        BadCase {"ChangeUnreachablePayoff",
                 dated({"--payoff-by", "2026-12-31"}),
                 "the earliest date it can be paid off is 2027-01-01"},
        BadCase {"ChangeMonthWithoutTheYearlyAmount",
                 dated({"--yearly-month", "4"}),
                 "go together"}),
    [](const auto &p) { return std::string(p.param.name); });

struct NoPaymentCase
{
    const char *name;
    std::vector<std::string> args;
    const char *reason;
};

void PrintTo(const NoPaymentCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScheduleWithoutItsPayment : public testing::TestWithParam<NoPaymentCase>
{
};

// Without --payment the tool takes the payment the grid shows; where that cannot be computed or
// repays nothing, it says so and asks for one, in words of the loan and not of the arithmetic,
// and without blaming a payment the user never gave. With any --payment the loan is laid out.
TEST_P(ScheduleWithoutItsPayment, SaysThePaymentCannotBeUsedAndAsksForOne)
{
    const NoPaymentCase &c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--schedule", "--first-payment", "2027-01-31"});
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("ratemesh-table: the monthly payment of this loan ") + c.reason
                  + "; give one with --payment\n");
    args.insert(args.end(), {"--payment", "1", "--format", "tsv"});
    EXPECT_EQ(runTool(args).status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshSchedule, ScheduleWithoutItsPayment,
    testing::Values(
        NoPaymentCase {"FormulaOverflows",
                       {"--rate", "-11.1331", "--years", "999", "--loan", "81.22"},
                       "cannot be computed from its amount, rate and term"},
        NoPaymentCase {"FormulaDividesByZero",
                       {"--rate", "-1199.9999999994", "--loan", "382921.3", "--years", "15"},
                       "cannot be computed from its amount, rate and term"},
        // 1,000 at -0.5 % over 999 years: the annuity's payment is far below a cent.
        NoPaymentCase {"PaymentRoundsToNothing",
                       {"--loan", "1000", "--rate", "-0.5", "--years", "999"},
                       "comes to 0.00, which repays nothing"}),
    [](const auto &p) { return std::string(p.param.name); });

// The same rule reads every number: a "+" is allowed on the years as on the amounts.
TEST(RatemeshSchedule, SignsReadAlikeOnEveryNumber)
{
    const ToolRun plain
        = runTool(with(worked, {"--first-payment", "2027-01-31", "--format", "tsv"}));
    const ToolRun signed_ = runTool({"--schedule", "--loan", "+100000", "--years", "+30", "--rate",
                                     "+8.75", "--payment", "+786.70", "--extra", "+0",
                                     "--first-payment", "2027-01-31", "--format", "tsv"});
    ASSERT_EQ(signed_.status, 0) << signed_.err;
    EXPECT_EQ(signed_.out, plain.out);
    // The last day itself is a payment date: 999 years from 9001-01-31 end on 9999-12-31.
    const ToolRun latest
        = runTool({"--schedule", "--loan", "11988", "--years", "999", "--rate", "0", "--payment",
                   "1", "--first-payment", "9001-01-31", "--format", "tsv"});
    ASSERT_EQ(latest.status, 0) << latest.err;
    EXPECT_NE(latest.out.find("\n11988\t9999-12-31\t1.00\t0.00\t1.00\t0.00\t0.00\n"),
              std::string::npos);
}

// Everything paid (payments and extras) is a checked sum like every other total.
TEST(RatemeshSchedule, TotalPaidBeyondTheCentsIsACalculationFailure)
{
    const ToolRun run = runTool({"--schedule", "--loan", "90000000000000", "--years", "999",
                                 "--rate", "102.533333333", "--payment", "3844999999987.50",
                                 "--extra", "3844999999987.50", "--first-payment", "2027-01-31"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot be calculated"), std::string::npos) << run.err;
}

// The text report tells what the window tells: a payment that repays nothing, and an extra
// payment that costs interest under a negative rate.
TEST(RatemeshSchedule, TextReportHasTheNotices)
{
    // 1,470.51 at 21.795 %: the grid's payment, 26.71, is the month's interest to the cent.
    const ToolRun pure = runTool({"--schedule", "--loan", "1470.51", "--years", "39", "--rate",
                                  "21.795", "--first-payment", "2027-01-31"});
    ASSERT_EQ(pure.status, 0) << pure.err;
    EXPECT_TRUE(pure.out.ends_with(
        "\nThe payment only pays the interest and repays nothing of the loan: the last payment "
        "repays all of it, $1,497.22 on 2065-12-31.\n"))
        << pure.out.substr(pure.out.size() - 300);
    EXPECT_EQ(pure.err, "");
    // 1,200 at -12 % paying 100 and 100 extra: repaying sooner forgoes the lender's interest.
    const ToolRun negative
        = runTool({"--schedule", "--loan", "1200", "--years", "1", "--rate", "-12", "--payment",
                   "100", "--extra", "100", "--first-payment", "2027-01-31"});
    ASSERT_EQ(negative.status, 0) << negative.err;
    EXPECT_NE(negative.out.find("\nInterest added: $"), std::string::npos) << negative.out;
    EXPECT_EQ(negative.out.find("saved: ($"), std::string::npos) << negative.out;
}

TEST(RatemeshSchedule, HelpDescribesTheSchedule)
{
    const ToolRun run = runTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char *option : {"--schedule", "--extra", "--first-payment", "--by-year"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_NE(run.out.find("header line No, Date,"), std::string::npos);
    EXPECT_NE(run.out.find("Principal, Extra, Balance"), std::string::npos);
}

TEST(RatemeshSchedule, OutputThatCannotBeWrittenIsAFailure)
{
    const int status = std::system(
        "'" RATEMESH_TABLE_EXE "' --schedule --first-payment 2027-01-31 >/dev/full 2>/dev/null");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
