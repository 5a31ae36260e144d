// SPDX-License-Identifier: MIT
// The texts of refinancing: its figures with their captions, and why a refinancing is refused,
// for the refinance window, its copy and the command-line tool.
#pragma once

#include "DateFormat.h"
#include "NumberFormat.h"
#include "Refinance.h"

#include <string>
#include <vector>

/// One figure of a refinancing.
struct RefinanceSummaryItem
{
    std::string Name; ///< names the window's label: "lbl" + Name ("Balance", "BreakEven")
    std::string Caption; ///< "Balance then"
    std::string Value; ///< in the format and the dates: "$95,600.02", "month 22 (2033-11-01)"
    std::string Plain; ///< for scripts and spreadsheets: "95600.02", "22", "" for never
};

/// The figures, in reading order: Balance then, Payments made, Current payment, New payment,
/// Monthly saving ("Saving each payment" for a plan paid other than monthly), Break-even ("month
/// 22 (date)", or "never" where the savings never repay the fees) and Lifetime saving. Money in
/// the format's currency form, a cost as a negative amount.
std::vector<RefinanceSummaryItem> RefinanceSummary(const Refinancing &refinancing,
                                                   const NumberFormat &format,
                                                   const DateFormat &dates);

/// Why the refinance window shows no figures for the terms given: `reason` is what Refinance
/// says ("the new loan: the term must be 1 to 999 years").
std::string RefinanceRefusedMessage(const std::string &reason);

/// The same where the terms' amounts outgrow what can be held to the cent.
std::string RefinanceOverflowMessage();
