// SPDX-License-Identifier: MIT
// The loan behind one cell of a completed table: the values the table's cells and headers hold.
#include "SpreadTable.h"

#include "Errors.h"
#include "Formatters.h"
#include "LoanGrid.h"
#include "LoanSchedule.h"
#include "Real6.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// The loan behind a cell agrees with what the table shows in that cell and its headers, in all
// three modes and for every inner cell.
struct CellModeCase
{
    const char *name;
    CalcMode mode;
};

class LoanAtCellModes : public testing::TestWithParam<CellModeCase>
{
};

SpreadInputs startInputs(CalcMode mode)
{
    SpreadInputs in;
    in.Mode = mode;
    in.Loan = R6(100'000);
    in.Years = 30;
    in.Rate = R6(8.75L);
    in.Payment = R6(786.7L);
    return in;
}

TEST_P(LoanAtCellModes, EveryInnerCellMatchesTheTable)
{
    const CalcMode mode = GetParam().mode;
    const SpreadInputs in = startInputs(mode);
    MemoryLoanGrid grid;
    BuildLoanGrid(in, NumberFormat::unitedStates(), grid, {});
    const NumberFormat f = NumberFormat::unitedStates();
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 11; ++r) {
            SCOPED_TRACE("cell " + std::to_string(c) + ", " + std::to_string(r));
            const CellLoan l = LoanAtCell(in, c, r);
            EXPECT_EQ(l.Years, 30.0);
            switch (mode) {
            case CalcMode::Payments:
                EXPECT_EQ(grid.cell(0, r), " " + FormatCurrency(l.Loan, 10, 0, f));
                EXPECT_EQ(grid.cell(c, 0), "  " + FormatGeneral(l.Rate, 5, f) + "%");
                EXPECT_EQ(grid.cell(c, r), " " + FormatCurrency(l.Payment, 10, 2, f));
                break;
            case CalcMode::Loans:
                EXPECT_EQ(grid.cell(0, r), " " + FormatCurrency(l.Payment, 10, 2, f));
                EXPECT_EQ(grid.cell(c, 0), "  " + FormatGeneral(l.Rate, 5, f) + "%");
                EXPECT_EQ(grid.cell(c, r), " " + FormatCurrency(l.Loan, 10, 0, f));
                break;
            case CalcMode::Rates:
                EXPECT_EQ(grid.cell(0, r), " " + FormatCurrency(l.Loan, 10, 0, f));
                EXPECT_EQ(grid.cell(c, 0), "  " + FormatCurrency(l.Payment, 10, 2, f));
                EXPECT_EQ(grid.cell(c, r), " " + FormatFixed(l.Rate, 10, 3, f) + "%");
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LoanAtCellModes,
                         testing::Values(CellModeCase {"Payments", CalcMode::Payments},
                                         CellModeCase {"Loans", CalcMode::Loans},
                                         CellModeCase {"Rates", CalcMode::Rates}),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(LoanAtCell, CentreCellsAreTheStartLoan)
{
    // Every mode starts with the same loan: 100,000 at 8.75 % for 30 years paying 786.70.
    for (CalcMode mode : {CalcMode::Payments, CalcMode::Loans, CalcMode::Rates}) {
        const CellLoan l = LoanAtCell(startInputs(mode), 4, 6);
        EXPECT_EQ(CentsFromValue(l.Payment), 78'670);
        EXPECT_NEAR(static_cast<double>(l.Loan), 100'000.0, 0.5);
        EXPECT_NEAR(static_cast<double>(l.Rate), 8.75, 5e-4);
    }
    // Payments, column 1 and row 1: three quarters of a point and five thousands below.
    const CellLoan corner = LoanAtCell(startInputs(CalcMode::Payments), 1, 1);
    EXPECT_EQ(CentsFromValue(corner.Loan), 9'500'000);
    EXPECT_EQ(NanoPercentFromValue(corner.Rate), 8'000'000'000);
    EXPECT_EQ(CentsFromValue(corner.Payment), 69'708); // 95,000 at 8 % for 30 years
}

TEST(LoanAtCell, ZeroTermOfThePaymentsTableIsThirtyYears)
{
    SpreadInputs in = startInputs(CalcMode::Payments);
    in.Years = 0;
    const CellLoan l = LoanAtCell(in, 4, 6);
    EXPECT_EQ(l.Years, 30.0);
    EXPECT_EQ(CentsFromValue(l.Payment), 78'670);
}

TEST(LoanAtCell, RefusesHeadersAndPassesOnTheCellsFailure)
{
    const SpreadInputs in = startInputs(CalcMode::Payments);
    for (auto [c, r] : {std::pair {0, 6}, std::pair {4, 0}, std::pair {0, 0}, std::pair {8, 6},
                        std::pair {4, 12}, std::pair {-1, 1}})
        EXPECT_THROW(LoanAtCell(in, c, r), std::out_of_range) << c << ", " << r;
    SpreadInputs failing = in;
    failing.Rate = R6(-1200); // column 4's monthly rate is -1: the payment divides by zero
    EXPECT_THROW(LoanAtCell(failing, 4, 6), EMathError);
    SpreadInputs fractional = in;
    fractional.Years = 2.5;
    EXPECT_THROW(LoanAtCell(fractional, 4, 6), EConvertError);
}

} // namespace
