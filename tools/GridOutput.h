// SPDX-License-Identifier: MIT
// ratemesh-table's loan grid: the table of one mode on standard output.
#pragma once

#include "ToolOptions.h"

#include <string>

class LoanGrid;

/// The width of `text` on a terminal: its code points.
std::size_t displayWidth(const std::string &text);

/// Writes `grid` to standard output as an aligned table, 12 lines of 8 tab-separated cells, or
/// CSV.
void printGrid(const LoanGrid &grid, OutputFormat output);

/// Builds the grid of `options` in `format` and prints it, as far as it was built where a
/// calculation fails. Returns the exit status.
int runGrid(Options options, const NumberFormat &format);
