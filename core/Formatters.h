// SPDX-License-Identifier: MIT
// The three formatters that make every number text of the grid and the chart.
#pragma once

#include "NumberFormat.h"

#include <string>

/// The shortest text of `value` with at most `P` significant digits (P limited to 2..18):
/// no trailing zeros, DecimalPoint, scientific form ("2E6") when the decimal exponent is above P
/// or below -3.
std::string FormatGeneral(long double value, int P, const NumberFormat &format);

/// `value` rounded to P significant digits, then written with exactly D decimals and no
/// thousands separators; values too large for P digits fall back to FormatGeneral.
std::string FormatFixed(long double value, int P, int D, const NumberFormat &format);

/// A currency amount: as FormatFixed, with thousands separators, placed with the currency symbol
/// by PositiveCurrencyPattern or NegativeCurrencyPattern. Too large for P digits: FormatGeneral
/// without symbol.
std::string FormatCurrency(long double value, int P, int D, const NumberFormat &format);
