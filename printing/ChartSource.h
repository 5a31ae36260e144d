// SPDX-License-Identifier: MIT
// ChartSource: what the payment chart reads from the main window while its pages are built.
#pragma once

#include "CalcModes.h"
#include "NumberFormat.h"

#include <string>

/// The main window as the payment chart sees it: the loan grid, the calculation mode and the
/// four numeric fields. The chart only reads; the window's adapter lives with the print command,
/// and tests give the chart a fake.
class ChartSource
{
public:
    virtual ~ChartSource() = default;

    /// The text of grid cell (col, row).
    virtual std::string cellText(int col, int row) const = 0;
    /// The grid's row count (12 for every table).
    virtual int rowCount() const = 0;
    /// The calculation mode the grid was built in.
    virtual CalcMode calcMode() const = 0;
    /// The Value of the loan, term (years), interest (annual percent) and payment fields.
    virtual double loan() const = 0;
    virtual double term() const = 0;
    virtual double interest() const = 0;
    virtual double payment() const = 0;
    /// The regional conventions the program formats numbers with.
    virtual NumberFormat numberFormat() const = 0;
};
