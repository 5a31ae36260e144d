// SPDX-License-Identifier: MIT
// The checked extended arithmetic raises where the floating-point flags would, and only there.
#include "Extended.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

enum class Outcome { None, InvalidOp, ZeroDivide, Overflow };

constexpr long double Max = std::numeric_limits<long double>::max();
constexpr long double Min = std::numeric_limits<long double>::min();

struct OpCase
{
    const char *name;
    char op; // + - * / l(n) e(xp)
    long double a;
    long double b;
    Outcome expected;
};

// Test names carry the case name; print that instead of the bytes.
void PrintTo(const OpCase &c, std::ostream *os)
{
    *os << c.name;
}

const OpCase opCases[] = {
    {"AddFinite", '+', 1, 2, Outcome::None},
    {"AddOverflow", '+', Max, Max, Outcome::Overflow},
    {"SubOverflow", '-', -Max, Max, Outcome::Overflow},
    {"MulOverflow", '*', Max, 2, Outcome::Overflow},
    {"MulUnderflowIsSilent", '*', Min, Min, Outcome::None},
    {"DivFinite", '/', 1, 3, Outcome::None},
    {"DivByZero", '/', 1, 0, Outcome::ZeroDivide},
    {"NegativeDivByZero", '/', -1, 0, Outcome::ZeroDivide},
    {"ZeroByZero", '/', 0, 0, Outcome::InvalidOp},
    {"DivOverflow", '/', Max, 0.5L, Outcome::Overflow},
    {"DivUnderflowIsSilent", '/', Min, Max, Outcome::None},
    {"LnPositive", 'l', 2, 0, Outcome::None},
    {"LnOfZero", 'l', 0, 0, Outcome::ZeroDivide},
    {"LnOfNegative", 'l', -1e-30L, 0, Outcome::InvalidOp},
    {"ExpFinite", 'e', 218, 0, Outcome::None},
    {"ExpOverflow", 'e', 12000, 0, Outcome::Overflow},
    {"ExpUnderflowIsSilent", 'e', -12000, 0, Outcome::None},
};

long double checkedOp(const OpCase &c)
{
    switch (c.op) {
    case '+':
        return ext::add(c.a, c.b);
    case '-':
        return ext::sub(c.a, c.b);
    case '*':
        return ext::mul(c.a, c.b);
    case '/':
        return ext::div(c.a, c.b);
    case 'l':
        return ext::ln(c.a);
    default:
        return ext::exp(c.a);
    }
}

Outcome checkedOutcome(const OpCase &c)
{
    try {
        checkedOp(c);
        return Outcome::None;
    } catch (const EInvalidOp &) {
        return Outcome::InvalidOp;
    } catch (const EZeroDivide &) {
        return Outcome::ZeroDivide;
    } catch (const EOverflow &) {
        return Outcome::Overflow;
    }
}

// The hardware's verdict: operands and result pinned in memory around the operation, so that
// the optimiser can neither move the operation past the flag test nor drop it.
Outcome flagOutcome(const OpCase &c)
{
    long double a = c.a;
    long double b = c.b;
    std::feclearexcept(FE_ALL_EXCEPT);
    __asm__ volatile("" : "+m"(a), "+m"(b));
    long double r = 0;
    switch (c.op) {
    case '+':
        r = a + b;
        break;
    case '-':
        r = a - b;
        break;
    case '*':
        r = a * b;
        break;
    case '/':
        r = a / b;
        break;
    case 'l':
        r = std::log(a);
        break;
    default:
        r = std::exp(a);
        break;
    }
    __asm__ volatile("" : "+m"(r));
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (flags & FE_INVALID)
        return Outcome::InvalidOp;
    if (flags & FE_DIVBYZERO)
        return Outcome::ZeroDivide;
    if (flags & FE_OVERFLOW)
        return Outcome::Overflow;
    return Outcome::None;
}

class ExtendedOpTest : public testing::TestWithParam<OpCase>
{
};

TEST_P(ExtendedOpTest, RaisesTheExpectedFailure)
{
    EXPECT_EQ(checkedOutcome(GetParam()), GetParam().expected);
}

TEST_P(ExtendedOpTest, AgreesWithTheFloatingPointFlags)
{
    EXPECT_EQ(checkedOutcome(GetParam()), flagOutcome(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Extended, ExtendedOpTest, testing::ValuesIn(opCases),
                         [](const testing::TestParamInfo<OpCase> &caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(Extended, ResultsAreThePlainExtendedOnes)
{
    EXPECT_EQ(ext::div(1, 3), 1.0L / 3);
    EXPECT_EQ(ext::exp(-12000), 0.0L);
    EXPECT_EQ(ext::ln(1), 0.0L);
}

} // namespace
