// SPDX-License-Identifier: MIT
// A stand-in for the main window as the payment chart reads it: a grid, a mode, four fields.
#pragma once

#include "ChartSource.h"
#include "NumberFormat.h"

#include <array>
#include <string>

class FakeChartSource : public ChartSource
{
public:
    FakeChartSource()
    {
        // The Payments sample of the start-up grid, with made-up payments in the inner cells:
        // row r, column c holds "$" (690 + 10 r + c) ".0" c, so "$807.07" at (7, 11).
        const std::array<const char *, 8> heading {" Loan / Rate", "8.00%", "8.25%", "8.50%",
                                                   "8.75%",        "9.00%", "9.25%", "9.50%"};
        for (int c = 0; c < 8; ++c)
            cells[0][c] = heading[c];
        for (int r = 1; r < 12; ++r) {
            cells[r][0] = " $" + std::to_string(94 + r) + ",000";
            for (int c = 1; c < 8; ++c)
                cells[r][c] = "$" + std::to_string(690 + 10 * r + c) + ".0" + std::to_string(c);
        }
    }

    std::string cellText(int col, int row) const override { return cells.at(row).at(col); }
    int rowCount() const override { return 12; }
    CalcMode calcMode() const override { return CalcMode(mode); }
    double loan() const override { return loanValue; }
    double term() const override { return termValue; }
    double interest() const override { return interestValue; }
    double payment() const override { return paymentValue; }
    NumberFormat numberFormat() const override { return format; }

    std::array<std::array<std::string, 8>, 12> cells;
    int mode = 0; // the selected item of the window's mode group
    // The main window's start values.
    double loanValue = 100000;
    double termValue = 30;
    double interestValue = 8.75;
    double paymentValue = 786.7;
    NumberFormat format = NumberFormat::unitedStates();
};
