// SPDX-License-Identifier: MIT
// Real6: the 6-byte real in which every loan quantity is held.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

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
    [[noreturn]] static void raiseUnstorable(long double v); // EInvalidOp or EOverflow

    long double m_value = 0.0L;
};

// Inline: every step of the formulas stores. The rounding works on the bits of the x87
// extended format (a 64-bit significand with an explicit leading bit, then 15 bits of exponent
// with bias 16383 and the sign), which is exact and takes a few instructions.
inline Real6::Real6(long double v)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &v, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&v) + sizeof significand,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    if (biased == 0x7FFF) [[unlikely]]
        raiseUnstorable(v); // a NaN or an infinity
    if (biased == 0 || significand == 0)
        return; // 0, or an extended subnormal: far below the smallest Real6

    // Keep the top 40 of the 64 significand bits and round on the first dropped bit: on the
    // magnitude, rounding half up is rounding ties away from zero.
    std::uint64_t kept = ((significand >> 23) + 1) >> 1;
    int exponent = biased - 16383; // 2^exponent <= |value| < 2^(exponent + 1)
    if (kept == (std::uint64_t {1} << 40)) { // carried into a new leading bit
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= 127) [[unlikely]]
        raiseUnstorable(v);
    if (exponent < -128)
        return; // below the smallest magnitude: 0
    significand = kept << 24;
    signAndExponent = static_cast<std::uint16_t>((signAndExponent & 0x8000) | (exponent + 16383));
    std::memcpy(&m_value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char *>(&m_value) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
}

/// Shorthand for a store, as the formulas are written: R6(x).
inline Real6 R6(long double v)
{
    return Real6(v);
}
