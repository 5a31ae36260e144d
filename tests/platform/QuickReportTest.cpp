// SPDX-License-Identifier: MIT
// The report engine: band order, page breaking, labels and shapes, preview hook and printing.
#include "QuickReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A report with bands of easy heights on a page of 300 x 400 units: title 100, header 50,
// detail 20, footer 30. Each band holds one label naming the band, the detail label the row.
class ReportFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        title = new TQRBand(&report, TQRBandType::rbTitle, 100);
        header = new TQRBand(&report, TQRBandType::rbPageHeader, 50);
        detail = new TQRBand(&report, TQRBandType::rbDetail, 20);
        footer = new TQRBand(&report, TQRBandType::rbPageFooter, 30);
        label(title, "title")->setCaption(QStringLiteral("T"));
        label(header, "header")->setCaption(QStringLiteral("H"));
        rowLabel = label(detail, "row");
        label(footer, "footer")->setCaption(QStringLiteral("F"));
        report.OnNeedData = [this](bool &more) {
            more = row < rows;
            if (more)
                rowLabel->setCaption(QString::number(++row));
        };
    }

    static TQRLabel *label(TQRBand *band, const char *name)
    {
        auto *l = new TQRLabel(band);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(QRect(10, 2, 0, 0));
        return l;
    }

    // The tops of the items called `name` on page `number`, in page order.
    std::vector<double> tops(const char *name, int number = 1) const
    {
        std::vector<double> result;
        for (const TQRPageItem &item : store.page(number).items)
            if (item.name == QLatin1String(name))
                result.push_back(item.rect.top());
        return result;
    }

    std::vector<QString> texts(const char *name, int number) const
    {
        std::vector<QString> result;
        for (const TQRPageItem &item : store.page(number).items)
            if (item.name == QLatin1String(name))
                result.push_back(item.text);
        return result;
    }

    TQuickReport report;
    TQRPrinter store;
    TQRBand *title = nullptr;
    TQRBand *header = nullptr;
    TQRBand *detail = nullptr;
    TQRBand *footer = nullptr;
    TQRLabel *rowLabel = nullptr;
    int rows = 3;
    int row = 0;
    const QSizeF page {300, 400};
};

TEST_F(ReportFixture, FirstPageStacksTitleHeaderAndDetailsWithTheFooterAtTheBottom)
{
    report.prepare(store, page);
    ASSERT_EQ(store.pageCount(), 1);
    EXPECT_EQ(tops("title"), std::vector<double>({2}));
    EXPECT_EQ(tops("header"), std::vector<double>({102}));
    EXPECT_EQ(tops("row"), std::vector<double>({152, 172, 192}));
    EXPECT_EQ(tops("footer"), std::vector<double>({372}));
    EXPECT_EQ(store.page(1).size, page);
}

TEST_F(ReportFixture, TitleFollowsTheHeaderWhenTitleBeforeHeaderIsOff)
{
    report.setTitleBeforeHeader(false);
    report.prepare(store, page);
    EXPECT_EQ(tops("header"), std::vector<double>({2}));
    EXPECT_EQ(tops("title"), std::vector<double>({52}));
    EXPECT_EQ(tops("row").front(), 152);
}

TEST_F(ReportFixture, FullPageBreaksWithHeaderAndFooterOnEveryPage)
{
    // Page 1 holds rows from 150 to the footer at 370: 11 rows; later pages from 50: 16 rows.
    rows = 30;
    report.prepare(store, page);
    ASSERT_EQ(store.pageCount(), 3);
    EXPECT_EQ(tops("row", 1).size(), 11u);
    EXPECT_EQ(tops("row", 2).size(), 16u);
    EXPECT_EQ(tops("row", 3).size(), 3u);
    EXPECT_EQ(texts("row", 2).front(), QStringLiteral("12"));
    EXPECT_EQ(texts("row", 3).back(), QStringLiteral("30"));
    for (int number = 2; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(tops("title", number).empty());
        EXPECT_EQ(tops("header", number), std::vector<double>({2}));
        EXPECT_EQ(tops("row", number).front(), 52);
        EXPECT_EQ(tops("footer", number), std::vector<double>({372}));
    }
}

