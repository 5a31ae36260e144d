// SPDX-License-Identifier: MIT
// ratemesh-table end to end: run as a process, judged by its exit status and its output.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tooltest;

// The start table of the window, worked out apart from the program (see the core tests).
const char *const startPayments
    = " Loan / Rate\t  8%\t  8.25%\t  8.5%\t  8.75%\t  9%\t  9.25%\t  9.5%\n"
      " $95,000\t $697.08\t $713.70\t $730.47\t $747.37\t $764.39\t $781.54\t $798.81\n"
      " $96,000\t $704.41\t $721.22\t $738.16\t $755.23\t $772.44\t $789.77\t $807.22\n"
      " $97,000\t $711.75\t $728.73\t $745.85\t $763.10\t $780.48\t $798.00\t $815.63\n"
      " $98,000\t $719.09\t $736.24\t $753.54\t $770.97\t $788.53\t $806.22\t $824.04\n"
      " $99,000\t $726.43\t $743.75\t $761.22\t $778.83\t $796.58\t $814.45\t $832.45\n"
      " $100,000\t $733.76\t $751.27\t $768.91\t $786.70\t $804.62\t $822.68\t $840.85\n"
      " $101,000\t $741.10\t $758.78\t $776.60\t $794.57\t $812.67\t $830.90\t $849.26\n"
      " $102,000\t $748.44\t $766.29\t $784.29\t $802.43\t $820.72\t $839.13\t $857.67\n"
      " $103,000\t $755.78\t $773.80\t $791.98\t $810.30\t $828.76\t $847.36\t $866.08\n"
      " $104,000\t $763.12\t $781.32\t $799.67\t $818.17\t $836.81\t $855.58\t $874.49\n"
      " $105,000\t $770.45\t $788.83\t $807.36\t $826.04\t $844.85\t $863.81\t $882.90\n";

