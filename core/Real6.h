// SPDX-License-Identifier: MIT
// Real6: the 6-byte real in which every loan quantity is held.
#pragma once

#include <array>
#include <cstdint>

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the loan arithmetic needs the 80-bit extended long double (64-bit significand)");

/// A 6-byte real: sign, 8-bit exponent (bias 129, 0 means the value 0) and 39 stored fraction
/// bits below an implicit leading 1, so 40 significant bits. No infinity, no NaN. The largest
/// magnitude is just below 2^127, the smallest non-zero one is 2^-128.
///
/// Storing a value rounds it to the nearest 40-bit significand, ties away from zero. A magnitude
/// of 2^127 or more after rounding raises EOverflow; a magnitude below 2^-128 after rounding
/// becomes 0 (a negative one becomes +0: the format has no negative zero worth keeping).
/// Arithmetic between stores happens in `long double` (see Extended.h).
class Real6
{
public:
    /// The value 0.
    constexpr Real6() = default;

    /// Stores `v`: rounds to 40 significant bits (ties away from zero).
    /// Raises EOverflow for a magnitude of 2^127 or more after rounding (an infinity included),
    /// and EInvalidOp for a NaN.
    explicit Real6(long double v);

    /// The stored value, widened to extended precision without change.
    constexpr long double value() const { return m_value; }
    constexpr operator long double() const { return m_value; }

    /// The six bytes of the stored form, least significant first: exponent byte, then the
    /// fraction, then the sign in the top bit of the last byte.
    std::array<std::uint8_t, 6> bytes() const;

    /// The value whose stored form is `b` (as bytes() gives it). An exponent byte of 0 is 0.
    static Real6 fromBytes(const std::array<std::uint8_t, 6> &b);

private:
    long double m_value = 0.0L;
};

/// Shorthand for a store, as the formulas are written: R6(x).
inline Real6 R6(long double v)
{
    return Real6(v);
}
