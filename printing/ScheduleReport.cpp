// SPDX-License-Identifier: MIT
// The loan schedule on paper and on screen: its texts, its chart and its printed report.
#include "ScheduleReport.h"

#include "ArialFont.h"
#include "Formatters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

namespace {

const QColor InterestColour(214, 96, 77);
const QColor PrincipalColour(84, 150, 92);
const QColor BalanceColour(40, 90, 150);
const QColor GridColour(200, 200, 200);

// Each part of the years "3 years and 2 months" is said on its own.
QString countText(int count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

long double toUnits(Cents cents)
{
    return static_cast<long double>(cents) / 100.0L;
}

// Short money for the chart's axes: whole currency units.
QString axisMoneyText(double value, const NumberFormat &format)
{
    return QString::fromStdString(FormatCurrency(value, 18, 0, format));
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

ScheduleDocument ScheduleDocument::build(const ScheduleInputs &inputs, const NumberFormat &format)
{
    ScheduleDocument d;
    d.Inputs = inputs;
    d.Result = BuildSchedule(inputs);
    d.Years = ScheduleByYear(d.Result);
    d.Format = format;
    return d;
}

QString ScheduleMoneyText(Cents cents, const NumberFormat &format)
{
    // 18 digits hold every amount of cents the schedule can reach, so no amount is ever shown
    // in scientific form.
    return QString::fromStdString(FormatCurrency(toUnits(cents), 18, 2, format));
}

QString ScheduleRateText(NanoPercent rate, const NumberFormat &format)
{
    const bool negative = rate < 0;
    const std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(rate) : static_cast<std::uint64_t>(rate);
    QString fraction
        = QStringLiteral("%1").arg(magnitude % 1'000'000'000u, 9, 10, QLatin1Char('0'));
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString())
        + QString::number(magnitude / 1'000'000'000u) + QString::fromStdString(format.DecimalPoint)
        + fraction + QLatin1Char('%');
}

QString ScheduleDateText(const CivilDate &date)
{
    const QLocale locale;
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // Many short formats write two-digit years; a schedule that runs for decades needs four.
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(QDate(date.Year, date.Month, date.Day), pattern);
}

QString ScheduleYearsText(int years)
{
    return countText(years, "year", "years");
}

QString ScheduleDurationText(int months)
{
    const int years = months / 12;
    const int rest = months % 12;
    if (years == 0)
        return countText(rest, "month", "months");
    if (rest == 0)
        return countText(years, "year", "years");
    return countText(years, "year", "years") + QStringLiteral(" and ")
        + countText(rest, "month", "months");
}

QString ScheduleTitle(const ScheduleInputs &inputs, const NumberFormat &format)
{
    return QStringLiteral("Loan Schedule: ") + ScheduleLoanText(inputs, format);
}

QString ScheduleLoanText(const ScheduleInputs &inputs, const NumberFormat &format)
{
    return QStringLiteral("%1 at %2 for %3")
        .arg(ScheduleMoneyText(inputs.Amount, format), ScheduleRateText(inputs.Rate, format),
             ScheduleYearsText(inputs.Years));
}

QString ScheduleBalloonText(const ScheduleDocument &d)
{
    if (!d.Result.PaymentBelowInterest || d.Result.Months.empty())
        return {};
    const ScheduleRow &last = d.Result.Months.back();
    return QStringLiteral("The payment does not cover the interest: the last payment repays the "
                          "rest of the loan, %1 on %2.")
        .arg(ScheduleMoneyText(last.Payment + last.Extra, d.Format), ScheduleDateText(last.Date));
}

QString ScheduleChartDescription(const ScheduleDocument &d)
{
    if (d.Years.empty())
        return {};
    Cents mostInterest = d.Years.front().Interest;
    for (const ScheduleRow &y : d.Years)
        mostInterest = std::max(mostInterest, y.Interest);
    const ScheduleRow &first = d.Years.front();
    const ScheduleRow &last = d.Years.back();
    return QStringLiteral(
               "Chart of the balance and of each year's interest and principal. The balance "
               "falls from %1 to %2 over %3, the last payment on %4. In the first year %5 goes "
               "to interest and %6 to principal; in the last year %7 to interest and %8 to "
               "principal. The most interest paid in one year is %9. The table lists every "
               "figure.")
        .arg(ScheduleMoneyText(d.Inputs.Amount, d.Format),
             ScheduleMoneyText(last.Balance, d.Format), ScheduleDurationText(d.Result.Totals.Count),
             ScheduleDateText(d.Result.Totals.Payoff), ScheduleMoneyText(first.Interest, d.Format),
             ScheduleMoneyText(first.Principal, d.Format),
             ScheduleMoneyText(last.Interest, d.Format),
             ScheduleMoneyText(last.Principal, d.Format),
             ScheduleMoneyText(mostInterest, d.Format));
}

QString ScheduleYearText(const ScheduleDocument &d, int yearIndex)
{
    if (yearIndex < 0 || yearIndex >= int(d.Years.size()))
        return {};
    const ScheduleRow &y = d.Years[std::size_t(yearIndex)];
    return QStringLiteral("Year %1 (to %2): interest %3, principal %4, balance %5")
        .arg(QString::number(y.Number), ScheduleDateText(y.Date),
             ScheduleMoneyText(y.Interest, d.Format), ScheduleMoneyText(y.Principal, d.Format),
             ScheduleMoneyText(y.Balance, d.Format));
}

// ---- the chart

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
    p.setPen(Qt::black);
    p.setFont(bold);
    p.drawText(QPointF(bp.left(), bp.top() - metrics.height() * 0.4), QStringLiteral("Balance"));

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
               QStringLiteral("Payments per year"));

    // The years along the bottom, as many as fit without touching.
    p.setFont(font);
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("0000")) * 1.6;
    int every = 1;
    while (every * w < labelWidth)
        every = every < 5 ? (every == 1 ? 2 : 5) : every * 2;
    for (int i = 0; i < years; i += every) {
        const QString label = QString::number(d.Years[std::size_t(i)].Date.Year);
        const double cx = layout.yearLeft(i) + w / 2;
        p.drawText(QPointF(cx - metrics.horizontalAdvance(label) / 2,
                           yp.bottom() + metrics.ascent() + metrics.height() * 0.2),
                   label);
    }
    QPointF at(yp.left(), bounds.bottom() - metrics.descent() - 1);
    legendEntry(p, at, BalanceColour, QStringLiteral("Balance"), metrics);
    legendEntry(p, at, PrincipalColour, QStringLiteral("Principal"), metrics);
    legendEntry(p, at, InterestColour, QStringLiteral("Interest"), metrics);
    p.restore();
}

// ---- the printed report

TQRDrawing::TQRDrawing(TQRBand *band)
    : TQRPrintable(band)
{ }

void TQRDrawing::print(TQRPage &page, QPointF origin) const
{
    TQRPageItem item;
    item.kind = TQRPageItem::Kind::Drawing;
    item.name = objectName();
    item.rect = QRectF(m_geometry).translated(origin);
    item.paint = paint;
    page.items.push_back(std::move(item));
}

namespace {

constexpr int Left = 23;
constexpr int Right = 758;
constexpr int RowHeight = 16;
// The columns' boxes, No and Date left-aligned, the amounts right-aligned, a little space
// between each two. A text wider than its box prints in a smaller size that fits it, so that
// no digit is lost and no two columns run into each other, however large the amounts.
constexpr int NoLeft = Left + 2;
constexpr int DateLeft = 78;
constexpr int ColumnLeft[7] = {NoLeft, DateLeft, 162, 292, 410, 528, 646};
constexpr int ColumnRight[7] = {74, 156, 286, 404, 522, 640, 756};
constexpr int CellHeight = 14;

TQRLabel *label(TQRBand *band, const char *name, int x, int y, const QFont &font,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = new TQRLabel(band);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(alignment);
    l->setGeometry(QRect(x, y, 0, 0));
    l->setFont(font);
    return l;
}

TQRShape *rule(TQRBand *band, const char *name, int y)
{
    auto *s = new TQRShape(band);
    s->setObjectName(QLatin1String(name));
    s->setShape(TQRShapeType::qrsHorLine);
    s->setGeometry(QRect(Left, y, Right - Left, 2));
    return s;
}

// Places a label's caption; right-aligned labels keep their right edge whatever the text.
void place(TQRLabel *l, const QString &caption, int x, int y)
{
    l->setGeometry(QRect(x, y, 0, 0));
    l->setCaption(caption);
}

// A heading or a cell of column `column`: a box of the column's width.
TQRLabel *cell(TQRBand *band, const char *name, int column, const QFont &font)
{
    auto *l = new TQRLabel(band);
    l->setObjectName(QLatin1String(name));
    l->setAutoSize(false);
    l->setAlignment(column < 2 ? Qt::AlignLeft : Qt::AlignRight);
    l->setGeometry(QRect(QPoint(ColumnLeft[column], 0), QPoint(ColumnRight[column], CellHeight)));
    l->setFont(font);
    return l;
}

void placeCell(TQRLabel *l, int column, const QString &caption, int y)
{
    l->setGeometry(QRect(QPoint(ColumnLeft[column], y), QPoint(ColumnRight[column], y + CellHeight)));
    l->setCaption(caption);
}

} // namespace

QStringList TQRSchedule::columnHeadings()
{
    return {QStringLiteral("No"),       QStringLiteral("Date"),      QStringLiteral("Payment"),
            QStringLiteral("Interest"), QStringLiteral("Principal"), QStringLiteral("Extra"),
            QStringLiteral("Balance")};
}

TQRSchedule::TQRSchedule(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("QRSchedule"));
    Rep = new TQuickReport(this);
    Rep->setObjectName(QStringLiteral("Rep"));
    Rep->setTitleBeforeHeader(true);
    Rep->setOrientation(QPageLayout::Portrait);
    Rep->OnNeedData = [this](bool &more) { RepNeedData(more); };

