// SPDX-License-Identifier: MIT
// The spread table engine: fills a LoanGrid with the loans around the user's loan.
#pragma once

#include "CalcModes.h"
#include "LoanGrid.h"
#include "NumberFormat.h"
#include "Real6.h"

#include <array>
#include <cstdint>
#include <functional>

/// One build's inputs. Rates are annual percent, the term is in years, amounts in currency units.
struct SpreadInputs
{
    CalcMode Mode = CalcMode::Payments;
    Real6 Loan;
    double Years = 0;
    Real6 Rate;
    Real6 Payment;
    int LoanStep = 3; ///< index 0..8 into LoanIncrements()
    int RateStep = 3; ///< index 0..8 into RateIncrements()
    int PaymentStep = 3; ///< index 0..8 into PaymentIncrements()
};

/// A field's value as the engine holds it: the nearest Real6. Raises EOverflow for a magnitude
/// of 2^127 or more, EInvalidOp for a value that is no number.
Real6 FieldReal6(double value);

/// The inputs of a build in `mode`, read through `fieldValue` (the value of a field) and
/// `selectedStep` (the selected index of an increment group), which are asked only for the
/// fields and groups that the mode shows, each once, top to bottom and left to right; the other
/// inputs keep SpreadInputs' defaults. Amounts and rates are stored as by FieldReal6. Raises
/// std::out_of_range for a value that is no mode, and passes on what the readers raise.
SpreadInputs ReadSpreadInputs(CalcMode mode, const std::function<double(LoanQuantity)> &fieldValue,
                              const std::function<int(IncrementGroup)> &selectedStep);

/// The increments behind the items of the three increment groups, each the nearest Real6.
const std::array<Real6, 9> &LoanIncrements(); ///< 100 .. 5000
const std::array<Real6, 9> &RateIncrements(); ///< 0.1 .. 1.0 percentage points (index 4 is 1/3)
const std::array<Real6, 9> &PaymentIncrements(); ///< 10 .. 200

/// The step values of a table's columns (1..7) and rows (1..11) and its term in months, exactly
/// as BuildLoanGrid computes them for `inputs`: Payments and Loans step the rate across the
/// columns, Rates the payment; Loans steps the payment down the rows, the other modes the loan.
/// `TermCorrected` says that a Payments term of 0 years was taken as 360 months. Raises what
/// BuildLoanGrid raises before writing anything.
struct LoanGridSteps
{
    std::array<Real6, 7> Columns;
    std::array<Real6, 11> Rows;
    std::int32_t Months = 0;
    bool TermCorrected = false;
};
LoanGridSteps ComputeLoanGridSteps(const SpreadInputs &inputs, const NumberFormat &format);

/// The value of the inner cell at `columnValue` and `rowValue` (step values of
/// ComputeLoanGridSteps) in `mode`, computed with the formula and the stored intermediates with
/// which BuildLoanGrid fills it, and raising what that formula raises.
Real6 LoanGridCellValue(CalcMode mode, Real6 columnValue, Real6 rowValue, std::int32_t months);

/// Writes the 95 cells of the mode's table (all but the corner caption) into `grid`, in this
/// order: the 7 column headers, the 11 row headers, then the inner cells column by column, each
/// computed just before it is written. A failure stops the build where it happens and leaves
/// the cells already written.
///
/// The texts, with the NumberFormat given:
/// - Payments: column headers "  " + FormatGeneral(rate, 5) + "%", row headers
///   " " + FormatCurrency(loan, 10, 0), cells " " + FormatCurrency(CalcPayment(...), 10, 2);
/// - Loans: column headers as Payments, row headers " " + FormatCurrency(payment, 10, 2), cells
///   " " + FormatCurrency(CalcPV(...), 10, 0);
/// - Rates: column headers "  " + FormatCurrency(payment, 10, 2), row headers as Payments,
///   cells " " + FormatFixed(CalcIR(...), 10, 3) + "%" (10 digits, so that every digit shown
///   is the value's own). The rates of ordinary loans are solved in double precision from the
///   neighbouring cell's, and that rate's text is taken only where CalcIR's rate is sure to
///   read the same; elsewhere CalcIR itself runs: the text is CalcIR's in every case.
///
/// Row r holds centre + (r - 6) steps, column c centre + (c - 4) steps, each stored as a Real6.
/// A rate step value within the rounding of its two stored operands of 0 (1 % less three thirds
/// of a point, 0.3 % less three tenths) is 0 %, and its column takes the zero-rate branch.
///
/// Raises EConvertError "'<text>' is not a valid integer value" before writing anything when the
/// term is not a whole number of years in the 32-bit range (or its months are not), the text
/// being the years as FormatGeneral(Years, 15) writes them; passes on every EMathError of the
/// formulas. In the Payments mode a term of 0 years is corrected to 360 months:
/// `onTermCorrected` is called once, before any cell is written. An unknown mode, or a step
/// index outside 0..8 of the increments the mode uses, raises std::out_of_range before anything
/// is written.
void BuildLoanGrid(const SpreadInputs &inputs, const NumberFormat &format, LoanGrid &grid,
                   const std::function<void()> &onTermCorrected);

/// Resets `grid` to the sample the window shows before a table is computed: every cell emptied,
/// then the mode's corner caption and sample headers written.
void WriteSampleGrid(CalcMode mode, LoanGrid &grid);

/// The loan behind one inner cell of a completed table, as the table's cells hold it (the
/// stored Real6 values of the row, the column and the cell, before formatting).
struct CellLoan
{
    Real6 Loan;
    Real6 Rate; ///< annual percent
    double Years = 0; ///< whole years; 30 where the Payments table took a term of 0 as 360 months
    Real6 Payment;
};

/// The loan of inner cell (col 1..7, row 1..11) of the table that BuildLoanGrid writes for
/// `inputs`; the cell's own value is computed again with the formula that filled it. Raises
/// std::out_of_range for a header cell, and what BuildLoanGrid raises for that cell.
CellLoan LoanAtCell(const SpreadInputs &inputs, int col, int row);
