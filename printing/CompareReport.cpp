// SPDX-License-Identifier: MIT
// TQRCompare: loans side by side on paper, through the report engine.
#include "CompareReport.h"

#include "ArialFont.h"
#include "CompareChartPainter.h"
#include "ScheduleReport.h"
#include "Version.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPrinter>

namespace {

// Lays out a comparison of loans as one title band, holding heading, table and chart, above a page
// footer, and fits it to a sheet. The constructor makes the report and its empty bands; setLoans
// fills them and fixes the orientation and design width. Both are needed by prepare, so setLoans
// has to come first. Positions are in design units, and prepare derives one scale from the
// finished height and width, has the engine lay out the page and then places it on the paper.
constexpr int Left = 0;
constexpr int DesignWidth = 735; // the printed schedule's line
constexpr int TableTop = 44;
constexpr int RowHeight = 18;
constexpr int CellHeight = 15;
// Added to the widest text of a column, with half of it left as the gap to the next: a text 80
// wide makes a column of 94 and a cell of 87.
constexpr int CellPadding = 14;
constexpr int ChartHeight = 320;
constexpr int FooterHeight = 28;

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

TQRLabel *label(TQRBand *band, const QString &name, const QFont &font,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = new TQRLabel(band);
    l->setObjectName(name);
    l->setAlignment(alignment);
    l->setFont(font);
    return l;
}

} // namespace

QString TQRCompare::cellName(std::size_t row, std::size_t column)
{
    return QStringLiteral("lblCell%1_%2").arg(row).arg(column);
}

TQRCompare::TQRCompare(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("QRCompare"));
    Rep = new TQuickReport(this);
    Rep->setObjectName(QStringLiteral("Rep"));
    Rep->setReportTitle(tr("Compare Loans"));
    Title = new TQRBand(Rep, TQRBandType::rbTitle, TableTop);
    Title->setObjectName(QStringLiteral("Title"));
    PageFooter = new TQRBand(Rep, TQRBandType::rbPageFooter, FooterHeight);
    PageFooter->setObjectName(QStringLiteral("PageFooter"));
    // There are no detail records: the first request for data is told that none follow, and the
    // page consists of its bands.
    Rep->OnNeedData = [](bool &more) { more = false; };
}

TQRCompare::~TQRCompare() = default;

