// SPDX-License-Identifier: MIT
// ratemesh-table's loan grid: the table of one mode on standard output.
#pragma once

#include "ToolOptions.h"

#include <string>

class LoanGrid;

/// The width of `text` on a terminal: its code points.
std::size_t displayWidth(const std::string &text);

/// The number format of --plain: no symbol, no grouping, "." and "-".
NumberFormat PlainNumberFormat();

/// A cell of a grid made in PlainNumberFormat as a plain decimal: without the blanks that lead
/// the window's cells and without a rate's "%".
std::string PlainCell(const std::string &text);

/// Writes `grid` to standard output as an aligned table, 12 lines of 8 tab-separated cells, or
/// CSV; with `plain`, each cell as PlainCell gives it.
void printGrid(const LoanGrid &grid, OutputFormat output, bool plain);

/// Builds the grid of `options` in `format` and prints it, as far as it was built where a
/// calculation fails. Returns the exit status.
int runGrid(Options options, const NumberFormat &format);
