// SPDX-License-Identifier: MIT
// The cell formatters: exact decimal conversion, significant-digit rounding, currency placement.
#include "Formatters.h"

#include "ShortCopy.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

static_assert(std::numeric_limits<long double>::digits == 64
                  && std::numeric_limits<long double>::max_exponent == 16384
                  && std::endian::native == std::endian::little,
              "the formatters expect the x86 80-bit extended long double");

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr int kMaxDigits = 18;

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;

struct PowersOfTen
{
    Uint128 value[39];
    constexpr PowersOfTen()
        : value()
    {
        Uint128 p = 1;
        for (auto &v : value) {
            v = p;
            p *= 10;
        }
    }
};
constexpr PowersOfTen kPow10;

int digitCount(Uint128 n)
{
    int count = 1;
    while (count < 39 && n >= kPow10.value[count])
        ++count;
    return count;
}

constexpr char kDigitPairs[]
    = "00010203040506070809101112131415161718192021222324252627282930313233"
      "34353637383940414243444546474849505152535455565758596061626364656667"
      "6869707172737475767778798081828384858687888990919293949596979899";

// Nine digits of v < 10^9, in independent short chains of 32-bit work.
[[gnu::always_inline]] inline void writeNineDigits(std::uint32_t v, char *out)
{
    out[0] = char('0' + v / 100'000'000);
    v %= 100'000'000;
    const std::uint32_t high = v / 10'000;
    const std::uint32_t low = v % 10'000;
    std::memcpy(out + 1, kDigitPairs + 2 * (high / 100), 2);
    std::memcpy(out + 3, kDigitPairs + 2 * (high % 100), 2);
    std::memcpy(out + 5, kDigitPairs + 2 * (low / 100), 2);
    std::memcpy(out + 7, kDigitPairs + 2 * (low % 100), 2);
}

void writeDigits(std::uint64_t q, char (&digits)[kMaxDigits])
{
    writeNineDigits(std::uint32_t(q / 1'000'000'000), digits);
    writeNineDigits(std::uint32_t(q % 1'000'000'000), digits + 9);
}

// Exact and correctly rounded, but slow (about 1.5 µs per call): kept for magnitudes outside the
// fast path's range, which the loan grid practically never shows.
void convertWithToChars(long double magnitude, Decimal18 &out)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kMaxDigits - 1);
    // "d.ddddddddddddddddde±XX"
    out.digits[0] = buffer[0];
    std::memcpy(out.digits + 1, buffer + 2, kMaxDigits - 1);
    const char *exponentText = buffer + 2 + (kMaxDigits - 1) + 1;
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, result.ptr, exponent);
    out.exponent = exponent + 1;
}

// Rounds an 18- or 19-digit integer part N of |value| × 10^scale to 18 digits; `fraction` and
// `shift` are the binary fraction left below N (out of 2^shift).
void roundSmall(std::uint64_t n, Uint128 fraction, int shift, int scale, Decimal18 &out)
{
    std::uint64_t kept = n;
    int dropped = 0;
    int comparison; // the dropped part against one half of the last kept digit: -1, 0, +1
    if (n >= kTen18) {
        dropped = 1;
        kept = n / 10;
        const unsigned rest = unsigned(n % 10);
        if (rest != 5)
            comparison = rest < 5 ? -1 : 1;
        else
            comparison = fraction != 0 ? 1 : 0;
    } else if (fraction == 0) {
        comparison = -1;
    } else {
        const Uint128 half = Uint128(1) << (shift - 1);
        comparison = fraction < half ? -1 : (fraction > half ? 1 : 0);
    }
    int exponent = kMaxDigits + dropped - scale;
    if (comparison > 0 || (comparison == 0 && (kept & 1) != 0)) {
        ++kept;
        if (kept == kTen18) {
            kept = kTen17;
            ++exponent;
        }
    }
    writeDigits(kept, out.digits);
    out.exponent = exponent;
}

// The general exact path for integers up to 2^128: N = m × 2^q with every digit kept.
bool convertLargeInteger(std::uint64_t m, int q, Decimal18 &out)
{
    if (q < 0 || q > 64)
        return false;
    const Uint128 n = Uint128(m) << q;
    const int length = digitCount(n);
    const int dropped = length - kMaxDigits; // at least 1: n >= 2^63
    const Uint128 divisor = kPow10.value[dropped];
    std::uint64_t kept = std::uint64_t(n / divisor);
    const Uint128 rest = n % divisor;
    const Uint128 half = divisor / 2;
    int exponent = length;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        ++kept;
        if (kept == kTen18) {
            kept = kTen17;
            ++exponent;
        }
    }
    writeDigits(kept, out.digits);
    out.exponent = exponent;
    return true;
}