    // The first page: the loan, its totals and the chart.
    Title = new TQRBand(Rep, TQRBandType::rbTitle, 520);
    Title->setObjectName(QStringLiteral("Title"));
    Title->BeforePrint = [this](bool &printBand) { TitleBeforePrint(printBand); };
    m_bigTitle = label(Title, "lblTitle", Left, 0, ArialFont(24, true));
    m_bigTitle->setCaption(QStringLiteral("Loan Schedule"));
    m_loanTitle = label(Title, "lblLoan", Left, 36, ArialFont(15, true));
    const char *summaryNames[] = {"lblSummary1", "lblSummary2", "lblSummary3", "lblSummary4",
                                  "lblSummary5", "lblSummary6", "lblSummary7", "lblSummary8"};
    for (int i = 0; i < 8; ++i)
        m_summary.push_back(
            label(Title, summaryNames[i], i % 2 ? 400 : Left, 64 + (i / 2) * 17, ArialFont(12)));
    m_chart = new TQRDrawing(Title);
    m_chart->setObjectName(QStringLiteral("Chart"));
    m_chart->setGeometry(QRect(Left, 148, Right - Left, 360));

    // Every page: the loan's title line and the column headings.
    PageHeader = new TQRBand(Rep, TQRBandType::rbPageHeader, 64);
    PageHeader->setObjectName(QStringLiteral("PageHeader"));
    PageHeader->BeforePrint = [this](bool &printBand) { PageHeaderBeforePrint(printBand); };
    m_headerTitle = label(PageHeader, "lblHeaderLoan", Left, 2, ArialFont(13, true));
    m_headerSummary = label(PageHeader, "lblHeaderSummary", Left, 20, ArialFont(11));
    const char *headingNames[]
        = {"lblHeadNo",        "lblHeadDate",  "lblHeadPayment", "lblHeadInterest",
           "lblHeadPrincipal", "lblHeadExtra", "lblHeadBalance"};
    const QStringList headings = columnHeadings();
    for (int i = 0; i < 7; ++i)
        m_headings.push_back(cell(PageHeader, headingNames[i], i, ArialFont(11, true)));
    m_headingRule = rule(PageHeader, "HeadingRule", 0);

