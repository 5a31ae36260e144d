// SPDX-License-Identifier: MIT
// Reading NumberFormat from the POSIX locale the user configured, mapped onto the placement codes.
#include "NumberFormat.h"

#include <climits>
#include <clocale>
#include <locale.h>

NumberFormat NumberFormat::unitedStates()
{
    NumberFormat format;
    format.CurrencySymbol = "$";
    format.PositiveCurrencyPattern = 0;
    format.NegativeCurrencyPattern = 0;
    format.ThousandsSeparator = ",";
    format.DecimalPoint = ".";
    return format;
}

namespace {

// A locale object for one or more categories, freed on every path out.
class LocaleHandle
{
public:
    LocaleHandle(int categoryMask, const char *name)
        : m_locale(newlocale(categoryMask, name, static_cast<locale_t>(nullptr)))
    { }
    ~LocaleHandle()
    {
        if (m_locale)
            freelocale(m_locale);
    }
    LocaleHandle(const LocaleHandle &) = delete;
    LocaleHandle &operator=(const LocaleHandle &) = delete;

    explicit operator bool() const { return m_locale != nullptr; }
    locale_t get() const { return m_locale; }

private:
    locale_t m_locale;
};

// Makes a locale the calling thread's for the scope, so that localeconv() (which follows the
// thread's locale in glibc) reads it without touching the process-wide locale that the toolkit
// has set.
class ThreadLocaleScope
{
public:
    explicit ThreadLocaleScope(locale_t locale)
        : m_previous(uselocale(locale))
    { }
    ~ThreadLocaleScope() { uselocale(m_previous); }
    ThreadLocaleScope(const ThreadLocaleScope &) = delete;
    ThreadLocaleScope &operator=(const ThreadLocaleScope &) = delete;

private:
    locale_t m_previous;
};

// The monetary values of localeconv() that the placement codes are made from. CHAR_MAX, the
// value of a category without monetary data (the C locale), stays CHAR_MAX.
struct MonetaryConventions
{
    std::string currencySymbol;
    int positivePrecedes = CHAR_MAX;
    int positiveSeparated = CHAR_MAX;
    int negativePrecedes = CHAR_MAX;
    int negativeSeparated = CHAR_MAX;
    int negativeSignPosition = CHAR_MAX;
};

struct NumericConventions
{
    std::string decimalPoint;
    std::string thousandsSeparator;
};

MonetaryConventions readMonetary(locale_t locale)
{
    const ThreadLocaleScope scope(locale);
    const lconv *conventions = localeconv();
    MonetaryConventions monetary;
    if (conventions->currency_symbol)
        monetary.currencySymbol = conventions->currency_symbol;
    monetary.positivePrecedes = conventions->p_cs_precedes;
    monetary.positiveSeparated = conventions->p_sep_by_space;
    monetary.negativePrecedes = conventions->n_cs_precedes;
    monetary.negativeSeparated = conventions->n_sep_by_space;
    monetary.negativeSignPosition = conventions->n_sign_posn;
    return monetary;
}

NumericConventions readNumeric(locale_t locale)
{
    const ThreadLocaleScope scope(locale);
    const lconv *conventions = localeconv();
    NumericConventions numeric;
    if (conventions->decimal_point)
        numeric.decimalPoint = conventions->decimal_point;
    if (conventions->thousands_sep)
        numeric.thousandsSeparator = conventions->thousands_sep;
    return numeric;
}

// The positive placement: POSIX says where the symbol stands (p_cs_precedes) and whether a space
// parts it from the number (p_sep_by_space). Windows has no positive sign, and every locale we
// know has an empty positive sign, so p_sep_by_space = 2 (the space goes between sign and symbol)
// leaves symbol and number together.
//
//   p_cs_precedes  p_sep_by_space   code  layout
//   1              0 or 2           0     $1
//   0              0 or 2           1     1$
//   1              1                2     $ 1
//   0              1                3     1 $
//
// Anything else (CHAR_MAX in the C locale) gives the fallback 0.
int positivePattern(int csPrecedes, int sepBySpace)
{
    if ((csPrecedes != 0 && csPrecedes != 1) || sepBySpace < 0 || sepBySpace > 2)
        return 0;
    const bool before = csPrecedes == 1;
    if (sepBySpace == 1)
        return before ? 2 : 3;
    return before ? 0 : 1;
}

// The negative placement from n_cs_precedes (symbol before the number), n_sep_by_space and
// n_sign_posn, laid out as C99 defines them ('-' the sign, '$' the symbol, '1' the number):
//
//   n_sep_by_space 0: no space between symbol and number
//   n_sep_by_space 1: a space between number and symbol (or symbol and sign, when adjacent)
//   n_sep_by_space 2: a space between symbol and sign when adjacent, else between sign and number
//   n_sign_posn 0: parentheses around; 1: sign first; 2: sign last;
//               3: sign just before the symbol; 4: sign just after the symbol
//
//   symbol before (n_cs_precedes = 1)
//   posn  sep 0          sep 1           sep 2
//   0     ($1)   -> 0    ($ 1)   -> 14   ( $1)  -> 0 *
//   1     -$1    -> 1    -$ 1    -> 9    - $1   -> 1 *
//   2     $1-    -> 3    $ 1-    -> 11   $1 -   -> 3 *
//   3     -$1    -> 1    -$ 1    -> 9    - $1   -> 1 *
//   4     $-1    -> 2    $- 1    -> 12 * $ -1   -> 12
//
//   symbol after (n_cs_precedes = 0)
//   posn  sep 0          sep 1           sep 2
//   0     (1$)   -> 4    (1 $)   -> 15   (1$)   -> 4
//   1     -1$    -> 5    -1 $    -> 8    - 1$   -> 5 *
//   2     1$-    -> 7    1 $-    -> 10   1$ -   -> 7 *
//   3     1-$    -> 6    1 -$    -> 13 * 1- $   -> 13
//   4     1$-    -> 7    1 $-    -> 10   1$ -   -> 7 *
//
// Windows has no code for the layouts marked *: they take the code that keeps the symbol, the
// sign and the number in the same order with the space nearest to where POSIX puts it.
// Anything outside these ranges (CHAR_MAX in the C locale) gives the fallback 0.
int negativePattern(int csPrecedes, int sepBySpace, int signPosition)
{
    static constexpr int symbolBefore[5][3]
        = {{0, 14, 0}, {1, 9, 1}, {3, 11, 3}, {1, 9, 1}, {2, 12, 12}};
    static constexpr int symbolAfter[5][3]
        = {{4, 15, 4}, {5, 8, 5}, {7, 10, 7}, {6, 13, 13}, {7, 10, 7}};
    if ((csPrecedes != 0 && csPrecedes != 1) || sepBySpace < 0 || sepBySpace > 2 || signPosition < 0
        || signPosition > 4)
        return 0;
    const auto &table = csPrecedes == 1 ? symbolBefore : symbolAfter;
    return table[signPosition][sepBySpace];
}

void applyMonetary(const MonetaryConventions &monetary, NumberFormat &format)
{
    format.CurrencySymbol = monetary.currencySymbol;
    format.PositiveCurrencyPattern
        = positivePattern(monetary.positivePrecedes, monetary.positiveSeparated);
    format.NegativeCurrencyPattern = negativePattern(
        monetary.negativePrecedes, monetary.negativeSeparated, monetary.negativeSignPosition);
}

// The thousands separator of LC_NUMERIC, as the numbers of the program are not money alone. An
// empty one (the C locale, and locales that do not group) takes the fallback ",": the formatters
// always group currency amounts, and a separator that vanishes would make 100,000 read 100000.
void applyNumeric(const NumericConventions &numeric, NumberFormat &format)
{
    if (!numeric.decimalPoint.empty())
        format.DecimalPoint = numeric.decimalPoint;
    if (!numeric.thousandsSeparator.empty())
        format.ThousandsSeparator = numeric.thousandsSeparator;
}

} // namespace

