// SPDX-License-Identifier: MIT
// The interest of one period: exact where the rate of a period is rational, to about 34
// significant digits where compounding takes a root.
#include "PeriodicRate.h"

#include "CoreText.h"
#include "Errors.h"

#include <quadmath.h>

#include <array>
#include <limits>
#include <stdexcept>

namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr std::int64_t NanoPerPercent = 1'000'000'000;
constexpr std::int64_t NanoPerUnit = 100 * NanoPerPercent; // a rate of 1 (100 %)

// A non-negative integer of up to 16 64-bit limbs, least significant first: just enough for the
// exact products of a balance and a rational rate of up to 12 compoundings (about 830 bits).
class Wide
{
public:
    static constexpr int Limbs = 16;

    Wide() = default;
    Wide(const std::array<std::uint64_t, Limbs> &limbs, int size)
        : m_limb(limbs)
        , m_size(size)
    { }
    explicit Wide(UInt128 value)
    {
        m_limb[0] = static_cast<std::uint64_t>(value);
        m_limb[1] = static_cast<std::uint64_t>(value >> 64);
        m_size = m_limb[1] ? 2 : (m_limb[0] ? 1 : 0);
    }

    void multiply(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < m_size; ++i) {
            const UInt128 t = UInt128(m_limb[i]) * factor + carry;
            m_limb[i] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        if (carry)
            push(carry);
        trim();
    }

    Wide times(const Wide &other) const
    {
        Wide product;
        if (m_size + other.m_size > Limbs)
            throw EOverflow();
        for (int i = 0; i < m_size; ++i) {
            std::uint64_t carry = 0;
            for (int j = 0; j < other.m_size; ++j) {
                const UInt128 t
                    = UInt128(m_limb[i]) * other.m_limb[j] + product.m_limb[i + j] + carry;
                product.m_limb[i + j] = static_cast<std::uint64_t>(t);
                carry = static_cast<std::uint64_t>(t >> 64);
            }
            product.m_limb[i + other.m_size] = carry;
        }
        product.m_size = m_size + other.m_size;
        product.trim();
        return product;
    }

    void add(const Wide &other)
    {
        std::uint64_t carry = 0;
        const int n = std::max(m_size, other.m_size);
        for (int i = 0; i < n; ++i) {
            const UInt128 t = UInt128(m_limb[i]) + other.m_limb[i] + carry;
            m_limb[i] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        m_size = n;
        if (carry)
            push(carry);
    }

    // *this - other, where other is not larger.
    void subtract(const Wide &other)
    {
        std::uint64_t borrow = 0;
        for (int i = 0; i < m_size; ++i) {
            const UInt128 t = UInt128(m_limb[i]) - other.m_limb[i] - borrow;
            m_limb[i] = static_cast<std::uint64_t>(t);
            borrow = static_cast<std::uint64_t>(t >> 64) ? 1 : 0;
        }
        trim();
    }

    bool lessThan(const Wide &other) const
    {
        if (m_size != other.m_size)
            return m_size < other.m_size;
        for (int i = m_size - 1; i >= 0; --i)
            if (m_limb[i] != other.m_limb[i])
                return m_limb[i] < other.m_limb[i];
        return false;
    }

    void divide(std::uint64_t divisor)
    {
        UInt128 remainder = 0;
        for (int i = m_size - 1; i >= 0; --i) {
            const UInt128 t = (remainder << 64) | m_limb[i];
            m_limb[i] = static_cast<std::uint64_t>(t / divisor);
            remainder = t % divisor;
        }
        trim();
    }

    void shiftRight(int bits)
    {
        const int limbs = bits / 64;
        const int rest = bits % 64;
        if (limbs >= m_size) {
            *this = Wide();
            return;
        }
        for (int i = 0; i + limbs < m_size; ++i) {
            std::uint64_t v = m_limb[i + limbs] >> rest;
            if (rest && i + limbs + 1 < m_size)
                v |= m_limb[i + limbs + 1] << (64 - rest);
            m_limb[i] = v;
        }
        for (int i = m_size - limbs; i < m_size; ++i)
            m_limb[i] = 0;
        m_size -= limbs;
        trim();
    }

    static Wide bit(int index)
    {
        Wide w;
        w.m_limb[index / 64] = std::uint64_t {1} << (index % 64);
        w.m_size = index / 64 + 1;
        return w;
    }

    // The value as cents, or EOverflow where it is beyond them (`negative` gives the sign).
    Cents toCents(bool negative) const
    {
        if (m_size > 1)
            throw EOverflow();
        const std::uint64_t magnitude = m_limb[0];
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<Cents>::max());
        if (magnitude > max + (negative ? 1 : 0))
            throw EOverflow();
        return negative ? static_cast<Cents>(0 - magnitude) : static_cast<Cents>(magnitude);
    }