// Counting runs the same bands and handlers (11 rows, then 16 a page: 3 pages for 30 rows, 4 for
// 44) and leaves the store as it was.
TEST_F(ReportFixture, CountingPagesRunsTheHandlersAndBuildsNothing)
{
    for (const auto &[data, pages] : {std::pair {30, 3}, std::pair {27, 2}, std::pair {44, 4}}) {
        rows = data;
        row = 0;
        int footers = 0;
        footer->BeforePrint = [&footers](bool &) { ++footers; };
        EXPECT_EQ(report.countPages(page), pages) << data;
        EXPECT_EQ(row, data) << "every row was asked for";
        EXPECT_EQ(footers, pages);
        EXPECT_EQ(store.pageCount(), 0);
    }
}

TEST_F(ReportFixture, BandAnsweringFalseIsLeftOutWithoutTakingRoom)
{
    int calls = 0;
    title->BeforePrint = [&calls](bool &printBand) {
        ++calls;
        printBand = false;
    };
    report.prepare(store, page);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tops("title").empty());
    EXPECT_EQ(tops("header"), std::vector<double>({2}));
}

TEST_F(ReportFixture, BandHandlersRunBeforeTheirBandIsLaidOut)
{
    std::vector<QString> order;
    report.BeforePrint = [&order](bool &) { order.push_back(QStringLiteral("report")); };
    title->BeforePrint = [&order](bool &) { order.push_back(QStringLiteral("title")); };
    header->BeforePrint = [&order](bool &) { order.push_back(QStringLiteral("header")); };
    report.OnNeedData = [&order](bool &more) {
        order.push_back(QStringLiteral("data"));
        more = false;
    };
    report.prepare(store, page);
    EXPECT_EQ(order, std::vector<QString>({"report", "title", "header", "data"}));
}

TEST_F(ReportFixture, ReportAnsweringFalseBuildsNoPages)
{
    report.BeforePrint = [](bool &printReport) { printReport = false; };
    report.prepare(store, page);
    EXPECT_EQ(store.pageCount(), 0);
}

TEST_F(ReportFixture, NoDataStillPrintsOnePageWithTitleHeaderAndFooter)
{
    rows = 0;
    report.prepare(store, page);
    ASSERT_EQ(store.pageCount(), 1);
    EXPECT_TRUE(tops("row").empty());
    EXPECT_EQ(tops("footer"), std::vector<double>({372}));
}

TEST_F(ReportFixture, PrintablesTakeTheCaptionTheyHadWhenTheirBandPrinted)
{
    rows = 2;
    report.prepare(store, page);
    EXPECT_EQ(texts("row", 1), std::vector<QString>({"1", "2"}));
}

TEST_F(ReportFixture, FailureWhileBuildingLeavesNoPages)
{
    rows = 30;
    report.OnNeedData = [this](bool &more) {
        if (++row == 20)
            throw std::runtime_error("grid gone");
        more = true;
    };
    EXPECT_THROW(report.prepare(store, page), std::runtime_error);
    EXPECT_EQ(store.pageCount(), 0);
}

// ---- a report fitted to one page

// Bands holding boxes from x 20 to 220: title 100, detail 20, footer 30 (a rule at its top).
struct OnePageCase
{
    const char *name;
    QSizeF page;
    int rows;
    double scale; // worked out by hand from the rule: page.scale = 1 / max(1, 200 / w, h' / h)
    double footerTop; // in layout units: the larger page's height less the footer
};

class OnePageReport : public ::testing::TestWithParam<OnePageCase>
{
protected:
    void SetUp() override
    {
        report.setFitToOnePage(true);
        auto *title = new TQRBand(&report, TQRBandType::rbTitle, 100);
        box(title, QRect(20, 10, 200, 80));
        auto *detail = new TQRBand(&report, TQRBandType::rbDetail, 20);
        box(detail, QRect(20, 0, 200, 20));
        auto *footer = new TQRBand(&report, TQRBandType::rbPageFooter, 30);
        auto *rule = box(footer, QRect(20, 0, 200, 1));
        rule->setObjectName(QStringLiteral("rule"));
        rule->setShape(TQRShapeType::qrsHorLine);
        report.OnNeedData = [this](bool &more) { more = row++ < GetParam().rows; };
    }

    static TQRShape *box(TQRBand *band, const QRect &geometry)
    {
        auto *shape = new TQRShape(band);
        shape->setGeometry(geometry);
        return shape;
    }

