// SPDX-License-Identifier: MIT
// The schedule's chart, drawn on any painter: the window, the preview and the printer.
#include "ScheduleChartPainter.h"

#include "ScheduleDocument.h"
#include "ScheduleText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPolygonF>
#include <QPainterPath>
#include <QString>
#include <QStringList>

namespace {

const QColor InterestColour(214, 96, 77);
const QColor PrincipalColour(84, 150, 92);
const QColor BalanceColour(40, 90, 150);
const QColor ChangeMarkColour(235, 130, 0);
const QColor GridColour(200, 200, 200);

long double toUnits(Cents cents)
{
    return static_cast<long double>(cents) / 100.0L;
}

// Short money for the chart's axes: whole currency units.
QString axisMoneyText(double value, const NumberFormat &format)
{
    return QString::fromStdString(ScheduleAxisText(value, format));
}

// A step of 1, 2 or 5 times a power of ten that divides `range` into about `parts`.
double niceStep(double range, int parts)
{
    if (range <= 0)
        return 1;
    const double raw = range / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return m * power;
    return 10 * power;
}

} // namespace

namespace {

// The values one of the chart's axes spans, and the step between its grid lines.
struct ValueAxis
{
    double lo = 0;
    double hi = 1;
    double step = 1;
};

ValueAxis balanceAxis(const ScheduleDocument &d)
{
    // From the amount at the start to each year's end balance.
    Cents high = d.Inputs.Amount;
    Cents low = 0;
    for (const ScheduleRow &y : d.Years) {
        high = std::max(high, y.Balance);
        low = std::min(low, y.Balance);
    }
    ValueAxis axis;
    axis.step = niceStep(double(toUnits(high - low)), 4);
    axis.lo = std::floor(double(toUnits(low)) / axis.step) * axis.step;
    const double hi = std::ceil(double(toUnits(high)) / axis.step) * axis.step;
    axis.hi = axis.lo + (hi > axis.lo ? hi - axis.lo : 1);
    return axis;
}

ValueAxis barsAxis(const ScheduleDocument &d)
{
    // Each year's interest and principal stacked from zero; negative interest hangs below.
    Cents barHigh = 1;
    Cents barLow = 0;
    for (const ScheduleRow &y : d.Years) {
        const Cents up = std::max<Cents>(y.Principal, 0) + std::max<Cents>(y.Interest, 0);
        const Cents down = std::min<Cents>(y.Principal, 0) + std::min<Cents>(y.Interest, 0);
        barHigh = std::max(barHigh, up);
        barLow = std::min(barLow, down);
    }
    // The bars' scale ends on a grid line, so the tallest bar can be read against one.
    ValueAxis axis;
    axis.step = niceStep(double(toUnits(barHigh - barLow)), 4);
    axis.hi = std::ceil(double(toUnits(barHigh)) / axis.step) * axis.step;
    axis.lo = std::floor(double(toUnits(barLow)) / axis.step) * axis.step;
    return axis;
}

QList<std::pair<double, QString>> axisTicks(const ValueAxis &axis, const NumberFormat &format)
{
    QList<std::pair<double, QString>> ticks;
    const double step = axis.step;
    for (double v = std::ceil(axis.lo / step) * step; v <= axis.hi + step * 1e-9; v += step)
        ticks.push_back({v, axisMoneyText(std::abs(v) < step * 1e-9 ? 0 : v, format)});
    return ticks;
}

QStringList axisLabels(const ValueAxis &axis, const NumberFormat &format)
{
    QStringList labels;
    for (const auto &tick : axisTicks(axis, format))
        labels << tick.second;
    return labels;
}

} // namespace

ScheduleChartLayout::ScheduleChartLayout(const QRectF &area, const QFont &font,
                                         const ScheduleDocument &document)
    : bounds(area)
    , yearCount(std::max(int(document.Years.size()), 1))
{
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    // Room on the left for the widest label of either axis, whatever the amounts: the labels
    // end a little before the plots (drawValueAxis), the margin keeps them off the edge.
    double widest = 0;
    for (const ValueAxis &axis : {balanceAxis(document), barsAxis(document)})
        for (const QString &label : axisLabels(axis, document.Format))
            widest = std::max(widest, metrics.horizontalAdvance(label));
    const double left = area.left() + widest + line * 0.3 + 2;
    const double right = area.right() - line * 0.5;
    const double top = area.top() + line * 1.4;
    const double bottom = area.bottom() - line * 2.8;
    const double gap = line * 2.4;
    const double plots = std::max(bottom - top - gap, 2.0);
    balancePlot = QRectF(QPointF(left, top), QPointF(right, top + plots * 0.5));
    barsPlot = QRectF(QPointF(left, balancePlot.bottom() + gap), QPointF(right, bottom));
}

