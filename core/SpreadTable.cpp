// SPDX-License-Identifier: MIT
// The spread table engine: fills a LoanGrid with the loans around the user's loan.
#include "SpreadTable.h"

#include "Errors.h"
#include "Extended.h"
#include "Formatters.h"
#include "LoanFormulas.h"
#include "TextToNumber.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr long double PerCentPerYearToMonthly = 1.0L / 1200.0L;
constexpr int RowOffsets = 11; // rows 1..11, offsets -5..+5 around row 6
constexpr int ColumnOffsets = 7; // columns 1..7, offsets -3..+3 around column 4

// The term in months: the years as the grid would show them with 15 digits, read as a whole
// number, times 12. A fraction, an exponent form, or a term whose years or months leave the
// 32-bit range is no valid term.
std::int32_t termInMonths(double years, const NumberFormat &format)
{
    // A whole number of years up to a million reads back as itself.
    if (years >= 0 && years <= 1e6 && years == std::floor(years))
        return static_cast<std::int32_t>(years) * 12;
    const std::string text = FormatGeneral(years, 15, format);
    const std::int64_t months = std::int64_t {TextToInt(text)} * 12;
    if (months < std::numeric_limits<std::int32_t>::min()
        || months > std::numeric_limits<std::int32_t>::max())
        throw EConvertError("'" + text + "' is not a valid integer value");
    return static_cast<std::int32_t>(months);
}

// ulp of a 40-bit significand at the magnitude of `v` (0 for 0).
long double real6Ulp(long double v)
{
    if (v == 0.0L)
        return 0.0L;
    int e = 0;
    std::frexp(v, &e); // 2^(e-1) <= |v| < 2^e
    return std::ldexp(1.0L, e - 40);
}

// The step value `offset` increments away from `centre`.
Real6 stepValue(Real6 centre, Real6 increment, int offset)
{
    if (offset == 0)
        return centre;
    const long double count = std::abs(offset);
    const long double multiple
        = offset == 1 || offset == -1 ? increment.value() : ext::mul(increment, count);
    return R6(offset < 0 ? ext::sub(centre, multiple) : ext::add(multiple, centre));
}

// A rate step value that lands on 0 except for the rounding of the two stored operands (1 %
// less three thirds of a point, 0.3 % less three tenths) is 0: otherwise its column shows a
// rate of about 1E-13 %, and its discount factor rounds to 1.
Real6 rateStepValue(Real6 centre, Real6 increment, int offset)
{
    const Real6 value = stepValue(centre, increment, offset);
    const long double residue = real6Ulp(centre) + std::abs(offset) * real6Ulp(increment);
    if (offset != 0 && std::fabs(value) <= residue)
        return Real6();
    return value;
}

const Real6 &increment(const std::array<Real6, 9> &table, int index, const char *what)
{
    if (index < 0 || index >= static_cast<int>(table.size()))
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index)
                                + " is outside 0..8");
    return table[static_cast<std::size_t>(index)];
}

// The monthly rate that the Payments formula receives for a column's annual percent.
Real6 monthlyRate(Real6 annualPercent)
{
    return R6(ext::mul(annualPercent, PerCentPerYearToMonthly));
}

std::array<Real6, RowOffsets> rowValues(Real6 centre, Real6 step)
{
    std::array<Real6, RowOffsets> values;
    for (int r = 1; r <= RowOffsets; ++r)
        values[static_cast<std::size_t>(r - 1)] = stepValue(centre, step, r - LoanGrid::CentreRow);
    return values;
}

std::array<Real6, ColumnOffsets> columnValues(Real6 centre, Real6 step, bool rates)
{
    std::array<Real6, ColumnOffsets> values;
    for (int c = 1; c <= ColumnOffsets; ++c) {
        const int offset = c - LoanGrid::CentreCol;
        values[static_cast<std::size_t>(c - 1)]
            = rates ? rateStepValue(centre, step, offset) : stepValue(centre, step, offset);
    }
    return values;
}

