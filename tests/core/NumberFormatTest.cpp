// SPDX-License-Identifier: MIT
// Reading NumberFormat from the POSIX locales and mapping their placements onto the codes.
#include "NumberFormat.h"

#include "Formatters.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

bool localeInstalled(const char *name)
{
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (!locale)
        return false;
    freelocale(locale);
    return true;
}

#define REQUIRE_LOCALE(name)                                                                       \
    do {                                                                                           \
        if (!localeInstalled(name))                                                                \
            GTEST_SKIP() << "locale " << (name)                                                    \
                         << " is not installed (generate it with Debian's locales package)";       \
    } while (false)

void expectFallbacks(const NumberFormat &format)
{
    EXPECT_EQ(format.CurrencySymbol, "");
    EXPECT_EQ(format.PositiveCurrencyPattern, 0);
    EXPECT_EQ(format.NegativeCurrencyPattern, 0);
    EXPECT_EQ(format.ThousandsSeparator, ",");
    EXPECT_EQ(format.DecimalPoint, ".");
}

TEST(NumberFormat, UnitedStatesConventions)
{
    const NumberFormat us = NumberFormat::unitedStates();
    EXPECT_EQ(us.CurrencySymbol, "$");
    EXPECT_EQ(us.PositiveCurrencyPattern, 0);
    EXPECT_EQ(us.NegativeCurrencyPattern, 0);
    EXPECT_EQ(us.ThousandsSeparator, ",");
    EXPECT_EQ(us.DecimalPoint, ".");
}

// glibc's en_US: p_cs_precedes 1, p_sep_by_space 0 give "$1" (code 0); n_cs_precedes 1,
// n_sep_by_space 0, n_sign_posn 1 (sign before symbol and number) give "-$1" (code 1).
TEST(ReadNumberFormat, UnitedStatesLocale)
{
    REQUIRE_LOCALE("en_US.UTF-8");
    const NumberFormat format = ReadNumberFormat("en_US.UTF-8");
    EXPECT_EQ(format.CurrencySymbol, "$");
    EXPECT_EQ(format.PositiveCurrencyPattern, 0);
    EXPECT_EQ(format.NegativeCurrencyPattern, 1);
    EXPECT_EQ(format.ThousandsSeparator, ",");
    EXPECT_EQ(format.DecimalPoint, ".");
    EXPECT_EQ(FormatCurrency(-1234.5L, 15, 2, format), "-$1,234.50");
}

// de_DE: symbol after the number with a space (p_cs_precedes 0, p_sep_by_space 1: "1 $",
// code 3), negative with the sign first (n_sign_posn 1, n_sep_by_space 1: "-1 $", code 8).
TEST(ReadNumberFormat, GermanLocale)
{
    REQUIRE_LOCALE("de_DE.UTF-8");
    const NumberFormat format = ReadNumberFormat("de_DE.UTF-8");
    EXPECT_EQ(format.CurrencySymbol, "\u20ac");
    EXPECT_EQ(format.PositiveCurrencyPattern, 3);
    EXPECT_EQ(format.NegativeCurrencyPattern, 8);
    EXPECT_EQ(format.ThousandsSeparator, ".");
    EXPECT_EQ(format.DecimalPoint, ",");
    EXPECT_EQ(FormatCurrency(-1234.5L, 15, 2, format), "-1.234,50 \u20ac");
    EXPECT_EQ(FormatCurrency(1234.5L, 15, 2, format), "1.234,50 \u20ac");
}

// fr_FR: as de_DE, with the narrow no-break space U+202F as thousands separator.
TEST(ReadNumberFormat, FrenchLocale)
{
    REQUIRE_LOCALE("fr_FR.UTF-8");
    const NumberFormat format = ReadNumberFormat("fr_FR.UTF-8");
    EXPECT_EQ(format.CurrencySymbol, "\u20ac");
    EXPECT_EQ(format.PositiveCurrencyPattern, 3);
    EXPECT_EQ(format.NegativeCurrencyPattern, 8);
    EXPECT_EQ(format.ThousandsSeparator, "\u202f");
    EXPECT_EQ(format.DecimalPoint, ",");
    EXPECT_EQ(FormatCurrency(100000.0L, 10, 2, format), "100\u202f000,00 \u20ac");
}

// The C locale has no monetary data (CHAR_MAX, empty symbol) and no thousands separator.
TEST(ReadNumberFormat, CLocaleGivesFallbacks)
{
    expectFallbacks(ReadNumberFormat("C"));
}

TEST(ReadNumberFormat, MissingLocaleGivesFallbacks)
{
    ASSERT_FALSE(localeInstalled("xx_YY.UTF-8"));
    expectFallbacks(ReadNumberFormat("xx_YY.UTF-8"));
}

TEST(ReadNumberFormat, NullNameGivesFallbacks)
{
    expectFallbacks(ReadNumberFormat(nullptr));
}

// The user's settings come from the environment, one category at a time, and reading them
// touches neither the process locale nor the thread's.
class UserLocaleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : kVariables) {
            const char *value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        m_processLocale = std::setlocale(LC_ALL, nullptr);
    }
    void TearDown() override
    {
        for (const auto &[name, value] : m_saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        std::setlocale(LC_ALL, m_processLocale.c_str());
    }

private:
    static constexpr const char *kVariables[] = {"LC_ALL", "LC_NUMERIC", "LC_MONETARY", "LANG"};
    std::vector<std::pair<const char *, std::optional<std::string>>> m_saved;
    std::string m_processLocale;
};