// The fast path for the magnitudes the grid shows (0.01 up to 2^63): with |value| = m × 2^q,
// N = floor(m × 10^k / 2^-q) is made to have 18 or 19 digits in 128-bit arithmetic, and the
// exact remainder is kept, so the rounding to 18 digits sees every bit of the value.
bool convertExactly(std::uint64_t m, int q, Decimal18 &out)
{
    if (q >= 0)
        return convertLargeInteger(m, q, out);
    const int log2 = q + 63; // 2^log2 <= |value| < 2^(log2 + 1)
    // t = floor(log2 × log10(2)), so 10^t <= |value| < 2 × 10^(t + 1).
    const int t = (log2 * 78913 - (log2 < 0 ? 262143 : 0)) / 262144;
    const int scale = kMaxDigits - 1 - t; // |value| × 10^scale in [10^17, 2 × 10^18)
    if (scale < 0 || scale > 19) // 10^19 is the largest power that keeps m × 10^k in 128 bits
        return false;
    const int shift = -q;
    const Uint128 product = Uint128(m) * kPow10.value[scale];
    if (shift > 127)
        return false;
    const Uint128 n = product >> shift;
    const Uint128 fraction = product & ((Uint128(1) << shift) - 1);
    roundSmall(std::uint64_t(n), fraction, shift, scale, out);
    return true;
}

// The digit string after the cut to significant digits or decimals, trailing zeros removed.
struct Rounded
{
    char digits[kMaxDigits];
    int count = 0; // 0: the value is zero
    int exponent = 0;
    bool negative = false;
};

// Cuts the 18 digits to `keep` digits, rounding half up on the digit string; keep < 0 means the
// value lies entirely below the last place shown.
Rounded cutDigits(const Decimal18 &decimal, int keep)
{
    Rounded r;
    r.negative = decimal.negative;
    r.exponent = decimal.exponent;
    if (keep < 0) {
        std::memset(r.digits, '0', sizeof r.digits);
        r.negative = false;
        r.exponent = 0;
        return r;
    }
    keep = std::min(keep, kMaxDigits);
    std::memcpy(r.digits, decimal.digits, kMaxDigits);
    if (keep < kMaxDigits && decimal.digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && r.digits[i] == '9') {
            r.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++r.digits[i];
        } else {
            // All kept digits were 9 (or none was kept): the carry makes a new leading 1.
            r.digits[0] = '1';
            keep = 1;
            ++r.exponent;
        }
    }
    while (keep > 0 && r.digits[keep - 1] == '0')
        --keep;
    r.count = keep;
    std::memset(r.digits + keep, '0', std::size_t(kMaxDigits - keep));
    if (keep == 0)
        r.exponent = std::min(r.exponent, 0); // an empty string: zero, sign as given
    return r;
}

const char *specialText(const Decimal18 &decimal)
{
    if (decimal.kind == Decimal18::Kind::NaN)
        return "NAN";
    return decimal.negative ? "-INF" : "INF";
}

int limitPrecision(int P)
{
    return std::clamp(P, 2, kMaxDigits);
}

// The texts are written twice over the same emitter: once to count their length, once into a
// string of exactly that size. This keeps every formatter at one allocation or none.
class LengthCounter
{
public:
    void put(char) { ++m_length; }
    void put(const char *, std::size_t count) { m_length += count; }
    void put(const std::string &text) { m_length += text.size(); }
    void fill(char, std::size_t count) { m_length += count; }
    std::size_t length() const { return m_length; }

private:
    std::size_t m_length = 0;
};

