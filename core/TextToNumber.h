// SPDX-License-Identifier: MIT
// Locale-independent conversions between texts and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Reads a decimal number: optional blanks, optional sign, digits with at most one
/// `decimalPoint`, optional exponent (E or e, optional sign, digits), optional blanks. No
/// thousands separators. Rounds to the nearest double. Raises EConvertError
/// "'<text>' is not a valid floating point value" for anything else (an empty text included).
double TextToFloat(std::string_view text, std::string_view decimalPoint);

/// The text a numeric entry field shows for `value`: an optional "-", the integer digits and,
/// when `decimals` (0..9) is above 0, `decimalPoint` and exactly `decimals` digits. Rounded to
/// `decimals` decimals halves away from zero, judged on the value's first 18 significant
/// digits. No thousands separators, "-" only when the shown number is not zero, all integer
/// digits written out. Raises EInvalidOp for NaN and infinities. TextToFloat reads the text
/// back.
std::string FieldText(double value, int decimals, std::string_view decimalPoint);

/// Reads a decimal integer: optional sign and digits, within the signed 32-bit range. Raises
/// EConvertError "'<text>' is not a valid integer value" otherwise.
std::int32_t TextToInt(std::string_view text);
