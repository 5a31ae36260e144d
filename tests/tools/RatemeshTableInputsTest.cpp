// SPDX-License-Identifier: MIT
// ratemesh-table's inputs: what each mode reads, number formats that keep the numbers readable,
// text that must not reach the output, messages that show what was typed, and closed pipes.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tooltest;

struct ModeInputCase
{
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *centre; // cell (4, 6), or the text standard error must hold
};

void PrintTo(const ModeInputCase &c, std::ostream *os)
{
    *os << c.name;
}

class ModeInputs : public testing::TestWithParam<ModeInputCase>
{
};

// As in the window, a mode reads only its own three fields: a value that would overflow in a
// field the mode does not show changes nothing. A malformed one is still bad usage.
TEST_P(ModeInputs, OnlyTheModesOwnInputsAreRead)
{
    const ModeInputCase &c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--format", "tsv"});
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 0) {
        EXPECT_EQ(run.err, "");
        ASSERT_EQ(cells(run.out).size(), 12u);
        EXPECT_EQ(cells(run.out)[6][4], c.centre);
    } else {
        EXPECT_NE(run.err.find(c.centre), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshTable, ModeInputs,
    testing::Values(
        ModeInputCase {
            "LoansIgnoresTheLoan", {"--mode", "loans", "--loan", "3e38"}, 0, " $100,000"},
        ModeInputCase {"RatesIgnoresTheRate", {"--mode", "rates", "--rate", "3e38"}, 0, " 8.750%"},
        ModeInputCase {"PaymentsIgnoresThePayment", {"--payment", "-3e38"}, 0, " $786.70"},
        ModeInputCase {
            "LoansReadsThePayment", {"--mode", "loans", "--payment", "3e38"}, 3, "EOverflow"},
        ModeInputCase {"RatesReadsTheLoan", {"--mode", "rates", "--loan", "3e38"}, 3, "EOverflow"},
        ModeInputCase {"UnusedButMalformed",
                       {"--mode", "loans", "--loan", "12abc"},
                       2,
                       "'12abc' is not a number"}),
    [](const auto &p) { return std::string(p.param.name); });

struct RefusedCase
{
    const char *name;
    std::vector<std::string> args;
    const char *reason; // part of the one-line message
};

void PrintTo(const RefusedCase &c, std::ostream *os)
{
    *os << c.name;
}

class RefusedFormat : public testing::TestWithParam<RefusedCase>
{
};

// The message may not carry a raw control character or a broken UTF-8 sequence to the
// terminal: every byte is printable ASCII or part of a well-formed character.
bool printableLine(const std::string &text)
{
    if (text.empty() || text.back() != '\n')
        return false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x20 || ch == 0x7F)
            return false;
        if (ch >= 0x80) {
            // Only the characters the messages of these cases may hold: "€" (E2 82 AC).
            if (text.compare(i, 3, "\xE2\x82\xAC") != 0)
                return false;
            i += 2;
        }
    }
    return true;
}