double ScheduleChartLayout::yearWidth() const
{
    return balancePlot.width() / yearCount;
}

double ScheduleChartLayout::yearLeft(int index) const
{
    return balancePlot.left() + index * yearWidth();
}

int ScheduleChartLayout::yearAt(double x) const
{
    if (x < balancePlot.left() || x >= balancePlot.right())
        return -1;
    return std::clamp(int((x - balancePlot.left()) / yearWidth()), 0, yearCount - 1);
}

namespace {

// Horizontal grid lines and their labels for the axis's values mapped onto `plot`.
void drawValueAxis(QPainter &p, const QRectF &plot, const ValueAxis &axis, const QFont &font,
                   const NumberFormat &format)
{
    const QFontMetricsF metrics(font);
    p.setFont(font);
    for (const auto &[v, label] : axisTicks(axis, format)) {
        const double y = plot.bottom() - (v - axis.lo) / (axis.hi - axis.lo) * plot.height();
        p.setPen(QPen(GridColour, 0));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        const double w = metrics.horizontalAdvance(label);
        p.drawText(QPointF(plot.left() - w - metrics.height() * 0.3, y + metrics.ascent() * 0.4),
                   label);
    }
}

void legendEntry(QPainter &p, QPointF &at, const QColor &colour, const QString &text,
                 const QFontMetricsF &metrics)
{
    const double box = metrics.ascent() * 0.8;
    p.fillRect(QRectF(at.x(), at.y() - box, box, box), colour);
    p.setPen(Qt::black);
    p.drawText(QPointF(at.x() + box * 1.5, at.y()), text);
    at.rx() += box * 2.5 + metrics.horizontalAdvance(text);
}

} // namespace