    TQuickReport report;
    TQRPrinter store;
    int row = 0;
};

TEST_P(OnePageReport, PrintsOnOnePageScaledDownWhereItDoesNotFitAndCentred)
{
    const OnePageCase &c = GetParam();
    report.prepare(store, c.page);
    ASSERT_EQ(store.pageCount(), 1);
    const TQRPage &page = store.page(1);
    EXPECT_EQ(page.size, c.page) << "the page is the paper's page area";
    EXPECT_NEAR(page.scale, c.scale, 1e-9);
    // Centred across: equal room left of x 20 and right of x 220 once drawn.
    const double left = page.offset.x() + 20 * page.scale;
    const double right = page.offset.x() + 220 * page.scale;
    EXPECT_GE(left, -1e-9);
    EXPECT_NEAR(left, c.page.width() - right, 1e-9);
    EXPECT_EQ(page.offset.y(), 0);
    const auto rule = std::find_if(page.items.begin(), page.items.end(),
                                   [](const auto &i) { return i.name == QLatin1String("rule"); });
    ASSERT_NE(rule, page.items.end());
    EXPECT_NEAR(rule->rect.top(), c.footerTop, 1e-9);
    EXPECT_NEAR((c.footerTop + 30) * page.scale, c.page.height(), 1e-9)
        << "the footer ends at the bottom of the page";
}

INSTANTIATE_TEST_SUITE_P(
    QuickReport, OnePageReport,
    ::testing::Values(
        // 100 + 3 x 20 + 30 = 190 fits 400, and 200 fits 300: design size, footer at 370.
        OnePageCase {"Fits", {300, 400}, 3, 1.0, 370},
        // 100 + 30 x 20 + 30 = 730 on 400: 1.825 times the page; footer at 730 - 30.
        OnePageCase {"TooTall", {300, 400}, 30, 1 / 1.825, 700},
        // 200 on 150: 4/3 times the page, 533.33 high; footer at 533.33 - 30.
        OnePageCase {"TooNarrow", {150, 400}, 3, 0.75, 400 / 0.75 - 30},
        // Landscape paper: wide enough, too low; the boxes sit in the middle of the width.
        OnePageCase {"Landscape", {400, 150}, 3, 150 / 190.0, 160}),
    [](const ::testing::TestParamInfo<OnePageCase> &param) {
        return std::string(param.param.name);
    });

TEST_F(ReportFixture, WithoutFitToOnePageRowsGoOnOtherPagesAtDesignSize)
{
    rows = 30;
    report.prepare(store, page);
    ASSERT_EQ(store.pageCount(), 3);
    EXPECT_EQ(store.page(1).scale, 1.0);
    EXPECT_EQ(store.page(1).offset, QPointF(0, 0));
}

TEST_F(ReportFixture, PagesFollowTheOrientationOfTheCurrentPrinter)
{
    QPrinter &printer = CurrentPrinter();
    const QPageLayout saved = printer.pageLayout();
    printer.setPageOrientation(QPageLayout::Landscape);
    report.prepare(store);
    printer.setPageLayout(saved);
    ASSERT_EQ(store.pageCount(), 1);
    EXPECT_GT(store.page(1).size.width(), store.page(1).size.height());
}

TEST_F(ReportFixture, StoreTakesTheTitleTheReportHadWhenItWasBuilt)
{
    title->BeforePrint
        = [this](bool &) { report.setReportTitle(QStringLiteral("Chart of Loans")); };
    report.prepare(store, page);
    EXPECT_EQ(store.title(), QStringLiteral("Chart of Loans"));
    store.clear();
    EXPECT_EQ(store.title(), QString());
}

// ---- printables

TEST(QuickReportLabel, AutoSizedLabelTakesItsCaptionsWidth)
{
    TQuickReport report;
    TQRBand band(&report, TQRBandType::rbTitle, 50);
    TQRLabel label(&band);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    label.setFont(font);
    label.setGeometry(QRect(40, 5, 0, 0));
    label.setCaption(QStringLiteral("Interest Rate:"));
    const QRect narrow = label.geometry();
    label.setCaption(QStringLiteral("Interest Rate: and more"));
    EXPECT_EQ(label.geometry().left(), 40);
    EXPECT_GT(label.geometry().width(), narrow.width());
    // Arial at 13 pixels: a line of 15 pixels, a caption of about 6 pixels a letter.
    EXPECT_NEAR(label.geometry().height(), 15, 1);
    EXPECT_NEAR(narrow.width(), 14 * 6, 14);
}