    Detail = new TQRBand(Rep, TQRBandType::rbDetail, RowHeight);
    Detail->setObjectName(QStringLiteral("Detail"));
    const char *cellNames[] = {"lblNo",        "lblDate",  "lblPayment", "lblInterest",
                               "lblPrincipal", "lblExtra", "lblBalance"};
    for (int i = 0; i < 7; ++i)
        m_cells.push_back(cell(Detail, cellNames[i], i, ArialFont(11)));
    m_yearRule = new TQRDrawing(Detail);
    m_yearRule->setObjectName(QStringLiteral("YearRule"));
    m_yearRule->setGeometry(QRect(Left, RowHeight - 1, Right - Left, 1));

    PageFooter = new TQRBand(Rep, TQRBandType::rbPageFooter, 28);
    PageFooter->setObjectName(QStringLiteral("PageFooter"));
    PageFooter->BeforePrint = [this](bool &printBand) { PageFooterBeforePrint(printBand); };
    rule(PageFooter, "FooterRule", 2);
    m_program = label(PageFooter, "lblProgram", Left, 10, ArialFont(11));
    m_program->setCaption(QStringLiteral("Ratemesh 32, 1.2"));
    m_pageNumber = label(PageFooter, "lblPage", Right, 10, ArialFont(11), Qt::AlignRight);
}

