// SPDX-License-Identifier: MIT
// Real6: rounding to the 6-byte form, and the form's bytes.
#include "Real6.h"

#include "Errors.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int SignificantBits = 40;
constexpr int ExponentBias = 129;

} // namespace

namespace {

// The x87 extended format: a 64-bit significand with an explicit leading bit, then 15 bits of
// exponent (bias 16383) and the sign. Rounding on these bits directly is exact and takes a few
// instructions, where frexp and ldexp are library calls; every formula step stores.
struct ExtendedBits
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

ExtendedBits bitsOf(long double v)
{
    ExtendedBits b {};
    std::memcpy(&b.significand, &v, sizeof b.significand);
    std::memcpy(&b.signAndExponent, reinterpret_cast<const char *>(&v) + sizeof b.significand,
                sizeof b.signAndExponent);
    return b;
}

long double valueOf(ExtendedBits b)
{
    long double v = 0.0L;
    std::memcpy(&v, &b.significand, sizeof b.significand);
    std::memcpy(reinterpret_cast<char *>(&v) + sizeof b.significand, &b.signAndExponent,
                sizeof b.signAndExponent);
    return v;
}

constexpr int ExtendedBias = 16383;

} // namespace

Real6::Real6(long double v)
{
    ExtendedBits b = bitsOf(v);
    const int biased = b.signAndExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        if (std::isnan(v))
            throw EInvalidOp();
        throw EOverflow(); // an infinity
    }
    if (biased == 0 || b.significand == 0)
        return; // 0, or an extended subnormal: far below the smallest Real6

    // Keep the top 40 of the 64 significand bits and round on the first dropped bit: on the
    // magnitude, rounding half up is rounding ties away from zero.
    constexpr int dropped = 64 - SignificantBits;
    std::uint64_t kept = ((b.significand >> (dropped - 1)) + 1) >> 1;
    int exponent = biased - ExtendedBias; // 2^exponent <= |value| < 2^(exponent + 1)
    if (kept == (std::uint64_t {1} << SignificantBits)) { // carried into a new leading bit
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= 127)
        throw EOverflow();
    if (exponent < -128)
        return; // below the smallest magnitude: 0
    b.significand = kept << dropped;
    b.signAndExponent
        = static_cast<std::uint16_t>((b.signAndExponent & 0x8000) | (exponent + ExtendedBias));
    m_value = valueOf(b);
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