TEST(QuickReportLabel, RightAlignedAutoSizedLabelKeepsItsRightEdge)
{
    TQuickReport report;
    TQRBand band(&report, TQRBandType::rbTitle, 50);
    TQRLabel label(&band);
    label.setAlignment(Qt::AlignRight);
    label.setGeometry(QRect(178, 17, 0, 0));
    for (const char *caption : {"Term:", "Loan Amount:", "Interest Rate:"}) {
        label.setCaption(QLatin1String(caption));
        EXPECT_EQ(label.geometry().left() + label.geometry().width(), 178) << caption;
    }
}

struct FitCase
{
    const char *name;
    const char *caption;
    bool shrinks;
};

class FixedSizeLabel : public ::testing::TestWithParam<FitCase>
{
};

// A grid cell of the chart: 82 units for Arial 12 pixels, which holds about twelve digits.
TEST_P(FixedSizeLabel, KeepsItsBoxAndPrintsItsWholeTextInTheLargestSizeThatFits)
{
    TQuickReport report;
    TQRBand band(&report, TQRBandType::rbDetail, 24);
    TQRLabel label(&band);
    label.setAutoSize(false);
    label.setAlignment(Qt::AlignHCenter);
    label.setGeometry(QRect(46, 3, 82, 15));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    label.setFont(font);
    label.setCaption(QLatin1String(GetParam().caption));
    EXPECT_EQ(label.geometry(), QRect(46, 3, 82, 15));
    TQRPage page;
    label.print(page, QPointF(0, 100));
    ASSERT_EQ(page.items.size(), 1u);
    const TQRPageItem &item = page.items[0];
    EXPECT_EQ(item.rect, QRectF(46, 103, 82, 15)) << "the box stays as designed";
    EXPECT_EQ(item.text, label.caption()) << "nothing is left out";
    EXPECT_FALSE(item.clip);
    EXPECT_EQ(item.alignment, Qt::AlignHCenter);
    EXPECT_EQ(item.font.family(), label.font().family());
    EXPECT_EQ(item.font.bold(), label.font().bold());
    EXPECT_LE(QFontMetricsF(item.font).horizontalAdvance(item.text), 82.0);
    if (!GetParam().shrinks) {
        EXPECT_EQ(item.font.pixelSize(), 12);
        return;
    }
    EXPECT_LT(item.font.pixelSize(), 12);
    QFont larger = item.font;
    larger.setPixelSize(item.font.pixelSize() + 1);
    EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(item.text), 82.0)
        << "one pixel larger would fit too";
}

INSTANTIATE_TEST_SUITE_P(
    QuickReportLabel, FixedSizeLabel,
    ::testing::Values(FitCase {"Payment", "$807.07", false},
                      FitCase {"TenBillionLoan", "$9,999,974,999", true},
                      FitCase {"LargePayment", "$69,882,340.61", true},
                      FitCase {"FarTooLong", "a caption far too long for its box of 82 units",
                               true}),
    [](const ::testing::TestParamInfo<FitCase> &param) { return std::string(param.param.name); });

// One label prints many captions (a schedule's column): each is measured as exactly as alone.
// A box as wide as the caption keeps the font; a unit less shrinks it, however the caption's
// characters kern (AV, To) or group (a French narrow no-break space), and after a change of
// the font nothing of the old font's measures is kept.
TEST(QuickReportLabel, EveryCaptionOfOneLabelFitsByItsOwnMeasure)
{
    TQuickReport report;
    TQRBand band(&report, TQRBandType::rbDetail, 24);
    TQRLabel label(&band);
    label.setAutoSize(false);
    const QString captions[] = {
        QStringLiteral("807.07"),
        QStringLiteral("$9,999,974,999.00"),
        QStringLiteral("1\u202F234\u202F567,89\u00A0\u20AC"),
        QStringLiteral("AVAVAWAY To. LTA"),
        QStringLiteral("R\u00FCckzahlung \u00E9ch\u00E9ance"),
        QStringLiteral("\u05D0\u05D1\u05D2 123"),
        QStringLiteral("W"),
    };
    for (const int pixels : {11, 16}) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(pixels);
        label.setFont(font);
        for (const QString &caption : captions) {
            label.setCaption(caption);
            const int exact = int(std::ceil(QFontMetricsF(font).horizontalAdvance(caption)));
            label.setGeometry(QRect(0, 0, exact, 20));
            EXPECT_EQ(label.printFont().pixelSize(), pixels) << caption.toStdString();
            label.setGeometry(QRect(0, 0, exact - 1, 20));
            EXPECT_LT(label.printFont().pixelSize(), pixels) << caption.toStdString();
        }
    }
}

