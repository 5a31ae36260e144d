// SPDX-License-Identifier: MIT
// The loan schedule laid out on screen and on paper at the largest amounts: the chart's axis
// labels, the printed columns, the window on a small screen, the summary as the savings appear,
// and where its help opens.
#include "MainWindowFixture.h"

#include "ArialFont.h"
#include "HelpViewer.h"
#include "QuickReport.h"
#include "Resources.h"
#include "ScheduleChart.h"
#include "ScheduleChartPainter.h"
#include "ScheduleModel.h"
#include "ScheduleReport.h"
#include "ScheduleWindow.h"
#include "DateEdit.h"
#include "FnpNumericEdit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QGridLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>
#include <limits>
#include <set>
#include <map>

namespace {

// 90,000,000,000,000 at 99 % paying only the interest (90e12 x 0.99 / 12 = 7,425,000,000,000):
// the balance stays at the amount until the last payment repays it.
ScheduleInputs hugeLoan(int years)
{
    ScheduleInputs loan;
    loan.Amount = 90'000'000'000'000'00;
    loan.Rate = 99'000'000'000;
    loan.Years = years;
    loan.Payment = 7'425'000'000'000'00;
    loan.FirstPayment = {2027, 1, 1};
    return loan;
}

ScheduleInputs ordinaryLoan()
{
    ScheduleInputs loan;
    loan.Amount = 100'000'00;
    loan.Rate = 8'750'000'000;
    loan.Years = 30;
    loan.Payment = 786'70;
    loan.FirstPayment = {2027, 1, 1};
    return loan;
}

// Columns of `image` left of `x` that hold anything but white, in the rows top..bottom.
int inkLeftOf(const QImage &image, int x, int top, int bottom)
{
    int ink = 0;
    for (int row = std::max(top, 0); row < std::min(bottom, image.height()); ++row)
        for (int col = 0; col < x; ++col)
            ink += QColor(image.pixel(col, row)).lightness() < 200;
    return ink;
}

class ScheduleLayoutTest : public MainWindowFixture
{
protected:
    std::shared_ptr<const ScheduleDocument> document(const ScheduleInputs &loan)
    {
        return std::make_shared<const ScheduleDocument>(
            ScheduleDocument::build(loan, window->numberFormat()));
    }
};

struct ChartCase
{
    const char *name;
    int years;
    bool huge;
    bool fees = false; ///< with fees and points, and so with the disclosure
};

const ChartCase chartCases[] = {
    {"Ordinary", 30, false},
    {"HugeAmountsNineHundredNinetyNineYears", 999, true},
};

// The window on a small screen, also with the disclosure of fees and points.
const ChartCase screenCases[] = {
    {"Ordinary", 30, false},
    {"HugeAmountsNineHundredNinetyNineYears", 999, true},
    {"OrdinaryWithFees", 30, false, true},
    {"HugeAmountsNineHundredNinetyNineYearsWithFees", 999, true, true},
};

ScheduleInputs screenLoan(const ChartCase &c)
{
    ScheduleInputs loan = c.huge ? hugeLoan(c.years) : ordinaryLoan();
    if (c.fees) {
        // Fees as large as the amount allows, and points of 99.999 %: the widest figures.
        loan.Fees = c.huge ? 9'000'000'000'000'00 : 3'000'00;
        loan.Points = 2'500'000'000;
    }
    return loan;
}

// Each label of the disclosure shows its whole text and lies inside the window: nothing cut off.
void expectDisclosureWhole(TfrmSchedule *s)
{
    ASSERT_TRUE(s->pnlDisclosure->isVisible());
    for (QLabel *l : s->pnlDisclosure->findChildren<QLabel *>()) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_FALSE(l->text().isEmpty());
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text()));
        EXPECT_GE(l->height(), l->fontMetrics().height());
        const QRect in(l->mapTo(s, QPoint(0, 0)), l->size());
        EXPECT_TRUE(s->rect().contains(in)) << in.x() << "," << in.y() << " " << in.width();
        const QRect box(s->pnlDisclosure->mapTo(s, QPoint(0, 0)), s->pnlDisclosure->size());
        EXPECT_TRUE(box.contains(in));
    }
}

