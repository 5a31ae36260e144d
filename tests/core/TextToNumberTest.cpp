// SPDX-License-Identifier: MIT
// Reading numbers from text: valid forms, rejected forms with their messages, locale freedom.
#include "TextToNumber.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <string>

namespace {

struct FloatCase
{
    const char *name;
    const char *text;
    const char *decimalPoint;
    double expected;
};

class TextToFloatTest : public testing::TestWithParam<FloatCase>
{
};

TEST_P(TextToFloatTest, ReadsNumber)
{
    const FloatCase &c = GetParam();
    EXPECT_EQ(TextToFloat(c.text, c.decimalPoint), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Valid, TextToFloatTest,
    testing::Values(
        FloatCase {"Loan", "100000.00", ".", 100000.0}, FloatCase {"Term", "30", ".", 30.0},
        FloatCase {"Rate", "8.750", ".", 8.75}, FloatCase {"Payment", "786.70", ".", 786.7},
        FloatCase {"CommaSeparator", "8,750", ",", 8.75},
        FloatCase {"MultiByteSeparator", "8\u066b75", "\u066b", 8.75},
        FloatCase {"Negative", "-2.5", ".", -2.5}, FloatCase {"Plus", "+3", ".", 3.0},
        FloatCase {"Blanks", "  8.75  ", ".", 8.75}, FloatCase {"NoIntegerDigits", ".5", ".", 0.5},
        FloatCase {"NoDecimalDigits", "5.", ".", 5.0}, FloatCase {"Exponent", "1e3", ".", 1000.0},
        FloatCase {"ExponentWithSign", "1.5E-2", ".", 0.015},
        FloatCase {"ExponentPlus", "2,5e+1", ",", 25.0},
        FloatCase {"LeadingZeros", "000123.4500", ".", 123.45},
        FloatCase {"NegativeZero", "-0.00", ".", 0.0},
        // Round to nearest double: 2^53 + 1 lies halfway between 2^53 and 2^53 + 2.
        FloatCase {"HalfwayToEven", "9007199254740993", ".", 9007199254740992.0},
        FloatCase {"AboveHalfway", "9007199254740993.0000001", ".", 9007199254740994.0},
        FloatCase {"LongMantissa", "3.14159265358979323846264338327950288", ".",
                   3.14159265358979323846},
        // Below the smallest double the nearest value is zero.
        FloatCase {"Underflow", "1e-400", ".", 0.0}),
    [](const testing::TestParamInfo<FloatCase> &row) { return std::string(row.param.name); });

TEST(TextToFloat, UnderflowKeepsSign)
{
    EXPECT_TRUE(std::signbit(TextToFloat("-1e-400", ".")));
}

struct InvalidCase
{
    const char *name;
    const char *text;
    const char *decimalPoint;
};

class TextToFloatInvalidTest : public testing::TestWithParam<InvalidCase>
{
};

TEST_P(TextToFloatInvalidTest, RaisesConvertErrorNamingText)
{
    const InvalidCase &c = GetParam();
    try {
        TextToFloat(c.text, c.decimalPoint);
        FAIL() << "no EConvertError for '" << c.text << "'";
    } catch (const EConvertError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + std::string(c.text) + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Invalid, TextToFloatInvalidTest,
    testing::Values(
        InvalidCase {"Empty", "", "."}, InvalidCase {"Blanks", "   ", "."},
        InvalidCase {"MinusOnly", "-", "."}, InvalidCase {"PlusOnly", "+", "."},
        InvalidCase {"PointOnly", ".", "."}, InvalidCase {"MinusPoint", "-.", "."},
        InvalidCase {"OtherSeparator", "1.5", ","}, InvalidCase {"CommaWithPoint", "1,5", "."},
        InvalidCase {"TwoSeparators", "1.2.3", "."},
        InvalidCase {"ThousandsSeparator", "1,000.5", "."},
        InvalidCase {"InnerBlank", "1 000", "."}, InvalidCase {"ExponentWithoutDigits", "1e", "."},
        InvalidCase {"ExponentSignOnly", "1e+", "."}, InvalidCase {"ExponentOnly", "e5", "."},
        InvalidCase {"Letters", "abc", "."}, InvalidCase {"TrailingLetter", "1.5x", "."},
        InvalidCase {"TrailingMinus", "1-", "."}, InvalidCase {"TwoSigns", "--1", "."},
        InvalidCase {"Infinity", "inf", "."}, InvalidCase {"NotANumber", "nan", "."},
        InvalidCase {"Hexadecimal", "0x10", "."}, InvalidCase {"BlanksKeptInMessage", " 1x ", "."},
        InvalidCase {"BeyondDouble", "1e400", "."},
        InvalidCase {"BeyondDoubleNegative", "-2e308", "."}),
    [](const testing::TestParamInfo<InvalidCase> &row) { return std::string(row.param.name); });

struct IntCase
{
    const char *name;
    const char *text;
    std::int32_t expected;
};

class TextToIntTest : public testing::TestWithParam<IntCase>
{
};

TEST_P(TextToIntTest, ReadsInteger)
{
    const IntCase &c = GetParam();
    EXPECT_EQ(TextToInt(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Valid, TextToIntTest,
                         testing::Values(IntCase {"Term", "30", 30}, IntCase {"Negative", "-5", -5},
                                         IntCase {"Plus", "+7", 7},
                                         IntCase {"LeadingZeros", "007", 7},
                                         IntCase {"Zero", "0", 0}, IntCase {"MinusZero", "-0", 0},
                                         IntCase {"Largest", "2147483647", INT32_MAX},
                                         IntCase {"Smallest", "-2147483648", INT32_MIN}),
                         [](const testing::TestParamInfo<IntCase> &row) {
                             return std::string(row.param.name);
                         });

class TextToIntInvalidTest : public testing::TestWithParam<const char *>
{
};

TEST_P(TextToIntInvalidTest, RaisesConvertErrorNamingText)
{
    const std::string text = GetParam();
    try {
        TextToInt(text);
        FAIL() << "no EConvertError for '" << text << "'";
    } catch (const EConvertError &error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

// The term's text comes from FormatGeneral with 15 digits: fractions and the exponent form of
// huge terms must be refused, like anything outside the 32-bit range.
INSTANTIATE_TEST_SUITE_P(Invalid, TextToIntInvalidTest,
                         testing::Values("2.5", "3E20", "", "-", "+", " 30", "30 ", "1,000",
                                         "2147483648", "-2147483649", "99999999999999999999", "12a",
                                         "--1"));

// Qt sets the process locale from the environment; under de_DE the C library reads "1.5" as 1.
class TextToNumberUnderGermanLocale : public testing::Test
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

TEST_F(TextToNumberUnderGermanLocale, ReadsWithTheGivenSeparatorOnly)
{
    EXPECT_EQ(TextToFloat("1.5", "."), 1.5);
    EXPECT_EQ(TextToFloat("1,5", ","), 1.5);
    EXPECT_EQ(TextToFloat("786.70", "."), 786.7);
    EXPECT_THROW(TextToFloat("1,5", "."), EConvertError);
    EXPECT_EQ(TextToInt("30"), 30);
}

} // namespace