TEST_F(UserLocaleTest, ReadsLocaleOfTheEnvironment)
{
    REQUIRE_LOCALE("de_DE.UTF-8");
    setenv("LANG", "de_DE.UTF-8", 1);
    const NumberFormat format = ReadNumberFormat();
    EXPECT_EQ(format.CurrencySymbol, "\u20ac");
    EXPECT_EQ(format.DecimalPoint, ",");
    EXPECT_EQ(format.NegativeCurrencyPattern, 8);
}

TEST_F(UserLocaleTest, FollowsEnvironmentNotProcessLocale)
{
    REQUIRE_LOCALE("de_DE.UTF-8");
    REQUIRE_LOCALE("en_US.UTF-8");
    setenv("LC_ALL", "en_US.UTF-8", 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const NumberFormat format = ReadNumberFormat();
    EXPECT_EQ(format.CurrencySymbol, "$");
    EXPECT_EQ(format.DecimalPoint, ".");
}

TEST_F(UserLocaleTest, LeavesProcessAndThreadLocaleAlone)
{
    REQUIRE_LOCALE("de_DE.UTF-8");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const locale_t threadBefore = uselocale(static_cast<locale_t>(nullptr));
    (void)ReadNumberFormat();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), threadBefore);
}

TEST_F(UserLocaleTest, ReadsEachCategoryFromItsOwnVariable)
{
    REQUIRE_LOCALE("de_DE.UTF-8");
    REQUIRE_LOCALE("en_US.UTF-8");
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    setenv("LC_MONETARY", "en_US.UTF-8", 1);
    const NumberFormat format = ReadNumberFormat();
    EXPECT_EQ(format.DecimalPoint, ",");
    EXPECT_EQ(format.ThousandsSeparator, ".");
    EXPECT_EQ(format.CurrencySymbol, "$");
    EXPECT_EQ(format.NegativeCurrencyPattern, 1);
}

TEST_F(UserLocaleTest, MissingMonetaryLocaleKeepsNumericSettings)
{
    REQUIRE_LOCALE("de_DE.UTF-8");
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    setenv("LC_MONETARY", "xx_YY.UTF-8", 1);
    const NumberFormat format = ReadNumberFormat();
    EXPECT_EQ(format.DecimalPoint, ",");
    EXPECT_EQ(format.CurrencySymbol, "");
    EXPECT_EQ(format.NegativeCurrencyPattern, 0);
}

// Each Windows placement against the POSIX settings that lay a negative amount out the same
// way ('-' sign, '$' symbol, '1' number), worked out from the C definitions of n_cs_precedes,
// n_sep_by_space and n_sign_posn.
struct PosixCase
{
    const char *layout;
    int csPrecedes;
    int sepBySpace;
    int signPosition;
    int expected;
};

class NegativePatternFromPosixTest : public testing::TestWithParam<PosixCase>
{
};

TEST_P(NegativePatternFromPosixTest, MapsToCodeWithSameLayout)
{
    const PosixCase &c = GetParam();
    EXPECT_EQ(NegativeCurrencyPatternFromPosix(c.csPrecedes, c.sepBySpace, c.signPosition),
              c.expected)
        << c.layout;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NegativePatternFromPosixTest,
    testing::Values(PosixCase {"($1)", 1, 0, 0, 0}, PosixCase {"-$1", 1, 0, 1, 1},
                    PosixCase {"-$1 sign before symbol", 1, 0, 3, 1}, PosixCase {"$-1", 1, 0, 4, 2},
                    PosixCase {"$1-", 1, 0, 2, 3}, PosixCase {"(1$)", 0, 0, 0, 4},
                    PosixCase {"-1$", 0, 0, 1, 5}, PosixCase {"1-$", 0, 0, 3, 6},
                    PosixCase {"1$-", 0, 0, 2, 7}, PosixCase {"1$- sign after symbol", 0, 0, 4, 7},
                    PosixCase {"-1 $", 0, 1, 1, 8}, PosixCase {"-$ 1", 1, 1, 1, 9},
                    PosixCase {"1 $-", 0, 1, 2, 10}, PosixCase {"$ 1-", 1, 1, 2, 11},
                    PosixCase {"$ -1", 1, 2, 4, 12}, PosixCase {"1- $", 0, 2, 3, 13},
                    PosixCase {"($ 1)", 1, 1, 0, 14}, PosixCase {"(1 $)", 0, 1, 0, 15},
                    // No monetary data, or values outside the defined ranges: the fallback.
                    PosixCase {"C locale", CHAR_MAX, CHAR_MAX, CHAR_MAX, 0},
                    PosixCase {"unknown sign position", 0, 1, 5, 0},
                    PosixCase {"unknown separation", 1, 3, 1, 0}),
    [](const testing::TestParamInfo<PosixCase> &row) {
        return "Case" + std::to_string(row.index);
    });

TEST(PositivePatternFromPosix, MapsPrecedenceAndSpace)
{
    EXPECT_EQ(PositiveCurrencyPatternFromPosix(1, 0), 0); // $1
    EXPECT_EQ(PositiveCurrencyPatternFromPosix(0, 0), 1); // 1$
    EXPECT_EQ(PositiveCurrencyPatternFromPosix(1, 1), 2); // $ 1
    EXPECT_EQ(PositiveCurrencyPatternFromPosix(0, 1), 3); // 1 $
    EXPECT_EQ(PositiveCurrencyPatternFromPosix(CHAR_MAX, CHAR_MAX), 0);
}

} // namespace