void PaintScheduleChart(QPainter &p, const QRectF &bounds, const ScheduleDocument &d,
                        const QFont &font, int highlightYear)
{
    const int years = int(d.Years.size());
    if (years == 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const ScheduleChartLayout layout(bounds, font, d);
    const QFontMetricsF metrics(font);
    const QFont bold = [&] {
        QFont f = font;
        f.setBold(true);
        return f;
    }();

    if (highlightYear >= 0 && highlightYear < years) {
        const double x = layout.yearLeft(highlightYear);
        for (const QRectF &plot : {layout.balancePlot, layout.barsPlot})
            p.fillRect(QRectF(x, plot.top(), layout.yearWidth(), plot.height()),
                       QColor(255, 255, 0, 110));
    }

    // The balance: from the amount at the start to each year's end balance.
    const ValueAxis balance = balanceAxis(d);
    const double loB = balance.lo;
    const double spanB = balance.hi - balance.lo;
    const QRectF &bp = layout.balancePlot;
    drawValueAxis(p, bp, balance, font, d.Format);
    auto balanceY
        = [&](Cents c) { return bp.bottom() - (double(toUnits(c)) - loB) / spanB * bp.height(); };
    QPainterPath line;
    line.moveTo(bp.left(), balanceY(d.Inputs.Amount));
    for (int i = 0; i < years; ++i)
        line.lineTo(layout.yearLeft(i + 1), balanceY(d.Years[std::size_t(i)].Balance));
    QPainterPath area = line;
    area.lineTo(bp.right(), balanceY(0));
    area.lineTo(bp.left(), balanceY(0));
    area.closeSubpath();
    p.fillPath(area, QColor(BalanceColour.red(), BalanceColour.green(), BalanceColour.blue(), 50));
    p.setPen(QPen(BalanceColour, std::max(1.0, metrics.height() / 8)));
    p.drawPath(line);
    // A diamond on the balance line at each payment where a change applies, at the balance
    // after it.
    const double perPayment = layout.yearWidth() / PaymentsPerYear(d.Inputs.Frequency);
    const double r = std::max(2.5, metrics.height() / 4);
    p.setPen(QPen(Qt::black, std::max(1.0, metrics.height() / 14)));
    p.setBrush(ChangeMarkColour);
    for (const std::size_t i : ScheduleMarkedPayments(d)) {
        const QPointF at(bp.left() + perPayment * double(i + 1),
                         balanceY(d.Result.Months[i].Balance));
        p.drawPolygon(QPolygonF({at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r),
                                 at + QPointF(-r, 0)}));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.setFont(bold);
    const ScheduleChartLabels words = ScheduleChartTexts();
    p.drawText(QPointF(bp.left(), bp.top() - metrics.height() * 0.4),
               QString::fromStdString(words.BalanceTitle));

    // Each year's interest and principal, stacked from zero; negative interest hangs below.
    const ValueAxis bars = barsAxis(d);
    const double hiY = bars.hi;
    const double loY = bars.lo;
    const QRectF &yp = layout.barsPlot;
    p.setFont(font);
    drawValueAxis(p, yp, bars, font, d.Format);
    auto barY = [&](double v) { return yp.bottom() - (v - loY) / (hiY - loY) * yp.height(); };
    const double w = layout.yearWidth();
    const double inset = w > 4 ? w * 0.15 : 0;
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < years; ++i) {
        const ScheduleRow &y = d.Years[std::size_t(i)];
        const double x = layout.yearLeft(i) + inset;
        double up = 0;
        double down = 0;
        for (const auto &[value, colour] :
             {std::pair {double(toUnits(y.Principal)), PrincipalColour},
              std::pair {double(toUnits(y.Interest)), InterestColour}}) {
            double &base = value >= 0 ? up : down;
            const double y0 = barY(base);
            base += value;
            const double y1 = barY(base);
            p.fillRect(
                QRectF(QPointF(x, std::min(y0, y1)), QPointF(x + w - 2 * inset, std::max(y0, y1))),
                colour);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::black);
    p.setFont(bold);
    p.drawText(QPointF(yp.left(), yp.top() - metrics.height() * 0.4),
               QString::fromStdString(words.BarsTitle));

    // The years along the bottom, as many as fit without touching, each named as the table
    // names it: a loan year by its number (a loan year runs across two calendar years, and the
    // last payments of two of them can fall in one), a calendar year by itself.
    p.setFont(font);
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("0000")) * 1.6;
    int every = 1;
    while (every * w < labelWidth)
        every = every < 5 ? (every == 1 ? 2 : 5) : every * 2;
    for (int i = 0; i < years; i += every) {
        const QString label = QString::number(d.Years[std::size_t(i)].Number);
        const double cx = layout.yearLeft(i) + w / 2;
        p.drawText(QPointF(cx - metrics.horizontalAdvance(label) / 2,
                           yp.bottom() + metrics.ascent() + metrics.height() * 0.2),
                   label);
    }
    // The legend starts under the bars where it fits there, further left where wide axis labels
    // have pushed the bars too far right for it, and never left of the chart.
    const std::pair<QColor, QString> entries[] = {
        {BalanceColour, QString::fromStdString(words.Balance)},
        {PrincipalColour, QString::fromStdString(words.Principal)},
        {InterestColour, QString::fromStdString(words.Interest)},
    };
    const auto widthIn = [&entries](const QFontMetricsF &m) {
        const double box = m.ascent() * 0.8;
        double width = -box;
        for (const auto &[colour, text] : entries)
            width += box * 2.5 + m.horizontalAdvance(text);
        return width;
    };
    // Longer words (French, German) than the chart's least width holds are written smaller.
    QFont legendFont = font;
    while (widthIn(QFontMetricsF(legendFont)) > bounds.width()) {
        if (legendFont.pixelSize() > 1)
            legendFont.setPixelSize(legendFont.pixelSize() - 1);
        else if (legendFont.pixelSize() < 0 && legendFont.pointSizeF() > 1.5)
            legendFont.setPointSizeF(legendFont.pointSizeF() - 0.5);
        else
            break;
    }
    p.setFont(legendFont);
    const QFontMetricsF legendMetrics(legendFont);
    const double legendWidth = widthIn(legendMetrics);
    QPointF at(std::max(bounds.left(), std::min(yp.left(), bounds.right() - legendWidth)),
               bounds.bottom() - legendMetrics.descent() - 1);
    for (const auto &[colour, text] : entries)
        legendEntry(p, at, colour, text, legendMetrics);
    p.restore();
}
