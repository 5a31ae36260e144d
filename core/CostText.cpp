// SPDX-License-Identifier: MIT
// The texts of a loan's cost: the annual percentage rates, their captions and how they were
// counted.
#include "CostText.h"

std::string AprCaption()
{
    return "Annual percentage rate";
}

std::string AprcCaption()
{
    return "Annual percentage rate of charge (EU)";
}

std::string FinanceChargeCaption()
{
    return "Finance charge";
}

std::string AmountFinancedCaption()
{
    return "Amount financed";
}

std::string TotalOfPaymentsCaption()
{
    return "Total of payments";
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
    return "none";
}

std::string NoRateMessage()
{
    return "no annual rate from -100% a period up to 9,000,000,000% makes these payments "
           "repay the amount financed";
}

std::string UnitPeriodText(const UnitPeriod &unit)
{
    auto counted = [](int count, const char *one, const char *many) {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    };
    switch (unit.Unit) {
    case UnitPeriod::Kind::Days:
        return counted(unit.Length, "day", "days");
    case UnitPeriod::Kind::Weeks:
        return counted(unit.Length, "week", "weeks");
    case UnitPeriod::Kind::HalfMonth:
        return "a semimonth";
    case UnitPeriod::Kind::Months:
        return unit.Length == 12 ? "1 year" : counted(unit.Length, "month", "months");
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
    const std::string whole
        = std::to_string(time.Whole) + (time.Whole == 1 ? " unit period" : " unit periods");
    if (time.OddNumerator == 0)
        return whole;
    const std::string fraction
        = std::to_string(time.OddNumerator) + "/" + std::to_string(time.OddDenominator);
    if (time.Whole == 0)
        return fraction + " of a unit period";
    return whole + " and " + fraction + " of one";
}