class TextWriter
{
public:
    explicit TextWriter(char *begin)
        : m_next(begin)
    { }
    void put(char c) { *m_next++ = c; }
    void put(const char *text, std::size_t count)
    {
        CopyShort(m_next, text, count);
        m_next += count;
    }
    void put(const std::string &text)
    {
        if (text.size() == 1)
            put(text.front());
        else
            put(text.data(), text.size());
    }
    void fill(char c, std::size_t count)
    {
        FillShort(m_next, c, count);
        m_next += count;
    }
    const char *end() const { return m_next; }

private:
    char *m_next;
};

// A text that cannot be longer than this is written once, on the stack, and copied into its
// string; a longer one (a long currency symbol, very many decimals) is counted first.
constexpr std::size_t kStackText = 192;

template<class Emit> std::string buildText(const Emit &emit, std::size_t bound)
{
    if (bound <= kStackText) {
        char buffer[kStackText];
        TextWriter writer(buffer);
        emit(writer);
        return std::string(buffer, static_cast<std::size_t>(writer.end() - buffer));
    }
    LengthCounter counter;
    emit(counter);
    std::string text(counter.length(), '\0');
    TextWriter writer(text.data());
    emit(writer);
    return text;
}

// The longest text the emitters below can make for these settings: a sign or brackets and a
// space, the symbol, 18 digits with their separators (or the scientific form), the decimals.
std::size_t textBound(const NumberFormat &format, int D, bool currency)
{
    return 8 + (currency ? format.CurrencySymbol.size() : 0) + 18 + 24
        + 6 * format.ThousandsSeparator.size() + format.DecimalPoint.size()
        + static_cast<std::size_t>(std::max(D, 0));
}

template<class Out> void emitGeneral(Out &out, const Rounded &r, int P, const NumberFormat &format)
{
    if (r.count == 0) {
        out.put('0');
        return;
    }
    if (r.negative)
        out.put('-');
    const int e = r.exponent;
    if (e > P || e < -3) {
        out.put(r.digits[0]);
        if (r.count > 1) {
            out.put(format.DecimalPoint);
            out.put(r.digits + 1, std::size_t(r.count - 1));
        }
        out.put('E');
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, e - 1);
        for (const char *c = buffer; c != result.ptr; ++c)
            out.put(*c);
    } else if (e <= 0) {
        out.put('0');
        out.put(format.DecimalPoint);
        out.fill('0', std::size_t(-e));
        out.put(r.digits, std::size_t(r.count));
    } else {
        const int integerDigits = std::min(e, r.count);
        out.put(r.digits, std::size_t(integerDigits));
        out.fill('0', std::size_t(e - integerDigits));
        if (r.count > e) {
            out.put(format.DecimalPoint);
            out.put(r.digits + e, std::size_t(r.count - e));
        }
    }
}

// The integer part, optionally grouped by threes, then exactly D decimals; no sign. The digit
// string is zero-padded to 18 places and e <= P <= 18 here, so the integer digits are all in it.
template<class Out>
void emitFixedMagnitude(Out &out, const Rounded &r, int D, bool grouped, const NumberFormat &format)
{
    const int e = r.exponent;
    if constexpr (std::is_same_v<Out, LengthCounter>) {
        std::size_t length = e <= 0 ? 1 : std::size_t(e);
        if (grouped && e > 3)
            length += std::size_t((e - 1) / 3) * format.ThousandsSeparator.size();
        if (D > 0)
            length += format.DecimalPoint.size() + std::size_t(D);
        out.fill('0', length);
        return;
    } else {
        if (e <= 0) {
            out.put('0');
        } else if (!grouped || e <= 3) {
            out.put(r.digits, std::size_t(e));
        } else {
            int group = e % 3 == 0 ? 3 : e % 3;
            for (int i = 0; i < e; i += group, group = 3) {
                if (i > 0)
                    out.put(format.ThousandsSeparator);
                out.put(r.digits + i, std::size_t(group));
            }
        }
        if (D > 0) {
            out.put(format.DecimalPoint);
            // Decimal place j (1-based) holds digit index e + j - 1 of the string.
            const int leadingZeros = std::clamp(-e, 0, D);
            const int fromString = std::clamp(r.count - std::max(e, 0), 0, D - leadingZeros);
            out.fill('0', std::size_t(leadingZeros));
            out.put(r.digits + std::max(e, 0), std::size_t(fromString));
            out.fill('0', std::size_t(D - leadingZeros - fromString));
        }
    }
}

