// SPDX-License-Identifier: MIT
// The texts of a loan's cost: the annual percentage rates, their captions and how they were
// counted, for the window, the printed schedule, the clipboard and the command-line tool.
#pragma once

#include "LoanCost.h"
#include "NumberFormat.h"

#include <string>

/// "Annual percentage rate": the United States disclosure's rate.
std::string AprCaption();
/// "Annual percentage rate of charge (EU)": the European one.
std::string AprcCaption();
/// "Finance charge", "Amount financed", "Total of payments", "Fees", "Points".
std::string FinanceChargeCaption();
std::string AmountFinancedCaption();
std::string TotalOfPaymentsCaption();

/// The decimals a reader is shown: two for the annual percentage rate ("9.69%"), one for the
/// APRC ("13.0%"); machine output has four.
inline constexpr int AprDecimals = 2;
inline constexpr int AprcDecimals = 1;
inline constexpr int MachineRateDecimals = 4;

/// A rate in percent rounded half away from zero to `decimals`, with the format's decimal point
/// and a percent sign: "9.69%", "13,0%".
std::string CostRateText(long double percent, int decimals, const NumberFormat &format);
/// What a reader is shown where no rate equates the payments with the amount financed.
std::string NoRateText();
/// The tool's message for the same: why no rate is given.
std::string NoRateMessage();

/// "1 month", "3 months", "a semimonth", "1 week", "4 weeks", "1 day", "255 days", "1 year".
std::string UnitPeriodText(const UnitPeriod &unit);
/// The unit periods in a year: "12", "24", "1.4314" (365 / 255).
std::string UnitsPerYearText(long double units);
/// Where a payment falls: "1 unit period and 19/30 of one", "4 unit periods", "8/14 of a
/// unit period".
std::string UnitTimeText(const UnitTime &time);