class ScheduleChartLabelTest : public ScheduleLayoutTest,
                               public ::testing::WithParamInterface<ChartCase>
{
};

// The axis labels stay inside the rectangle the chart is given, on screen and on paper.
TEST_P(ScheduleChartLabelTest, AxisLabelsStayInsideTheChart)
{
    const ChartCase &c = GetParam();
    const auto d = document(c.huge ? hugeLoan(c.years) : ordinaryLoan());

    // Painted with a white margin of 40 pixels on its left: nothing may fall into it.
    QImage image(440, 470, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF bounds(40, 4, 396, 462);
    {
        QPainter p(&image);
        PaintScheduleChart(p, bounds, *d, ArialFont(11));
    }
    EXPECT_EQ(inkLeftOf(image, 40, 0, image.height()), 0);
    // The labels are there, between the margin and the plots, and the plots keep most of the
    // width.
    const ScheduleChartLayout layout(bounds, ArialFont(11), *d);
    EXPECT_GT(inkLeftOf(image, int(layout.balancePlot.left()), 0, image.height()), 0);
    EXPECT_GT(layout.balancePlot.width(), bounds.width() / 2);

    // The printed chart on its first page: nothing left of the chart's box.
    TQRSchedule report;
    report.setDocument(d);
    TQRPrinter store;
    report.prepare(store, QSizeF(768, 1008));
    ASSERT_GE(store.pageCount(), 1);
    const TQRPage &page = store.page(1);
    const auto chart = std::find_if(page.items.begin(), page.items.end(),
                                    [](const TQRPageItem &i) { return i.name == "Chart"; });
    ASSERT_NE(chart, page.items.end());
    QImage paper(768, 1008, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter p(&paper);
        PaintReportPage(p, page);
    }
    EXPECT_EQ(inkLeftOf(paper, int(chart->rect.left()), int(chart->rect.top()),
                        int(chart->rect.bottom())),
              0);

    // The window's chart at its smallest size: its labels begin inside the widget.
    auto *s = new TfrmSchedule(c.huge ? hugeLoan(c.years) : ordinaryLoan(), window->numberFormat(),
                               window.get());
    s->show();
    s->chtSchedule->resize(s->chtSchedule->minimumSizeHint());
    const QImage shot = s->chtSchedule->grab().toImage();
    EXPECT_EQ(inkLeftOf(shot, 3, 0, shot.height()), 0);
    s->close();
}

// The legend under the bars stays whole inside the chart at the window's least chart size,
// however wide the axis labels are that push the plots to the right: "Interest" came last and
// ran off the right edge.
TEST_P(ScheduleChartLabelTest, LegendStaysWholeInsideTheChart)
{
    const ChartCase &c = GetParam();
    const auto d = document(c.huge ? hugeLoan(c.years) : ordinaryLoan());
    // Painted with a white margin of 40 pixels on its right: nothing may fall into it.
    QImage image(280, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF bounds(4, 4, 232, 192);
    {
        QPainter p(&image);
        PaintScheduleChart(p, bounds, *d, ArialFont(11));
    }
    int inkRight = 0;
    int interestBox = 0;
    const QFontMetricsF metrics(ArialFont(11));
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col) {
            const QColor pixel(image.pixel(col, row));
            inkRight += col > int(bounds.right()) + 1 && pixel.lightness() < 200;
            // The legend's row is below the years: the interest box is there.
            interestBox += row > bounds.bottom() - metrics.height() && pixel == QColor(214, 96, 77);
        }
    EXPECT_EQ(inkRight, 0);
    EXPECT_GT(interestBox, 4);
}

INSTANTIATE_TEST_SUITE_P(Charts, ScheduleChartLabelTest, ::testing::ValuesIn(chartCases),
                         [](const auto &param) { return std::string(param.param.name); });

// Every printed line: its texts as drawn (right-aligned ones end at their box's right edge)
// lie within the page's margins and apart from each other, and in full.
void expectColumnsApart(const TQRPrinter &store)
{
    int rows = 0;
    for (int number = 1; number <= store.pageCount(); ++number) {
        std::map<int, std::vector<std::pair<double, double>>> lines;
        // The Total line has no date and no balance.
        std::set<int> totalLines;
        for (const TQRPageItem &item : store.page(number).items) {
            if (item.kind != TQRPageItem::Kind::Text || item.text.isEmpty())
                continue;
            // The cells of the table and its headings.
            static const QStringList columns
                = {"No", "Date", "Payment", "Interest", "Principal", "Extra", "Balance"};
            const QString name = item.name;
            if (!std::any_of(columns.begin(), columns.end(), [&](const QString &c) {
                    return name == "lbl" + c || name == "lblHead" + c;
                }))
                continue;
            const double width = QFontMetricsF(item.font).horizontalAdvance(item.text);
            const double left
                = item.alignment & Qt::AlignRight ? item.rect.right() - width : item.rect.left();
            lines[int(std::lround(item.rect.top()))].push_back({left, left + width});
            // Numbered in every other line, in any language.
            if (name == "lblNo" && !item.text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
                totalLines.insert(int(std::lround(item.rect.top())));
            EXPECT_LE(width, item.rect.width() + 0.01) << item.text.toStdString();
        }
        for (auto &[top, spans] : lines) {
            std::sort(spans.begin(), spans.end());
            ASSERT_EQ(spans.size(), totalLines.count(top) ? 5u : 7u)
                << "page " << number << " line at " << top;
            EXPECT_GE(spans.front().first, 23) << "page " << number;
            EXPECT_LE(spans.back().second, 758) << "page " << number;
            for (std::size_t i = 1; i < spans.size(); ++i)
                EXPECT_GE(spans[i].first, spans[i - 1].second + 3)
                    << "page " << number << " line at " << top << " column " << i;
            ++rows;
        }
    }
    EXPECT_GT(rows, 0);
}

TEST_F(ScheduleLayoutTest, PrintedColumnsNeverOverlapAtAnyAmount)
{
    // The acceptance case: 90 trillion, its balance beside a zero extra payment.
    {
        TQRSchedule report;
        report.setDocument(document(hugeLoan(2)));
        TQRPrinter store;
        report.prepare(store, QSizeF(768, 1008));
        expectColumnsApart(store);
    }
    // The widest amounts a schedule can hold: every cent figure at the limit of its type,
    // negative, in a month and in a year's bold total line.
    ScheduleDocument widest = ScheduleDocument::build(hugeLoan(1), window->numberFormat());
    constexpr Cents most = -std::numeric_limits<Cents>::max();
    for (ScheduleRow *row : {&widest.Result.Months.front(), &widest.Years.front()}) {
        row->Number = 999;
        row->Payment = row->Interest = row->Principal = row->Extra = row->Balance = most;
        row->Date = {2999, 12, 31};
    }
    TQRSchedule report;
    report.setDocument(std::make_shared<const ScheduleDocument>(widest));
    TQRPrinter store;
    report.prepare(store, QSizeF(768, 1008));
    expectColumnsApart(store);
}

class ScheduleScreenTest : public ScheduleLayoutTest,
                           public ::testing::WithParamInterface<ChartCase>
{
};

// On a screen of 800 x 600 (what 1600 x 1200 gives at twice the scale) the window fits: its
// least size and its frame lie within the screen's available area, the table scrolls sideways to
// its last column and the chart goes below it. With room enough the chart is beside the whole
// table again.
TEST_P(ScheduleScreenTest, WindowFitsASmallScreen)
{
    const ChartCase &c = GetParam();
    auto *s = new TfrmSchedule(screenLoan(c), window->numberFormat(), window.get());
    s->show();
    QApplication::processEvents();
    EXPECT_EQ(s->pnlDisclosure->isVisible(), c.fees);
    if (c.fees)
        expectDisclosureWhole(s);
    const QRect area = s->screen()->availableGeometry();
    ASSERT_LE(area.width(), 800) << "the offscreen screen is the small one";
    EXPECT_LE(s->minimumSizeHint().width(), area.width());
    EXPECT_LE(s->minimumSizeHint().height(), area.height());
    EXPECT_LE(s->minimumWidth(), area.width());
    EXPECT_TRUE(area.contains(s->frameGeometry())) << s->frameGeometry().width();
    auto *splitter = s->findChild<QSplitter *>(QStringLiteral("splSchedule"));
    ASSERT_TRUE(splitter);
    QTreeView *table = s->tvSchedule;
    const int columns = table->header()->length();
    if (table->viewport()->width() < columns) {
        EXPECT_EQ(splitter->orientation(), Qt::Vertical);
        EXPECT_GE(table->horizontalScrollBar()->maximum() + table->viewport()->width(), columns);
    }

    s->resize(std::max(1500, columns + 600), 700);
    QApplication::processEvents();
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
    EXPECT_GE(table->viewport()->width(), columns);
    EXPECT_GE(s->chtSchedule->width(), s->chtSchedule->minimumSizeHint().width());
    if (c.fees)
        expectDisclosureWhole(s);
    s->resize(s->minimumSizeHint().width(), 560);
    QApplication::processEvents();
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    if (c.fees)
        expectDisclosureWhole(s);
    s->close();
}

INSTANTIATE_TEST_SUITE_P(Loans, ScheduleScreenTest, ::testing::ValuesIn(screenCases),
                         [](const auto &param) { return std::string(param.param.name); });

// Columns that grow after the window is laid out (a larger extra payment widens Extra and
// Balance) take their room from the chart beside the table: the table never needs scrolling
// sideways while the window is wide enough for it and a chart.
TEST_F(ScheduleLayoutTest, GrowingColumnsTakeTheirRoomFromTheChart)
{
    auto *s = new TfrmSchedule(ordinaryLoan(), window->numberFormat(), window.get());
    s->show();
    s->resize(1500, 700);
    QApplication::processEvents();
    auto *splitter = s->findChild<QSplitter *>(QStringLiteral("splSchedule"));
    ASSERT_TRUE(splitter);
    ASSERT_EQ(splitter->orientation(), Qt::Horizontal);
    QTreeView *table = s->tvSchedule;
    table->expandAll();
    const int narrow = table->header()->length();
    for (double extra : {200.0, 5000.0, 0.0}) {
        s->edtExtra->setValue(extra);
        s->Recalculate();
        QApplication::processEvents();
        EXPECT_EQ(splitter->orientation(), Qt::Horizontal) << "extra " << extra;
        EXPECT_GE(table->viewport()->width(), table->header()->length()) << "extra " << extra;
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "extra " << extra;
        EXPECT_GE(s->chtSchedule->width(), s->chtSchedule->minimumSizeHint().width());
        // The amount columns have room for any figure of the loan from the start: the extra
        // payment never widens them, so the divider beside the table has no cause to move.
        EXPECT_LE(table->header()->length(), narrow) << "extra " << extra;
    }
    s->close();
}

// The disclosure beside the summary's figures in a wide window, below them in a narrow one: in
// both every caption and figure shown whole, inside its box and clear of the figures; and the
// figures of the summary stay where they were as the box moves.
TEST_F(ScheduleLayoutTest, DisclosureIsWholeBesideOrBelowTheFigures)
{
    ScheduleInputs loan = ordinaryLoan();
    loan.Fees = 3'000'00;
    loan.Points = 1'500'000'000;
    auto *s = new TfrmSchedule(loan, window->numberFormat(), window.get());
    s->show();
    QApplication::processEvents();
    auto at = [s](QWidget *w) { return QRect(w->mapTo(s, QPoint(0, 0)), w->size()); };
    const std::initializer_list<QWidget *> figures = {
        s->lblAmount, s->lblRate, s->lblTerm, s->lblPayment, s->edtFirstPayment, s->edtExtra,
        s->lblCount, s->lblPayoff, s->lblTotalPaid, s->lblTotalInterest, s->edtFees, s->edtPoints};
    for (const int width : {2400, s->minimumSizeHint().width(), 2400}) {
        SCOPED_TRACE(width);
        s->resize(width, s->height());
        QApplication::processEvents();
        expectDisclosureWhole(s);
        const QRect box = at(s->pnlDisclosure);
        int figuresRight = 0;
        int figuresBottom = 0;
        for (QWidget *figure : figures) {
            EXPECT_FALSE(box.intersects(at(figure))) << figure->objectName().toStdString();
            figuresRight = std::max(figuresRight, at(figure).right());
            figuresBottom = std::max(figuresBottom, at(figure).bottom());
        }
        if (width == 2400)
            EXPECT_GT(box.left(), figuresRight) << "beside the figures";
        else
            EXPECT_GT(box.top(), figuresBottom) << "below the figures";
        auto *summary = s->findChild<QWidget *>(QStringLiteral("pnlSummary"));
        EXPECT_TRUE(at(summary).contains(box));
    }
    s->close();
}

// A loan with changes: the Note column shows each of its notes whole, a year's too (where two
// changes fall in one year), and so does the Rate column each rate, in the window's own size.
TEST_F(ScheduleLayoutTest, NotesAndRatesAreShownWhole)
{
    ScheduleInputs loan = ordinaryLoan();
    loan.Changes.List = {{LoanChangeKind::LumpSum, {2030, 6, 1}, 10'000'00, 0},
                         {LoanChangeKind::RateChange, {2030, 9, 1}, 0, 10'125'000'000},
                         {LoanChangeKind::PaymentHoliday, {2031, 3, 1}, 0, 0}};
    auto *s = new TfrmSchedule(loan, window->numberFormat(), window.get());
    s->show();
    QApplication::processEvents();
    ScheduleModel *m = s->model();
    QFont bold = s->tvSchedule->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int notes = 0;
    for (const int column : {int(ScheduleModel::ColExtra) + 2, int(ScheduleModel::ColExtra) + 3}) {
        ASSERT_LT(column, m->columnCount());
        const int room = s->tvSchedule->header()->sectionSize(column);
        for (int y = 0; y < m->rowCount(); ++y) {
            const QModelIndex year = m->index(y, 0);
            for (int r = -1; r < m->rowCount(year); ++r) {
                const QString shown
                    = (r < 0 ? m->index(y, column) : m->index(r, column, year)).data().toString();
                if (shown.isEmpty())
                    continue;
                notes += column == int(ScheduleModel::ColExtra) + 3;
                EXPECT_GE(room, metrics.horizontalAdvance(shown) + 8)
                    << m->headerData(column, Qt::Horizontal).toString().toStdString() << ": "
                    << shown.toStdString();
            }
        }
    }
    EXPECT_GE(notes, 4) << "the three changes and a year of two";
    s->close();
}

// The summary keeps its place as the savings appear and go: no field or figure moves.
TEST_F(ScheduleLayoutTest, SummaryStaysStillAsTheSavingsAppear)
{
    auto *s = new TfrmSchedule(ordinaryLoan(), window->numberFormat(), window.get());
    s->show();
    QApplication::processEvents();
    auto *summary = s->findChild<QWidget *>(QStringLiteral("pnlSummary"));
    ASSERT_TRUE(summary);
    auto places = [&] {
        std::map<QString, QRect> at;
        for (QWidget *w : summary->findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                at[w->objectName()] = w->geometry();
        return at;
    };
    const auto before = places();
    ASSERT_FALSE(s->lblSaved->isVisible());
    for (double extra : {200.0, 5000.0, 0.0}) {
        s->edtExtra->setValue(extra);
        s->Recalculate();
        QApplication::processEvents();
        EXPECT_EQ(s->lblSaved->isVisible(), extra > 0);
        const auto after = places();
        for (const auto &[name, rect] : before) {
            if (name == QLatin1String("lblNotice"))
                continue;
            EXPECT_EQ(after.at(name), rect) << name.toStdString() << " with extra " << extra;
        }
    }
    // Every figure is shown in full.
    for (QLabel *l : {s->lblSaved, s->lblInterestSaved, s->lblTotalPaid, s->lblPayoff}) {
        s->edtExtra->setValue(5000.0);
        s->Recalculate();
        QApplication::processEvents();
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
            << l->objectName().toStdString();
    }
    s->close();
}

// F1 in a schedule window opens the help beside that window, level with its top, as the main
// window's help opens beside the main window.
TEST_F(ScheduleLayoutTest, HelpOpensBesideTheScheduleWindow)
{
    auto *s = new TfrmSchedule(ordinaryLoan(), window->numberFormat(), window.get());
    s->show();
    s->resize(s->minimumSizeHint());
    s->move(s->screen()->availableGeometry().topLeft() + QPoint(0, 20));
    window->move(s->screen()->availableGeometry().topLeft() + QPoint(300, 200));
    QApplication::processEvents();
    HelpViewer *viewer = HelpViewer::forWindow(window.get(), RatemeshResources::helpRoot());
    viewer->resize(240, 300);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::activeWindow() == s; }, 2000));
    QTest::keyClick(s->windowHandle(), Qt::Key_F1);
    QApplication::processEvents();
    ASSERT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("schedule.html"));
    // Beside it where a side has room, else centred on it (this screen is small).
    const QRect v = viewer->frameGeometry();
    const QRect o = s->frameGeometry();
    const bool beside = (v.left() > o.right() || v.right() < o.left()) && v.top() == o.top();
    const bool centred = std::abs(v.center().x() - o.center().x()) <= 1
        && std::abs(v.center().y() - o.center().y()) <= 1;
    EXPECT_TRUE(beside || centred)
        << "viewer " << v.x() << "," << v.y() << " " << v.width() << "x" << v.height()
        << ", window " << o.x() << "," << o.y() << " " << o.width() << "x" << o.height();
    EXPECT_TRUE(s->screen()->availableGeometry().contains(viewer->frameGeometry()));
    // Open, it stays where it is when F1 is pressed again.
    viewer->move(viewer->pos() + QPoint(0, 30));
    const QPoint moved = viewer->pos();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::activeWindow() == s; }, 2000));
    QTest::keyClick(s->windowHandle(), Qt::Key_F1);
    EXPECT_EQ(viewer->pos(), moved);
    s->close();
}

} // namespace