NumberFormat ReadNumberFormat()
{
    // "" asks for the user's settings per category (LC_ALL, then LC_MONETARY or LC_NUMERIC,
    // then LANG), whatever setlocale() the process has made since it started.
    return ReadNumberFormat("");
}

NumberFormat ReadNumberFormat(const char *localeName)
{
    NumberFormat format; // the fallbacks: no symbol, patterns 0, "," and "."
    format.CurrencySymbol.clear();
    format.PositiveCurrencyPattern = 0;
    format.NegativeCurrencyPattern = 0;
    format.ThousandsSeparator = ",";
    format.DecimalPoint = ".";
    if (!localeName)
        return format;

    // Each category on its own: a locale named for LC_MONETARY that is not installed must not
    // cost the user the decimal point of an LC_NUMERIC that is.
    if (const LocaleHandle numeric(LC_NUMERIC_MASK, localeName); numeric)
        applyNumeric(readNumeric(numeric.get()), format);
    if (const LocaleHandle monetary(LC_MONETARY_MASK, localeName); monetary)
        applyMonetary(readMonetary(monetary.get()), format);
    return format;
}

int PositiveCurrencyPatternFromPosix(int csPrecedes, int sepBySpace)
{
    return positivePattern(csPrecedes, sepBySpace);
}

int NegativeCurrencyPatternFromPosix(int csPrecedes, int sepBySpace, int signPosition)
{
    return negativePattern(csPrecedes, sepBySpace, signPosition);
}
