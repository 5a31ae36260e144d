// SPDX-License-Identifier: MIT
// The loan formulas: payment, present value and interest rate of an end-of-month annuity.
#include "LoanFormulas.h"

#include "Extended.h"

#include <cmath>

namespace {

// The constants as the formulas hold them, in extended precision.
constexpr long double PerCentPerYearToMonthly = 1.0L / 1200.0L;
constexpr long double OneTwelfth = 1.0L / 12.0L;
constexpr long double Tolerance = 1e-6L;
constexpr long double OneThousandth = 0.001L;
constexpr int IterationCap = 100; // the counter starts at 1 and runs while below the cap

// The annuity equation in w = ln(1 + x), x the monthly rate:
//     G(w) = ln(e^w - 1) - ln(1 - e^(-n w)) - ln(payment / amount) = 0     (w != 0),
// extended continuously to w = 0 by G(0) = -ln n - ln(payment / amount). G rises strictly and
// is concave, with slope n far left of 0, (n + 1) / 2 at 0 and 1 far right of 0: unlike the
// fixed-point form of the equation, it has no root at 0 to drift into, and Newton's and
// Halley's methods converge quickly on it.
struct AnnuityEquation
{
    double n;
    double c; // ln(payment / amount)
    double g0; // G(0)

    struct Point
    {
        double value; // G(w)
        double slope; // G'(w)
        double curvature; // G''(w), 0 far from 0 where G is straight to the precision
    };

    // ln|e^z - 1| for z != 0, without overflow for large z.
    static double lnAbsExpm1(double z)
    {
        if (z > 40)
            return z + std::log1p(-std::exp(-z));
        return std::log(std::fabs(std::expm1(z)));
    }

