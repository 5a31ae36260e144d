// SPDX-License-Identifier: MIT
// The round trip of a numeric field's text, for the fuzz target and the suite's random driver.
#pragma once

#include "Errors.h"
#include "TextToNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

// Decimal separators of real locales, several bytes of UTF-8 among them.
inline constexpr std::string_view RoundTripSeparators[] = {".", ",", "\u066B", "\u00B7"};

// What one input exercises. The first byte picks the decimals (0..9) and the separator; the
// bytes after it are read as a field's text, and the first eight of them also as a double.
// Every finite number found so is written as the field shows it, read back and written again:
// both texts must be the same. Reading arbitrary bytes may fail only with EConvertError.
// Returns a description of the first failure, empty when there is none.
inline std::string FieldTextRoundTripFailure(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const int decimals = data[0] % 10;
    const std::string_view separator = RoundTripSeparators[(data[0] / 10) % 4];
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::string where
        = "decimals " + std::to_string(decimals) + ", separator '" + std::string(separator) + "'";

    std::vector<double> numbers;
    try {
        numbers.push_back(TextToFloat(text, separator));
    } catch (const EConvertError &) {
        // Not a number: the field reports it, nothing else happens.
    } catch (const std::exception &e) {
        return where + ": reading '" + std::string(text) + "' raised " + e.what();
    }
    if (text.size() >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, text.data(), sizeof bits);
        numbers.push_back(bits);
    }

    for (const double number : numbers) {
        if (!std::isfinite(number))
            continue;
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.17g", number);
        try {
            const std::string first = FieldText(number, decimals, separator);
            const std::string second
                = FieldText(TextToFloat(first, separator), decimals, separator);
            if (first != second)
                return where + ": " + shown + " is shown as '" + first + "', which reads back as '"
                    + second + "'";
        } catch (const std::exception &e) {
            return where + ": " + shown + " raised " + e.what();
        }
    }
    return {};
}