std::array<Real6, 9> nearest(const std::array<long double, 9> &values)
{
    std::array<Real6, 9> table;
    for (std::size_t i = 0; i < values.size(); ++i)
        table[i] = R6(values[i]);
    return table;
}

// A Rates cell's text without CalcIR's extended-precision solve, where that is sure to give the
// same text. The cell shows its rate rounded to 3 decimals, and every step from the monthly rate
// to that text (the two stores, the scaling, the decimal rounding) is monotone: a rate whose
// whole interval of uncertainty rounds to one text has that text. The interval allows for the
// double-precision root here (good to about 1e-14 in w = ln(1 + x)) and CalcIR's (good to the
// extended precision), 5e-12 in w for each, and for the stores; only the rates of ordinary
// loans are taken (|w| from 1e-6 to 1, at most 12000 months, 0.01 % to 10^6 %), where the text
// rounds to 3 decimals. A rate near a rounding boundary, or one whose solve does not settle, is
// left to CalcIR.
bool fastRateText(double lnAmount, double lnPayment, std::int32_t months, AnnuityRoot &root,
                  Real6 &rate)
{
    if (months < 1 || months > 12000)
        return false;
    AnnuityRoot next = root;
    if (!SolveAnnuityRate(lnPayment - lnAmount, months, next))
        return false;
    root = next;
    if (!(std::fabs(next.w) >= 1e-6 && std::fabs(next.w) <= 1))
        return false;
    const Real6 value = AnnualPercentOfMonthly(R6(next.x));
    const long double magnitude = std::fabs(value.value());
    if (!(magnitude >= 0.01L && magnitude < 1e6L))
        return false;
    const long double x = std::fabs(next.x);
    const long double spread = 1200 * (1 + x) * 1e-11L + magnitude * 1e-11L;
    const long double thousandths = magnitude * 1000;
    const long double fromHalf = std::fabs(thousandths - std::floor(thousandths) - 0.5L);
    if (!(fromHalf > spread * 1000 + 1e-9L))
        return false;
    rate = value;
    return true;
}

} // namespace

const std::array<Real6, 9> &LoanIncrements()
{
    static const std::array<Real6, 9> table
        = nearest({100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000});
    return table;
}

const std::array<Real6, 9> &RateIncrements()
{
    static const std::array<Real6, 9> table
        = nearest({0.1L, 0.125L, 0.2L, 0.25L, 1.0L / 3.0L, 0.375L, 0.5L, 0.75L, 1.0L});
    return table;
}

const std::array<Real6, 9> &PaymentIncrements()
{
    static const std::array<Real6, 9> table = nearest({10, 25, 50, 75, 100, 125, 150, 175, 200});
    return table;
}

LoanGridSteps ComputeLoanGridSteps(const SpreadInputs &inputs, const NumberFormat &format)
{
    const CalcMode mode = inputs.Mode;
    if (mode != CalcMode::Payments && mode != CalcMode::Loans && mode != CalcMode::Rates)
        throw std::out_of_range("calculation mode " + std::to_string(static_cast<int>(mode))
                                + " is outside 0..2");
    // Row and column steps of the mode; an index out of range is refused before any work.
    const bool ratesInColumns = mode != CalcMode::Rates;
    const Real6 &rowStep = mode == CalcMode::Loans
        ? increment(PaymentIncrements(), inputs.PaymentStep, "payment increment")
        : increment(LoanIncrements(), inputs.LoanStep, "loan increment");
    const Real6 &columnStep = ratesInColumns
        ? increment(RateIncrements(), inputs.RateStep, "rate increment")
        : increment(PaymentIncrements(), inputs.PaymentStep, "payment increment");

    LoanGridSteps steps;
    steps.Months = termInMonths(inputs.Years, format);
    if (mode == CalcMode::Payments && steps.Months == 0) {
        steps.Months = 360;
        steps.TermCorrected = true;
    }

    const Real6 rowCentre = mode == CalcMode::Loans ? inputs.Payment : inputs.Loan;
    const Real6 columnCentre = ratesInColumns ? inputs.Rate : inputs.Payment;
    steps.Columns = columnValues(columnCentre, columnStep, ratesInColumns);
    steps.Rows = rowValues(rowCentre, rowStep);
    return steps;
}

