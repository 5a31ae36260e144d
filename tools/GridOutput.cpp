// SPDX-License-Identifier: MIT
// ratemesh-table's loan grid: the table of one mode on standard output.
#include "GridOutput.h"

#include "CalcModes.h"
#include "Errors.h"
#include "LoanGrid.h"
#include "Real6.h"
#include "ScheduleText.h"
#include "SpreadTable.h"

#include <algorithm>
#include <cstdio>
#include <exception>

std::size_t displayWidth(const std::string &text)
{
    std::size_t width = 0;
    for (unsigned char ch : text)
        width += (ch & 0xC0) != 0x80; // count code points, not bytes
    return width;
}

void printGrid(const LoanGrid &grid, OutputFormat output)
{
    std::string out;
    switch (output) {
    case OutputFormat::Tsv:
    case OutputFormat::Csv:
        for (int r = 0; r < LoanGrid::RowCount; ++r) {
            for (int c = 0; c < LoanGrid::ColCount; ++c) {
                if (c > 0)
                    out += output == OutputFormat::Tsv ? '\t' : ',';
                out += output == OutputFormat::Tsv ? grid.cell(c, r)
                                                   : DelimitedField(grid.cell(c, r), ',');
            }
            out += output == OutputFormat::Tsv ? "\n" : "\r\n";
        }
        break;
    case OutputFormat::Text: {
        std::size_t widths[LoanGrid::ColCount] = {};
        for (int r = 0; r < LoanGrid::RowCount; ++r)
            for (int c = 0; c < LoanGrid::ColCount; ++c)
                widths[c] = std::max(widths[c], displayWidth(grid.cell(c, r)));
        for (int r = 0; r < LoanGrid::RowCount; ++r) {
            std::string line;
            for (int c = 0; c < LoanGrid::ColCount; ++c) {
                const std::string text = grid.cell(c, r);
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

int runGrid(Options options, const NumberFormat &format)
{
    MemoryLoanGrid grid;
    WriteSampleGrid(options.inputs.Mode, grid);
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
                      [] { complain("The number of years must be greater than 0."); });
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
    printGrid(grid, options.output);
    return finishOutput(status);
}
