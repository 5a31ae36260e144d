// SPDX-License-Identifier: MIT
// LoanGrid: the 8 x 12 table of cell texts that the spread table engine fills.
#pragma once

#include <array>
#include <string>

/// 8 columns (0..7) by 12 rows (0..11) of UTF-8 cell texts, addressed (column, row). Row 0 holds
/// the column headers, column 0 the row headers, (0, 0) the corner caption, (4, 6) the result
/// for the user's own inputs. The window's grid and the command-line tool implement it.
class LoanGrid
{
public:
    static constexpr int ColCount = 8;
    static constexpr int RowCount = 12;
    static constexpr int CentreCol = 4;
    static constexpr int CentreRow = 6;

    virtual ~LoanGrid() = default;
    virtual std::string cell(int col, int row) const = 0;
    virtual void setCell(int col, int row, const std::string &text) = 0;
};

/// A LoanGrid held in memory.
class MemoryLoanGrid : public LoanGrid
{
public:
    std::string cell(int col, int row) const override { return m_cells.at(row).at(col); }
    void setCell(int col, int row, const std::string &text) override
    {
        m_cells.at(row).at(col) = text;
    }

private:
    std::array<std::array<std::string, ColCount>, RowCount> m_cells;
};