    const std::array<std::uint64_t, Limbs> &limbs() const { return m_limb; }
    int size() const { return m_size; }

private:
    void push(std::uint64_t limb)
    {
        if (m_size == Limbs)
            throw EOverflow();
        m_limb[m_size++] = limb;
    }
    void trim()
    {
        while (m_size > 0 && m_limb[m_size - 1] == 0)
            --m_size;
    }

    std::array<std::uint64_t, Limbs> m_limb {};
    int m_size = 0;
};

UInt128 magnitude(Int128 value)
{
    return value < 0 ? UInt128(0) - UInt128(value) : UInt128(value);
}

Cents toCents(Int128 value)
{
    if (value > std::numeric_limits<Cents>::max() || value < std::numeric_limits<Cents>::min())
        throw EOverflow();
    return static_cast<Cents>(value);
}

// numerator / divisor (divisor above 0) rounded half away from zero.
Int128 roundedQuotient(Int128 numerator, std::uint64_t divisor)
{
    UInt128 m = magnitude(numerator);
    UInt128 quotient = 0;
    UInt128 remainder = 0;
    if (m <= std::numeric_limits<std::uint64_t>::max()) {
        // The common case (a balance times a rate below 2^64) divides in 64 bits.
        const auto small = static_cast<std::uint64_t>(m);
        quotient = small / divisor;
        remainder = small % divisor;
    } else {
        quotient = m / divisor;
        remainder = m % divisor;
    }
    if (2 * remainder >= divisor)
        ++quotient;
    const auto result = static_cast<Int128>(quotient);
    return numerator < 0 ? -result : result;
}

// value / (divisor^count) rounded half away from zero, on magnitudes: (2 value + D) / (2 D)
// taken down by one 64-bit divisor at a time, which floors exactly.
Cents roundedWideQuotient(Wide value, std::uint64_t divisor, int count, bool negative)
{
    Wide whole(1);
    for (int i = 0; i < count; ++i)
        whole.multiply(divisor);
    value.add(value);
    value.add(whole);
    value.divide(2);
    for (int i = 0; i < count; ++i)
        value.divide(divisor);
    return value.toCents(negative);
}

__float128 compounded(__float128 x, __float128 power)
{
    // (1 + x)^power - 1 without losing the digits of a small x.
    return expm1q(power * log1pq(x));
}

} // namespace