TQRSchedule::~TQRSchedule() = default;

void TQRSchedule::setDocument(std::shared_ptr<const ScheduleDocument> document)
{
    m_document = std::move(document);
    // The print job and the PDF carry the loan's name.
    Rep->setReportTitle(m_document ? ScheduleTitle(m_document->Inputs, m_document->Format)
                                   : QString());
    buildRows();
}

void TQRSchedule::buildRows()
{
    m_rows.clear();
    if (!m_document)
        return;
    const auto &months = m_document->Result.Months;
    m_rows.reserve(months.size() + m_document->Years.size());
    std::size_t year = 0;
    for (std::size_t i = 0; i < months.size(); ++i) {
        m_rows.push_back({months[i], false});
        if ((i + 1) % 12 == 0 || i + 1 == months.size()) {
            if (year < m_document->Years.size())
                m_rows.push_back({m_document->Years[year++], true});
        }
    }
}

void TQRSchedule::prepare(TQRPrinter &store)
{
    QPrinter &printer = CurrentPrinter();
    printer.setPageOrientation(Rep->orientation());
    prepare(store, TQuickReport::pageAreaOf(printer));
}

void TQRSchedule::prepare(TQRPrinter &store, QSizeF pageSize)
{
    // The first run counts the pages that the second numbers.
    m_pageTotal = 0;
    for (int run = 0; run < 2; ++run) {
        m_nextRow = 0;
        m_headerPage = 0;
        m_footerPage = 0;
        Rep->prepare(store, pageSize);
        m_pageTotal = store.pageCount();
    }
}

void TQRSchedule::preview()
{
    prepare(QRPrinter());
    Rep->preview();
}