// Rounding for the fixed formats: to P significant digits, but never beyond D decimals.
Rounded roundFixed(const Decimal18 &decimal, int P, int D)
{
    const long long places = static_cast<long long>(decimal.exponent) + D;
    return cutDigits(decimal, places < 0 ? -1 : static_cast<int>(std::min<long long>(P, places)));
}

const char *currencyLayout(bool negative, const NumberFormat &format);
std::string formatFixedGeneral(long double value, int P, int D, const NumberFormat &format);
std::string formatCurrencyGeneral(long double value, int P, int D, const NumberFormat &format);

// The fast path of the fixed formats, for the values the grid and the reports mostly show: a
// value of at least one unit of the last decimal place and below 10^(P - D), with P <= 12. There
// the rounding of the formatters (to 18 significant digits, ties to even, then half up on the
// digit string at decimal place D) is the rounding of |value| x 10^D to a whole number, half
// up, except where the fraction of |value| x 10^D lies within half a unit of the 18th digit
// (at most 0.5 x 10^(P - 18) of the last place) of one half: the 18-digit rounding could move it
// across. That band, widened to 2^-20 of the last place, is left to the general path; so are
// zero, values below the last place (their sign rules) and values whose rounding reaches
// 10^P (the scientific form).
constexpr int kFastMaxPrecision = 12;
constexpr int kFastMaxDecimals = 6;
constexpr std::uint64_t kPow10u64[] = {1ULL,
                                       10ULL,
                                       100ULL,
                                       1'000ULL,
                                       10'000ULL,
                                       100'000ULL,
                                       1'000'000ULL,
                                       10'000'000ULL,
                                       100'000'000ULL,
                                       1'000'000'000ULL,
                                       10'000'000'000ULL,
                                       100'000'000'000ULL,
                                       1'000'000'000'000ULL};

// |value| x 10^D rounded as the formatters round it, in `units`; false where the fast path does
// not apply. P is limited to 2..18 and D >= 0 already.
bool roundToUnits(long double value, int P, int D, std::uint64_t &units, bool &negative)
{
    if (P > kFastMaxPrecision || D > kFastMaxDecimals)
        return false;
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&value) + 8,
                sizeof signAndExponent);
    const int biasedExponent = signAndExponent & 0x7fff;
    // |value| = significand x 2^-shift; 0, subnormals, infinities and NaN fail the range test.
    const int shift = 16383 + 63 - biasedExponent;
    if ((significand >> 63) == 0 || shift < 21 || shift > 120)
        return false;
    // The whole part, and the first 64 bits of the fraction below it, of significand x 10^D
    // (below 2^84) shifted right by `shift`; worked on 64-bit halves.
    const Uint128 product = Uint128(significand) * kPow10u64[D];
    const auto high = std::uint64_t(product >> 64);
    const auto low = std::uint64_t(product);
    std::uint64_t whole;
    std::uint64_t fraction;
    if (shift >= 64) {
        const int k = shift - 64;
        whole = k == 0 ? high : high >> k;
        fraction = k == 0 ? low : (high << (64 - k)) | (low >> k);
    } else {
        whole = (high << (64 - shift)) | (low >> shift);
        fraction = low << (64 - shift);
    }
    if (whole == 0 || whole > kPow10u64[P] - 2)
        return false;
    // Beyond the band of 2^-20 around one half, with the fraction's bits past the first 64
    // counted into the band.
    constexpr std::uint64_t half = std::uint64_t(1) << 63;
    constexpr std::uint64_t band = std::uint64_t(1) << 44;
    std::uint64_t n = whole;
    if (fraction > half + band)
        ++n;
    else if (fraction >= half - band)
        return false;
    units = n;
    negative = (signAndExponent & 0x8000) != 0;
    return true;
}

