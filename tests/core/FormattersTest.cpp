// SPDX-License-Identifier: MIT
// The cell formatters: significant-digit rounding, decimals, currency placement, exact digits.
#include "Formatters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

// Expected texts below are worked out by hand from the rules: round the value to 18 digits,
// cut to min(P, e + D) digits rounding half up, then lay the digits out.

struct GeneralCase
{
    const char *name;
    long double value;
    int P;
    const char *expected;
};

class FormatGeneralTest : public testing::TestWithParam<GeneralCase>
{
};

TEST_P(FormatGeneralTest, WritesShortestText)
{
    const GeneralCase &c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.P, NumberFormat::unitedStates()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatGeneralTest,
    testing::Values(
        // No trailing zeros, no separator for whole numbers.
        GeneralCase {"EightSeventyFive", 8.75L, 5, "8.75"}, GeneralCase {"Eight", 8.0L, 5, "8"},
        GeneralCase {"Ten", 10.0L, 5, "10"}, GeneralCase {"Zero", 0.0L, 5, "0"},
        GeneralCase {"NegativeZero", -0.0L, 5, "0"}, GeneralCase {"Negative", -8.75L, 5, "-8.75"},
        GeneralCase {"WholeWithZeros", 1200.0L, 5, "1200"},
        GeneralCase {"BelowOne", 0.5L, 5, "0.5"},
        GeneralCase {"LeadingZeros", 0.0123L, 5, "0.0123"},
        // Scientific from e > P: 99999 has e = 5, 100000 has e = 6.
        GeneralCase {"LargestPlain", 99999.0L, 5, "99999"},
        GeneralCase {"HundredThousand", 100000.0L, 5, "1E5"},
        GeneralCase {"TwoMillion", 2000000.0L, 5, "2E6"},
        GeneralCase {"ScientificWithDigits", 1234567.0L, 5, "1.2346E6"},
        GeneralCase {"RoundsIntoScientific", 99999.5L, 5, "1E5"},
        GeneralCase {"NegativeScientific", -2000000.0L, 5, "-2E6"},
        // Scientific below e = -3: 0.0001 has e = -3, 0.00001 has e = -4.
        GeneralCase {"TenThousandth", 0.0001L, 5, "0.0001"},
        GeneralCase {"HundredThousandth", 0.00001L, 5, "1E-5"},
        GeneralCase {"SmallWithDigits", 0.000015L, 5, "1.5E-5"},
        // Half up on the digit string, with the carry into a new leading digit.
        GeneralCase {"HalfUp", 1.25L, 2, "1.3"}, GeneralCase {"AllNinesCarry", 9.99999L, 5, "10"},
        GeneralCase {"CutRoundsUp", 3.14159L, 5, "3.1416"},
        // P is limited to 2..18.
        GeneralCase {"PBelowTwo", 1.23456L, 1, "1.2"}, GeneralCase {"PZero", 1.25L, 0, "1.3"},
        GeneralCase {"PAboveEighteen", 1234567890123456789.0L, 25, "1.23456789012345679E18"},
        GeneralCase {"FifteenDigits", 0.1L, 15, "0.1"},
        GeneralCase {"InfinityText", INFINITY, 5, "INF"},
        GeneralCase {"NegativeInfinityText", -INFINITY, 5, "-INF"}),
    [](const testing::TestParamInfo<GeneralCase> &row) { return std::string(row.param.name); });

struct FixedCase
{
    const char *name;
    long double value;
    int P;
    int D;
    const char *expected;
};

class FormatFixedTest : public testing::TestWithParam<FixedCase>
{
};