TEST(RatemeshTable, DefaultsGiveTheStartTableOfPayments)
{
    const ToolRun run = runTool({"--format", "tsv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, startPayments);
    EXPECT_EQ(run.err, "");
}

TEST(RatemeshTable, ExplicitStartInputsGiveTheSameTable)
{
    const ToolRun run
        = runTool({"--mode", "payments", "--loan", "100000", "--years", "30", "--rate", "8.75",
                   "--loan-step", "3", "--rate-step=3", "--format=tsv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, startPayments);
}

TEST(RatemeshTable, TsvIsTwelveLinesOfEightCellsForEveryMode)
{
    for (const char *mode : {"payments", "loans", "rates"}) {
        // A failed build leaves empty inner cells, which must still be there as fields.
        for (const char *rate : {"8.75", "-1200"}) {
            const ToolRun run = runTool({"--mode", mode, "--rate", rate, "--format", "tsv"});
            const auto rows = cells(run.out);
            ASSERT_EQ(rows.size(), 12u) << mode;
            for (const auto &row : rows)
                EXPECT_EQ(row.size(), 8u) << mode;
        }
    }
}

struct CentreCase
{
    const char *mode;
    const char *corner;
    const char *centre;
};

// Test names carry the case name; print that instead of the bytes.
void PrintTo(const CentreCase &c, std::ostream *os)
{
    *os << c.mode;
}

class CentreCellTest : public testing::TestWithParam<CentreCase>
{
};

TEST_P(CentreCellTest, StartInputsGiveTheUsersOwnLoanInTheCentre)
{
    const ToolRun run = runTool({"--mode", GetParam().mode, "--format", "tsv"});
    EXPECT_EQ(run.status, 0);
    const auto rows = cells(run.out);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0][0], GetParam().corner);
    EXPECT_EQ(rows[6][4], GetParam().centre);
}

INSTANTIATE_TEST_SUITE_P(RatemeshTable, CentreCellTest,
                         testing::Values(CentreCase {"payments", " Loan / Rate", " $786.70"},
                                         CentreCase {"loans", " Pmt / Rate", " $100,000"},
                                         CentreCase {"rates", " Loan / Pmt", " 8.750%"}));

TEST(RatemeshTable, CsvQuotesCellsWithCommasAndEndsLinesWithCrLf)
{
    const ToolRun run = runTool({"--format", "csv"});
    EXPECT_EQ(run.status, 0);
    const std::string firstLines
        = " Loan / Rate,  8%,  8.25%,  8.5%,  8.75%,  9%,  9.25%,  9.5%\r\n"
          "\" $95,000\", $697.08, $713.70, $730.47, $747.37, $764.39,"
          " $781.54, $798.81\r\n";
    EXPECT_EQ(run.out.substr(0, firstLines.size()), firstLines);
    EXPECT_EQ(split(run.out, '\n').size(), 12u);
}

TEST(RatemeshTable, CsvDoublesQuotesInsideCells)
{
    const ToolRun run = runTool({"--format", "csv", "--currency-symbol", "\""});
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(",\" \"\"786.70\","), std::string::npos) << run.out;
}

std::size_t codePoints(const std::string &text)
{
    std::size_t n = 0;
    for (unsigned char ch : text)
        n += (ch & 0xC0) != 0x80;
    return n;
}

TEST(RatemeshTable, TextIsAnAlignedTable)
{
    // fr_FR has a several-byte thousands separator and currency symbol: alignment counts
    // characters, not bytes.
    for (const char *locale : {"en_US.UTF-8", "fr_FR.UTF-8"}) {
        const ToolRun run = runTool({}, locale);
        EXPECT_EQ(run.status, 0);
        const auto lines = split(run.out, '\n');
        ASSERT_EQ(lines.size(), 12u);
        for (const std::string &line : lines)
            EXPECT_EQ(codePoints(line), codePoints(lines[0])) << locale << ": " << line;
        EXPECT_NE(lines[6].find("786"), std::string::npos);
    }
}

TEST(RatemeshTable, NumbersOnTheCommandLineUseADotWhateverTheLocale)
{
    const ToolRun run = runTool({"--rate", "9.5", "--format", "tsv"}, "de_DE.UTF-8");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(cells(run.out)[0][4], "  9,5%");

    const ToolRun comma = runTool({"--rate", "9,5"}, "de_DE.UTF-8");
    EXPECT_EQ(comma.status, 2);
    EXPECT_EQ(comma.out, "");
}

TEST(RatemeshTable, EachFormatOptionReplacesOneSettingOfTheLocale)
{
    const ToolRun de = runTool({"--format", "tsv"}, "de_DE.UTF-8");
    ASSERT_EQ(de.status, 0);
    const std::string deCentre = cells(de.out)[6][4];
    EXPECT_EQ(deCentre, " 786,70 €");

    struct Option
    {
        std::vector<std::string> args;
        const char *centre; // cell (4, 6)
        const char *loan; // cell (0, 6)
    };
    const Option options[] = {
        {{"--currency-symbol", "EUR"}, " 786,70 EUR", " 100.000 EUR"},
        {{"--positive-currency-pattern", "0"}, " €786,70", " €100.000"},
        {{"--thousands-separator", "'"}, " 786,70 €", " 100'000 €"},
        // "." would repeat de_DE's thousands separator, which is bad usage.
        {{"--decimal-point", "·"}, " 786·70 €", " 100.000 €"},
    };
    for (const Option &o : options) {
        std::vector<std::string> args = o.args;
        args.insert(args.end(), {"--format", "tsv"});
        const ToolRun run = runTool(args, "de_DE.UTF-8");
        ASSERT_EQ(run.status, 0) << o.args[0];
        EXPECT_EQ(cells(run.out)[6][4], o.centre) << o.args[0];
        EXPECT_EQ(cells(run.out)[6][0], o.loan) << o.args[0];
    }
}

TEST(RatemeshTable, NegativeCurrencyPatternOption)
{
    const ToolRun run = runTool({"--loan", "1000", "--loan-step", "8",
                                 "--negative-currency-pattern", "1", "--format", "tsv"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(cells(run.out)[1][0], " -$24,000");
}

TEST(RatemeshTable, ZeroTermIsCorrectedAndTold)
{
    const ToolRun run = runTool({"--years", "0", "--format", "tsv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, startPayments);
    EXPECT_EQ(run.err,
              "ratemesh-table: warning: The number of years must be greater than 0. A "
              "term of 0 is taken as 30 years, as the window takes it.\n");
}

// The window computes a term outside its range after its message; the tool warns and computes
// the same table, with exit status 0.
struct TermCase
{
    const char *name;
    std::vector<std::string> args;
    const char *warning; // empty: none
    const char *centre; // cell (4, 6), worked out apart from the program
};
void PrintTo(const TermCase &c, std::ostream *os)
{
    *os << c.name;
}
class TermTest : public testing::TestWithParam<TermCase>
{
};

TEST_P(TermTest, OutOfRangeTermsAreComputedWithAWarning)
{
    const TermCase &c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--format", "tsv"});
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(cells(run.out).size(), 12u);
    EXPECT_EQ(cells(run.out)[6][4], c.centre);
    EXPECT_EQ(run.err, std::string(c.warning));
}

// 100,000 at 8.75 %: r = 0.0875 / 12. For -5 years (-60 months) the formula gives
// 100000 r / (1 - (1 + r)^60) = -1,334.56; for 1000 years (1 + r)^-12000 is nil and the
// payment is the interest alone, 100000 r = 729.17; for one year 100000 r / (1 - (1 + r)^-12)
// = 8,733.56.
INSTANTIATE_TEST_SUITE_P(
    RatemeshTable, TermTest,
    testing::Values(
        TermCase {"Negative",
                  {"--years", "-5"},
                  "ratemesh-table: warning: The number of years must be between 1 and 999. The "
                  "table is computed for -5 years, as the window computes it.\n",
                  " -$1,334.56"},
        TermCase {"AThousandYears",
                  {"--years", "1000"},
                  "ratemesh-table: warning: The number of years must be between 1 and 999. The "
                  "table is computed for 1000 years, as the window computes it.\n",
                  " $729.17"},
        TermCase {"OneYear", {"--years", "1"}, "", " $8,733.56"},
        TermCase {"NineHundredNinetyNine", {"--years", "999"}, "", " $729.17"}),
    [](const testing::TestParamInfo<TermCase> &row) { return std::string(row.param.name); });

TEST(RatemeshTable, PlainWritesTheCellsAsPlainDecimals)
{
    // The start table, cell by cell as the window shows it, without symbol, "%", grouping
    // and blanks.
    const ToolRun run = runTool({"--plain", "--format", "tsv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = cells(run.out);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(
        rows[0],
        (std::vector<std::string> {"Loan / Rate", "8", "8.25", "8.5", "8.75", "9", "9.25", "9.5"}));
    EXPECT_EQ(rows[6],
              (std::vector<std::string> {"100000", "733.76", "751.27", "768.91", "786.70", "804.62",
                                         "822.68", "840.85"}));
    EXPECT_EQ(rows[11][7], "882.90");
    // The same under German conventions, whose cells read "100.000 €" and "786,70 €".
    const ToolRun german = runTool({"--plain", "--format", "tsv"}, "de_DE.UTF-8");
    EXPECT_EQ(german.out, run.out);
}

TEST(RatemeshTable, PlainWritesNegativesWithAMinusAndRatesWithoutTheirSign)
{
    const ToolRun payments = runTool({"--plain", "--years", "-5", "--format", "tsv"});
    ASSERT_EQ(cells(payments.out).size(), 12u);
    EXPECT_EQ(cells(payments.out)[6][4], "-1334.56");
    // 100,000 paying 786.70 over 30 years: 8.75 % (the rates mode writes three decimals).
    const ToolRun rates = runTool({"--plain", "--mode", "rates", "--format", "tsv"});
    const auto rows = cells(rates.out);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0][0], "Loan / Pmt");
    EXPECT_EQ(rows[6][4], "8.750");
}

struct FailureCase
{
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *message;
    int cellsWritten; // headers and inner cells rewritten before the failure, of 95
    // Cell (1, 0) after the failure: the first column header as the build wrote it, or the
    // sample's when the build failed before writing anything.
    const char *firstColumnHeader;
};

// Test names carry the case name; print that instead of the bytes.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class FailureTest : public testing::TestWithParam<FailureCase>
{
};

TEST_P(FailureTest, ReportsTheFailureAndPrintsTheGridAsItStands)
{
    const FailureCase &f = GetParam();
    std::vector<std::string> args = f.args;
    args.insert(args.end(), {"--format", "tsv"});
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, f.status);
    EXPECT_NE(run.err.find(f.message), std::string::npos) << run.err;
    const auto rows = cells(run.out);
    ASSERT_EQ(rows.size(), 12u);
    // The sample grid has empty inner cells; count what the build wrote over it.
    int inner = 0;
    for (int r = 1; r < 12; ++r)
        for (int c = 1; c < 8; ++c)
            inner += !rows[r][c].empty();
    EXPECT_EQ(inner + (f.cellsWritten >= 18 ? 18 : 0), f.cellsWritten);
    EXPECT_EQ(rows[0][1], f.firstColumnHeader);
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshTable, FailureTest,
    testing::Values(
        FailureCase {"InvalidOp", {"--rate", "-1200"}, 3, "EInvalidOp", 18, "  -1200.8%"},
        // Column 1 is exactly -1200 %: the logarithm of 0.
        FailureCase {"ZeroDivide", {"--rate", "-1199.25"}, 3, "EZeroDivide", 18, "  -1200%"},
        FailureCase {
            "Overflow", {"--mode", "loans", "--rate", "1000"}, 3, "EOverflow", 18, "  999.25%"},
        FailureCase {"InputTooLarge", {"--loan", "1e39"}, 3, "EOverflow", 0, "8.00%"},
        FailureCase {"FractionalTerm",
                     {"--years", "2.5"},
                     4,
                     "'2.5' is not a valid integer value",
                     0,
                     "8.00%"},
        FailureCase {"TermMonthsBeyond32Bits",
                     {"--mode", "rates", "--years", "200000000"},
                     4,
                     "'200000000' is not a valid integer value",
                     0,
                     "$650.00"}),
    [](const testing::TestParamInfo<FailureCase> &caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(RatemeshTable, FailedBuildKeepsTheSampleHeadersItDidNotReach)
{
    const ToolRun run = runTool({"--years", "2.5", "--format", "tsv"});
    const auto rows = cells(run.out);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0][0], " Loan / Rate");
    EXPECT_EQ(rows[0][1], "8.00%");
    EXPECT_EQ(rows[1][0], " $95,000");
}

struct UsageCase
{
    const char *name;
    std::vector<std::string> args;
};

// Test names carry the case name; print that instead of the bytes.
void PrintTo(const UsageCase &c, std::ostream *os)
{
    *os << c.name;
}

class UsageTest : public testing::TestWithParam<UsageCase>
{
};

TEST_P(UsageTest, ExitsWithTwoAndOneLineAndNoGrid)
{
    const ToolRun run = runTool(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshTable, UsageTest,
    testing::Values(
        UsageCase {"UnknownOption", {"--colour"}}, UsageCase {"StrayArgument", {"payments"}},
        UsageCase {"MissingValue", {"--loan"}}, UsageCase {"MalformedNumber", {"--loan", "12abc"}},
        UsageCase {"EmptyNumber", {"--rate", ""}}, UsageCase {"NotANumber", {"--rate", "nan"}},
        UsageCase {"Infinity", {"--rate", "inf"}},
        UsageCase {"NumberOutOfRange", {"--loan", "1e400"}},
        UsageCase {"StepAboveEight", {"--rate-step", "9"}},
        UsageCase {"NegativeStep", {"--loan-step", "-1"}},
        UsageCase {"FractionalStep", {"--payment-step", "2.5"}},
        UsageCase {"UnknownMode", {"--mode", "annuities"}},
        UsageCase {"UnknownFormat", {"--format", "json"}},
        UsageCase {"PatternOutOfRange", {"--negative-currency-pattern", "16"}},
        UsageCase {"SeparatorOfTwoCharacters", {"--thousands-separator", ".."}},
        UsageCase {"HelpAfterAnUnknownOption", {"--colour", "--help"}},
        UsageCase {"VersionAsAModeValue", {"--mode", "--version"}},
        UsageCase {"TwoSigns", {"--loan", "+-5"}},
        UsageCase {"DigitAsDecimalPoint", {"--years", "2.5", "--decimal-point", "5"}},
        UsageCase {"MinusAsThousandsSeparator", {"--thousands-separator", "-"}},
        UsageCase {"TabInTheCurrencySymbol", {"--currency-symbol", "\t"}},
        UsageCase {"PlainWithASymbol", {"--plain", "--currency-symbol", "EUR"}},
        UsageCase {"PlainWithASeparator", {"--decimal-point", ",", "--plain"}},
        UsageCase {"PlainWithTheSchedule", {"--schedule", "--plain"}}),
    [](const testing::TestParamInfo<UsageCase> &caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(RatemeshTable, UnknownModeNamesTheModesInLowerCase)
{
    const ToolRun run = runTool({"--mode", "Payments"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "ratemesh-table: --mode: 'Payments' is not one of payments, loans, rates\n");
}

TEST(RatemeshTable, HelpShowsTheOptions)
{
    const ToolRun run = runTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char *option :
         {"--mode", "--loan", "--years", "--rate", "--payment", "--loan-step", "--rate-step",
          "--payment-step", "--currency-symbol", "--positive-currency-pattern",
          "--negative-currency-pattern", "--thousands-separator", "--decimal-point", "--format"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(RatemeshTable, OutputThatCannotBeWrittenIsAFailure)
{
    // /dev/full takes no byte: a table that never arrived must not exit 0.
    for (const std::string args : {"", " --help", " --version"}) {
        const int status
            = std::system(("'" RATEMESH_TABLE_EXE "'" + args + " >/dev/full 2>/dev/null").c_str());
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_NE(WEXITSTATUS(status), 0) << args;
    }
}

TEST(RatemeshTable, VersionNamesTheRelease)
{
    const ToolRun run = runTool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ratemesh-table (Ratemesh 32) 1.2.0\n");
}

} // namespace