TEST_P(RefusedFormat, IsBadUsageWithAReason)
{
    const RefusedCase &c = GetParam();
    const ToolRun run = runTool(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_TRUE(printableLine(run.err)) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshTable, RefusedFormat,
    testing::Values(
        // Numbers that cannot be read back.
        RefusedCase {"SameSeparatorTwice",
                     {"--thousands-separator", ",", "--decimal-point", ","},
                     "the thousands separator and the decimal point are both ','"},
        // en_US separates thousands with ",": a decimal point of "," repeats it.
        RefusedCase {
            "DecimalPointRepeatsTheLocalesSeparator", {"--decimal-point", ","}, "are both ','"},
        RefusedCase {"PercentAsDecimalPoint", {"--decimal-point", "%"}, "cannot separate"},
        RefusedCase {
            "PercentAsThousandsSeparator", {"--thousands-separator", "%"}, "cannot separate"},
        RefusedCase {"SymbolAsDecimalPoint",
                     {"--currency-symbol", "\xE2\x82\xAC", "--decimal-point", "\xE2\x82\xAC"},
                     "the decimal point and the currency symbol are both '\xE2\x82\xAC'"},
        // en_US's symbol is "$".
        RefusedCase {"LocalesSymbolAsThousandsSeparator",
                     {"--thousands-separator", "$"},
                     "the thousands separator and the currency symbol are both '$'"},
        RefusedCase {"NewSymbolLikeTheLocalesSeparator",
                     {"--currency-symbol", ","},
                     "the thousands separator and the currency symbol are both ','"},
        RefusedCase {"DigitSymbol", {"--currency-symbol", "1"}, "holds a digit or a sign"},
        RefusedCase {"SymbolWithADigit", {"--currency-symbol", "US1"}, "holds a digit or a sign"},
        RefusedCase {"PlusSymbol", {"--currency-symbol", "+"}, "holds a digit or a sign"},
        RefusedCase {"SymbolWithAMinus", {"--currency-symbol", "E-"}, "holds a digit or a sign"},
        // Text that is no well-formed UTF-8, shown escaped in the message.
        RefusedCase {"BytesFFFE", {"--currency-symbol", "\xFF\xFE"}, "'\\xff\\xfe' is not valid"},
        RefusedCase {"OverlongNul", {"--currency-symbol", "\xC0\x80"}, "'\\xc0\\x80' is not valid"},
        RefusedCase {"OverlongSlash", {"--decimal-point", "\xE0\x80\xAF"}, "is not valid UTF-8"},
        RefusedCase {"Surrogate", {"--currency-symbol", "\xED\xA0\x80"}, "is not valid UTF-8"},
        RefusedCase {
            "BeyondU10FFFF", {"--currency-symbol", "\xF4\x90\x80\x80"}, "is not valid UTF-8"},
        RefusedCase {"CutShort", {"--thousands-separator", "\xE2\x82"}, "is not valid UTF-8"},
        RefusedCase {"StrayContinuation", {"--thousands-separator", "\x80"}, "is not valid UTF-8"},
        // Characters that break lines or drive the terminal.
        RefusedCase {"NextLine",
                     {"--currency-symbol", "\xC2\x85"},
                     "'\\xc2\\x85' holds a control character or a line separator"},
        RefusedCase {"C1Control",
                     {"--thousands-separator", "\xC2\x9B"},
                     "holds a control character or a line separator"},
        RefusedCase {"LineSeparator",
                     {"--currency-symbol", "$\xE2\x80\xA8"},
                     "holds a control character or a line separator"},
        RefusedCase {"ParagraphSeparator",
                     {"--decimal-point", "\xE2\x80\xA9"},
                     "holds a control character or a line separator"},
        RefusedCase {"EscapeInTheSymbol",
                     {"--currency-symbol", "\x1B[31m$"},
                     "'\\x1b[31m$' holds a control character"},
        RefusedCase {
            "DeleteAsSeparator", {"--decimal-point", "\x7F"}, "'\\x7f' holds a control character"}),
    [](const auto &p) { return std::string(p.param.name); });

struct AcceptedCase
{
    const char *name;
    std::vector<std::string> args;
    const char *centre; // cell (4, 6) of Payments
    const char *loan; // cell (0, 6)
};

void PrintTo(const AcceptedCase &c, std::ostream *os)
{
    *os << c.name;
}

class AcceptedFormat : public testing::TestWithParam<AcceptedCase>
{
};

// Real locales use symbols that hold a separator's character: those stay valid.
TEST_P(AcceptedFormat, PrintsTheTable)
{
    const AcceptedCase &c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--format", "tsv"});
    const ToolRun run = runTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(cells(run.out)[6][4], c.centre);
    EXPECT_EQ(cells(run.out)[6][0], c.loan);
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshTable, AcceptedFormat,
    testing::Values(AcceptedCase {"SymbolHoldingTheDecimalPoint",
                                  {"--currency-symbol", "Fr.", "--decimal-point", ".",
                                   "--thousands-separator", "'"},
                                  " Fr.786.70",
                                  " Fr.100'000"},
                    AcceptedCase {"SymbolHoldingTheLocalesSymbol",
                                  {"--currency-symbol", "R$"},
                                  " R$786.70",
                                  " R$100,000"},
                    AcceptedCase {"SeveralByteSymbolAndSeparators",
                                  {"--currency-symbol", "\xE2\x82\xAC", "--thousands-separator",
                                   "\xE2\x80\xAF", "--decimal-point", "\xC2\xB7"},
                                  " \xE2\x82\xAC"
                                  "786\xC2\xB7"
                                  "70",
                                  " \xE2\x82\xAC"
                                  "100\xE2\x80\xAF"
                                  "000"},
                    AcceptedCase {"SwappedSeparators",
                                  {"--thousands-separator", ".", "--decimal-point", ","},
                                  " $786,70",
                                  " $100.000"},
                    AcceptedCase {"NoSymbol", {"--currency-symbol", ""}, " 786.70", " 100,000"}),
    [](const auto &p) { return std::string(p.param.name); });

struct EscapeCase
{
    const char *name;
    std::string arg;
    const char *shown;
};

void PrintTo(const EscapeCase &c, std::ostream *os)
{
    *os << c.name;
}

class MessageEscapes : public testing::TestWithParam<EscapeCase>
{
};

// An argument's terminal escape sequences, bidirectional controls and broken bytes are shown,
// not obeyed; readable characters of other scripts stay as they are.
TEST_P(MessageEscapes, UnknownOptionIsShownEscaped)
{
    const EscapeCase &c = GetParam();
    const ToolRun run = runTool({c.arg});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string("ratemesh-table: unknown option '") + c.shown + "'\n");
}