TEST_P(FormatFixedTest, WritesExactlyDDecimals)
{
    const FixedCase &c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.P, c.D, NumberFormat::unitedStates()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    testing::Values(
        FixedCase {"Rate", 8.75L, 15, 3, "8.750"}, FixedCase {"Payment", 786.7L, 15, 2, "786.70"},
        FixedCase {"Loan", 100000.0L, 15, 2, "100000.00"}, FixedCase {"Term", 30.0L, 15, 0, "30"},
        FixedCase {"OneAndAHalf", 1.5L, 15, 2, "1.50"}, FixedCase {"Zero", 0.0L, 5, 2, "0.00"},
        FixedCase {"ZeroNoDecimals", 0.0L, 5, 0, "0"},
        FixedCase {"LeadingDecimalZeros", 0.05L, 15, 3, "0.050"},
        FixedCase {"ManyDecimals", 1.5L, 5, 6, "1.500000"},
        FixedCase {"NoThousandsSeparator", 1234567.5L, 15, 1, "1234567.5"},
        // Half up at D decimals (0.0625 and 2.5 are exact in binary).
        FixedCase {"HalfUpAtDecimals", 0.0625L, 15, 3, "0.063"},
        FixedCase {"HalfUpWhole", 2.5L, 15, 0, "3"},
        FixedCase {"HalfUpNegative", -2.5L, 15, 0, "-3"},
        FixedCase {"CarryAllNines", 9.9996L, 15, 3, "10.000"},
        // P = 5 rounds first: every value of 100 or more has 0 as its third decimal.
        FixedCase {"FiveDigitsFirst", 123.4567L, 5, 3, "123.460"},
        FixedCase {"FiveDigitsBelowHundred", 12.34567L, 5, 3, "12.346"},
        // Too many integer digits for P: FormatGeneral on the rounded digits.
        FixedCase {"TooLargeForP", 123456.7L, 5, 2, "1.2346E5"},
        FixedCase {"RoundsTooLargeForP", 99999.7L, 5, 2, "1E5"},
        FixedCase {"NegativeTooLargeForP", -123456.7L, 5, 2, "-1.2346E5"},
        // A negative value that rounds to zero: the sign stays when the first significant
        // digit is in decimal place D + 1, and goes when it is further right.
        FixedCase {"NegativeZeroFourthPlace", -0.0004L, 15, 3, "-0.000"},
        FixedCase {"NegativeZeroFourthPlaceHigh", -0.00049L, 15, 3, "-0.000"},
        FixedCase {"NegativeZeroFifthPlace", -0.00004L, 15, 3, "0.000"},
        FixedCase {"NegativeRoundsUpToLastPlace", -0.0005L, 15, 3, "-0.001"},
        FixedCase {"NegativeZeroWhole", -0.4L, 15, 0, "-0"},
        FixedCase {"NegativeZeroWholeTenths", -0.04L, 15, 0, "0"},
        FixedCase {"NegativeDecimalsCountAsZero", 2.5L, 15, -1, "3"}),
    [](const testing::TestParamInfo<FixedCase> &row) { return std::string(row.param.name); });

struct CurrencyCase
{
    const char *name;
    long double value;
    int P;
    int D;
    const char *expected;
};

class FormatCurrencyTest : public testing::TestWithParam<CurrencyCase>
{
};

