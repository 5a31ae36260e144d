// SPDX-License-Identifier: MIT
// TfrmCompare: two to four loans side by side, with their balances on one chart.
#include "CompareWindow.h"

#include "AccessibleParts.h"
#include "ArialFont.h"
#include "CompareReport.h"
#include "ExceptionGuard.h"
#include "Preview.h"
#include "UserDateFormat.h"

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

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

CompareChart::CompareChart(const std::vector<ComparedLoan> &loans, const NumberFormat &format,
                           const DateFormat &dates, QWidget *parent)
    : QWidget(parent)
    , m_loans(loans)
    , m_format(format)
{
    setObjectName(QStringLiteral("chtCompare"));
    setAccessibleName(tr("Chart of the balances"));
    setAccessibleDescription(CompareChartDescription(loans, format, dates));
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
    , m_dates(UserDateFormat())
{
    setObjectName(QStringLiteral("frmCompare"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Compare Loans"));
    // A frame named by its title to assistive technology, as the program's other windows are.
    MarkWindowAccessible(this, QAccessible::Window);
    const std::vector<std::vector<std::string>> rows
        = ComparisonTable(m_loans, &m_format, m_dates);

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
    // The whole table shows without scrolling where the screen has room for it. The headers
    // are not laid out yet: their size hints hold the widths of the (translated) captions.
    int width = tblCompare->verticalHeader()->sizeHint().width() + 2 * tblCompare->frameWidth();
    for (int col = 0; col < tblCompare->columnCount(); ++col)
        width += tblCompare->columnWidth(col);
    int height
        = tblCompare->horizontalHeader()->sizeHint().height() + 2 * tblCompare->frameWidth();
    for (int row = 0; row < tblCompare->rowCount(); ++row)
        height += tblCompare->rowHeight(row);
    const QRect screen
        = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    tblCompare->setMinimumSize(std::min(width, screen.width() * 9 / 10 - 24),
                               std::min(height, screen.height() / 2));

    chtCompare = new CompareChart(m_loans, m_format, m_dates, this);
    btnPrint = new QPushButton(tr("&Print Preview..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setToolTip(tr("Shows the printed comparison and its chart (Ctrl+P)"));
    btnPrint->setAccessibleDescription(btnPrint->toolTip());
    btnCopy = new QPushButton(tr("&Copy"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setToolTip(tr("Copies the table for a spreadsheet or a document"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tblCompare);
    layout->addWidget(chtCompare, 1);
    layout->addLayout(buttons);

    connect(btnPrint, &QPushButton::clicked, this,
            [this] { RunGuarded(btnPrint, [this] { btnPrintClick(); }); });
    auto *print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(print, &QShortcut::activated, btnPrint, &QPushButton::click);
    setTabOrder(tblCompare, chtCompare);
    setTabOrder(chtCompare, btnPrint);
    setTabOrder(btnPrint, btnCopy);
    setTabOrder(btnCopy, btnClose);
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
    const auto rows = ComparisonTable(m_loans, &m_format, m_dates);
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

void TfrmCompare::btnPrintClick()
{
    // The window's loans and formats are those it opened with: the report is made of them once.
    if (!m_report) {
        m_report = new TQRCompare(this);
        m_report->setLoans(m_loans, m_format, m_dates);
    }
    PreviewFromWindow(
        this, *m_report->Rep, [this] { m_report->prepare(QRPrinter()); }, tr("Compared Loans"),
        QStringLiteral("comparison"));
}

void TfrmCompare::btnCloseClick()
{
    close();
}