namespace {

// ---- the schedule on paper: the margins of a printed report, the whole sheet in the preview

struct SheetCase
{
    const char *name;
    QPageSize::PageSizeId size;
    QMarginsF setUp; // the page setup's margins, in millimetres
    double side; // what the schedule keeps left and right, in millimetres
    double top; // ... and at the top and the bottom
    friend void PrintTo(const SheetCase &c, std::ostream *os) { *os << c.name; }
};

class ScheduleOnPaperTest : public ScheduleLayoutTest,
                            public ::testing::WithParamInterface<SheetCase>
{
protected:
    QPageLayout sheet() const
    {
        return QPageLayout(QPageSize(GetParam().size), QPageLayout::Portrait, GetParam().setUp,
                           QPageLayout::Millimeter);
    }
};

// The words of a PDF page with their boxes in points, as pdftotext -bbox reads them.
std::vector<QRectF> pdfWords(const QString &pdf, int page)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    std::vector<QRectF> words;
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"));
    auto it = word.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        words.push_back(QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return words;
}

TEST_P(ScheduleOnPaperTest, PrintsWithinTheMarginsOfAPrintedReport)
{
    const SheetCase &c = GetParam();
    TQRSchedule report;
    report.setDocument(document(ordinaryLoan()));
    TQRPrinter store;
    report.prepare(store, sheet());
    ASSERT_GE(store.pageCount(), 2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("schedule.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(sheet());
    store.print(printer);

    const QSizeF paper = QPageSize(c.size).size(QPageSize::Point);
    const double margin = c.side * 72 / 25.4;
    const double topMargin = c.top * 72 / 25.4;
    for (int p : {1, store.pageCount()}) {
        const std::vector<QRectF> words = pdfWords(pdf, p);
        ASSERT_GT(words.size(), 20u) << "page " << p;
        QRectF ink = words.front();
        for (const QRectF &w : words)
            ink |= w;
        const double left = ink.left(), right = paper.width() - ink.right();
        const double top = ink.top(), bottom = paper.height() - ink.bottom();
        // Glyphs start a little inside their boxes; a text box's top and bottom have room for
        // accents and descenders; the footer's text ends a few points above its band.
        EXPECT_NEAR(left, margin, 2.0) << "page " << p;
        EXPECT_NEAR(right, margin, 3.0) << "page " << p;
        EXPECT_NEAR(left, right, 2.0) << "left and right alike, page " << p;
        EXPECT_GE(top, topMargin - 1.0) << "page " << p;
        EXPECT_LE(top, topMargin + 6.0) << "page " << p;
        EXPECT_GE(bottom, topMargin - 1.0) << "page " << p;
        EXPECT_LE(bottom, topMargin + 8.0) << "page " << p;
    }
}

TEST_P(ScheduleOnPaperTest, PreviewShowsTheWholeSheet)
{
    const SheetCase &c = GetParam();
    TQRSchedule report;
    report.setDocument(document(ordinaryLoan()));
    TQRPrinter store;
    report.prepare(store, sheet());
    ASSERT_GE(store.pageCount(), 1);
    const QSizeF paper = QPageSize(c.size).size(QPageSize::Inch) * ReportUnitsPerInch;
    const TQRPage &page = store.page(1);
    EXPECT_TRUE(page.wholeSheet);
    EXPECT_NEAR(page.size.width(), paper.width(), 0.5);
    EXPECT_NEAR(page.size.height(), paper.height(), 0.5);
    // The title starts at the margin, not at the paper's edge.
    EXPECT_NEAR(page.offset.y(), c.top * ReportUnitsPerInch / 25.4, 0.5);
    // Drawn as the preview draws it: nothing within the margins.
    QImage image(page.size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintReportPage(painter, page);
    }
    const int edge = int(c.side * ReportUnitsPerInch / 25.4) - 2;
    EXPECT_EQ(inkLeftOf(image, edge, 0, image.height()), 0);
    QImage turned = image.mirrored(true, true);
    EXPECT_EQ(inkLeftOf(turned, edge, 0, turned.height()), 0) << "right margin";
    const int topEdge = int(c.top * ReportUnitsPerInch / 25.4) - 2;
    EXPECT_EQ(inkLeftOf(image.transformed(QTransform().rotate(-90)), topEdge, 0, image.width()), 0)
        << "top margin";
    EXPECT_EQ(inkLeftOf(image.transformed(QTransform().rotate(90)), topEdge, 0, image.width()), 0)
        << "bottom margin";
}

// Qt's own PDF margins are 10 points (3.5 mm): the schedule keeps 15 mm. A page setup with
// wider margins keeps them, the wider of left and right on both sides.
INSTANTIATE_TEST_SUITE_P(Sheets, ScheduleOnPaperTest,
                         ::testing::Values(SheetCase {"Letter", QPageSize::Letter,
                                                      QMarginsF(3.53, 3.53, 3.53, 3.53), 15, 15},
                                           SheetCase {"A4", QPageSize::A4,
                                                      QMarginsF(3.53, 3.53, 3.53, 3.53), 15, 15},
                                           SheetCase {"A4WideMargins", QPageSize::A4,
                                                      QMarginsF(20, 20, 25, 20), 25, 20}),
                         [](const auto &param) { return std::string(param.param.name); });

} // namespace

namespace {

// The schedule window as the user edits the extra payment with a year shaded in the chart:
// nothing wraps, and nothing moves.
TEST_F(ScheduleLayoutTest, NothingMovesOrWrapsAsTheExtraPaymentChanges)
{
    auto *s = new TfrmSchedule(ordinaryLoan(), window->numberFormat(), window.get());
    s->show();
    QApplication::processEvents();
    auto *splitter = s->findChild<QSplitter *>(QStringLiteral("splSchedule"));
    ASSERT_TRUE(splitter);
    // Wide enough for the chart beside the table, where the divider between them could move.
    s->resize(s->width() + 600, s->height());
    QApplication::processEvents();
    ASSERT_EQ(splitter->orientation(), Qt::Horizontal);
    // The second year, which every extra payment below leaves.
    s->chtSchedule->setHighlightedYear(1);
    QApplication::processEvents();
    auto places = [&] {
        std::map<QString, QRect> at;
        for (QWidget *w : s->findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
                && w->objectName() != QLatin1String("lblNotice"))
                at[w->objectName()] = QRect(w->mapTo(s, QPoint(0, 0)), w->size());
        return at;
    };
    const auto before = places();
    const QList<int> sizes = splitter->sizes();
    // The summary in full rows (four pairs to a row, or two on a small screen): no figure
    // alone on a row of its own, the totals side by side.
    std::map<int, int> pairsInRow;
    for (QWidget *figure : std::initializer_list<QWidget *> {
             s->lblAmount, s->lblRate, s->lblTerm, s->lblPayment, s->edtFirstPayment, s->edtExtra,
             s->lblCount, s->lblPayoff, s->lblTotalPaid, s->lblTotalInterest, s->lblSaved,
             s->lblInterestSaved})
        ++pairsInRow[figure->geometry().top()];
    for (const auto &[top, pairs] : pairsInRow)
        EXPECT_EQ(pairs, pairsInRow.begin()->second) << "the row at " << top;
    EXPECT_GE(pairsInRow.begin()->second, 2);
    EXPECT_EQ(s->lblTotalPaid->geometry().top(), s->lblTotalInterest->geometry().top())
        << "the totals share a row";
    for (double extra : {200.0, 5000.0, 0.0, 35.5}) {
        s->edtExtra->setValue(extra);
        s->Recalculate();
        s->chtSchedule->setHighlightedYear(1);
        QApplication::processEvents();
        EXPECT_EQ(splitter->sizes(), sizes) << "extra " << extra;
        const auto after = places();
        for (const auto &[name, rect] : before)
            EXPECT_EQ(after.at(name), rect) << name.toStdString() << " with extra " << extra;
        // The read-out: each of its lines whole, none broken.
        QLabel *readOut = s->lblChartYear;
        ASSERT_FALSE(readOut->wordWrap());
        const QStringList lines = readOut->text().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), 3) << readOut->text().toStdString();
        for (const QString &line : lines)
            EXPECT_LE(readOut->fontMetrics().horizontalAdvance(line),
                      readOut->contentsRect().width())
                << line.toStdString();
        EXPECT_GE(readOut->height(), readOut->fontMetrics().lineSpacing() * 3);
        // Clear of the buttons below it.
        EXPECT_GE(s->btnPrint->mapTo(s, QPoint(0, 0)).y()
                      - (readOut->mapTo(s, QPoint(0, 0)).y() + readOut->height()),
                  4);
    }
    s->close();
}

} // namespace
