// SPDX-License-Identifier: MIT
// TQRSchedule: the loan schedule on paper, through the report engine.
#include "ScheduleReport.h"

#include "ArialFont.h"
#include "ScheduleChartPainter.h"
#include "Version.h"

#include <algorithm>
#include <utility>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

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
constexpr int SummaryTop = 64;
constexpr int SummaryLine = 17;
constexpr int SummaryRight = 400; // the left edge of the summary's second column
constexpr int TitleHeight = 520;
constexpr int LeastChartHeight = 240;

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The box of column `index` of `count`: the seven columns of the schedule as designed; where
// there are more, the amounts share the width after the date evenly.
std::pair<int, int> columnBox(std::size_t index, std::size_t count)
{
    if (count == 7)
        return {ColumnLeft[index], ColumnRight[index]};
    if (index < 2)
        return {ColumnLeft[index], ColumnRight[index]};
    const double width = double(Right - 2 - ColumnLeft[2]) / double(count - 2);
    const int left = ColumnLeft[2] + int(width * double(index - 2));
    return {left, int(ColumnLeft[2] + width * double(index - 1)) - 6};
}

// `line` broken at spaces into lines no wider than `width` in `font`.
QStringList wrapped(const QString &line, const QFont &font, double width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    QString current;
    for (const QString &word : line.split(QLatin1Char(' '))) {
        const QString tried = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && metrics.horizontalAdvance(tried) > width) {
            lines << current;
            current = word;
        } else {
            current = tried;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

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

// A heading or a cell of a column: a box of the column's width, amounts right-aligned.
TQRLabel *cell(TQRBand *band, const QString &name, const ScheduleColumn &column, const QFont &font)
{
    auto *l = new TQRLabel(band);
    l->setObjectName(name);
    l->setAutoSize(false);
    l->setAlignment(column.Amount ? Qt::AlignRight : Qt::AlignLeft);
    l->setFont(font);
    return l;
}

void placeCell(TQRLabel *l, std::pair<int, int> box, const QString &caption, int y)
{
    l->setGeometry(QRect(QPoint(box.first, y), QPoint(box.second, y + CellHeight)));
    l->setCaption(caption);
}

} // namespace

QStringList TQRSchedule::columnHeadings() const
{
    QStringList headings;
    for (const ScheduleColumn &c : m_columns)
        headings << text(c.Heading);
    return headings;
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

    // The first page: the loan, its summary and notices, and the chart.
    Title = new TQRBand(Rep, TQRBandType::rbTitle, TitleHeight);
    Title->setObjectName(QStringLiteral("Title"));
    Title->BeforePrint = [this](bool &printBand) { TitleBeforePrint(printBand); };
    m_bigTitle = label(Title, "lblTitle", Left, 0, ArialFont(24, true));
    m_bigTitle->setCaption(text(ScheduleHeading()));
    m_loanTitle = label(Title, "lblLoan", Left, 36, ArialFont(15, true));
    m_chart = new TQRDrawing(Title);
    m_chart->setObjectName(QStringLiteral("Chart"));
    m_chart->setGeometry(QRect(Left, 148, Right - Left, 360));

    // Every page: the loan's title line and the column headings.
    PageHeader = new TQRBand(Rep, TQRBandType::rbPageHeader, 64);
    PageHeader->setObjectName(QStringLiteral("PageHeader"));
    PageHeader->BeforePrint = [this](bool &printBand) { PageHeaderBeforePrint(printBand); };
    m_headerTitle = label(PageHeader, "lblHeaderLoan", Left, 2, ArialFont(13, true));
    m_headerSummary = label(PageHeader, "lblHeaderSummary", Left, 20, ArialFont(11));
    m_headingRule = rule(PageHeader, "HeadingRule", 0);

    Detail = new TQRBand(Rep, TQRBandType::rbDetail, RowHeight);
    Detail->setObjectName(QStringLiteral("Detail"));
    m_yearRule = new TQRDrawing(Detail);
    m_yearRule->setObjectName(QStringLiteral("YearRule"));
    m_yearRule->setGeometry(QRect(Left, RowHeight - 1, Right - Left, 1));

    PageFooter = new TQRBand(Rep, TQRBandType::rbPageFooter, 28);
    PageFooter->setObjectName(QStringLiteral("PageFooter"));
    PageFooter->BeforePrint = [this](bool &printBand) { PageFooterBeforePrint(printBand); };
    rule(PageFooter, "FooterRule", 2);
    m_program = label(PageFooter, "lblProgram", Left, 10, ArialFont(11));
    m_program->setCaption(text(ProgramTitle()));
    m_pageNumber = label(PageFooter, "lblPage", Right, 10, ArialFont(11), Qt::AlignRight);
}

TQRSchedule::~TQRSchedule() = default;

void TQRSchedule::setDocument(std::shared_ptr<const ScheduleDocument> document)
{
    m_document = std::move(document);
    // The print job and the PDF carry the loan's name.
    Rep->setReportTitle(m_document ? text(ScheduleTitle(m_document->Inputs, m_document->Format))
                                   : QString());
    m_lines = m_document ? ScheduleLines(*m_document, ScheduleLineSet::MonthsAndYears)
                         : std::vector<ScheduleLine>();
    buildColumns();
    buildTitle();
}

void TQRSchedule::buildColumns()
{
    std::vector<ScheduleColumn> columns
        = m_document ? ScheduleColumns(*m_document) : std::vector<ScheduleColumn>();
    const bool same = columns.size() == m_columns.size()
        && std::equal(columns.begin(), columns.end(), m_columns.begin(),
                      [](const ScheduleColumn &a, const ScheduleColumn &b) {
                          return a.Id == b.Id;
                      });
    m_columns = std::move(columns);
    if (same)
        return;
    for (TQRLabel *l : m_headings)
        delete l;
    for (TQRLabel *l : m_cells)
        delete l;
    m_headings.clear();
    m_cells.clear();
    for (const ScheduleColumn &c : m_columns) {
        const QString name = text(c.Name);
        m_headings.push_back(
            cell(PageHeader, QStringLiteral("lblHead") + name, c, ArialFont(11, true)));
        m_cells.push_back(cell(Detail, QStringLiteral("lbl") + name, c, ArialFont(11)));
    }
}

void TQRSchedule::buildTitle()
{
    // One label per summary item, in two columns, then the notices across the page, then the
    // chart in the room that is left.
    for (TQRLabel *l : m_summary)
        delete l;
    m_summary.clear();
    if (!m_document)
        return;
    const ScheduleDocument &d = *m_document;
    std::vector<ScheduleSummaryItem> items = ScheduleSummary(d);
    std::erase_if(items, [](const ScheduleSummaryItem &item) { return !item.Shown; });
    int y = SummaryTop;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QByteArray name = "lblSummary" + QByteArray::number(qsizetype(i + 1));
        TQRLabel *l = label(Title, name.constData(), i % 2 ? SummaryRight : Left,
                            SummaryTop + int(i / 2) * SummaryLine, ArialFont(12));
        l->setCaption(text(items[i].Caption + ": " + items[i].Value));
        m_summary.push_back(l);
    }
    y += int((items.size() + 1) / 2) * SummaryLine;
    int noticeLine = 0;
    for (const ScheduleNotice &notice : ScheduleNotices(d)) {
        for (const QString &line : wrapped(text(notice.Text), ArialFont(12), Right - Left)) {
            const QByteArray name = "lblNotice" + QByteArray::number(++noticeLine);
            TQRLabel *l = label(Title, name.constData(), Left, y, ArialFont(12));
            l->setCaption(line);
            m_summary.push_back(l);
            y += SummaryLine;
        }
    }
    // The changes during the loan, one sentence each, after the notices.
    const std::vector<std::string> changes = ScheduleChangeSentences(d);
    int changeLine = 0;
    for (const std::string &sentence : changes) {
        const QString caption = changeLine == 0 ? tr("Changes: ") : QString();
        for (const QString &line :
             wrapped(caption + text(sentence), ArialFont(12), Right - Left)) {
            const QByteArray name = "lblChange" + QByteArray::number(++changeLine);
            TQRLabel *l = label(Title, name.constData(), Left, y, ArialFont(12));
            l->setCaption(line);
            m_summary.push_back(l);
            y += SummaryLine;
        }
    }
    const int chartTop = y + 6;
    const int chartHeight = std::max(TitleHeight - 12 - chartTop, LeastChartHeight);
    m_chart->setGeometry(QRect(Left, chartTop, Right - Left, chartHeight));
    Title->setHeight(std::max(TitleHeight, chartTop + chartHeight + 12));
}

