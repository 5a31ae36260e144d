// SPDX-License-Identifier: MIT
// The calculation modes: what each one shows, asks for, restores and prints, as one table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

/// Which quantity the inner cells hold; the value is the item index of the mode radio group.
enum class CalcMode : std::int32_t {
    Payments = 0, ///< monthly payments for loan amounts (rows) and rates (columns)
    Loans = 1, ///< loan amounts for payments (rows) and rates (columns)
    Rates = 2, ///< rates for loan amounts (rows) and payments (columns)
};

/// The four loan quantities, one input field each.
enum class LoanQuantity { Loan, Term, Rate, Payment };

/// The three increment groups: the steps of the loan amount, of the rate, of the payment.
enum class IncrementGroup { Loan, Rate, Payment };

/// A field the mode shows, with the caption of the label beside it.
struct ModeField
{
    LoanQuantity quantity;
    const char *caption;
};

/// An increment group the mode shows, with the caption of the label above it.
struct ModeGroup
{
    IncrementGroup group;
    const char *caption;
};

/// A field's value put back after a calculation failed.
struct RestoredValue
{
    LoanQuantity quantity;
    double value;
};

/// One line of the printed chart's header: a caption and the quantity written after it.
struct ChartHeaderLine
{
    const char *caption;
    LoanQuantity quantity;
};

/// Everything the window, the chart and the tool need to know about one calculation mode. How
/// the engine steps the rows and columns and which formula fills the cells stays with the
/// engine.
struct CalcModeInfo
{
    CalcMode mode;
    /// The item of the mode group; in lower case, the tool's --mode value.
    const char *name;
    /// The three fields shown, top to bottom; the fourth is hidden.
    std::array<ModeField, 3> fields;
    /// The groups shown on the left and on the right; the third is hidden.
    ModeGroup left;
    ModeGroup right;
    /// The field that takes the focus when the mode is chosen, when the window first activates
    /// and after a calculation failed.
    LoanQuantity focus;
    /// The values put back, in this order, after a calculation failed.
    std::array<RestoredValue, 3> restored;
    /// The printed chart's title and its header lines, top to bottom.
    const char *chartTitle;
    std::array<ChartHeaderLine, 3> chartHeader;
    /// Cell (0, 0) of the grid, and the sample headers shown before a table is computed.
    const char *corner;
    std::array<const char *, 11> sampleRows;
    std::array<const char *, 7> sampleColumns;
};

/// A word of the table (a mode's name, a field's caption, a group's label, the chart's title and
/// header captions, the grid's corner) in the reader's language (see CoreText.h). The table
/// itself holds the English: the tool's --mode values are the names in lower case.
std::string CalcModeText(const char *text);

/// The modes, in the order of the mode group's items.
std::span<const CalcModeInfo> CalcModes();

/// The mode's row of the table, or nullptr for a value that is no mode.
const CalcModeInfo *FindCalcMode(CalcMode mode);

/// The mode's row of the table; raises std::out_of_range for a value that is no mode.
const CalcModeInfo &CalcModeOf(CalcMode mode);

/// The field the mode does not show.
LoanQuantity HiddenField(const CalcModeInfo &mode);

/// The increment group the mode does not show.
IncrementGroup HiddenGroup(const CalcModeInfo &mode);
