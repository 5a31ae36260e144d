// SPDX-License-Identifier: MIT
// The balances of loans side by side on one chart, drawn on any painter: the compare window
// and its printed page.
#pragma once

#include "LoanComparison.h"
#include "NumberFormat.h"

#include <vector>

#include <QString>

class QFont;
class QPainter;
class QRectF;

/// Draws the balance of each loan over the calendar, one line and one colour per loan, with a
/// key of the loans' names; the same routine serves the window and the page.
void PaintCompareChart(QPainter &painter, const QRectF &bounds,
                       const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                       const QFont &font);

/// The chart's content in words, for assistive technology.
QString CompareChartDescription(const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                                const DateFormat &dates = DateFormat::iso());