TEST_P(FormatCurrencyTest, WritesUnitedStatesAmount)
{
    const CurrencyCase &c = GetParam();
    EXPECT_EQ(FormatCurrency(c.value, c.P, c.D, NumberFormat::unitedStates()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCurrencyTest,
    testing::Values(
        CurrencyCase {"Loan", 100000.0L, 10, 2, "$100,000.00"},
        CurrencyCase {"Payment", 786.7L, 15, 2, "$786.70"},
        CurrencyCase {"Millions", 1234567.891L, 15, 2, "$1,234,567.89"},
        CurrencyCase {"ThreeDigits", 999.0L, 15, 0, "$999"},
        CurrencyCase {"FiveDigits", 12345.0L, 15, 0, "$12,345"},
        CurrencyCase {"ExactMillion", 1000000.0L, 15, 0, "$1,000,000"},
        CurrencyCase {"Zero", 0.0L, 15, 2, "$0.00"},
        // D = 0 rounds halves up in magnitude.
        CurrencyCase {"HalfUp", 2.5L, 15, 0, "$3"},
        CurrencyCase {"HalfUpGrouped", 1234.5L, 15, 0, "$1,235"},
        CurrencyCase {"HalfBelowOne", 0.5L, 15, 0, "$1"},
        CurrencyCase {"BelowHalf", 0.4L, 15, 0, "$0"},
        // Negative amounts in parentheses with United States settings.
        CurrencyCase {"NegativeHalfUp", -2.5L, 15, 0, "($3)"},
        CurrencyCase {"NegativeGrouped", -1234.5L, 15, 0, "($1,235)"},
        CurrencyCase {"NegativePayment", -786.7L, 15, 2, "($786.70)"},
        CurrencyCase {"NegativeRoundsToZero", -0.4L, 15, 0, "($0)"},
        // P = 5, D = 2: from 1,000 the second decimal is 0, from 100,000 scientific form.
        CurrencyCase {"FiveDigitsBelowThousand", 999.994L, 5, 2, "$999.99"},
        CurrencyCase {"FiveDigitsThousands", 2063.72L, 5, 2, "$2,063.70"},
        CurrencyCase {"TenDigitsThousands", 2063.72L, 10, 2, "$2,063.72"},
        CurrencyCase {"FiveDigitsLargest", 99999.0L, 5, 2, "$99,999.00"},
        CurrencyCase {"FiveDigitsHundredThousand", 100000.0L, 5, 2, "1E5"},
        CurrencyCase {"FiveDigitsLarge", 123456.78L, 5, 2, "1.2346E5"},
        CurrencyCase {"FiveDigitsNegativeLarge", -123456.0L, 5, 2, "-1.2346E5"}),
    [](const testing::TestParamInfo<CurrencyCase> &row) { return std::string(row.param.name); });

struct PlacementCase
{
    int pattern;
    const char *expected;
};

NumberFormat withPatterns(int positive, int negative)
{
    NumberFormat format = NumberFormat::unitedStates();
    format.PositiveCurrencyPattern = positive;
    format.NegativeCurrencyPattern = negative;
    return format;
}

class PositivePlacementTest : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(PositivePlacementTest, PlacesSymbol)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(FormatCurrency(1234.5L, 15, 2, withPatterns(c.pattern, 0)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PositivePlacementTest,
    testing::Values(PlacementCase {0, "$1,234.50"}, PlacementCase {1, "1,234.50$"},
                    PlacementCase {2, "$ 1,234.50"}, PlacementCase {3, "1,234.50 $"},
                    // Larger codes count as 3.
                    PlacementCase {4, "1,234.50 $"}, PlacementCase {99, "1,234.50 $"}),
    [](const testing::TestParamInfo<PlacementCase> &row) {
        return "Code" + std::to_string(row.param.pattern);
    });

class NegativePlacementTest : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(NegativePlacementTest, PlacesSymbolAndSign)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(FormatCurrency(-1234.5L, 15, 2, withPatterns(0, c.pattern)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, NegativePlacementTest,
    testing::Values(PlacementCase {0, "($1,234.50)"}, PlacementCase {1, "-$1,234.50"},
                    PlacementCase {2, "$-1,234.50"}, PlacementCase {3, "$1,234.50-"},
                    PlacementCase {4, "(1,234.50$)"}, PlacementCase {5, "-1,234.50$"},
                    PlacementCase {6, "1,234.50-$"}, PlacementCase {7, "1,234.50$-"},
                    PlacementCase {8, "-1,234.50 $"}, PlacementCase {9, "-$ 1,234.50"},
                    PlacementCase {10, "1,234.50 $-"}, PlacementCase {11, "$ 1,234.50-"},
                    PlacementCase {12, "$ -1,234.50"}, PlacementCase {13, "1,234.50- $"},
                    PlacementCase {14, "($ 1,234.50)"}, PlacementCase {15, "(1,234.50 $)"},
                    // Larger codes count as 15.
                    PlacementCase {16, "(1,234.50 $)"}, PlacementCase {200, "(1,234.50 $)"}),
    [](const testing::TestParamInfo<PlacementCase> &row) {
        return "Code" + std::to_string(row.param.pattern);
    });

NumberFormat frenchFormat()
{
    NumberFormat format;
    format.CurrencySymbol = "\u20ac"; // €
    format.ThousandsSeparator = "\u202f"; // narrow no-break space
    format.DecimalPoint = ",";
    format.PositiveCurrencyPattern = 3;
    format.NegativeCurrencyPattern = 8;
    return format;
}

TEST(FormatCurrencyUtf8, WritesMultiByteSeparatorAndSymbol)
{
    EXPECT_EQ(FormatCurrency(1234567.891L, 15, 2, frenchFormat()), "1\u202f234\u202f567,89 \u20ac");
    EXPECT_EQ(FormatCurrency(-1234567.891L, 15, 2, frenchFormat()),
              "-1\u202f234\u202f567,89 \u20ac");
}

TEST(FormatCurrencyUtf8, MultiByteSymbolBeforeNumber)
{
    NumberFormat format = frenchFormat();
    format.CurrencySymbol = "\u00a3"; // £
    format.PositiveCurrencyPattern = 0;
    format.NegativeCurrencyPattern = 14;
    EXPECT_EQ(FormatCurrency(1000.0L, 15, 0, format), "\u00a31\u202f000");
    EXPECT_EQ(FormatCurrency(-1000.0L, 15, 0, format), "(\u00a3 1\u202f000)");
}

TEST(FormatDecimalPoint, MultiByteDecimalPointInEveryFormatter)
{
    NumberFormat format = NumberFormat::unitedStates();
    format.DecimalPoint = "\u066b"; // Arabic decimal separator, two bytes
    EXPECT_EQ(FormatGeneral(8.75L, 5, format), "8\u066b75");
    EXPECT_EQ(FormatGeneral(0.000015L, 5, format), "1\u066b5E-5");
    EXPECT_EQ(FormatFixed(8.75L, 15, 3, format), "8\u066b750");
    EXPECT_EQ(FormatCurrency(8.75L, 15, 2, format), "$8\u066b75");
}

// The 18-digit conversion, on values whose decimal expansion is known exactly.
struct DigitsCase
{
    const char *name;
    long double value;
    const char *digits;
    int exponent;
};

class ToDecimal18Test : public testing::TestWithParam<DigitsCase>
{
};

TEST_P(ToDecimal18Test, RoundsToNearestEven)
{
    const DigitsCase &c = GetParam();
    const Decimal18 d = ToDecimal18(c.value);
    EXPECT_EQ(std::string(d.digits, 18), c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
    EXPECT_EQ(d.negative, c.value < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToDecimal18Test,
    testing::Values(
        DigitsCase {"Zero", 0.0L, "000000000000000000", 0},
        DigitsCase {"NegativeZero", -0.0L, "000000000000000000", 0},
        DigitsCase {"EightSeventyFive", 8.75L, "875000000000000000", 1},
        DigitsCase {"Negative", -100000.0L, "100000000000000000", 6},
        // 19-digit integers ending in 5: exact ties, to the even neighbour.
        DigitsCase {"TieStaysEven", 1234567890123456785.0L, "123456789012345678", 19},
        DigitsCase {"TieRoundsToEven", 1234567890123456775.0L, "123456789012345678", 19},
        DigitsCase {"AboveTie", 1234567890123456785.5L, "123456789012345679", 19},
        // Ties and near-ties in the binary fraction (all exact in 64 bits).
        DigitsCase {"FractionTieEven", 1234567890123456.125L, "123456789012345612", 16},
        DigitsCase {"FractionTieOdd", 1234567890123456.375L, "123456789012345638", 16},
        DigitsCase {"FractionAboveTie", 1234567890123456.1251220703125L, "123456789012345613", 16},
        // Integers beyond 2^64.
        DigitsCase {"TwoToThe64", 18446744073709551616.0L, "184467440737095516", 20},
        DigitsCase {"TwoToThe66", 73786976294838206464.0L, "737869762948382065", 20},
        DigitsCase {"TwoToThe70", 1180591620717411303424.0L, "118059162071741130", 22},
        // Magnitudes outside the grid's usual range.
        DigitsCase {"Thousandth", 0.001L, "100000000000000000", -2},
        DigitsCase {"Huge", 1e300L, "100000000000000000", 301},
        DigitsCase {"Tiny", 1.5e-300L, "150000000000000000", -299}),
    [](const testing::TestParamInfo<DigitsCase> &row) { return std::string(row.param.name); });

// Ordinary amounts take a shortcut past the digit string: |value| x 10^D rounded as a whole
// number. The double rounding of the rules (18 digits first, then half up at D decimals) must
// survive it: values a hair below a half that round up at 18 digits, exact binary halves, the
// edges of the band left to the digit string, and the limits of the shortcut's range.
struct RoundingEdgeCase
{
    const char *name;
    long double value;
    int P;
    int D;
    const char *fixed;
    const char *currency;
};

class RoundingEdgeTest : public testing::TestWithParam<RoundingEdgeCase>
{
};

TEST_P(RoundingEdgeTest, FixedAndCurrencyRoundTheEighteenDigits)
{
    const RoundingEdgeCase &c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.P, c.D, NumberFormat::unitedStates()), c.fixed);
    EXPECT_EQ(FormatCurrency(c.value, c.P, c.D, NumberFormat::unitedStates()), c.currency);
    std::string framed = "stale text";
    FrameFixed(framed, " ", c.value, c.P, c.D, NumberFormat::unitedStates(), "%");
    EXPECT_EQ(framed, std::string(" ") + c.fixed + "%");
    FrameCurrency(framed, "  ", c.value, c.P, c.D, NumberFormat::unitedStates());
    EXPECT_EQ(framed, std::string("  ") + c.currency);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundingEdgeTest,
    testing::Values(
        RoundingEdgeCase {"BinaryHalfCent", 0.125L, 10, 2, "0.13", "$0.13"},
        RoundingEdgeCase {"BelowBinaryHalfCent", 0.1249999999999999999932237L, 10, 2, "0.13",
                          "$0.13"},
        RoundingEdgeCase {"AboveBinaryHalfCent", 0.1250000000000000000135525L, 10, 2, "0.13",
                          "$0.13"},
        RoundingEdgeCase {"BinaryHalfWhole", 2.5L, 10, 0, "3", "$3"},
        // 1.005 and 8.7505 lie just below their halves in binary: 18 digits make them halves.
        RoundingEdgeCase {"DecimalHalfCentBelowInBinary", 1.005L, 10, 2, "1.01", "$1.01"},
        RoundingEdgeCase {"DecimalHalfCentAboveInBinary", 1.015L, 10, 2, "1.02", "$1.02"},
        RoundingEdgeCase {"DecimalHalfThousandth", 8.7505L, 10, 3, "8.751", "$8.751"},
        RoundingEdgeCase {"DecimalHalfThousandthNegative", -8.7505L, 10, 3, "-8.751", "($8.751)"},
        RoundingEdgeCase {"HalfCentBelowAt19thDigit", 2.0049999999999999994L, 10, 2, "2.01",
                          "$2.01"},
        RoundingEdgeCase {"HalfCentBelowAt17thDigit", 2.0049999999999999L, 10, 2, "2.00", "$2.00"},
        RoundingEdgeCase {"HalfCentBelowAtTheBand", 2.00499999L, 10, 2, "2.00", "$2.00"},
        RoundingEdgeCase {"HalfCentBelowOutsideTheBand", 2.0049999L, 10, 2, "2.00", "$2.00"},
        RoundingEdgeCase {"HalfCentAboveAtTheBand", 2.00500001L, 10, 2, "2.01", "$2.01"},
        RoundingEdgeCase {"OneCent", 0.01L, 10, 2, "0.01", "$0.01"},
        RoundingEdgeCase {"HalfOfOneCent", 0.005L, 10, 2, "0.01", "$0.01"},
        RoundingEdgeCase {"NegativeBelowHalfCent", -0.004L, 10, 2, "-0.00", "($0.00)"},
        RoundingEdgeCase {"TenDigitsWhole", 9999999999.4L, 10, 0, "9999999999", "$9,999,999,999"},
        RoundingEdgeCase {"RoundsToElevenDigits", 9999999999.5L, 10, 0, "1E10", "1E10"},
        RoundingEdgeCase {"EightDigitsAndCents", 99999999.994L, 10, 2, "99999999.99",
                          "$99,999,999.99"},
        RoundingEdgeCase {"EightDigitsRoundsUp", 99999999.995L, 10, 2, "100000000.00",
                          "$100,000,000.00"},
        RoundingEdgeCase {"TwelveDigits", 123456789012.4L, 12, 0, "123456789012",
                          "$123,456,789,012"},
        RoundingEdgeCase {"ThirteenDigits", 1234567890123.4L, 13, 0, "1234567890123",
                          "$1,234,567,890,123"},
        RoundingEdgeCase {"SixDecimals", 1.2345675L, 10, 6, "1.234568", "$1.234568"},
        RoundingEdgeCase {"SevenDecimals", 1.23456785L, 10, 7, "1.2345679", "$1.2345679"},
        RoundingEdgeCase {"GroupedMillions", 1234567.891L, 10, 2, "1234567.89", "$1,234,567.89"}),
    [](const testing::TestParamInfo<RoundingEdgeCase> &row) {
        return std::string(row.param.name);
    });

// The rules of FormatFixed and FormatCurrency worked on ToDecimal18's digits (checked against
// std::to_chars below), for results that are neither zero nor in the scientific form; empty
// where the value falls outside that.
std::string fixedByTheRules(long double value, int P, int D, bool currency)
{
    const Decimal18 d = ToDecimal18(value);
    std::string digits(d.digits, 18);
    int e = d.exponent;
    const int keep = std::min(P, e + D);
    if (keep <= 0)
        return {};
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    if (keep < 18 && digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            kept.insert(0, "1");
            ++e;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    if (e > P)
        return {};
    auto digitAt = [&](int index) {
        return index < 0 || index >= static_cast<int>(kept.size())
            ? '0'
            : kept[static_cast<std::size_t>(index)];
    };
    std::string whole;
    for (int i = 0; i < std::max(e, 1); ++i)
        whole += e <= 0 ? '0' : digitAt(i);
    if (currency)
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
            whole.insert(static_cast<std::size_t>(at), ",");
    std::string text = whole;
    if (D > 0) {
        text += '.';
        for (int j = 0; j < D; ++j)
            text += digitAt(e + j);
    }
    if (currency)
        return d.negative ? "($" + text + ")" : "$" + text;
    return d.negative ? "-" + text : text;
}

TEST(FixedFormats, FollowTheRulesOnTheDigitsOfRandomValues)
{
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<double> unit(0, 1);
    const NumberFormat us = NumberFormat::unitedStates();
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        const int D = static_cast<int>(random() % 9);
        const int P = 2 + static_cast<int>(random() % 17);
        long double value;
        if (i % 2 == 0) {
            // Close to a half of the last place, above or below by 1e-18 to 1e-5 of its value.
            const long double units = static_cast<long double>(random() % 100000000000ULL);
            const long double offset = std::pow(10.0L, -5 - 13 * unit(random));
            value = (units + 0.5L) / std::pow(10.0L, D) * (1 + (i % 4 == 0 ? offset : -offset));
        } else {
            value = std::pow(10.0L, -8 + 22 * unit(random));
        }
        if (random() % 3 == 0)
            value = -value;
        const std::string fixed = fixedByTheRules(value, P, D, false);
        if (fixed.empty())
            continue;
        ++compared;
        ASSERT_EQ(FormatFixed(value, P, D, us), fixed)
            << "P " << P << " D " << D << " value " << static_cast<double>(value);
        ASSERT_EQ(FormatCurrency(value, P, D, us), fixedByTheRules(value, P, D, true))
            << "P " << P << " D " << D << " value " << static_cast<double>(value);
    }
    EXPECT_GT(compared, 100000);
}

// std::to_chars is exact and rounds to nearest: an independent check over many magnitudes.
TEST(ToDecimal18, AgreesWithStandardConversionOnRandomValues)
{
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        const int binaryExponent = int(random() % 300) - 150;
        const long double value
            = std::ldexp(static_cast<long double>(significand), binaryExponent - 63);
        char text[64];
        const auto result
            = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17);
        const std::string reference = std::string(1, text[0]) + std::string(text + 2, 17);
        int exponent = 0;
        const char *exponentText = text + 20;
        if (*exponentText == '+')
            ++exponentText;
        std::from_chars(exponentText, result.ptr, exponent);

        const Decimal18 d = ToDecimal18(value);
        ASSERT_EQ(std::string(d.digits, 18), reference) << "for " << text;
        ASSERT_EQ(d.exponent, exponent + 1) << "for " << text;
    }
}

TEST(ToDecimal18, ReportsNonFiniteKinds)
{
    EXPECT_EQ(ToDecimal18(INFINITY).kind, Decimal18::Kind::Infinite);
    EXPECT_TRUE(ToDecimal18(-INFINITY).negative);
    EXPECT_EQ(ToDecimal18(NAN).kind, Decimal18::Kind::NaN);
}

// Qt sets the process locale from the environment; a German locale must change nothing.
class FormattersUnderGermanLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed on this machine";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

TEST_F(FormattersUnderGermanLocale, FormatsAsInAnyLocale)
{
    const NumberFormat us = NumberFormat::unitedStates();
    EXPECT_EQ(FormatGeneral(8.75L, 5, us), "8.75");
    EXPECT_EQ(FormatGeneral(0.000015L, 5, us), "1.5E-5");
    EXPECT_EQ(FormatFixed(786.7L, 15, 2, us), "786.70");
    EXPECT_EQ(FormatCurrency(1234567.891L, 15, 2, us), "$1,234,567.89");
    EXPECT_EQ(FormatGeneral(1e300L, 5, us), "1E300");
}

} // namespace