TEST(QuickReportShape, RectangleIsItsBoxAndRuleRunsThroughTheMiddle)
{
    TQuickReport report;
    TQRBand band(&report, TQRBandType::rbDetail, 24);
    TQRShape box(&band);
    box.setGeometry(QRect(42, 0, 90, 22));
    TQRShape rule(&band);
    rule.setShape(TQRShapeType::qrsHorLine);
    rule.setGeometry(QRect(23, 3, 735, 4));
    TQRPage page;
    box.print(page, QPointF(0, 10));
    rule.print(page, QPointF(0, 10));
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[0].kind, TQRPageItem::Kind::Rectangle);
    EXPECT_EQ(page.items[0].rect, QRectF(42, 10, 90, 22));
    EXPECT_EQ(page.items[1].kind, TQRPageItem::Kind::Line);
    EXPECT_EQ(page.items[1].rect, QRectF(23, 15, 735, 0));
}

TEST(QuickReportSysData, DateTimeFieldPrintsPrefixShortDateAndLongTime)
{
    TQuickReport report;
    TQRBand band(&report, TQRBandType::rbPageFooter, 30);
    TQRSysData field(&band);
    field.setText(QStringLiteral("Printed at "));
    field.setClock([] { return QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9), Qt::UTC); });
    // United States conventions: month/day/two-digit year, 12-hour time with seconds and zone.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = field.printedText();
    QLocale::setDefault(saved);
    EXPECT_EQ(text, QStringLiteral("Printed at 3/7/26 2:05:09 PM UTC"));
}

// ---- preview and page store

TEST_F(ReportFixture, PreviewShowsTheBuiltPagesAndDiscardsThemAfterwards)
{
    rows = 60;
    int seen = -1;
    QRPrinter().setPreviewHook([&seen] { seen = QRPrinter().pageCount(); });
    report.setObjectName(QStringLiteral("preview"));
    report.preview();
    QRPrinter().setPreviewHook({});
    EXPECT_EQ(seen, 2) << "the current printer's page (Letter under the tests' locale) holds the rows on two pages";
    EXPECT_EQ(QRPrinter().pageCount(), 0);
}

TEST_F(ReportFixture, PreviewDiscardsThePagesWhenTheHookFails)
{
    QRPrinter().setPreviewHook([] { throw EPrintError("printer gone"); });
    EXPECT_THROW(report.preview(), EPrintError);
    QRPrinter().setPreviewHook({});
    EXPECT_EQ(QRPrinter().pageCount(), 0);
}

TEST_F(ReportFixture, EachPreviewBuildsItsPagesAfresh)
{
    std::vector<std::size_t> rowsSeen;
    QRPrinter().setPreviewHook([this, &rowsSeen] {
        rowsSeen.push_back(std::count_if(
            QRPrinter().page(1).items.begin(), QRPrinter().page(1).items.end(),
            [](const TQRPageItem &item) { return item.name == QLatin1String("row"); }));
    });
    rows = 1;
    report.preview();
    rows = 2;
    row = 0;
    report.preview();
    QRPrinter().setPreviewHook({});
    EXPECT_EQ(rowsSeen, std::vector<std::size_t>({1, 2}));
}

// ---- printing

class PrintFixture : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
    }

    static QString run(const QString &program, const QStringList &args)
    {
        QProcess process;
        process.start(program, args);
        if (!process.waitForFinished(20000) || process.exitCode() != 0)
            return QStringLiteral("<%1 failed>").arg(program);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir dir;
    QPrinter printer {QPrinter::HighResolution};
};