void TQRSchedule::TitleBeforePrint(bool &printBand)
{
    printBand = bool(m_document);
    if (!m_document)
        return;
    const ScheduleDocument &d = *m_document;
    const NumberFormat &f = d.Format;
    const ScheduleTotals &t = d.Result.Totals;
    m_loanTitle->setCaption(ScheduleLoanText(d.Inputs, f));
    QStringList lines = {
        QStringLiteral("Monthly payment: %1").arg(ScheduleMoneyText(d.Inputs.Payment, f)),
        QStringLiteral("Extra each month: %1").arg(ScheduleMoneyText(d.Inputs.Extra, f)),
        QStringLiteral("First payment: %1").arg(ScheduleDateText(d.Inputs.FirstPayment)),
        QStringLiteral("Last payment: %1 (%2 payments)")
            .arg(ScheduleDateText(t.Payoff))
            .arg(t.Count),
        QStringLiteral("Total of payments: %1").arg(ScheduleMoneyText(t.Payments + t.Extra, f)),
        QStringLiteral("Total interest: %1").arg(ScheduleMoneyText(t.Interest, f)),
    };
    if (d.Result.Savings) {
        lines << QStringLiteral("Payments saved: %1")
                     .arg(ScheduleDurationText(d.Result.Savings->PaymentsSaved))
              << QStringLiteral("Interest saved: %1")
                     .arg(ScheduleMoneyText(d.Result.Savings->InterestSaved, f));
    } else {
        lines << QString() << QString();
    }
    for (std::size_t i = 0; i < m_summary.size(); ++i)
        m_summary[i]->setCaption(lines.value(qsizetype(i)));
    const QString balloon = ScheduleBalloonText(d);
    if (!balloon.isEmpty())
        m_summary[6]->setCaption(balloon), m_summary[7]->setCaption(QString());
    auto document = m_document;
    m_chart->paint = [document](QPainter &p, const QRectF &rect) {
        PaintScheduleChart(p, rect, *document, ArialFont(11));
    };
}

void TQRSchedule::PageHeaderBeforePrint(bool &printBand)
{
    printBand = bool(m_document);
    if (!m_document)
        return;
    ++m_headerPage;
    const ScheduleDocument &d = *m_document;
    // Under the first page's title block the loan is named already: only the headings.
    const bool first = m_headerPage == 1;
    m_headerTitle->setCaption(first ? QString() : ScheduleTitle(d.Inputs, d.Format));
    m_headerSummary->setCaption(
        first ? QString()
              : QStringLiteral("Monthly payment %1, extra %2, first payment %3")
                    .arg(ScheduleMoneyText(d.Inputs.Payment, d.Format),
                         ScheduleMoneyText(d.Inputs.Extra, d.Format),
                         ScheduleDateText(d.Inputs.FirstPayment)));
    const int top = first ? 4 : 42;
    const QStringList headings = columnHeadings();
    for (int i = 0; i < 7; ++i)
        placeCell(m_headings[std::size_t(i)], i, headings[i], top);
    m_headingRule->setGeometry(QRect(Left, top + 15, Right - Left, 2));
    PageHeader->setHeight(top + 20);
}

void TQRSchedule::PageFooterBeforePrint(bool &printBand)
{
    ++m_footerPage;
    printBand = true;
    // The counting run has no total yet; its texts are thrown away.
    const int total = std::max(m_pageTotal, m_footerPage);
    place(m_pageNumber, QStringLiteral("Page %1 of %2").arg(m_footerPage).arg(total), Right, 10);
}

void TQRSchedule::RepNeedData(bool &more)
{
    more = m_document && m_nextRow < m_rows.size();
    if (!more)
        return;
    const Row &row = m_rows[m_nextRow++];
    const ScheduleRow &r = row.Values;
    const NumberFormat &f = m_document->Format;
    const QFont font = ArialFont(11, row.Year);
    for (TQRLabel *cell : m_cells)
        cell->setFont(font);
    placeCell(m_cells[0], 0,
              row.Year ? QStringLiteral("Year %1").arg(r.Number) : QString::number(r.Number), 1);
    placeCell(m_cells[1], 1, ScheduleDateText(r.Date), 1);
    const Cents amounts[5] = {r.Payment, r.Interest, r.Principal, r.Extra, r.Balance};
    for (int i = 0; i < 5; ++i)
        placeCell(m_cells[std::size_t(i) + 2], i + 2, ScheduleMoneyText(amounts[i], f), 1);
    // A year's total closes its months with a rule below it.
    if (row.Year)
        m_yearRule->paint = [](QPainter &p, const QRectF &rect) {
            p.setPen(QPen(Qt::black, 0.5));
            p.drawLine(rect.topLeft(), rect.topRight());
        };
    else
        m_yearRule->paint = nullptr;
}
