// SPDX-License-Identifier: MIT
// TfrmCompare: two to four loans side by side, with their balances on one chart.
#include "CompareWindow.h"

#include "AccessibleParts.h"
#include "ArialFont.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Told apart by colour and by dash, for readers who do not see the colours.
struct LineStyle
{
    QColor colour;
    Qt::PenStyle dash;
};
const LineStyle lineStyles[] = {{QColor(0x1f, 0x5f, 0xbf), Qt::SolidLine},
                                {QColor(0xc0, 0x39, 0x2b), Qt::DashLine},
                                {QColor(0x2e, 0x8b, 0x57), Qt::DashDotLine},
                                {QColor(0x7d, 0x3c, 0x98), Qt::DotLine}};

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

std::vector<BalanceLine> balanceLines(const std::vector<ComparedLoan> &loans)
{
    std::vector<BalanceLine> lines;
    for (const ComparedLoan &loan : loans) {
        const Schedule schedule = BuildSchedule(loan.Loan);
        BalanceLine line;
        line.points.reserve(schedule.Months.size() + 1);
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
    Cents highest = 1;
    for (const BalanceLine &line : lines) {
        first = std::min(first, line.points.front().first);
        last = std::max(last, line.points.back().first);
        for (const auto &point : line.points)
            highest = std::max(highest, point.second);
    }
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
        painter.drawText(QPointF(keyX + 28, keyY + metrics.ascent() / 2 - 1), name);
        keyX += 28 + metrics.horizontalAdvance(name) + 16;
    }
    constexpr int steps = 4;
    double labelWidth = 0;
    for (int k = 0; k <= steps; ++k)
        labelWidth = std::max(
            labelWidth,
            metrics.horizontalAdvance(text(FormatCurrencyCents(highest / steps * k, format))));
    const QRectF plot(bounds.left() + labelWidth + 6, bounds.top() + lineHeight * 1.5,
                      bounds.width() - labelWidth - 12, bounds.height() - lineHeight * 3);
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    auto x
        = [&](int month) { return plot.left() + plot.width() * (month - first) / (last - first); };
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
    const int firstYear = first / 12 + 1;
    const int lastYear = last / 12;
    const double yearWidth = metrics.horizontalAdvance(QStringLiteral("00000"));
    const int years = std::max(1, lastYear - firstYear + 1);
    // Every year, or every 2, 5, 10, 20, 50, ... years, whichever first leaves room for the labels.
    int every = 1;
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
        QPainterPath path(
            QPointF(x(lines[i].points.front().first), y(lines[i].points.front().second)));
        for (const auto &point : lines[i].points)
            path.lineTo(x(point.first), y(point.second));
        painter.setPen(QPen(style.colour, 2, style.dash));
        painter.drawPath(path);
    }
    painter.restore();
}

QString CompareChartDescription(const std::vector<ComparedLoan> &loans, const NumberFormat &format)
{
    QStringList parts;
    for (const ComparedLoan &loan : loans) {
        const LoanFigures figures = FiguresOf(loan.Loan);
        parts << CompareChart::tr("%1 falls from %2 to nothing by %3")
                     .arg(text(loan.Name), text(FormatCurrencyCents(loan.Loan.Amount, format)),
                          text(FormatIsoDate(figures.Payoff)));
    }
    return CompareChart::tr("The balance of each loan over time: ")
        + parts.join(QStringLiteral("; ")) + QStringLiteral(".");
}

CompareChart::CompareChart(const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                           QWidget *parent)
    : QWidget(parent)
    , m_loans(loans)
    , m_format(format)
{
    setObjectName(QStringLiteral("chtCompare"));
    setAccessibleName(tr("Chart of the balances"));
    setAccessibleDescription(CompareChartDescription(loans, format));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CompareChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintCompareChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), m_loans, m_format, font());
}

TfrmCompare::TfrmCompare(std::vector<ComparedLoan> loans, const NumberFormat &format,
                         QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_loans(std::move(loans))
    , m_format(format)
{
    setObjectName(QStringLiteral("frmCompare"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Compare Loans"));
    // A frame named by its title to assistive technology, as the program's other windows are.
    MarkWindowAccessible(this, QAccessible::Window);
    const std::vector<std::vector<std::string>> rows = ComparisonTable(m_loans, &m_format);

    tblCompare = new QTableWidget(int(rows.size()) - 1, int(rows.front().size()) - 1, this);
    tblCompare->setObjectName(QStringLiteral("tblCompare"));
    tblCompare->setAccessibleName(tr("Loans side by side"));
    tblCompare->setAccessibleDescription(
        tr("Each loan's figures, and after each loan but the first its difference "
           "to the first"));
    tblCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headings;
    for (std::size_t col = 1; col < rows.front().size(); ++col)
        headings << text(rows.front()[col]);
    tblCompare->setHorizontalHeaderLabels(headings);
    QStringList captions;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        captions << text(rows[row].front());
        for (std::size_t col = 1; col < rows[row].size(); ++col) {
            auto *item = new QTableWidgetItem(text(rows[row][col]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblCompare->setItem(int(row) - 1, int(col) - 1, item);
        }
    }
    tblCompare->setVerticalHeaderLabels(captions);
    tblCompare->resizeColumnsToContents();
    tblCompare->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblCompare->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The whole table shows without scrolling where the screen has room for it.
    int width = tblCompare->verticalHeader()->width() + 2 * tblCompare->frameWidth();
    for (int col = 0; col < tblCompare->columnCount(); ++col)
        width += tblCompare->columnWidth(col);
    int height = tblCompare->horizontalHeader()->height() + 2 * tblCompare->frameWidth();
    for (int row = 0; row < tblCompare->rowCount(); ++row)
        height += tblCompare->rowHeight(row);
    const QRect screen
        = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    tblCompare->setMinimumSize(std::min(width, screen.width() * 9 / 10 - 24),
                               std::min(height, screen.height() / 2));

    chtCompare = new CompareChart(m_loans, m_format, this);
    btnCopy = new QPushButton(tr("&Copy"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setToolTip(tr("Copies the table for a spreadsheet or a document"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tblCompare);
    layout->addWidget(chtCompare, 1);
    layout->addLayout(buttons);

    connect(btnCopy, &QPushButton::clicked, this, &TfrmCompare::btnCopyClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmCompare::btnCloseClick);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TfrmCompare::btnCloseClick);
}

void TfrmCompare::btnCopyClick()
{
    QString tsv;
    for (const auto &row : ComparisonTable(m_loans, nullptr)) {
        QStringList cells;
        for (const std::string &cell : row)
            cells << text(cell);
        tsv += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QString html = QStringLiteral("<table>");
    const auto rows = ComparisonTable(m_loans, &m_format);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        html += QStringLiteral("<tr>");
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char *tag = r == 0 || c == 0 ? "th" : "td";
            html += QStringLiteral("<%1>%2</%1>")
                        .arg(QLatin1String(tag), text(rows[r][c]).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    auto *mime = new QMimeData;
    mime->setText(tsv);
    mime->setHtml(html);
    QApplication::clipboard()->setMimeData(mime);
}

void TfrmCompare::btnCloseClick()
{
    close();
}