    Point at(double w) const
    {
        const double nw = n * w;
        if (std::fabs(nw) < 1e-4) {
            // The two logarithms cancel near 0: their series instead, whose first omitted
            // terms lie far below the precision here.
            return {g0 + w * (n + 1) / 2 + w * w * (1 - n * n) / 24,
                    (n + 1) / 2 + w * (1 - n * n) / 12, (1 - n * n) / 12};
        }
        if (std::fabs(w) < 40 && std::fabs(nw) < 40) {
            // G and its derivatives from the same two exponentials: e^-w - 1 and e^(n w) - 1
            // follow from e^w - 1 and e^(-n w) - 1.
            const double e1 = std::expm1(w);
            const double e2 = std::expm1(-nw);
            const double r1 = 1 / e1;
            const double r2 = 1 / e2;
            return {std::log(std::fabs(e1 * r2)) - c, (1 + e1) * r1 + n * (1 + e2) * r2,
                    n * n * (1 + e2) * r2 * r2 - (1 + e1) * r1 * r1};
        }
        return {lnAbsExpm1(w) - lnAbsExpm1(-nw) - c, 1 / -std::expm1(-w) - n / std::expm1(nw), 0};
    }
};

// The root of G, by Halley's method safeguarded with bisection: a step that would leave the
// bracket around the root, or would not shrink it fast enough, becomes a bisection, so the
// solver converges for every input. In double precision, where the transcendental functions
// cost a fraction of their extended versions; good to about 1e-15.
struct DoubleRoot
{
    double w;
    double slope; // G' near w
};

DoubleRoot solveInDouble(const AnnuityEquation &g)
{
    // The root lies between 0 and these bounds: for w > 0, e^w - 1 <= payment / amount; for
    // w < 0, e^(n |w|) - 1 <= amount / payment.
    double lo;
    double hi;
    if (g.g0 == 0)
        return {0, (g.n + 1) / 2};
    double w = -g.g0 / ((g.n + 1) / 2); // the tangent at 0 lies above G: its root is left of G's
    if (g.g0 < 0) {
        lo = 0;
        hi = g.c > 40 ? g.c + 1 : std::log1p(std::exp(g.c));
        // Where the discount over the term is small, the root lies close below the bound.
        if (g.n * hi > 3)
            w = hi;
    } else {
        hi = 0;
        lo = -(-g.c > 40 ? -g.c + 1 : std::log1p(std::exp(-g.c))) / g.n;
    }
    if (!(w >= lo && w <= hi))
        w = (lo + hi) / 2;

    double stepBefore = hi - lo;
    double step = stepBefore;
    double slope = (g.n + 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const auto p = g.at(w);
        slope = p.slope;
        if (p.value == 0)
            return {w, slope};
        if (p.value < 0)
            lo = w;
        else
            hi = w;
        // Halley's step (Newton's corrected for the curvature) converges cubically.
        const double dw = 2 * p.value * p.slope / (2 * p.slope * p.slope - p.value * p.curvature);
        const double next = w - dw;
        stepBefore = step;
        const double scale = std::fmax(std::fabs(w), 1e-300);
        if (!(next > lo && next < hi) || std::fabs(2 * dw) > std::fabs(stepBefore)) {
            step = (hi - lo) / 2;
            w = lo + step;
            if (hi - lo <= 1e-15 * scale)
                break;
        } else {
            step = dw;
            w = next;
            // After a step this small the cubic convergence (quadratic where the curvature is
            // negligible anyway) has taken the error to about 1e-15.
            if (std::fabs(step) <= 1e-5 * scale)
                break;
        }
    }
    return {w, slope};
}

// The monthly rate x at which `payment` repays `amount` over `months` months, for payment,
// amount and months all above 0, where exactly one such rate exists: the root found in double
// precision, then settled by one Newton step in extended precision, which from a root good to
// about 1e-15 brings it to the extended precision.
long double solveMonthlyRate(long double amount, long double payment, long double months)
{
    if (payment * months == amount)
        return 0.0L;
    // Both Real6 values lie within 2^-128 .. 2^127: their ratio cannot overflow.
    const long double ratio = payment / amount;
    AnnuityEquation g;
    g.n = static_cast<double>(months);
    g.c = std::log(static_cast<double>(ratio));
    g.g0 = -std::log(g.n * static_cast<double>(ratio));
    const DoubleRoot root = solveInDouble(g);
    const long double x = std::expm1(root.w);

    // The Newton step in w = ln(1 + x) on G = ln(amount x / (payment D)), D = 1 - (1 + x)^-n:
    // at a root good to double precision G is tiny, ln(1 + rho) = rho to the extended precision,
    // and the slope need not be more exact than the double one.
    if (x == 0.0L)
        return x;
    const long double d = -std::expm1(-months * std::log1p(x));
    const long double rho = (amount * x - payment * d) / (payment * d);
    const long double step = rho / root.slope;
    if (!std::isfinite(step) || !(std::fabs(step) <= 1e-6L * std::fmax(1.0L, std::fabs(root.w))))
        return x; // no sound step: keep the double root
    return x - (1 + x) * step; // e^(w - step) - 1, to first order in the step
}

// Halley's steps from `w` (a start near the root) until one moves w by 1e-8 or less, at most
// `steps` of them; false where they do not settle. The last point is kept for the caller.
bool settleNear(const AnnuityEquation &g, double &w, AnnuityEquation::Point &p, int steps)
{
    for (int i = 0; i < steps; ++i) {
        p = g.at(w);
        const double dw = 2 * p.value * p.slope / (2 * p.slope * p.slope - p.value * p.curvature);
        if (!std::isfinite(dw))
            return false;
        w -= dw;
        if (std::fabs(dw) <= 1e-8)
            return true;
    }
    return false;
}

} // namespace

bool SolveAnnuityRate(double c, std::int32_t months, AnnuityRoot &root)
{
    if (months < 1)
        return false;
    AnnuityEquation g;
    g.n = static_cast<double>(months);
    g.c = c;
    g.g0 = -std::log(g.n) - c;
    double w;
    if (root.valid && root.months == months && std::fabs(c - root.c) <= 0.25) {
        // The neighbour's root moved along the curve F(w) = c (F = G + c): dw/dc = 1 / F',
        // d2w/dc2 = -F'' / F'^3.
        const double dc = c - root.c;
        const double s = root.slope;
        w = root.w + dc / s - root.curvature * dc * dc / (2 * s * s * s);
    } else {
        w = solveInDouble(g).w;
    }
    AnnuityEquation::Point p {};
    if (!std::isfinite(w) || !settleNear(g, w, p, 6))
        return false;
    const double x = std::expm1(w);
    root.valid = true;
    root.months = months;
    root.c = c;
    root.w = w;
    root.x = x;
    root.slope = p.slope;
    root.curvature = p.curvature;
    return true;
}

