// SPDX-License-Identifier: MIT
// The three formatters that make every number text of the grid and the chart.
#pragma once

#include "NumberFormat.h"

#include <string>
#include <string_view>

/// The shortest text of `value` with at most `P` significant digits (P limited to 2..18):
/// no trailing zeros, DecimalPoint, scientific form ("2E6", "1.5E-5") when the decimal exponent
/// e of 0.d1d2… × 10^e is above P or below -3. Zero is "0"; infinities and NaN (which a Real6
/// never holds) read "INF", "-INF" and "NAN".
std::string FormatGeneral(long double value, int P, const NumberFormat &format);

/// `value` rounded to P significant digits (P limited to 2..18), then written with exactly D
/// decimals (D below 0 counts as 0) and no thousands separators. A value that needs more than P
/// integer digits falls back to FormatGeneral. A negative value that rounds to zero keeps its
/// minus sign ("-0.000") only when its first significant digit is in decimal place D + 1.
std::string FormatFixed(long double value, int P, int D, const NumberFormat &format);

/// A currency amount: as FormatFixed without sign, with ThousandsSeparator between groups of
/// three integer digits, placed with CurrencySymbol by PositiveCurrencyPattern (value >= 0) or
/// NegativeCurrencyPattern (value < 0). Too large for P digits: FormatGeneral, without symbol.
std::string FormatCurrency(long double value, int P, int D, const NumberFormat &format);

/// Replace `text` with FormatFixed's (FormatCurrency's) text between `lead` and `trail`: for
/// callers that frame many numbers (the grid's cells), reusing one string's storage.
void FrameFixed(std::string &text, std::string_view lead, long double value, int P, int D,
                const NumberFormat &format, std::string_view trail = {});
void FrameCurrency(std::string &text, std::string_view lead, long double value, int P, int D,
                   const NumberFormat &format, std::string_view trail = {});

/// The placement of a currency amount in `format`: '$' stands for the symbol, '1' for the number,
/// every other character for itself ("($1)", "1 $").
const char *CurrencyLayout(bool negative, const NumberFormat &format);

/// Places an unsigned number text with the currency symbol, as PositiveCurrencyPattern (or, for
/// a negative amount, NegativeCurrencyPattern) of `format` says: "$100000", "(€ 5)".
std::string PlaceCurrency(std::string_view number, bool negative, const NumberFormat &format);

/// The first step of every formatter, exposed for the benchmarks and the tests: the magnitude of
/// a value as 18 significant decimal digits, rounded to nearest (ties to even), with no
/// dependence on the C library's locale. |value| = 0.d1d2…d18 × 10^exponent with d1 != '0';
/// zero has 18 '0' digits and exponent 0 and is never negative.
struct Decimal18
{
    enum class Kind : unsigned char { Finite, Infinite, NaN };
    char digits[18];
    int exponent = 0;
    bool negative = false;
    Kind kind = Kind::Finite;
};

Decimal18 ToDecimal18(long double value);