Real6 LoanGridCellValue(CalcMode mode, Real6 columnValue, Real6 rowValue, std::int32_t months)
{
    switch (mode) {
    case CalcMode::Payments:
        return PaymentAtRate(monthlyRate(columnValue), months)(rowValue);
    case CalcMode::Loans:
        return PresentValueAtRate(Real6(), columnValue, months)(rowValue);
    case CalcMode::Rates:
        return CalcIR(rowValue, Real6(), columnValue, months);
    }
    throw std::out_of_range("calculation mode " + std::to_string(static_cast<int>(mode))
                            + " is outside 0..2");
}

void BuildLoanGrid(const SpreadInputs &inputs, const NumberFormat &format, LoanGrid &grid,
                   const std::function<void()> &onTermCorrected)
{
    const CalcMode mode = inputs.Mode;
    const LoanGridSteps steps = ComputeLoanGridSteps(inputs, format);
    if (steps.TermCorrected && onTermCorrected)
        onTermCorrected();
    const bool ratesInColumns = mode != CalcMode::Rates;
    const std::int32_t months = steps.Months;
    const auto &columns = steps.Columns;
    const auto &rows = steps.Rows;

    // One text, its storage reused from cell to cell.
    std::string text;
    auto currency = [&](int col, int row, std::string_view lead, long double value, int decimals) {
        FrameCurrency(text, lead, value, 10, decimals, format);
        grid.setCell(col, row, text);
    };

    for (int c = 1; c <= ColumnOffsets; ++c) {
        const Real6 v = columns[static_cast<std::size_t>(c - 1)];
        if (ratesInColumns) {
            text.assign("  ");
            text += FormatGeneral(v, 5, format);
            text += '%';
            grid.setCell(c, 0, text);
        } else {
            currency(c, 0, "  ", v, 2);
        }
    }
    for (int r = 1; r <= RowOffsets; ++r)
        currency(0, r, " ", rows[static_cast<std::size_t>(r - 1)], mode == CalcMode::Loans ? 2 : 0);

    // Each inner cell is computed just before it is written. The cells of a column share their
    // rate and term, so the Payments and Loans formulas take the part that depends on those
    // alone once per column; the results and failures are those of the formula cell by cell.
    // Rates: the logarithms of the amounts and payments, and the roots of the cell above and
    // of the first cell of the column before, which start the solves of their neighbours.
    std::array<double, RowOffsets> lnRows {};
    AnnuityRoot above;
    AnnuityRoot firstOfColumn;
    if (mode == CalcMode::Rates)
        for (std::size_t r = 0; r < lnRows.size(); ++r)
            lnRows[r] = rows[r] > 0.0L ? std::log(static_cast<double>(rows[r])) : 0.0;

    for (int c = 1; c <= ColumnOffsets; ++c) {
        const Real6 columnValue = columns[static_cast<std::size_t>(c - 1)];
        const double lnColumn = mode == CalcMode::Rates && columnValue > 0.0L
            ? std::log(static_cast<double>(columnValue))
            : 0.0;
        switch (mode) {
        case CalcMode::Payments: {
            PaymentAtRate payment(monthlyRate(columnValue), months);
            for (int r = 1; r <= RowOffsets; ++r)
                currency(c, r, " ", payment(rows[static_cast<std::size_t>(r - 1)]), 2);
            break;
        }
        case CalcMode::Loans: {
            PresentValueAtRate amount(Real6(), columnValue, months);
            for (int r = 1; r <= RowOffsets; ++r)
                currency(c, r, " ", amount(rows[static_cast<std::size_t>(r - 1)]), 0);
            break;
        }
        case CalcMode::Rates:
            for (int r = 1; r <= RowOffsets; ++r) {
                const Real6 amount = rows[static_cast<std::size_t>(r - 1)];
                Real6 rate;
                if (!(amount > 0.0L && columnValue > 0.0L)
                    || !fastRateText(lnRows[static_cast<std::size_t>(r - 1)], lnColumn, months,
                                     r == 1 ? firstOfColumn : above, rate))
                    rate = CalcIR(amount, Real6(), columnValue, months);
                if (r == 1)
                    above = firstOfColumn;
                FrameFixed(text, " ", rate, 10, 3, format, "%");
                grid.setCell(c, r, text);
            }
            break;
        }
    }
}

