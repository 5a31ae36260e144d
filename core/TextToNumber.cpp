// SPDX-License-Identifier: MIT
// Numbers to and from text without the C library's locale: the field's separator is given.
#include "TextToNumber.h"

#include "Errors.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void invalidFloat(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void invalidInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// Adds one to a string of decimal digits.
void increment(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

double TextToFloat(std::string_view text, std::string_view decimalPoint)
{
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && text[i] == ' ')
        ++i;

    // The number is copied in the form std::from_chars reads: sign, digits, '.', digits,
    // 'e', exponent. from_chars itself knows no locale.
    std::string normalised;
    normalised.reserve(size + 2);
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (negative)
        normalised += '-';

    std::size_t mantissaDigits = 0;
    // The position of the first significant digit relative to the decimal point, to tell an
    // overflow from an underflow when the value is out of range.
    long long leadingPosition = 0;
    bool seenSignificant = false;
    bool seenPoint = false;
    long long integerDigits = 0;
    long long zerosAfterPoint = 0;
    for (;;) {
        if (i < size && isDigit(text[i])) {
            if (!seenSignificant && text[i] != '0') {
                seenSignificant = true;
                leadingPosition = seenPoint ? -zerosAfterPoint : 0;
            }
            if (seenPoint && !seenSignificant)
                ++zerosAfterPoint;
            if (!seenPoint && seenSignificant)
                ++integerDigits;
            normalised += text[i];
            ++mantissaDigits;
            ++i;
        } else if (!seenPoint && !decimalPoint.empty()
                   && text.substr(i).substr(0, decimalPoint.size()) == decimalPoint) {
            seenPoint = true;
            if (mantissaDigits == 0)
                normalised += '0';
            normalised += '.';
            i += decimalPoint.size();
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        invalidFloat(text);
    if (integerDigits > 0)
        leadingPosition = integerDigits;

    long long exponent = 0;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < size && isDigit(text[i])) {
            // Saturated: any exponent this large is out of range either way.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == exponentStart)
            invalidFloat(text);
        if (exponentNegative)
            exponent = -exponent;
        normalised += 'e';
        normalised += std::to_string(exponent);
    }

    while (i < size && text[i] == ' ')
        ++i;
    if (i != size)
        invalidFloat(text);

    double value = 0;
    const char *begin = normalised.data();
    const char *end = begin + normalised.size();
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (seenSignificant && leadingPosition + exponent > 0)
            invalidFloat(text); // beyond the largest double
        return negative ? -0.0 : 0.0; // below the smallest: the nearest double is zero
    }
    if (result.ec != std::errc() || result.ptr != end)
        invalidFloat(text);
    return value;
}

std::int32_t TextToInt(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        invalidInteger(text);
    // Accumulated as a negative number, whose range reaches -2^31.
    constexpr long long lowest = -2'147'483'648LL;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            invalidInteger(text);
        value = value * 10 - (text[i] - '0');
        if (value < lowest)
            invalidInteger(text);
    }
    if (!negative) {
        if (value == lowest)
            invalidInteger(text);
        value = -value;
    }
    return static_cast<std::int32_t>(value);
}

std::string FieldText(double value, int decimals, std::string_view decimalPoint)
{
    if (!std::isfinite(value))
        throw EInvalidOp();
    const int places = std::clamp(decimals, 0, 9);

    // The exact decimal expansion of the double: 767 significant digits cover every double.
    char buffer[800];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, 766);
    (void)ec;
    std::string expansion(buffer, end);
    const std::size_t ePos = expansion.find('e');
    int exponent = std::stoi(expansion.substr(ePos + 1));
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (expansion[i] != '.')
            digits.push_back(expansion[i]);

    // First to 18 significant digits, halves away from zero...
    if (digits[18] >= '5') {
        std::string first = digits.substr(0, 18);
        increment(first);
        if (first.size() > 18) {
            first.pop_back();
            ++exponent;
        }
        digits = first;
    } else {
        digits.resize(18);
    }

    // ...then to `places` decimals, halves away from zero. Digit i stands for 10^(exponent - i).
    const int lastKept = exponent + places;
    std::string kept;
    if (lastKept >= 0) {
        kept = digits.substr(0, std::min(lastKept + 1, 18));
        if (lastKept > 17)
            kept.append(std::size_t(lastKept - 17), '0');
    }
    const int firstDropped = lastKept + 1;
    const bool roundUp = firstDropped >= 0 && firstDropped < 18 && digits[firstDropped] >= '5';
    if (kept.empty())
        kept = "0";
    if (roundUp)
        increment(kept);
    if (kept.size() < std::size_t(places + 1))
        kept.insert(0, std::size_t(places + 1) - kept.size(), '0');
    // Leading zeros of the integer part go, one digit at least stays.
    std::size_t integerLength = kept.size() - std::size_t(places);
    std::size_t skip = 0;
    while (skip + 1 < integerLength && kept[skip] == '0')
        ++skip;
    kept.erase(0, skip);
    integerLength -= skip;

    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (std::signbit(value) && !zero)
        text.push_back('-');
    text.append(kept, 0, integerLength);
    if (places > 0) {
        text.append(decimalPoint);
        text.append(kept, integerLength, std::size_t(places));
    }
    return text;
}
