// SPDX-License-Identifier: MIT
// Extended-precision arithmetic with floating-point failure checks.
#pragma once

#include <cmath>

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the loan arithmetic needs the 80-bit extended long double (64-bit significand)");

/// The steps of the loan formulas between two Real6 stores, in extended precision (64-bit
/// significand, round to nearest), each raising the failure that an enabled floating-point trap
/// would raise: EInvalidOp for an invalid operation (0/0, the logarithm of a negative number),
/// EZeroDivide for a division by zero (the logarithm of 0 included), EOverflow for a result too
/// large for the extended type. Underflow and inexact results are silent.
///
/// The checks are explicit tests of operands and results rather than reads of the hardware
/// flags: on finite operands they raise exactly where the flags would be set, they cannot be
/// reordered by the optimiser, and they cost next to nothing.
namespace ext {

[[noreturn]] void raiseInvalidOp();
[[noreturn]] void raiseZeroDivide();
[[noreturn]] void raiseOverflow();

/// Raises EOverflow when `r` is an infinity, EInvalidOp when it is a NaN; gives `r` otherwise.
inline long double checked(long double r)
{
    if (std::isinf(r)) [[unlikely]]
        raiseOverflow();
    if (std::isnan(r)) [[unlikely]]
        raiseInvalidOp();
    return r;
}

inline long double add(long double a, long double b)
{
    return checked(a + b);
}

inline long double sub(long double a, long double b)
{
    return checked(a - b);
}

inline long double mul(long double a, long double b)
{
    return checked(a * b);
}

/// a / b: 0 / 0 raises EInvalidOp, any other division by 0 EZeroDivide.
inline long double div(long double a, long double b)
{
    if (b == 0.0L) [[unlikely]] {
        if (a == 0.0L || std::isnan(a))
            raiseInvalidOp();
        raiseZeroDivide();
    }
    return checked(a / b);
}

/// Natural logarithm: a negative argument raises EInvalidOp, 0 raises EZeroDivide.
long double ln(long double x);

/// e^x: a result beyond the extended range raises EOverflow; one below it becomes 0 silently.
long double exp(long double x);

} // namespace ext