TEST_F(PrintFixture, PrintSendsAllPagesAsOneDocument)
{
    rows = 60;
    report.prepare(store, TQuickReport::pageAreaOf(printer));
    ASSERT_EQ(store.pageCount(), 2);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    printer.setOutputFileName(pdf);
    store.print(printer);
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(store.pageCount()))))
        << info.toStdString();
    const QString text
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("H")), store.pageCount()) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("60"))) << text.toStdString();
}

TEST_F(PrintFixture, PrintPlacesTheReportUnitsAtTheirPositionOnPaper)
{
    // A label at x 10, y 2 of the title band: 10/96 inch right of and 2/96 inch below the
    // page area's corner, which lies inside the paper by the printer's margins.
    rows = 0;
    report.prepare(store, TQuickReport::pageAreaOf(printer));
    const QString pdf = dir.filePath(QStringLiteral("place.pdf"));
    printer.setOutputFileName(pdf);
    store.print(printer);
    const QString html
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>T</word>"));
    const QRegularExpressionMatch m = word.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
    EXPECT_NEAR(m.captured(1).toDouble(), margins.left() + 10 * 0.75, 1.0);
    // The word's box starts at the top of its line, the label's top.
    EXPECT_NEAR(m.captured(2).toDouble(), margins.top() + 2 * 0.75, 1.5);
}

TEST_F(PrintFixture, PdfIsTitledAfterTheReportAndDrawnAtThePagesScale)
{
    // Sixty rows of 20 units do not fit an A4 page: all of them print on it, drawn smaller.
    report.setFitToOnePage(true);
    report.setReportTitle(QStringLiteral("Chart of Interest Rates"));
    rows = 60;
    report.prepare(store, TQuickReport::pageAreaOf(printer));
    ASSERT_EQ(store.pageCount(), 1);
    ASSERT_LT(store.page(1).scale, 1.0);
    const QString pdf = dir.filePath(QStringLiteral("one.pdf"));
    printer.setOutputFileName(pdf);
    store.print(printer);
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Title:\\s+Chart of Interest Rates\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    const QString html
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>60</word>")).match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    const double expected = printer.pageLayout().margins(QPageLayout::Point).top()
        + (store.page(1).offset.y() + (150 + 59 * 20 + 2) * store.page(1).scale) * 0.75;
    EXPECT_NEAR(m.captured(1).toDouble(), expected, 1.5);
}

TEST_F(PrintFixture, FontGivenInPointsPrintsAtThatSize)
{
    // 12 points are 16 report units; a printer must not read them at its own resolution.
    rows = 0;
    TQRLabel *big = label(title, "big");
    big->setFont(QFont(QStringLiteral("Arial"), 12));
    big->setCaption(QStringLiteral("Big"));
    EXPECT_EQ(big->font().pixelSize(), 16);
    report.prepare(store, TQuickReport::pageAreaOf(printer));
    const QString pdf = dir.filePath(QStringLiteral("points.pdf"));
    printer.setOutputFileName(pdf);
    store.print(printer);
    const QString html
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch m
        = QRegularExpression(
              QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Big</word>"))
              .match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    // A word's box is about as high as its font's size.
    EXPECT_NEAR(m.captured(2).toDouble() - m.captured(1).toDouble(), 12.0, 3.0);
}

TEST_F(PrintFixture, JobStartHookRunsWithThePrinterBeforeTheJob)
{
    report.prepare(store, TQuickReport::pageAreaOf(printer));
    printer.setOutputFileName(dir.filePath(QStringLiteral("first.pdf")));
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    QPrinter *seen = nullptr;
    store.setJobStartHook([&](QPrinter &p) {
        seen = &p;
        p.setOutputFileName(chosen);
    });
    store.print(printer);
    EXPECT_EQ(seen, &printer);
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("first.pdf"))));

    store.setJobStartHook([](QPrinter &) { throw EPrintError("no file"); });
    const QString next = dir.filePath(QStringLiteral("next.pdf"));
    printer.setOutputFileName(next);
    EXPECT_THROW(store.print(printer), EPrintError);
    EXPECT_FALSE(QFile::exists(next)) << "no job after a failed hook";
}

TEST_F(PrintFixture, PrinterThatCannotStartRaisesPrintError)
{
    report.prepare(store, TQuickReport::pageAreaOf(printer));
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/report.pdf")));
    EXPECT_THROW(store.print(printer), EPrintError);
}