PaymentAtRate::PaymentAtRate(Real6 MonthlyRate, std::int32_t Months)
    : m_rate(MonthlyRate)
    , m_months(Months)
{ }

void PaymentAtRate::prepare()
{
    const long double n = m_months;
    if (m_rate != 0.0L) {
        m_discount = R6(ext::exp(ext::mul(-n, ext::ln(ext::add(m_rate, 1.0L)))));
        // A rate so close to 0 that (1 + r)^-n rounds to 1 has the zero-rate payment as its
        // limit; the closed formula would divide by zero there.
        m_zeroRate = m_discount == 1.0L;
        m_denominator = ext::sub(1.0L, m_discount); // finite: the discount is a Real6
    } else {
        m_zeroRate = true;
    }
    m_prepared = true;
}

Real6 PaymentAtRate::operator()(Real6 Amount)
{
    if (m_months == 0)
        return Real6();
    if (!m_prepared)
        prepare();
    if (m_zeroRate)
        return R6(ext::div(Amount, static_cast<long double>(m_months)));
    return R6(ext::div(ext::mul(m_rate, Amount), m_denominator));
}

Real6 CalcPayment(Real6 Amount, Real6 MonthlyRate, std::int32_t Months)
{
    return PaymentAtRate(MonthlyRate, Months)(Amount);
}

PresentValueAtRate::PresentValueAtRate(Real6 FutureValue, Real6 AnnualRate, std::int32_t Months)
    : m_futureValue(FutureValue)
    , m_annualRate(AnnualRate)
    , m_months(Months)
{ }

void PresentValueAtRate::prepare()
{
    const long double n = m_months;
    m_zeroRate = m_annualRate == 0.0L;
    m_tinyRate = false;
    if (!m_zeroRate) {
        m_rate = R6(ext::mul(m_annualRate, PerCentPerYearToMonthly));
        const Real6 q = R6(ext::add(m_rate, 1.0L));
        // A rate so close to 0 that 1 + r rounds to 1 would give 0 (or 0 / 0 when r itself
        // rounds to 0); its limit is the zero-rate amount less the future value.
        m_tinyRate = q == 1.0L;
        if (!m_tinyRate) {
            const long double lnQ = ext::ln(q);
            m_discount = R6(ext::exp(ext::mul(-n, lnQ)));
            m_growth = ext::exp(ext::mul(n, lnQ)); // q^n afresh from q, not 1 / the discount
        }
    }
    m_prepared = true;
}

Real6 PresentValueAtRate::operator()(Real6 Payment)
{
    if (!m_prepared)
        prepare();
    if (m_zeroRate)
        return R6(ext::mul(Payment, static_cast<long double>(m_months)));
    if (m_tinyRate)
        return R6(ext::sub(ext::mul(Payment, static_cast<long double>(m_months)), m_futureValue));
    // With no future value, r * 0 + Payment is Payment exactly (a Real6 0 is +0).
    const long double a = m_futureValue == 0.0L
        ? Payment.value()
        : ext::add(ext::mul(m_rate, m_futureValue), Payment);
    const Real6 u = R6(ext::sub(a, ext::mul(Payment, m_growth)));
    return R6(ext::div(-ext::mul(m_discount, u), m_rate));
}

Real6 CalcPV(Real6 FutureValue, Real6 AnnualRate, Real6 Payment, std::int32_t Months)
{
    return PresentValueAtRate(FutureValue, AnnualRate, Months)(Payment);
}

Real6 CalcIR(Real6 Amount, Real6 DeductFraction, Real6 Payment, std::int32_t Months)
{
    const Real6 amount = R6(ext::mul(Amount, ext::sub(1.0L, DeductFraction)));
    long double y = 0.0L; // the last iterate, monthly fraction
    if (Months > 0 && amount > 0.0L && Payment > 0.0L) [[likely]] {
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
    return AnnualPercentOfMonthly(Real6(y));
}

Real6 AnnualPercentOfMonthly(Real6 monthly)
{
    return R6(ext::mul(ext::mul(monthly, 1200000.0L), OneThousandth));
}
