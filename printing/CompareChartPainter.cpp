// SPDX-License-Identifier: MIT
// The balances of loans side by side on one chart, drawn on any painter.
#include "CompareChartPainter.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace {

// Told apart by colour and by dash, for readers who do not see the colours.
struct LineStyle
{
    QColor colour;
    Qt::PenStyle dash;
};
// Both the key and the curves pick their entry with i % 4, so a loan's curve matches its sample in
// the key. A fifth loan repeats the first style. Adding or removing a style means changing both of
// those divisors.
const LineStyle lineStyles[] = {{QColor(0x1f, 0x5f, 0xbf), Qt::SolidLine},
                                {QColor(0xc0, 0x39, 0x2b), Qt::DashLine},
                                {QColor(0x2e, 0x8b, 0x57), Qt::DashDotLine},
                                {QColor(0x7d, 0x3c, 0x98), Qt::DotLine}};

// Numbers the months without a break across years: January 2024 is 2024 * 12 + 0 = 24288, and
// December 2023 is 24287. Dividing an index by 12 gives its year back, and year * 12 is that
// year's January; the year marks rely on both.
int monthIndex(const CivilDate &date)
{
    return date.Year * 12 + date.Month - 1;
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// Each loan's balance by month index: the amount a month before the first payment, then the
// balance after every payment.
struct BalanceLine
{
    std::vector<std::pair<int, Cents>> points;
};

// Returns the lines in the order of the loans, so one index serves a loan, its line and its style.
// A line holds at least its opening point, even for a schedule without rows, so callers may take
// front() and back() of its points.
std::vector<BalanceLine> balanceLines(const std::vector<ComparedLoan> &loans)
{
    std::vector<BalanceLine> lines;
    for (const ComparedLoan &loan : loans) {
        const Schedule schedule = BuildSchedule(loan.Loan);
        BalanceLine line;
        line.points.reserve(schedule.Months.size() + 1);
        // For a first payment in March 2024 (24290) the full amount stands at February (24289), so
        // the first payment already shows as a fall.
        line.points.emplace_back(monthIndex(loan.Loan.FirstPayment) - 1, loan.Loan.Amount);
        for (const ScheduleRow &row : schedule.Months)
            line.points.emplace_back(monthIndex(row.Date), row.Balance);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

void PaintCompareChart(QPainter &painter, const QRectF &bounds,
                       const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                       const QFont &font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(bounds, Qt::white);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const std::vector<BalanceLine> lines = balanceLines(loans);
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    // Starting at 1 rather than 0 keeps the division in y() valid when all balances are zero.
    Cents highest = 1;
    for (const BalanceLine &line : lines) {
        first = std::min(first, line.points.front().first);
        last = std::max(last, line.points.back().first);
        for (const auto &point : line.points)
            highest = std::max(highest, point.second);
    }
    // Keeps the axis at least one month long, because x() divides by last - first.
    last = std::max(last, first + 1);

    // The key on top, the amounts on the left, the years below.
    const double lineHeight = metrics.height();
    double keyX = bounds.left();
    const double keyY = bounds.top() + lineHeight / 2;
    for (std::size_t i = 0; i < loans.size(); ++i) {
        const LineStyle &style = lineStyles[i % 4];
        painter.setPen(QPen(style.colour, 2, style.dash));
        painter.drawLine(QPointF(keyX, keyY), QPointF(keyX + 24, keyY));
        painter.setPen(Qt::black);
        const QString name = text(loans[i].Name);
        // The baseline lies about half an ascent below the sample line, which centres the name on
        // it.
        painter.drawText(QPointF(keyX + 28, keyY + metrics.ascent() / 2 - 1), name);
        keyX += 28 + metrics.horizontalAdvance(name) + 16;
    }
    constexpr int steps = 4;
    // The widest of the five amounts decides where the plot begins. The values here must be worked
    // out as in the grid loop below, or a label could be wider than the space kept for it.
    double labelWidth = 0;
    for (int k = 0; k <= steps; ++k)
        labelWidth = std::max(
            labelWidth,
            metrics.horizontalAdvance(text(FormatCurrencyCents(highest / steps * k, format))));
    // Leaves 6 units on either side of the plot, one and a half text lines above for the key and
    // as much below for the years. With labels 60 wide in bounds 735 wide, the plot starts at 66
    // and is 663 wide, ending 6 short of the right edge.
    const QRectF plot(bounds.left() + labelWidth + 6, bounds.top() + lineHeight * 1.5,
                      bounds.width() - labelWidth - 12, bounds.height() - lineHeight * 3);
    // Bounds too small for a plot keep just the key. The painter's state has to be restored on
    // this way out as well.
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    // Puts the first month on the left edge and the last on the right. The product with the plot's
    // width is formed first and is a double, so the division doesn't cut to whole numbers.
    auto x
        = [&](int month) { return plot.left() + plot.width() * (month - first) / (last - first); };
    // Zero lies on the bottom edge and the highest balance on the top edge; the subtraction is
    // needed because painter coordinates grow downwards.
    auto y = [&](Cents balance) {
        return plot.bottom() - plot.height() * double(balance) / double(highest);
    };
    painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 1));
    for (int k = 0; k <= steps; ++k) {
        const Cents value = highest / steps * k;
        painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 1));
        painter.drawLine(QPointF(plot.left(), y(value)), QPointF(plot.right(), y(value)));
        painter.setPen(Qt::black);
        const QString label = text(FormatCurrencyCents(value, format));
        painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(label),
                                 y(value) + metrics.ascent() / 2 - 1),
                         label);
    }
    // The first January after the opening month: from February 2024, 24289 / 12 + 1 = 2025. An
    // opening month that is itself a January gets no mark. The last year's January can't lie
    // beyond the last month, so the marks stay inside the plot.
    const int firstYear = first / 12 + 1;
    const int lastYear = last / 12;
    const double yearWidth = metrics.horizontalAdvance(QStringLiteral("00000"));
    // A span without a later January, such as February to November 2024, gives 2024 - 2025 + 1 =
    // 0. The minimum of 1 avoids dividing by that, and the loop over the years then draws nothing.
    const int years = std::max(1, lastYear - firstYear + 1);
    // Every year, or every 2, 5, 10, 20, 50, ... years, whichever first leaves room for the labels.
    int every = 1;
    // With a plot 600 wide, 30 years and labels needing 35, a year has 20: spacing 1 is too tight,
    // spacing 2 gives 40 and is taken. If none fits, the last value, 1000, stays in force.
    for (const int spacing : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        every = spacing;
        if (plot.width() / years * spacing >= yearWidth)
            break;
    }
    for (int year = firstYear; year <= lastYear; year += every) {
        const double at = x(year * 12);
        painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 1));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(Qt::black);
        const QString label = QString::number(year);
        painter.drawText(QPointF(at - metrics.horizontalAdvance(label) / 2,
                                 plot.bottom() + metrics.ascent() + 2),
                         label);
    }
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineStyle &style = lineStyles[i % 4];
        // One path for the whole loan lets the dash pattern run on from month to month; separate
        // short lines would each start it afresh and blur the difference between styles.
        QPainterPath path(
            QPointF(x(lines[i].points.front().first), y(lines[i].points.front().second)));
        for (const auto &point : lines[i].points)
            path.lineTo(x(point.first), y(point.second));
        painter.setPen(QPen(style.colour, 2, style.dash));
        painter.drawPath(path);
    }
    painter.restore();
}

QString CompareChartDescription(const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                                const DateFormat &dates)
{
    QStringList parts;
    for (const ComparedLoan &loan : loans) {
        const LoanFigures figures = FiguresOf(loan.Loan);
        // The three texts go into one arg() call, which replaces the markers in a single pass, so
        // a loan name containing "%2" is left as it is.
        parts << QCoreApplication::translate("CompareChart", "%1 falls from %2 to nothing by %3")
                     .arg(text(loan.Name), text(FormatCurrencyCents(loan.Loan.Amount, format)),
                          text(FormatDate(figures.Payoff, dates)));
    }
    return QCoreApplication::translate("CompareChart", "The balance of each loan over time: ")
        + parts.join(QStringLiteral("; ")) + QStringLiteral(".");
}

