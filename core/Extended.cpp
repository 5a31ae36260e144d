// SPDX-License-Identifier: MIT
// Extended-precision arithmetic with floating-point failure checks.
#include "Extended.h"

#include "Errors.h"

#include <cmath>

namespace ext {

void raiseInvalidOp()
{
    throw EInvalidOp();
}

void raiseZeroDivide()
{
    throw EZeroDivide();
}

void raiseOverflow()
{
    throw EOverflow();
}

long double ln(long double x)
{
    if (!(x > 0.0L)) [[unlikely]] {
        if (x == 0.0L)
            raiseZeroDivide();
        raiseInvalidOp(); // negative or NaN
    }
    return checked(std::log(x)); // +inf in gives +inf out: an overflow upstream
}

long double exp(long double x)
{
    if (std::isnan(x)) [[unlikely]]
        raiseInvalidOp();
    return checked(std::exp(x));
}

} // namespace ext