Real6 FieldReal6(double value)
{
    return Real6(static_cast<long double>(value));
}

SpreadInputs ReadSpreadInputs(CalcMode mode, const std::function<double(LoanQuantity)> &fieldValue,
                              const std::function<int(IncrementGroup)> &selectedStep)
{
    const CalcModeInfo &info = CalcModeOf(mode);
    SpreadInputs in;
    in.Mode = mode;
    for (const ModeField &field : info.fields) {
        switch (field.quantity) {
        case LoanQuantity::Loan:
            in.Loan = FieldReal6(fieldValue(LoanQuantity::Loan));
            break;
        case LoanQuantity::Term:
            in.Years = fieldValue(LoanQuantity::Term);
            break;
        case LoanQuantity::Rate:
            in.Rate = FieldReal6(fieldValue(LoanQuantity::Rate));
            break;
        case LoanQuantity::Payment:
            in.Payment = FieldReal6(fieldValue(LoanQuantity::Payment));
            break;
        }
    }
    for (const ModeGroup &group : {info.left, info.right}) {
        switch (group.group) {
        case IncrementGroup::Loan:
            in.LoanStep = selectedStep(IncrementGroup::Loan);
            break;
        case IncrementGroup::Rate:
            in.RateStep = selectedStep(IncrementGroup::Rate);
            break;
        case IncrementGroup::Payment:
            in.PaymentStep = selectedStep(IncrementGroup::Payment);
            break;
        }
    }
    return in;
}

void WriteSampleGrid(CalcMode mode, LoanGrid &grid)
{
    for (int r = 0; r < LoanGrid::RowCount; ++r)
        for (int c = 0; c < LoanGrid::ColCount; ++c)
            grid.setCell(c, r, std::string());

    const CalcModeInfo *info = FindCalcMode(mode);
    if (!info)
        return; // an unknown mode leaves the grid empty
    grid.setCell(0, 0, CalcModeText(info->corner));
    for (int r = 1; r <= RowOffsets; ++r)
        grid.setCell(0, r, info->sampleRows[static_cast<std::size_t>(r - 1)]);
    for (int c = 1; c <= ColumnOffsets; ++c)
        grid.setCell(c, 0, info->sampleColumns[static_cast<std::size_t>(c - 1)]);
}

CellLoan LoanAtCell(const SpreadInputs &inputs, int col, int row)
{
    if (col < 1 || col >= LoanGrid::ColCount || row < 1 || row >= LoanGrid::RowCount)
        throw std::out_of_range("cell (" + std::to_string(col) + ", " + std::to_string(row)
                                + ") is not an inner cell of the table");
    // The format only spells the term in an error message; the term's value does not depend
    // on it.
    const LoanGridSteps steps = ComputeLoanGridSteps(inputs, NumberFormat {});
    const Real6 column = steps.Columns[static_cast<std::size_t>(col - 1)];
    const Real6 rowValue = steps.Rows[static_cast<std::size_t>(row - 1)];
    const Real6 cell = LoanGridCellValue(inputs.Mode, column, rowValue, steps.Months);

    CellLoan loan;
    loan.Years = steps.Months / 12.0;
    switch (inputs.Mode) {
    case CalcMode::Payments:
        loan.Loan = rowValue;
        loan.Rate = column;
        loan.Payment = cell;
        break;
    case CalcMode::Loans:
        loan.Loan = cell;
        loan.Rate = column;
        loan.Payment = rowValue;
        break;
    case CalcMode::Rates:
        loan.Loan = rowValue;
        loan.Rate = cell;
        loan.Payment = column;
        break;
    }
    return loan;
}
