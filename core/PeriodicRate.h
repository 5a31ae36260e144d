// SPDX-License-Identifier: MIT
// The interest of one period: exact where the rate of a period is rational, to about 34
// significant digits where compounding takes a root.
#pragma once

#include "LoanTerms.h"

#include <array>
#include <cstdint>

/// The interest rate i of one period of a loan, and the interest of a balance over that period.
///
/// With each payment, and wherever the compoundings a year are a whole multiple k of the
/// payments (monthly compounding with quarterly payments: k = 3), i = (1 + r / (100 m))^k - 1 is
/// rational and held exactly, so that half-cent ties round exactly. Otherwise (monthly
/// compounding with payments every two weeks: k = 12 / 26) it is computed in 113-bit binary
/// floating point (`__float128`), about 34 significant digits, and the interest is the exact
/// product of the balance and that value.
class PeriodicRate
{
public:
    /// `rate` in billionths of a percent a year, paid `paymentsPerYear` times a year and
    /// compounded as `compounding`, which is not a daily kind (those count days, see
    /// SimpleInterest). Raises std::invalid_argument where the rate reaches -100 % of a
    /// compounding period (1 + r / (100 m) <= 0).
    PeriodicRate(NanoPercent rate, int paymentsPerYear, InterestCompounding compounding);

    /// balance * i rounded half away from zero to the cent. Raises EOverflow where that leaves
    /// the 64-bit range of cents.
    Cents interest(Cents balance) const;

    /// i itself to at least 33 significant digits (the stored binary value where it is not
    /// exact), for the level payment's formula.
    __float128 value() const;

    /// Whether interest() works on the exact rational i.
    bool isExact() const { return m_kind != Kind::Root; }

private:
    enum class Kind { Simple, Power, Root };
    Kind m_kind = Kind::Simple;
    NanoPercent m_rate = 0;
    std::int64_t m_divisor = 1; // Simple: i = rate / divisor
    std::uint64_t m_base = 1; // Power: i = ((base + rate) / base)^k - 1
    int m_power = 1;
    std::array<std::uint64_t, 16> m_numerator {}; // Power: |U^k - B^k|, least significant first
    int m_numeratorLimbs = 0;
    int m_sign = 0; // Root: i = sign * significand * 2^-shift
    std::uint64_t m_significandHigh = 0; // Root: the significand, 113 bits
    std::uint64_t m_significandLow = 0;
    int m_shift = 0;
    __float128 m_value = 0;
};

/// balance * rate / 100 * days / daysInYear (rate in billionths of a percent), computed exactly
/// and rounded half away from zero to the cent. Raises EOverflow beyond the 64-bit cents.
Cents SimpleInterest(Cents balance, NanoPercent rate, long long days, int daysInYear);

/// The level payment amount * i / (1 - (1 + i)^-n) of `payments` payments at `rate`, rounded
/// half away from zero to the cent (amount / n, exactly, at a rate of 0). Raises EOverflow where
/// it leaves the 64-bit cents.
Cents LevelPayment(Cents amount, const PeriodicRate &rate, int payments);