// Writes units / 10^D with exactly D decimals, the integer part grouped by threes when
// `separator` is given, so that it ends just before `end`.
void writeUnits(char *end, std::uint64_t units, int D, const std::string *separator,
                const std::string &point)
{
    char *p = end;
    if (D > 0) {
        std::uint64_t decimals = units % kPow10u64[D];
        units /= kPow10u64[D];
        int left = D;
        for (; left >= 2; left -= 2) {
            p -= 2;
            std::memcpy(p, kDigitPairs + 2 * (decimals % 100), 2);
            decimals /= 100;
        }
        if (left)
            *--p = char('0' + decimals);
        p -= point.size();
        CopyShort(p, point.data(), point.size());
    }
    int inGroup = 0;
    do {
        if (inGroup == 3) {
            if (separator) {
                p -= separator->size();
                CopyShort(p, separator->data(), separator->size());
            }
            inGroup = 0;
        }
        if (units >= 10 && inGroup <= 1) {
            p -= 2;
            std::memcpy(p, kDigitPairs + 2 * (units % 100), 2);
            units /= 100;
            inGroup += 2;
        } else {
            *--p = char('0' + units % 10);
            units /= 10;
            ++inGroup;
        }
    } while (units != 0);
}

// The length of what writeUnits writes.
std::size_t unitsLength(std::uint64_t units, int D, const std::string *separator,
                        const std::string &point)
{
    int digits = 1;
    while (digits < 20 && units >= kPow10u64[digits])
        ++digits;
    const int integerDigits = std::max(digits - D, 1);
    std::size_t length = std::size_t(integerDigits);
    if (separator)
        length += std::size_t((integerDigits - 1) / 3) * separator->size();
    if (D > 0)
        length += point.size() + std::size_t(D);
    return length;
}

// FormatFixed's text (`currency` false) or FormatCurrency's by the fast path, with `lead`
// before it and `trail` after it, in `text`; false (and `text` unchanged) where the fast path
// does not apply.
bool frameFast(std::string &text, std::string_view lead, long double value, int P, int D,
               const NumberFormat &format, std::string_view trail, bool currency)
{
    std::uint64_t units;
    bool negative;
    if (!roundToUnits(value, P, D, units, negative))
        return false;
    const std::string *separator = currency ? &format.ThousandsSeparator : nullptr;
    const std::size_t numberLength = unitsLength(units, D, separator, format.DecimalPoint);
    const char *layout = currency ? currencyLayout(negative, format) : negative ? "-1" : "1";
    std::size_t length = lead.size() + trail.size();
    for (const char *p = layout; *p; ++p)
        length += *p == '$' ? format.CurrencySymbol.size() : *p == '1' ? numberLength : 1;
    text.resize(length);
    char *out = text.data();
    CopyShort(out, lead.data(), lead.size());
    out += lead.size();
    for (const char *p = layout; *p; ++p) {
        if (*p == '$') {
            CopyShort(out, format.CurrencySymbol.data(), format.CurrencySymbol.size());
            out += format.CurrencySymbol.size();
        } else if (*p == '1') {
            out += numberLength;
            writeUnits(out, units, D, separator, format.DecimalPoint);
        } else {
            *out++ = *p;
        }
    }
    CopyShort(out, trail.data(), trail.size());
    return true;
}

} // namespace

Decimal18 ToDecimal18(long double value)
{
    Decimal18 out;
    std::memset(out.digits, '0', sizeof out.digits);
    if (std::isnan(value)) {
        out.kind = Decimal18::Kind::NaN;
        return out;
    }
    out.negative = std::signbit(value);
    if (std::isinf(value)) {
        out.kind = Decimal18::Kind::Infinite;
        return out;
    }
    if (value == 0) {
        out.negative = false;
        return out;
    }
    const long double magnitude = std::fabs(value);
    // The 80-bit layout: 64-bit significand with explicit leading bit, then sign and exponent.
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &magnitude, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&magnitude) + 8,
                sizeof signAndExponent);
    const int biasedExponent = signAndExponent & 0x7fff;
    const bool normal = biasedExponent != 0 && (significand >> 63) != 0;
    if (!normal || !convertExactly(significand, biasedExponent - 16383 - 63, out))
        convertWithToChars(magnitude, out);
    return out;
}

