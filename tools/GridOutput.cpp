// SPDX-License-Identifier: MIT
// ratemesh-table's loan grid: the table of one mode on standard output.
#include "GridOutput.h"

#include "CalcModes.h"
#include "CoreText.h"
#include "Errors.h"
#include "LoanGrid.h"
#include "Real6.h"
#include "ScheduleText.h"
#include "SpreadTable.h"
#include "Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

std::size_t displayWidth(const std::string &text)
{
    return Utf8Shown(text);
}

NumberFormat PlainNumberFormat()
{
    NumberFormat plain;
    plain.CurrencySymbol.clear();
    plain.PositiveCurrencyPattern = 0; // "$1", with no symbol: "1"
    plain.NegativeCurrencyPattern = 1; // "-$1": "-1"
    plain.ThousandsSeparator.clear();
    plain.DecimalPoint = ".";
    return plain;
}

std::string PlainCell(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    std::string plain = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!plain.empty() && plain.back() == '%')
        plain.pop_back();
    return plain;
}

void printGrid(const LoanGrid &grid, OutputFormat output, bool plain)
{
    MemoryLoanGrid plainGrid;
    if (plain) {
        for (int r = 0; r < LoanGrid::RowCount; ++r)
            for (int c = 0; c < LoanGrid::ColCount; ++c)
                plainGrid.setCell(c, r, PlainCell(grid.cell(c, r)));
    }
    const LoanGrid &shown = plain ? static_cast<const LoanGrid &>(plainGrid) : grid;
    std::string out;
    switch (output) {
    case OutputFormat::Tsv:
    case OutputFormat::Csv:
        for (int r = 0; r < LoanGrid::RowCount; ++r) {
            for (int c = 0; c < LoanGrid::ColCount; ++c) {
                if (c > 0)
                    out += output == OutputFormat::Tsv ? '\t' : ',';
                out += output == OutputFormat::Tsv ? shown.cell(c, r)
                                                   : DelimitedField(shown.cell(c, r), ',');
            }
            out += output == OutputFormat::Tsv ? "\n" : "\r\n";
        }
        break;
    case OutputFormat::Text: {
        std::size_t widths[LoanGrid::ColCount] = {};
        for (int r = 0; r < LoanGrid::RowCount; ++r)
            for (int c = 0; c < LoanGrid::ColCount; ++c)
                widths[c] = std::max(widths[c], displayWidth(shown.cell(c, r)));
        for (int r = 0; r < LoanGrid::RowCount; ++r) {
            std::string line;
            for (int c = 0; c < LoanGrid::ColCount; ++c) {
                const std::string text = shown.cell(c, r);
                if (c > 0)
                    line += "  ";
                line.append(widths[c] - displayWidth(text), ' '); // numbers read best right-aligned
                line += text;
            }
            out += line + '\n';
        }
        break;
    }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

namespace {

// The window computes any term it is given, after its range message; the tool says the same on
// standard error and computes too, so that its tables stay the window's. A term that is no
// whole number is the engine's to refuse.
void warnAboutTerm(const Options &options)
{
    const double years = options.inputs.Years;
    if (years != std::floor(years) || (years >= 1 && years <= 999))
        return;
    // The payments mode takes 0 as 30 years, and says so when it does.
    if (years == 0 && options.inputs.Mode == CalcMode::Payments)
        return;
    complain(FillText(CoreText("Tool", "warning: The number of years must be between 1 and 999. "
                                       "The table is computed for %1 years, as the window "
                                       "computes it."),
                      {options.yearsText}));
}

} // namespace

int runGrid(Options options, const NumberFormat &userFormat)
{
    const NumberFormat format = options.plain ? PlainNumberFormat() : userFormat;
    // tsv and csv are for scripts: the corner cell's words stay English in every language.
    const EnglishCoreText english(options.output != OutputFormat::Text);
    MemoryLoanGrid grid;
    WriteSampleGrid(options.inputs.Mode, grid);
    warnAboutTerm(options);
    int status = ExitComplete;
    try {
        // Storing the inputs as Real6 can overflow, like any other store of the calculation.
        // As in the window, only the mode's own fields are read: the loan of the Loans mode,
        // say, is never looked at.
        const LoanQuantity hidden = HiddenField(CalcModeOf(options.inputs.Mode));
        if (hidden != LoanQuantity::Loan)
            options.inputs.Loan = R6(options.loan);
        if (hidden != LoanQuantity::Rate)
            options.inputs.Rate = R6(options.rate);
        if (hidden != LoanQuantity::Payment)
            options.inputs.Payment = R6(options.payment);
        BuildLoanGrid(options.inputs, format, grid,
                      [] {
                          complain(CoreText("Tool", "warning: The number of years must be greater "
                                                    "than 0. A term of 0 is taken as 30 years, as "
                                                    "the window takes it."));
                      });
    } catch (const EMathError &e) {
        complain(std::string(mathErrorKind(e)) + ": " + e.what());
        status = ExitMathError;
    } catch (const EConvertError &e) {
        complain(e.what());
        status = ExitConvertError;
    } catch (const std::exception &e) {
        complain(e.what());
        status = ExitFailure;
    }
    printGrid(grid, options.output, options.plain);
    return finishOutput(status);
}
