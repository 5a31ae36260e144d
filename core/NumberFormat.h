// SPDX-License-Identifier: MIT
// NumberFormat: the user's regional conventions for the numbers the program shows.
#pragma once

#include <string>

/// The regional conventions the formatters use. All texts are UTF-8 and may be several bytes
/// long (fr_FR's thousands separator is U+202F, its symbol "€").
struct NumberFormat
{
    std::string CurrencySymbol; ///< "$" in the United States; empty when unknown
    int PositiveCurrencyPattern = 0; ///< 0..3: symbol before/after, with/without space
    int NegativeCurrencyPattern = 0; ///< 0..15, the sixteen Windows placements; 0 = "($1)"
    std::string ThousandsSeparator = ",";
    std::string DecimalPoint = ".";

    /// United States conventions: "$", patterns 0 and 0, ",", ".".
    static NumberFormat unitedStates();
};

/// Reads the conventions of the user's locale from the environment (LC_ALL, LC_MONETARY,
/// LC_NUMERIC, LANG), independent of the process's current C locale and without changing it:
/// the symbol and the placements from LC_MONETARY, the separators from LC_NUMERIC. A setting that
/// cannot be read takes its fallback: empty symbol, patterns 0, "," and "." (an empty thousands
/// separator, as in the C locale, counts as unreadable). Nothing is cached: call it again when
/// the system announces a change of the regional settings.
NumberFormat ReadNumberFormat();

/// Reads the conventions of one named locale, for example "de_DE.UTF-8", with the same fallbacks.
/// A locale that is not installed, or a null name, gives the fallbacks throughout.
NumberFormat ReadNumberFormat(const char *localeName);

/// The placement code 0..3 for the POSIX p_cs_precedes and p_sep_by_space of LC_MONETARY;
/// 0 for values outside their ranges (CHAR_MAX in the C locale).
int PositiveCurrencyPatternFromPosix(int csPrecedes, int sepBySpace);

/// The placement code 0..15 for the POSIX n_cs_precedes, n_sep_by_space and n_sign_posn of
/// LC_MONETARY, the code with the same layout where one exists and the nearest one otherwise;
/// 0 for values outside their ranges (CHAR_MAX in the C locale).
int NegativeCurrencyPatternFromPosix(int csPrecedes, int sepBySpace, int signPosition);
