// SPDX-License-Identifier: MIT
// Reading numbers from text without the C library's locale: the field's separator is given.
#include "TextToNumber.h"

#include "Errors.h"

#include <charconv>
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
