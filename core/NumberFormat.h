// SPDX-License-Identifier: MIT
// NumberFormat: the user's regional conventions for the numbers the program shows.
#pragma once

#include <string>

/// The regional conventions the formatters use. All texts are UTF-8 and may be several bytes
/// long (fr_FR's thousands separator is U+202F, its symbol "€").
struct NumberFormat
{
    std::string CurrencySymbol;       ///< "$" in the United States; empty when unknown
    int PositiveCurrencyPattern = 0;  ///< 0..3: symbol before/after, with/without space
    int NegativeCurrencyPattern = 0;  ///< 0..15, the sixteen Windows placements; 0 = "($1)"
    std::string ThousandsSeparator = ",";
    std::string DecimalPoint = ".";

    /// United States conventions: "$", patterns 0 and 0, ",", ".".
    static NumberFormat unitedStates();
};

/// Reads the conventions of the user's locale from the environment (LC_ALL, LC_MONETARY,
/// LC_NUMERIC, LANG), independent of the process's current C locale. A setting that cannot be
/// read takes its fallback: empty symbol, patterns 0, "," and ".".
NumberFormat ReadNumberFormat();

/// Reads the conventions of one named locale, for example "de_DE.UTF-8", with the same fallbacks.
/// A locale that is not installed gives the fallbacks throughout.
NumberFormat ReadNumberFormat(const char *localeName);
