// SPDX-License-Identifier: MIT
// The loan formulas: payment, present value and interest rate of an end-of-month annuity.
#include "LoanFormulas.h"

#include "Extended.h"

#include <cmath>
#include <limits>

namespace {

// The constants as the formulas hold them, in extended precision.
constexpr long double PerCentPerYearToMonthly = 1.0L / 1200.0L;
constexpr long double OneTwelfth = 1.0L / 12.0L;
constexpr long double Tolerance = 1e-6L;
constexpr long double OneThousandth = 0.001L;
constexpr int IterationCap = 100; // the counter starts at 1 and runs while below the cap

// ln|e^z - 1| for z != 0, without overflow for large z.
long double lnAbsExpm1(long double z)
{
    if (z > 40.0L)
        return z + std::log1p(-std::exp(-z));
    return std::log(std::fabs(std::expm1(z)));
}

// The monthly rate x at which `payment` repays `amount` over `months` months, for payment,
// amount and months all above 0, where exactly one such rate exists.
//
// With w = ln(1 + x) the annuity equation payment = amount * x / (1 - (1 + x)^-n) reads
//     G(w) = ln(e^w - 1) - ln(1 - e^(-n w)) - ln(payment / amount) = 0     (w != 0),
// extended continuously to w = 0 by G(0) = -ln n - ln(payment / amount). G rises strictly, with
// slope n far left of 0, (n + 1) / 2 at 0 and 1 far right of 0: unlike the fixed-point form of
// the equation, it has no root at 0 to drift into, and Newton's method converges quickly on
// it. Each Newton step that would leave the bracket around the root, or would not shrink it
// fast enough, is replaced by a bisection, so the solver converges for every input.
long double solveMonthlyRate(long double amount, long double payment, long double months)
{
    const long double n = months;
    if (payment * n == amount)
        return 0.0L;
    const long double c = std::log(payment) - std::log(amount); // ln(payment / amount)
    const long double g0 = -std::log(n) - c;
    if (g0 == 0.0L)
        return 0.0L;

    auto g = [&](long double w) {
        if (std::fabs(n * w) < 1e-4L) // series about 0, where the two logarithms cancel
            return g0 + w * (n + 1) / 2 + w * w * (1 - n * n) / 24;
        return lnAbsExpm1(w) - lnAbsExpm1(-n * w) - c;
    };
    auto slope = [&](long double w) {
        if (std::fabs(n * w) < 1e-4L)
            return (n + 1) / 2 + w * (1 - n * n) / 12;
        return 1.0L / -std::expm1(-w) - n / std::expm1(n * w);
    };

    // The root lies between 0 and these bounds: for w > 0, e^w - 1 <= payment / amount; for
    // w < 0, e^(n |w|) - 1 <= amount / payment.
    long double lo;
    long double hi;
    if (g0 < 0.0L) {
        lo = 0.0L;
        hi = c > 40.0L ? c + 1.0L : std::log1p(std::exp(c));
    } else {
        hi = 0.0L;
        lo = -(-c > 40.0L ? -c + 1.0L : std::log1p(std::exp(-c))) / n;
    }
    // The tangent at 0 lies above the concave G, so its root is a start left of the root.
    long double w = -g0 / ((n + 1) / 2);
    if (!(w > lo && w < hi))
        w = (lo + hi) / 2;

    long double stepBefore = hi - lo;
    long double step = stepBefore;
    for (int i = 0; i < 200; ++i) {
        const long double gw = g(w);
        if (gw == 0.0L)
            return std::expm1(w);
        if (gw < 0.0L)
            lo = w;
        else
            hi = w;
        const long double dw = gw / slope(w);
        const long double next = w - dw;
        if (!(next > lo && next < hi) || std::fabs(2 * dw) > std::fabs(stepBefore)) {
            stepBefore = step;
            step = (hi - lo) / 2;
            w = lo + step;
        } else {
            stepBefore = step;
            step = dw;
            w = next;
        }
        const long double resolution = 4 * std::numeric_limits<long double>::epsilon()
            * std::fmax(std::fabs(w), std::numeric_limits<long double>::min());
        if (std::fabs(step) <= resolution || hi - lo <= resolution)
            break;
    }
    return std::expm1(w);
}

} // namespace

Real6 CalcPayment(Real6 Amount, Real6 MonthlyRate, std::int32_t Months)
{
    if (Months == 0)
        return Real6();
    const long double n = Months;
    if (MonthlyRate == 0.0L)
        return R6(ext::div(Amount, n));
    const Real6 t = R6(ext::exp(ext::mul(-n, ext::ln(ext::add(MonthlyRate, 1.0L)))));
    // A rate so close to 0 that (1 + r)^-n rounds to 1 has the zero-rate payment as its limit;
    // the closed formula would divide by zero there.
    if (t == 1.0L)
        return R6(ext::div(Amount, n));
    return R6(ext::div(ext::mul(MonthlyRate, Amount), ext::sub(1.0L, t)));
}

Real6 CalcPV(Real6 FutureValue, Real6 AnnualRate, Real6 Payment, std::int32_t Months)
{
    const long double n = Months;
    if (AnnualRate == 0.0L)
        return R6(ext::mul(Payment, n));
    const Real6 r = R6(ext::mul(AnnualRate, PerCentPerYearToMonthly));
    const Real6 q = R6(ext::add(r, 1.0L));
    // A rate so close to 0 that 1 + r rounds to 1 would give 0 (or 0 / 0 when r itself rounds
    // to 0); its limit is the zero-rate amount.
    if (q == 1.0L)
        return R6(ext::mul(Payment, n));
    const long double lnQ = ext::ln(q);
    const Real6 t = R6(ext::exp(ext::mul(-n, lnQ)));
    const long double a = ext::add(ext::mul(r, FutureValue), Payment);
    const Real6 u = R6(ext::sub(a, ext::mul(Payment, ext::exp(ext::mul(n, lnQ)))));
    return R6(ext::div(-ext::mul(t, u), r));
}

Real6 CalcIR(Real6 Amount, Real6 DeductFraction, Real6 Payment, std::int32_t Months)
{
    const Real6 amount = R6(ext::mul(Amount, ext::sub(1.0L, DeductFraction)));
    long double y = 0.0L; // the last iterate, monthly fraction
    if (Months > 0 && amount > 0.0L && Payment > 0.0L) {
        // A rate exists and is unique: settle it instead of stopping at an iteration's cap or
        // tolerance, or drifting into the trivial root 0 of the fixed-point form.
        y = R6(solveMonthlyRate(amount, Payment, Months));
    } else if (Months != 0 && amount != 0.0L) {
        // No rate exists (a payment of 0 or less, a negative amount or negative months): the
        // fixed-point iteration gives its value as it stands, or its failure.
        const long double n = Months;
        Real6 x = R6(ext::mul(R6(10.0L), OneTwelfth));
        Real6 diff = R6(1.0L);
        for (int k = 1; diff > Tolerance && k < IterationCap; ++k) {
            const long double discount = ext::exp(ext::mul(-n, ext::ln(ext::add(x, 1.0L))));
            const Real6 next = R6(ext::div(ext::mul(Payment, ext::sub(1.0L, discount)), amount));
            diff = R6(std::fabs(ext::sub(next, x)));
            x = next;
            y = next;
        }
    }
    return R6(ext::mul(ext::mul(y, 1200000.0L), OneThousandth));
}