TEST_F(PrintFixture, PrintingWithoutPagesRaisesPrintError)
{
    printer.setOutputFileName(dir.filePath(QStringLiteral("empty.pdf")));
    EXPECT_THROW(store.print(printer), EPrintError);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.pdf"))));
}

TEST(QuickReportPrinter, CurrentPrinterIsOneSharedPrinter)
{
    EXPECT_EQ(&CurrentPrinter(), &CurrentPrinter());
}

} // namespace

// ---- the paper of the user's locale

namespace {

// Sets the locale variables for one case and puts the test's own back afterwards.
class LocaleVariables
{
public:
    LocaleVariables(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const char *name : {"LC_ALL", "LC_PAPER", "LANG"}) {
            m_saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        for (const auto &[name, value] : values)
            qputenv(name, value);
    }
    ~LocaleVariables()
    {
        for (const auto &[name, value] : m_saved)
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
    }

private:
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

struct PaperCase
{
    const char *name;
    std::vector<std::pair<const char *, const char *>> variables;
    QPageSize::PageSizeId paper;
};

class LocalePaper : public ::testing::TestWithParam<PaperCase>
{
};

TEST_P(LocalePaper, FollowsTheLocalesUsualPaper)
{
    const PaperCase &c = GetParam();
    LocaleVariables variables({});
    for (const auto &[name, value] : c.variables)
        qputenv(name, value);
    EXPECT_EQ(LocalePaperSize().id(), c.paper);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocalePaper,
    ::testing::Values(
        PaperCase {"UnitedStates", {{"LC_ALL", "en_US.UTF-8"}}, QPageSize::Letter},
        PaperCase {"Germany", {{"LC_ALL", "de_DE.UTF-8"}}, QPageSize::A4},
        PaperCase {"France", {{"LC_ALL", "fr_FR.UTF-8"}}, QPageSize::A4},
        PaperCase {"PlainC", {{"LC_ALL", "C"}}, QPageSize::A4},
        PaperCase {"Nothing", {}, QPageSize::A4},
        // LC_PAPER speaks for the paper over LANG, LC_ALL over both.
        PaperCase {"PaperOverLanguage",
                   {{"LANG", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}},
                   QPageSize::Letter},
        PaperCase {"LanguageAlone", {{"LANG", "en_US.UTF-8"}}, QPageSize::Letter},
        PaperCase {"AllOverPaper",
                   {{"LC_ALL", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}},
                   QPageSize::A4},
        // Locales this machine has not generated: by the country.
        PaperCase {"CanadaNotInstalled", {{"LC_ALL", "en_CA.UTF-8"}}, QPageSize::Letter},
        PaperCase {"BritainNotInstalled", {{"LC_ALL", "en_GB.UTF-8"}}, QPageSize::A4}),
    [](const ::testing::TestParamInfo<PaperCase> &param) { return std::string(param.param.name); });

} // namespace

// A PDF under a United States locale is a Letter page, under a German one an A4 page.
TEST_F(PrintFixture, PdfPrinterTakesThePaperOfTheLocale)
{
    rows = 3;
    report.prepare(store, TQuickReport::pageAreaOf(printer));
    const std::pair<const char *, const char *> cases[] = {
        {"en_US.UTF-8", "612 x 792 pts (letter)"},
        {"de_DE.UTF-8", "595 x 842 pts (A4)"},
    };
    for (const auto &[locale, size] : cases) {
        LocaleVariables variables({{"LC_ALL", locale}});
        QPrinter fresh(QPrinter::HighResolution);
        fresh.setOutputFormat(QPrinter::PdfFormat);
        UseLocalePaper(fresh);
        const QString pdf = dir.filePath(QString::fromLatin1(locale) + QStringLiteral(".pdf"));
        fresh.setOutputFileName(pdf);
        store.print(fresh);
        EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QLatin1String(size)))
            << locale << ": " << run(QStringLiteral("pdfinfo"), {pdf}).toStdString();
    }
}

// The tests run under a United States locale: the program's printer starts on Letter there.
TEST(QuickReportPrinter, CurrentPrinterStartsOnThePaperOfTheLocale)
{
    ASSERT_EQ(qgetenv("LC_ALL"), QByteArray("en_US.UTF-8"));
    ASSERT_EQ(CurrentPrinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(CurrentPrinter().pageLayout().pageSize().id(), QPageSize::Letter);
}