void TQRCompare::setLoans(const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                          const DateFormat &dates)
{
    // Built before anything is changed, so if it raises, the report keeps its earlier contents.
    const std::vector<std::vector<std::string>> rows = ComparisonTable(loans, &format, dates);
    Rep->setOrientation(loans.size() > 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Clears what an earlier call put into the bands, so that setLoans can be called again without
    // doubling labels or their names.
    for (TQRBand *band : {Title, PageFooter})
        for (TQRPrintable *p : band->printables())
            delete p;

    auto *title = label(Title, QStringLiteral("lblTitle"), ArialFont(24, true));
    title->setGeometry(QRect(Left, 0, 0, 0));
    title->setCaption(tr("Compare Loans"));

    // Each column as wide as its widest text, the captions left, the figures right.
    const QFont body = ArialFont(11);
    const QFont bold = ArialFont(11, true);
    const std::size_t columns = rows.front().size();
    std::vector<double> widths(columns, 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            // Measures in the font the cell is drawn with; this condition must stay the same as
            // the one that picks the cell's font below.
            const QFontMetricsF metrics(r == 0 || c == 0 ? bold : body);
            widths[c]
                = std::max(widths[c], metrics.horizontalAdvance(text(rows[r][c])) + CellPadding);
        }
    double tableWidth = 0;
    for (double w : widths)
        tableWidth += w;
    // A narrow table still gets the full 735 for chart and footer, while a table 900 wide widens
    // both to 900.
    m_designWidth = std::max<double>(DesignWidth, tableWidth);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double x = Left;
        for (std::size_t c = 0; c < columns; ++c) {
            auto *cell = label(Title, cellName(r, c), r == 0 || c == 0 ? bold : body,
                               c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            // The fixed box gives the right-aligned figures of a column a common right edge,
            // whatever their length.
            cell->setAutoSize(false);
            const int y = TableTop + int(r) * RowHeight;
            cell->setGeometry(QRect(int(x), y, int(widths[c] - CellPadding / 2), CellHeight));
            cell->setCaption(text(rows[r][c]));
            x += widths[c];
        }
    }
    const int tableBottom = TableTop + int(rows.size()) * RowHeight;
    auto *rule = new TQRShape(Title);
    rule->setObjectName(QStringLiteral("HeadingRule"));
    rule->setShape(TQRShapeType::qrsHorLine);
    // The headings' cells end at 44 + 15 = 59 and the next row starts at 62, so the rule fills 60
    // to 62 between them.
    rule->setGeometry(QRect(Left, TableTop + RowHeight - 2, int(tableWidth), 2));

    auto *chart = new TQRDrawing(Title);
    chart->setObjectName(QStringLiteral("Chart"));
    chart->setGeometry(QRect(Left, tableBottom + 16, int(m_designWidth), ChartHeight));
    // Captures copies of the loans and the format, since the drawing runs after this call, when
    // the caller's own objects may be gone.
    chart->paint = [loans, format](QPainter &p, const QRectF &rect) {
        PaintCompareChart(p, rect, loans, format, ArialFont(11));
    };
    // Must cover all that was placed above, as prepare scales by it. Ten rows end at 44 + 180 =
    // 224, the chart starts at 240, and the band is 568 high.
    Title->setHeight(tableBottom + 16 + ChartHeight + 8);

    auto *footerRule = new TQRShape(PageFooter);
    footerRule->setObjectName(QStringLiteral("FooterRule"));
    footerRule->setShape(TQRShapeType::qrsHorLine);
    footerRule->setGeometry(QRect(Left, 2, int(m_designWidth), 2));
    auto *program = label(PageFooter, QStringLiteral("lblProgram"), ArialFont(11));
    program->setGeometry(QRect(Left, 10, 0, 0));
    program->setCaption(text(ProgramTitle()));
    auto *pageNumber = label(PageFooter, QStringLiteral("lblPage"), ArialFont(11), Qt::AlignRight);
    pageNumber->setGeometry(QRect(int(m_designWidth), 10, 0, 0));
    pageNumber->setCaption(tr("Page %1 of %2").arg(1).arg(1));
}

void TQRCompare::prepare(TQRPrinter &store)
{
    QPrinter &printer = CurrentPrinter();
    // The orientation has to be set before the layout is read, or the page would be fitted to the
    // sheet as it was turned before.
    printer.setPageOrientation(Rep->orientation());
    prepare(store, printer.pageLayout());
}

void TQRCompare::prepare(TQRPrinter &store, const QPageLayout &layout)
{
    const TQRSchedule::Sheet sheet(layout);
    // The whole comparison on the one page: smaller, alike across and down, where it is wider
    // or taller than the paper, and in the middle of wider paper.
    const double height = Title->height() + FooterHeight + 8;
    // The cap of 1.0 means a small comparison is never enlarged. An area 588 wide for a design of
    // 735 gives 0.8, unless the height asks for less.
    const double scale = std::min({1.0, sheet.area.width() / m_designWidth,
                                   sheet.area.height() / std::max(height, 1.0)});
    // The engine lays out at full design size on an area enlarged by the same factor, 588 / 0.8 =
    // 735, and placeOnSheets then applies the scale.
    Rep->prepare(store, sheet.area / scale);
    // Half of the width left over goes to the left: an area of 900 with 735 at full size starts
    // 82.5 in from the margin. Where the width set the scale, nothing is left over.
    TQRSchedule::placeOnSheets(
        store, sheet,
        {sheet.margins.left() + (sheet.area.width() - m_designWidth * scale) / 2,
         sheet.margins.top()},
        scale);
}