void TQRSchedule::prepare(TQRPrinter &store)
{
    QPrinter &printer = CurrentPrinter();
    printer.setPageOrientation(Rep->orientation());
    prepare(store, printer.pageLayout());
}

QMarginsF TQRSchedule::sheetMargins(const QPageLayout &sheet)
{
    constexpr double ReportMargin = 15.0; // millimetres
    const QMarginsF set = sheet.margins(QPageLayout::Millimeter);
    const double side = std::max({ReportMargin, set.left(), set.right()});
    const QMarginsF mm(side, std::max(ReportMargin, set.top()), side,
                       std::max(ReportMargin, set.bottom()));
    return mm * (ReportUnitsPerInch / 25.4);
}

TQRSchedule::Sheet::Sheet(const QPageLayout &layout)
    : paper(layout.fullRect(QPageLayout::Inch).size() * ReportUnitsPerInch)
    , margins(sheetMargins(layout))
    , area(paper.width() - margins.left() - margins.right(),
           paper.height() - margins.top() - margins.bottom())
{ }

void TQRSchedule::placeOnSheets(TQRPrinter &store, const Sheet &sheet, QPointF offset,
                                double scale)
{
    for (int p = 1; p <= store.pageCount(); ++p) {
        TQRPage &page = store.page(p);
        page.offset = offset + page.offset * scale;
        page.scale *= scale;
        page.size = sheet.paper;
        page.wholeSheet = true;
    }
}