std::string FormatGeneral(long double value, int P, const NumberFormat &format)
{
    const Decimal18 decimal = ToDecimal18(value);
    if (decimal.kind != Decimal18::Kind::Finite)
        return specialText(decimal);
    P = limitPrecision(P);
    const Rounded r = cutDigits(decimal, P);
    return buildText([&](auto &out) { emitGeneral(out, r, P, format); }, textBound(format, 0, false));
}

std::string FormatFixed(long double value, int P, int D, const NumberFormat &format)
{
    std::string text;
    if (frameFast(text, {}, value, limitPrecision(P), std::max(D, 0), format, {}, false))
        return text;
    return formatFixedGeneral(value, P, D, format);
}

void FrameFixed(std::string &text, std::string_view lead, long double value, int P, int D,
                const NumberFormat &format, std::string_view trail)
{
    if (frameFast(text, lead, value, limitPrecision(P), std::max(D, 0), format, trail, false))
        return;
    text.assign(lead);
    text += formatFixedGeneral(value, P, D, format);
    text.append(trail);
}

namespace {

std::string formatFixedGeneral(long double value, int P, int D, const NumberFormat &format)
{
    const Decimal18 decimal = ToDecimal18(value);
    if (decimal.kind != Decimal18::Kind::Finite)
        return specialText(decimal);
    P = limitPrecision(P);
    D = std::max(D, 0);
    const Rounded r = roundFixed(decimal, P, D);
    const std::size_t bound = textBound(format, D, false);
    if (r.exponent > P)
        return buildText([&](auto &out) { emitGeneral(out, r, P, format); }, bound);
    return buildText(
        [&](auto &out) {
            if (r.negative)
                out.put('-');
            emitFixedMagnitude(out, r, D, false, format);
        },
        bound);
}

// The placements of the regional settings: '$' stands for the symbol, '1' for the number.
const char *currencyLayout(bool negative, const NumberFormat &format)
{
    static const char *const positiveLayouts[] = {"$1", "1$", "$ 1", "1 $"};
    static const char *const negativeLayouts[]
        = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
           "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    return negative ? negativeLayouts[std::clamp(format.NegativeCurrencyPattern, 0, 15)]
                    : positiveLayouts[std::clamp(format.PositiveCurrencyPattern, 0, 3)];
}

} // namespace

const char *CurrencyLayout(bool negative, const NumberFormat &format)
{
    return currencyLayout(negative, format);
}

std::string PlaceCurrency(std::string_view number, bool negative, const NumberFormat &format)
{
    std::string text;
    for (const char *p = currencyLayout(negative, format); *p; ++p) {
        if (*p == '$')
            text += format.CurrencySymbol;
        else if (*p == '1')
            text += number;
        else
            text += *p;
    }
    return text;
}

std::string FormatCurrency(long double value, int P, int D, const NumberFormat &format)
{
    std::string text;
    if (frameFast(text, {}, value, limitPrecision(P), std::max(D, 0), format, {}, true))
        return text;
    return formatCurrencyGeneral(value, P, D, format);
}

void FrameCurrency(std::string &text, std::string_view lead, long double value, int P, int D,
                   const NumberFormat &format, std::string_view trail)
{
    if (frameFast(text, lead, value, limitPrecision(P), std::max(D, 0), format, trail, true))
        return;
    text.assign(lead);
    text += formatCurrencyGeneral(value, P, D, format);
    text.append(trail);
}

namespace {

std::string formatCurrencyGeneral(long double value, int P, int D, const NumberFormat &format)
{
    const Decimal18 decimal = ToDecimal18(value);
    if (decimal.kind != Decimal18::Kind::Finite)
        return specialText(decimal);
    P = limitPrecision(P);
    D = std::max(D, 0);
    const Rounded r = roundFixed(decimal, P, D);
    const std::size_t bound = textBound(format, D, true);
    if (r.exponent > P)
        return buildText([&](auto &out) { emitGeneral(out, r, P, format); }, bound);

    const char *layout = currencyLayout(r.negative, format);
    return buildText(
        [&](auto &out) {
            for (const char *p = layout; *p; ++p) {
                if (*p == '$')
                    out.put(format.CurrencySymbol);
                else if (*p == '1')
                    emitFixedMagnitude(out, r, D, true, format);
                else
                    out.put(*p);
            }
        },
        bound);
}

} // namespace