INSTANTIATE_TEST_SUITE_P(
    RatemeshTable, MessageEscapes,
    testing::Values(EscapeCase {"Escape", "--colour\x1B[2J", "--colour\\x1b[2J"},
                    EscapeCase {"CarriageReturn", "--x\rok", "--x\\x0dok"},
                    EscapeCase {"Newline", "--x\nok", "--x\\x0aok"},
                    EscapeCase {"BrokenByte", "--gr\xFF\xFE", "--gr\\xff\\xfe"},
                    EscapeCase {"C1Control",
                                "--\xC2\x9B"
                                "1m",
                                "--\\xc2\\x9b1m"},
                    EscapeCase {"LineSeparator", "--a\xE2\x80\xA8", "--a\\xe2\\x80\\xa8"},
                    // Bidirectional controls would turn the rest of the line around.
                    EscapeCase {"RightToLeftOverride", "--x\xE2\x80\xAEtxt.exe",
                                "--x\\xe2\\x80\\xaetxt.exe"},
                    EscapeCase {"RightToLeftIsolate", "--x\xE2\x81\xA7y", "--x\\xe2\\x81\\xa7y"},
                    EscapeCase {"RightToLeftMark", "--x\xE2\x80\x8Fy", "--x\\xe2\\x80\\x8fy"},
                    EscapeCase {"ArabicLetterMark", "--x\xD8\x9Cy", "--x\\xd8\\x9cy"},
                    EscapeCase {"ReadableUtf8",
                                "--gr\xC3\xB6\xC3\x9F"
                                "e",
                                "--gr\xC3\xB6\xC3\x9F"
                                "e"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(RatemeshTable, ClosedPipeEndsItQuietlyBySigpipe)
{
    // "ratemesh-table | head -1": no message, the status of a filter cut short.
    const ToolRun run = runTool({}, "en_US.UTF-8", {}, Output::ClosedPipe);
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.err, "");
}

TEST(RatemeshTable, ClosedPipeWithSigpipeIgnoredIsAWriteFailure)
{
    const ToolRun run = runTool({}, "en_US.UTF-8", {}, Output::ClosedPipeSigpipeIgnored);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ratemesh-table: cannot write the output\n");
}

TEST(RatemeshTable, HelpTellsOfTheClosedPipe)
{
    const ToolRun run = runTool({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("SIGPIPE"), std::string::npos);
    EXPECT_NE(run.out.find("1 the output could not be written"), std::string::npos);
}

} // namespace
