// SPDX-License-Identifier: MIT
// Real6 stores: rounding to 40 bits with ties away from zero, overflow, underflow, stored bytes.
#include "Real6.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct RoundCase
{
    const char *name;
    long double in;
    long double stored;
};

// Test names carry the case name; print that instead of the bytes.
void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << c.name;
}

// Near 1 a Real6 step is 2^-39; between 2 and 4 it is 2^-38.
const RoundCase roundCases[] = {
    {"Exact", 8.75L, 8.75L},
    {"Zero", 0.0L, 0.0L},
    {"BelowHalfStepDown", 1 + 0x1p-41L, 1},
    {"TieAwayFromZero", 1 + 0x1p-40L, 1 + 0x1p-39L},
    {"JustBelowTieDown", 1 + 0x1p-40L - 0x1p-62L, 1},
    {"JustAboveTieUp", 1 + 0x1p-40L + 0x1p-62L, 1 + 0x1p-39L},
    // Ties to even would give 1 + 2^-38 here as well, but 1 for the plain tie above.
    {"TieFromOddAway", 1 + 3 * 0x1p-40L, 1 + 0x1p-38L},
    {"NegativeTieAwayFromZero", -(1 + 0x1p-40L), -(1 + 0x1p-39L)},
    {"CarryIntoNextPower", 2 - 0x1p-40L, 2},
    {"LargestKept", 0x1.fffffffffep126L, 0x1.fffffffffep126L},
    {"BelowLargestTieKept", 0x1.fffffffffep126L + 0x1p85L, 0x1.fffffffffep126L},
    {"SmallestKept", 0x1p-128L, 0x1p-128L},
    {"RoundsUpToSmallest", 0x1p-128L - 0x1p-170L, 0x1p-128L},
    {"BelowSmallestIsZero", 0x1.ffffp-129L, 0},
    {"NegativeBelowSmallestIsZero", -0x1p-129L, 0},
    {"ExtendedSubnormalIsZero", std::numeric_limits<long double>::denorm_min(), 0},
};

class Real6RoundTest : public testing::TestWithParam<RoundCase>
{
};

TEST_P(Real6RoundTest, StoresTheNearest40BitValue)
{
    EXPECT_EQ(R6(GetParam().in).value(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Real6, Real6RoundTest, testing::ValuesIn(roundCases),
                         [](const testing::TestParamInfo<RoundCase> &caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(Real6, OneTenthKeeps40Bits)
{
    // 0.1 = 0x1.999999999(9...)p-4: forty bits end in ...9 and round up to ...a.
    EXPECT_EQ(R6(0.1L).value(), 0x1.999999999ap-4L);
    EXPECT_NE(R6(0.1L).value(), 0.1L);
}

TEST(Real6, OverflowsAt2To127AfterRounding)
{
    EXPECT_THROW(R6(0x1p127L), EOverflow);
    EXPECT_THROW(R6(-0x1p127L), EOverflow);
    // Halfway between the largest Real6 and 2^127 rounds away, to 2^127.
    EXPECT_THROW(R6(0x1.fffffffffep126L + 0x1p86L), EOverflow);
    EXPECT_THROW(R6(std::numeric_limits<long double>::infinity()), EOverflow);
    EXPECT_THROW(R6(std::numeric_limits<long double>::max()), EOverflow);
}

TEST(Real6, NaNIsAnInvalidOperation)
{
    EXPECT_THROW(R6(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
}

TEST(Real6, ArithmeticBetweenStoresIsExtended)
{
    // A value in a long double keeps 64 bits until it is stored again.
    const Real6 third = R6(1.0L / 3);
    const long double sum = third + third + third;
    EXPECT_NE(sum, 1.0L);
    EXPECT_EQ(R6(sum).value(), 1.0L);
}

struct BytesCase
{
    const char *name;
    long double value;
    std::array<std::uint8_t, 6> bytes;
};

// Test names carry the case name; print that instead of the bytes.
void PrintTo(const BytesCase &c, std::ostream *os)
{
    *os << c.name;
}

// The 6-byte form: exponent byte (bias 129), then 39 fraction bits, the sign on top.
const BytesCase bytesCases[] = {
    {"Zero", 0, {0, 0, 0, 0, 0, 0}},
    {"One", 1, {0x81, 0, 0, 0, 0, 0}},
    {"MinusOne", -1, {0x81, 0, 0, 0, 0, 0x80}},
    {"Half", 0.5L, {0x80, 0, 0, 0, 0, 0}},
    {"EightPointSevenFive", 8.75L, {0x84, 0, 0, 0, 0, 0x0C}},
    {"Hundred", 100, {0x87, 0, 0, 0, 0, 0x48}},
    {"OneTenth", 0.1L, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
    {"Largest", 0x1.fffffffffep126L, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"Smallest", 0x1p-128L, {0x01, 0, 0, 0, 0, 0}},
};

class Real6BytesTest : public testing::TestWithParam<BytesCase>
{
};

TEST_P(Real6BytesTest, StoredForm)
{
    EXPECT_EQ(R6(GetParam().value).bytes(), GetParam().bytes);
}

TEST_P(Real6BytesTest, ReadsBackFromItsBytes)
{
    EXPECT_EQ(Real6::fromBytes(GetParam().bytes).value(), R6(GetParam().value).value());
}

INSTANTIATE_TEST_SUITE_P(Real6, Real6BytesTest, testing::ValuesIn(bytesCases),
                         [](const testing::TestParamInfo<BytesCase> &caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

} // namespace