PeriodicRate::PeriodicRate(NanoPercent rate, int paymentsPerYear, InterestCompounding compounding)
    : m_rate(rate)
{
    if (IsDaily(compounding))
        throw std::invalid_argument(
            CoreText("PeriodicRate", "interest by the day has no periodic rate"));
    if (paymentsPerYear < 1)
        throw std::invalid_argument("a loan needs at least one payment a year");
    const int m = compounding == InterestCompounding::PerPayment ? paymentsPerYear
                                                                 : CompoundingsPerYear(compounding);
    const std::int64_t base = NanoPerUnit * m;
    if (rate <= -base)
        throw std::invalid_argument(
            CoreText("PeriodicRate", "the rate must be above -100 % of a compounding period"));
    if (m % paymentsPerYear == 0 && m / paymentsPerYear == 1) {
        m_kind = Kind::Simple;
        m_divisor = base;
        m_value = static_cast<__float128>(rate) / base;
    } else if (m % paymentsPerYear == 0) {
        m_kind = Kind::Power;
        m_base = static_cast<std::uint64_t>(base);
        m_power = m / paymentsPerYear;
        m_value = compounded(static_cast<__float128>(rate) / base, m_power);
        // i = (U^k - B^k) / B^k with U = base + rate; the numerator's magnitude is kept.
        const std::uint64_t up = m_base + static_cast<std::uint64_t>(rate); // rate > -base
        Wide high(1);
        Wide low(1);
        for (int i = 0; i < m_power; ++i) {
            high.multiply(up);
            low.multiply(m_base);
        }
        Wide numerator = rate < 0 ? low : high;
        numerator.subtract(rate < 0 ? high : low);
        m_numerator = numerator.limbs();
        m_numeratorLimbs = numerator.size();
    } else {
        m_kind = Kind::Root;
        m_value = compounded(static_cast<__float128>(rate) / base,
                             static_cast<__float128>(m) / paymentsPerYear);
        if (m_value != 0) {
            int exponent = 0;
            const __float128 fraction = frexpq(fabsq(m_value), &exponent); // [0.5, 1)
            const auto significand = static_cast<UInt128>(ldexpq(fraction, FLT128_MANT_DIG));
            m_significandHigh = static_cast<std::uint64_t>(significand >> 64);
            m_significandLow = static_cast<std::uint64_t>(significand);
            m_shift = FLT128_MANT_DIG - exponent;
            m_sign = m_value < 0 ? -1 : 1;
            if (m_shift < 1) // i of 2^112 or more: no rate that the terms allow comes near
                throw EOverflow();
        }
    }
}

Cents PeriodicRate::interest(Cents balance) const
{
    switch (m_kind) {
    case Kind::Simple:
        return toCents(
            roundedQuotient(static_cast<Int128>(balance) * m_rate, std::uint64_t(m_divisor)));
    case Kind::Power: {
        const Wide product = Wide(m_numerator, m_numeratorLimbs).times(Wide(magnitude(balance)));
        return roundedWideQuotient(product, m_base, m_power, (m_rate < 0) != (balance < 0));
    }
    case Kind::Root: {
        if (m_sign == 0 || balance == 0)
            return 0;
        Wide product = Wide(magnitude(balance))
                           .times(Wide((UInt128(m_significandHigh) << 64) | m_significandLow));
        product.add(Wide::bit(m_shift - 1)); // half of the last place: rounds half up
        product.shiftRight(m_shift);
        return product.toCents((m_sign < 0) != (balance < 0));
    }
    }
    return 0;
}

__float128 PeriodicRate::value() const
{
    return m_value;
}

Cents SimpleInterest(Cents balance, NanoPercent rate, long long days, int daysInYear)
{
    const std::uint64_t divisor = static_cast<std::uint64_t>(NanoPerUnit) * daysInYear;
    const Int128 product = static_cast<Int128>(balance) * rate;
    const UInt128 dayCount = magnitude(days);
    if (dayCount == 0 || magnitude(product) <= std::numeric_limits<Int128>::max() / dayCount)
        return toCents(roundedQuotient(product * days, divisor));
    // A balance times a rate near the top of their ranges over centuries of days.
    const bool negative = (product < 0) != (days < 0);
    Wide wide = Wide(magnitude(product)).times(Wide(dayCount));
    return roundedWideQuotient(wide, divisor, 1, negative);
}

Cents LevelPayment(Cents amount, const PeriodicRate &rate, int payments)
{
    if (payments < 1)
        throw std::invalid_argument("a loan needs at least one payment");
    const __float128 i = rate.value();
    if (i == 0) // amount / n, half away from zero, exactly
        return toCents(roundedQuotient(amount, static_cast<std::uint64_t>(payments)));
    const __float128 payment = amount * i / -compounded(i, -payments);
    if (isnanq(payment))
        throw EInvalidOp();
    const __float128 rounded = roundq(payment); // half away from zero
    if (fabsq(rounded) > static_cast<__float128>(std::numeric_limits<Cents>::max()))
        throw EOverflow();
    return static_cast<Cents>(rounded);
}
