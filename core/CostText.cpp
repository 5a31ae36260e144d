// SPDX-License-Identifier: MIT
// The texts of a loan's cost: the annual percentage rates, their captions and how they were
// counted.
#include "CostText.h"

#include "CoreText.h"

std::string AprCaption()
{
    return CoreText("CostText", "Annual percentage rate");
}

std::string AprcCaption()
{
    return CoreText("CostText", "Annual percentage rate of charge (EU)");
}

std::string FinanceChargeCaption()
{
    return CoreText("CostText", "Finance charge");
}

std::string AmountFinancedCaption()
{
    return CoreText("CostText", "Amount financed");
}

std::string TotalOfPaymentsCaption()
{
    return CoreText("CostText", "Total of payments");
}

std::string CostRateText(long double percent, int decimals, const NumberFormat &format)
{
    std::string plain = FormatPlainDecimal(percent, decimals);
    if (plain.empty())
        return NoRateText();
    if (const auto point = plain.find('.'); point != std::string::npos)
        plain.replace(point, 1, format.DecimalPoint);
    return plain + "%";
}

std::string NoRateText()
{
    return CoreText("CostText", "none", "no rate");
}

std::string NoRateMessage()
{
    return CoreText("CostText",
                    "no annual rate from -100% a period up to 9,000,000,000% makes these "
                    "payments repay the amount financed");
}

std::string UnitPeriodText(const UnitPeriod &unit)
{
    switch (unit.Unit) {
    case UnitPeriod::Kind::Days:
        return CoreText("CostText", "%n day(s)", nullptr, unit.Length);
    case UnitPeriod::Kind::Weeks:
        return CoreText("CostText", "%n week(s)", nullptr, unit.Length);
    case UnitPeriod::Kind::HalfMonth:
        return CoreText("CostText", "a semimonth");
    case UnitPeriod::Kind::Months:
        return unit.Length == 12 ? CoreText("CostText", "1 year")
                                 : CoreText("CostText", "%n month(s)", nullptr, unit.Length);
    }
    return "";
}

std::string UnitsPerYearText(long double units)
{
    std::string text = FormatPlainDecimal(units, 4);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::string UnitTimeText(const UnitTime &time)
{
    const std::string whole = CoreText("CostText", "%n unit period(s)", nullptr, time.Whole);
    if (time.OddNumerator == 0)
        return whole;
    const std::string fraction
        = std::to_string(time.OddNumerator) + "/" + std::to_string(time.OddDenominator);
    if (time.Whole == 0)
        return FillText(CoreText("CostText", "%1 of a unit period"), {fraction});
    return FillText(CoreText("CostText", "%1 and %2 of one", "unit periods and a fraction"),
                    {whole, fraction});
}
