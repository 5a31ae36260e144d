// SPDX-License-Identifier: MIT
// Real6: rounding to the 6-byte form, and the form's bytes.
#include "Real6.h"

#include "Errors.h"

#include <cmath>

namespace {

constexpr int SignificantBits = 40;
constexpr int ExponentBias = 129;

} // namespace

void Real6::raiseUnstorable(long double v)
{
    if (std::isnan(v))
        throw EInvalidOp();
    throw EOverflow();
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
