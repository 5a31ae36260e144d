// SPDX-License-Identifier: MIT
// Real6: rounding to the 6-byte form, and the form's bytes.
#include "Real6.h"

#include "Errors.h"

#include <cmath>

namespace {

constexpr int SignificantBits = 40;
constexpr int ExponentBias = 129;

} // namespace

Real6::Real6(long double v)
{
    if (std::isnan(v))
        throw EInvalidOp();
    if (std::isinf(v))
        throw EOverflow();
    if (v == 0.0L)
        return;

    // v = m * 2^e with 0.5 <= |m| < 1; the 64 significand bits of |m| as an integer are exact.
    int e = 0;
    const long double m = std::frexp(std::fabs(v), &e);
    const auto bits64 = static_cast<std::uint64_t>(std::ldexp(m, 64));
    // Keep the top 40 bits and round on the first dropped bit: on the magnitude, rounding half up
    // is rounding ties away from zero.
    constexpr int dropped = 64 - SignificantBits;
    std::uint64_t kept = ((bits64 >> (dropped - 1)) + 1) >> 1;
    if (kept == (std::uint64_t {1} << SignificantBits)) { // carried into a new leading bit
        kept >>= 1;
        ++e;
    }
    // |value| = kept * 2^(e - 40), with 2^39 <= kept < 2^40, so 2^(e-1) <= |value| < 2^e.
    if (e > 127)
        throw EOverflow();
    if (e - 1 < -128)
        return; // below the smallest magnitude: 0
    const long double magnitude = std::ldexp(static_cast<long double>(kept), e - SignificantBits);
    m_value = v < 0 ? -magnitude : magnitude;
}

std::array<std::uint8_t, 6> Real6::bytes() const
{
    std::array<std::uint8_t, 6> b {};
    if (m_value == 0.0L)
        return b;
    int e = 0;
    const long double m = std::frexp(std::fabs(m_value), &e); // |value| = m * 2^e, 0.5 <= m < 1
    // |value| = 1.f * 2^(e - 1) = 1.f * 2^(E - 129)
    b[0] = static_cast<std::uint8_t>(e - 1 + ExponentBias);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(m, SignificantBits));
    std::uint64_t low40 = significand & ((std::uint64_t {1} << 39) - 1); // drop the implicit 1
    if (m_value < 0)
        low40 |= std::uint64_t {1} << 39;
    for (int i = 1; i < 6; ++i) {
        b[i] = static_cast<std::uint8_t>(low40 & 0xFF);
        low40 >>= 8;
    }
    return b;
}

Real6 Real6::fromBytes(const std::array<std::uint8_t, 6> &b)
{
    if (b[0] == 0)
        return Real6();
    std::uint64_t low40 = 0;
    for (int i = 5; i >= 1; --i)
        low40 = (low40 << 8) | b[i];
    const bool negative = (low40 >> 39) & 1;
    const std::uint64_t significand
        = (low40 & ((std::uint64_t {1} << 39) - 1)) | (std::uint64_t {1} << 39);
    const long double magnitude = std::ldexp(static_cast<long double>(significand),
                                             b[0] - ExponentBias - (SignificantBits - 1));
    return Real6(negative ? -magnitude : magnitude);
}
