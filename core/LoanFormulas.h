// SPDX-License-Identifier: MIT
// The loan formulas: payment, present value and interest rate of an end-of-month annuity.
#pragma once

#include "Real6.h"

#include <cstdint>

/// The monthly payment that repays `Amount` over `Months` monthly payments.
/// `MonthlyRate` is a fraction per month (8.75 % a year is 8.75 / 1200).
/// 0 months gives 0; a zero rate gives Amount / Months. Raises EInvalidOp for a rate below -1,
/// EZeroDivide for a rate of -1, EOverflow for a result of 2^127 or more. A non-zero rate so
/// small that the discount factor rounds to 1 gives the zero-rate limit Amount / Months.
Real6 CalcPayment(Real6 Amount, Real6 MonthlyRate, std::int32_t Months);

/// The loan amount (present value) that `Payment` repays at `AnnualRate` (percent per year) over
/// `Months` months, less the present value of `FutureValue` due at the end.
/// A zero rate gives Payment * Months. Raises EInvalidOp / EZeroDivide for a rate of -1200 %
/// or below, EOverflow for powers or results of 2^127 or more.
Real6 CalcPV(Real6 FutureValue, Real6 AnnualRate, Real6 Payment, std::int32_t Months);

/// The annual rate in percent at which `Payment` repays `Amount * (1 - DeductFraction)` over
/// `Months` months. Wherever a rate exists (payment, months and amount above 0) the result is
/// that rate, negative rates included, correct to far more digits than a cell shows. Otherwise
/// the fixed-point iteration x <- Payment * (1 - (1 + x)^-Months) / amount from x = 10/12 gives
/// its last iterate (at most 99 updates, stopping once they change by 1e-6 or less): 0 for 0
/// months, a zero amount or a zero payment. Raises EInvalidOp / EZeroDivide when an iterate
/// reaches x + 1 <= 0, EOverflow for a value of 2^127 or more.
Real6 CalcIR(Real6 Amount, Real6 DeductFraction, Real6 Payment, std::int32_t Months);

/// The annual rate in percent of the monthly fraction `monthly`, as CalcIR gives its result.
Real6 AnnualPercentOfMonthly(Real6 monthly);

/// CalcPayment for amounts that share one rate and term, as a column of the grid does: the
/// discount factor (1 + r)^-n is computed once, at the first call. Every call gives exactly what
/// CalcPayment(Amount, MonthlyRate, Months) gives, and raises what it raises; a failure of the
/// rate or the term itself arises at the first call.
class PaymentAtRate
{
public:
    PaymentAtRate(Real6 MonthlyRate, std::int32_t Months);
    Real6 operator()(Real6 Amount);

private:
    void prepare();

    Real6 m_rate;
    std::int32_t m_months;
    bool m_prepared = false;
    bool m_zeroRate = false;
    Real6 m_discount;
    long double m_denominator = 1.0L; // 1 - the discount
};

/// CalcPV for payments that share one future value, rate and term, as a column of the grid does:
/// the monthly rate, q^-n and q^n are computed once, at the first call. Every call gives exactly
/// what CalcPV(FutureValue, AnnualRate, Payment, Months) gives, and raises what it raises; a
/// failure of the rate or the term itself arises at the first call.
class PresentValueAtRate
{
public:
    PresentValueAtRate(Real6 FutureValue, Real6 AnnualRate, std::int32_t Months);
    Real6 operator()(Real6 Payment);

private:
    void prepare();

    Real6 m_futureValue;
    Real6 m_annualRate;
    std::int32_t m_months;
    bool m_prepared = false;
    bool m_zeroRate = false; // the rate is 0: Payment * Months
    bool m_tinyRate = false; // 1 + r rounds to 1: the limit Payment * Months - FutureValue
    Real6 m_rate;
    Real6 m_discount;
    long double m_growth = 0.0L;
};

/// A root of the annuity equation in double precision, for the grid's Rates cells: the monthly
/// rate x at which a payment repays an amount over `months` months, with w = ln(1 + x). It
/// also serves as the start of the solve of a neighbouring cell.
struct AnnuityRoot
{
    bool valid = false;
    std::int32_t months = 0;
    double c = 0; ///< ln(payment / amount)
    double w = 0; ///< ln(1 + x)
    double x = 0; ///< the monthly rate
    double slope = 0; ///< dc/dw at the root
    double curvature = 0; ///< d2c/dw2 at the root
};

/// Solves for the monthly rate at which a payment repays an amount over `months` (at least 1)
/// months, c being ln(payment / amount), starting from `root` where it holds the root of a
/// nearby c for the same months (and from a bracketed solve otherwise), and replaces `root` with
/// the new root. Good to about 1e-14 in w, settled by Halley's steps until one moves w by no
/// more than 1e-8; false (and `root` unchanged) where the steps do not settle. This is an
/// estimate: CalcIR's value is computed otherwise, and callers must allow for the difference.
bool SolveAnnuityRate(double c, std::int32_t months, AnnuityRoot &root);
