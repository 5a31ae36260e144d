// SPDX-License-Identifier: MIT
// The loan formulas: their documented values, their failures, and the settled interest rate.
#include "LoanFormulas.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <ostream>
#include <string>

namespace {

// Reference values from an evaluation of the same steps in 60-digit decimal arithmetic, with
// every Real6 store rounded exactly; the rates are the root of the annuity equation found by
// bisection in that arithmetic.
constexpr long double PaymentAt875Over360 = 786.700405613519L;
constexpr long double PaymentAt875Over12 = 8733.55870133638L;

Real6 monthly(long double annualPercent)
{
    return R6(annualPercent / 1200);
}

TEST(CalcPayment, StartLoanGivesTheStartPayment)
{
    const Real6 p = CalcPayment(R6(100000), monthly(8.75L), 360);
    EXPECT_NEAR(p, PaymentAt875Over360, 1e-9L);
    EXPECT_NEAR(p, 786.7L, 0.05L);
}

TEST(CalcPayment, ZeroRateIsAmountOverMonths)
{
    EXPECT_EQ(CalcPayment(R6(100000), Real6(), 360).value(), R6(100000.0L / 360).value());
}

TEST(CalcPayment, ZeroMonthsIsZeroWhateverTheRate)
{
    EXPECT_EQ(CalcPayment(R6(100000), monthly(8.75L), 0).value(), 0.0L);
    EXPECT_EQ(CalcPayment(R6(100000), Real6(), 0).value(), 0.0L);
    EXPECT_EQ(CalcPayment(R6(100000), R6(-5), 0).value(), 0.0L); // not even looked at
}

TEST(CalcPayment, NegativeMonthsGiveANegativePayment)
{
    EXPECT_LT(CalcPayment(R6(100000), monthly(8.75L), -360), 0.0L);
}

TEST(CalcPayment, RateOfMinusOneIsADivisionByZero)
{
    EXPECT_THROW(CalcPayment(R6(100000), R6(-1), 360), EZeroDivide);
}

TEST(CalcPayment, RateBelowMinusOneIsAnInvalidOperation)
{
    EXPECT_THROW(CalcPayment(R6(100000), R6(-1.0000625L), 360), EInvalidOp);
}

TEST(CalcPayment, ResultOf2To127IsAnOverflow)
{
    // 100 % a month over one month: the payment is twice the amount.
    EXPECT_THROW(CalcPayment(R6(0x1p126L), R6(1), 1), EOverflow);
    EXPECT_EQ(CalcPayment(R6(0x1p125L), R6(1), 1).value(), 0x1p126L);
}

TEST(CalcPayment, ResultBelow2ToMinus128IsZero)
{
    EXPECT_EQ(CalcPayment(R6(0x1p-125L), Real6(), 360).value(), 0.0L);
}

TEST(CalcPayment, RateWhoseDiscountRoundsToOneGivesTheZeroRateLimit)
{
    // (1 + 1E-16)^-360 rounds to 1 as a Real6: the limit, not a division by zero.
    EXPECT_EQ(CalcPayment(R6(100000), R6(1e-16L), 360).value(), R6(100000.0L / 360).value());
}

TEST(CalcPV, StartPaymentRepaysTheStartLoan)
{
    const Real6 pv = CalcPV(Real6(), R6(8.75L), R6(786.7L), 360);
    EXPECT_NEAR(pv, 99999.9484415054L, 1e-7L);
    EXPECT_LT(pv, 100000.0L);
    EXPECT_EQ(std::lround(pv.value()), 100000);
}

TEST(CalcPV, ZeroRateIsPaymentTimesMonths)
{
    EXPECT_EQ(CalcPV(Real6(), Real6(), R6(786.7L), 360).value(), R6(R6(786.7L) * 360).value());
    EXPECT_EQ(CalcPV(Real6(), Real6(), R6(786.7L), 0).value(), 0.0L);
}

TEST(CalcPV, FutureValueIsDiscountedAndDeducted)
{
    const Real6 without = CalcPV(Real6(), R6(8.75L), R6(786.7L), 360);
    const Real6 with = CalcPV(R6(1000), R6(8.75L), R6(786.7L), 360);
    EXPECT_NEAR(without - with, 73.132972240448L, 1e-7L); // 1000 * (1 + 8.75/1200)^-360
}

TEST(CalcPV, ZeroMonthsGiveMinusTheFutureValue)
{
    EXPECT_NEAR(CalcPV(R6(1000), R6(8.75L), R6(786.7L), 0), -1000.0L, 1e-9L);
    EXPECT_EQ(CalcPV(Real6(), R6(8.75L), R6(786.7L), 0).value(), 0.0L);
}

TEST(CalcPV, RateOfMinus1200PercentOrBelowFails)
{
    EXPECT_THROW(CalcPV(Real6(), R6(-1200), R6(786.7L), 360), EZeroDivide);
    EXPECT_THROW(CalcPV(Real6(), R6(-1200.75L), R6(786.7L), 360), EInvalidOp);
}

TEST(CalcPV, HighRateOverLongTermOverflows)
{
    EXPECT_THROW(CalcPV(Real6(), R6(1000), R6(786.7L), 360), EOverflow);
}

TEST(CalcPV, RateSoSmallThatOnePlusItRoundsToOneGivesTheZeroRateAmount)
{
    // Without this the formula gives 0 (and 0 / 0 when the monthly rate rounds to 0 itself).
    EXPECT_EQ(CalcPV(Real6(), R6(1e-13L), R6(786.7L), 360).value(), R6(R6(786.7L) * 360).value());
    EXPECT_EQ(CalcPV(Real6(), R6(0x1p-127L), R6(786.7L), 360).value(),
              R6(R6(786.7L) * 360).value());
}

TEST(CalcPV, RateSoSmallThatOnePlusItRoundsToOneStillDeductsTheFutureValue)
{
    // The limit of the formula as the rate goes to 0 is Payment * Months - FutureValue:
    // 786.7 * 360 - 1000 = 282212.
    EXPECT_NEAR(CalcPV(R6(1000), R6(1e-12L), R6(786.7L), 360), 282212.0L, 0.01L);
}

struct RateCase
{
    const char *name;
    long double amount;
    long double payment;
    int months;
    long double rate; // annual percent, the root of the annuity equation
};

// Test names carry the case name; print that instead of the bytes.
void PrintTo(const RateCase &c, std::ostream *os)
{
    *os << c.name;
}

// Where a rate exists it is the root, correct far beyond the three decimals a cell shows.
// The fixed-point iteration alone gives 8.824 (cap reached) for the one-year case, 4.923 and
// 7.425 (tolerance stop) for 15 and 5 years, and drifts to about 0.010 instead of the negative
// rate when the payments add up to less than the amount.
const RateCase rateCases[] = {
    {"StartInputs", 100000, 786.7L, 360, 8.74999432085315L},
    {"OneYearAtTheStartRate", 100000, PaymentAt875Over12, 12, 8.75000000049477L},
    {"FifteenYears", 100000, 786.7L, 180, 4.92129906918126L},
    {"FiveYears", 100000, 2000, 60, 7.4200957935027L},
    {"PaymentsShortOfTheAmount", 100000, 250, 360, -0.688441700021031L},
    {"TinyPayment", 100000, 0.01L, 360, -41.7906060280511L},
};

class CalcIRRateTest : public testing::TestWithParam<RateCase>
{
};

TEST_P(CalcIRRateTest, IsTheRootOfTheAnnuityEquation)
{
    const RateCase &c = GetParam();
    const Real6 rate = CalcIR(R6(c.amount), Real6(), R6(c.payment), c.months);
    EXPECT_NEAR(rate, c.rate, 1e-9L * std::fmax(1, std::fabs(c.rate)));
}

INSTANTIATE_TEST_SUITE_P(CalcIR, CalcIRRateTest, testing::ValuesIn(rateCases),
                         [](const testing::TestParamInfo<RateCase> &caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(CalcIR, RootsFitTheirPayments)
{
    // Over a spread of terms and rates, negative ones included, the settled rate pays off the
    // amount with the payment that went in: A x / (1 - (1 + x)^-n) = P, evaluated here apart
    // from the solver.
    for (int months : {1, 2, 12, 60, 180, 360, 600}) {
        for (long double percent : {-50.0L, -5.0L, -0.01L, 0.01L, 3.0L, 8.75L, 40.0L, 500.0L}) {
            const long double amount = 100000;
            const Real6 payment = CalcPayment(R6(amount), monthly(percent), months);
            const long double x = CalcIR(R6(amount), Real6(), payment, months) / 1200;
            const long double paid = amount * x / -std::expm1(-months * std::log1p(x));
            EXPECT_NEAR(paid / payment, 1.0L, 1e-10L)
                << months << " months at " << static_cast<double>(percent) << " %";
        }
    }
}

TEST(CalcIR, AgreesWithBisectionOverAWideRange)
{
    // Amounts and payments from 1E-6 to 1E12 and terms from 1 month to 100 years: wherever a
    // rate exists, the result is the root that plain bisection on the annuity equation finds.
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> exponent(-6, 12);
    std::uniform_int_distribution<int> term(1, 1200);
    for (int i = 0; i < 3000; ++i) {
        const Real6 amount = R6(std::pow(10.0L, exponent(random)));
        const Real6 payment = R6(std::pow(10.0L, exponent(random)));
        const int months = term(random);
        const long double rate = CalcIR(amount, Real6(), payment, months);

        auto excess = [&](long double x) { // payment that x needs, less the payment given
            if (x == 0)
                return amount / months - payment;
            return amount * x / -std::expm1(-months * std::log1p(x)) - payment;
        };
        long double lo = -1;
        long double hi = std::fmax(1.0L, 2 * payment / amount);
        for (int k = 0; k < 400; ++k) {
            const long double mid = lo + (hi - lo) / 2;
            if (mid <= lo || mid >= hi)
                break;
            (excess(mid) < 0 ? lo : hi) = mid;
        }
        const long double root = (lo + hi) / 2 * 1200;
        EXPECT_NEAR(rate, root, 1e-9L * std::fmax(1, std::fabs(root)))
            << "amount " << static_cast<double>(amount) << ", payment "
            << static_cast<double>(payment) << ", " << months << " months";
    }
}

TEST(CalcIR, DeductFractionReducesTheAmount)
{
    EXPECT_EQ(CalcIR(R6(100000), R6(0.5L), R6(786.7L), 360).value(),
              CalcIR(R6(50000), Real6(), R6(786.7L), 360).value());
    EXPECT_NEAR(CalcIR(R6(100000), R6(0.5L), R6(786.7L), 360), 18.8109471235075L, 1e-8L);
}

TEST(CalcIR, PaymentExactlyRepayingTheAmountIsZeroRate)
{
    EXPECT_EQ(CalcIR(R6(36000), Real6(), R6(100), 360).value(), 0.0L);
}

TEST(CalcIR, NoRateWithoutMonthsAmountOrPayment)
{
    EXPECT_EQ(CalcIR(R6(100000), Real6(), R6(786.7L), 0).value(), 0.0L);
    EXPECT_EQ(CalcIR(Real6(), Real6(), R6(786.7L), 360).value(), 0.0L);
    EXPECT_EQ(CalcIR(R6(100000), R6(1), R6(786.7L), 360).value(), 0.0L); // all deducted
    EXPECT_EQ(CalcIR(R6(100000), Real6(), Real6(), 360).value(), 0.0L);
}

TEST(CalcIR, NegativePaymentKeepsTheIteratedRate)
{
    // No rate exists; the fixed-point iteration's value stands (about -6 % after 99 updates).
    const Real6 rate = CalcIR(R6(100000), Real6(), R6(-500), 360);
    EXPECT_NEAR(rate, -5.999275832502462L, 1e-9L);
}

TEST(CalcIR, NegativePaymentOnASmallLoanOverflows)
{
    EXPECT_THROW(CalcIR(R6(5000), Real6(), R6(-2000), 360), EOverflow);
}

TEST(CalcIR, RateBeyondTheReal6RangeOverflows)
{
    EXPECT_THROW(CalcIR(R6(1e-30L), Real6(), R6(1e30L), 360), EOverflow);
}

} // namespace
