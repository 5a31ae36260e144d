// SPDX-License-Identifier: MIT
// Whole texts that assistive technology (a screen reader, voice control, an on-screen keyboard
// or a script) sets into a numeric field of two decimals, with the text the field must then
// show: the number the caller asked for, in the field's layout. Worked out by hand.
#pragma once

#include <ostream>

struct AccessibleNumberText
{
    const char *name;
    double start; // the field's value before the text is set
    const char *set;
    const char *shows;
};

[[maybe_unused]] inline void PrintTo(const AccessibleNumberText &row, std::ostream *os)
{
    *os << row.name;
}

inline constexpr AccessibleNumberText kAccessibleNumberTexts[] = {
    {"WholeHundredsOverZero", 0, "200", "200.00"},
    {"WithDecimalsOverZero", 0, "250.00", "250.00"},
    {"ThousandOverZero", 0, "1000", "1000.00"},
    {"ShorterOverLonger", 250, "50", "50.00"},
    {"SameDigitsShorter", 250, "25", "25.00"},
    {"LongerOverShorter", 7, "70", "70.00"},
    {"HundredOverDecimals", 12.5, "100", "100.00"},
    {"SingleDigitOverThousand", 1000, "5", "5.00"},
    {"CentsOverZero", 0, "12.50", "12.50"},
    {"OneDigit", 0, "7", "7.00"},
    {"HalfOverZero", 0, "0.50", "0.50"},
    {"LeadingSeparator", 0, ".75", "0.75"},
    {"ThousandsSeparatorIsDropped", 0, "1,000", "1000.00"},
};