void TQRSchedule::prepare(TQRPrinter &store, const QPageLayout &layout)
{
    const Sheet sheet(layout);
    // The schedule is designed for a line from Left to Right; within narrower margins it is
    // drawn smaller, alike across and down, and on wider paper it stands in the middle.
    const double scale = std::min(1.0, sheet.area.width() / (Right - Left));
    prepare(store, sheet.area / scale);
    placeOnSheets(store, sheet,
                  {sheet.margins.left() + (sheet.area.width() - (Right - Left) * scale) / 2
                       - Left * scale,
                   sheet.margins.top()},
                  scale);
}

void TQRSchedule::prepare(TQRPrinter &store, QSizeF pageSize)
{
    // The first run counts the pages that the second numbers; it draws nothing.
    m_pageTotal = 0;
    for (int run = 0; run < 2; ++run) {
        m_nextLine = 0;
        m_headerPage = 0;
        m_footerPage = 0;
        if (run == 0)
            m_pageTotal = Rep->countPages(pageSize);
        else
            Rep->prepare(store, pageSize);
    }
}

void TQRSchedule::TitleBeforePrint(bool &printBand)
{
    printBand = bool(m_document);
    if (!m_document)
        return;
    const ScheduleDocument &d = *m_document;
    m_loanTitle->setCaption(text(ScheduleLoanText(d.Inputs, d.Format)));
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
    QStringList terms;
    if (!first)
        for (const ScheduleSummaryItem &item : ScheduleSummary(d))
            if (item.Id == ScheduleSummaryId::Payment || item.Id == ScheduleSummaryId::Extra
                || item.Id == ScheduleSummaryId::FirstPayment)
                terms << text(item.Caption + ": " + item.Value);
    m_headerTitle->setCaption(first ? QString() : text(ScheduleTitle(d.Inputs, d.Format)));
    m_headerSummary->setCaption(terms.join(QStringLiteral(", ")));
    const int top = first ? 4 : 42;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        placeCell(m_headings[i], columnBox(i, m_columns.size()), text(m_columns[i].Heading), top);
    m_headingRule->setGeometry(QRect(Left, top + 15, Right - Left, 2));
    PageHeader->setHeight(top + 20);
}

void TQRSchedule::PageFooterBeforePrint(bool &printBand)
{
    ++m_footerPage;
    printBand = true;
    // The counting run has no total yet; its texts are thrown away.
    const int total = std::max(m_pageTotal, m_footerPage);
    place(m_pageNumber, tr("Page %1 of %2").arg(m_footerPage).arg(total), Right, 10);
}

void TQRSchedule::RepNeedData(bool &more)
{
    more = m_document && m_nextLine < m_lines.size();
    if (!more)
        return;
    const ScheduleLine &line = m_lines[m_nextLine++];
    const bool sum = line.Kind != ScheduleLineKind::Month;
    const QFont font = ArialFont(11, sum);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_cells[i]->setFont(font);
        placeCell(m_cells[i], columnBox(i, m_columns.size()),
                  text(ScheduleCellText(*m_document, m_columns[i].Id, line.Kind, *line.Row)), 1);
    }
    // A year's line closes its months with a rule below it.
    if (line.Kind == ScheduleLineKind::Year)
        m_yearRule->paint = [](QPainter &p, const QRectF &rect) {
            p.setPen(QPen(Qt::black, 0.5));
            p.drawLine(rect.topLeft(), rect.topRight());
        };
    else
        m_yearRule->paint = nullptr;
}
