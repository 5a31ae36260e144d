// SPDX-License-Identifier: MIT
// The schedule's chart, drawn on any painter: the window, the preview and the printer.
#pragma once

#include <QRectF>

class QFont;
class QPainter;
struct ScheduleDocument;

/// Where the chart puts its two plots inside the rectangle it is given: the balance over time
/// above, the interest and principal of each year as stacked bars below.
struct ScheduleChartLayout
{
    /// The left margin holds the widest label of the document's axes.
    ScheduleChartLayout(const QRectF &bounds, const QFont &font, const ScheduleDocument &document);

    QRectF bounds;
    QRectF balancePlot;
    QRectF barsPlot;
    int yearCount = 0;

    /// The year (0-based) whose column holds x, or -1 outside the plots.
    int yearAt(double x) const;
    /// The left and right edge of year `index`'s column.
    double yearLeft(int index) const;
    double yearWidth() const;
};

/// Draws the chart of `document` into `bounds` on any painter: the screen, the preview and the
/// printer all use it. `highlightYear` (0-based, -1 for none) is drawn shaded.
void PaintScheduleChart(QPainter &painter, const QRectF &bounds, const ScheduleDocument &document,
                        const QFont &font, int highlightYear = -1);
