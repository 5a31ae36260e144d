// SPDX-License-Identifier: MIT
// The payment chart: its rows, title and header per mode, its layout, and its PDF output.
#include "Qrchart.h"

#include "FakeChartSource.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class ChartFixture : public ::testing::Test
{
protected:
    void build()
    {
        ChartRow = 5; // what a previous run could have left
        chart.Rep->prepare(store);
        ASSERT_EQ(store.pageCount(), 1);
    }

    const TQRPageItem *item(const QString &name) const
    {
        for (const TQRPageItem &i : store.page(1).items)
            if (i.name == name)
                return &i;
        return nullptr;
    }

    QString textOf(const char *name) const
    {
        const TQRPageItem *i = item(QLatin1String(name));
        return i ? i->text : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

    std::vector<const TQRPageItem *> all(const QString &name) const
    {
        std::vector<const TQRPageItem *> result;
        for (const TQRPageItem &i : store.page(1).items)
            if (i.name == name)
                result.push_back(&i);
        return result;
    }

    std::vector<QString> header() const
    {
        return {textOf("lbl1"),   textOf("lblOne"), textOf("lbl2"),
                textOf("lblTwo"), textOf("lbl3"),   textOf("lblThree")};
    }

    FakeChartSource source;
    TQRPaymentChart chart {&source};
    TQRPrinter store;
};

// The band tops on the page: title 0, page header 282, the first detail row 357.
constexpr int HeaderTop = 282;
constexpr int DetailTop = 357;

TEST_F(ChartFixture, TwelveDetailRowsRepeatTheGridWithTheHeadingRowFirst)
{
    build();
    for (int c = 0; c < 8; ++c) {
        const auto cells = all(QStringLiteral("lblColumn%1").arg(c + 1));
        ASSERT_EQ(cells.size(), 12u) << "column " << c;
        for (int r = 0; r < 12; ++r) {
            EXPECT_EQ(cells[r]->text.toStdString(), source.cells[r][c]) << c << "," << r;
            EXPECT_EQ(cells[r]->rect.top(), DetailTop + 24 * r + 3) << c << "," << r;
        }
    }
    EXPECT_EQ(all(QStringLiteral("lblColumn1")).front()->text, QStringLiteral(" Loan / Rate"));
}

TEST_F(ChartFixture, EveryRunStartsAtTheGridsFirstRow)
{
    build();
    build();
    EXPECT_EQ(all(QStringLiteral("lblColumn1")).size(), 12u);
    EXPECT_EQ(ChartRow, 13);
}

struct ModeCase
{
    const char *name;
    int mode;
    const char *title;
    std::vector<QString> header;
};

class ChartModes : public ChartFixture, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ChartModes, TitleNamesTheChartOfTheMode)
{
    source.mode = GetParam().mode;
    build();
    EXPECT_EQ(textOf("lblTitle"), QLatin1String(GetParam().title));
}

TEST_P(ChartModes, HeaderShowsTheModesInputsInItsOrder)
{
    source.mode = GetParam().mode;
    build();
    EXPECT_EQ(header(), GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(
    Chart, ChartModes,
    ::testing::Values(
        ModeCase {"Payments",
                  0,
                  "Chart of Monthly Payments",
                  {"Loan Amount:", "$100000", "Interest Rate:", "8.75%", "Term:", "30 years"}},
        ModeCase {"Loans",
                  1,
                  "Chart of Loan Amounts",
                  {"Term:", "30 years", "Interest Rate:", "8.75%", "Payment:", "$786.7"}},
        ModeCase {"Rates",
                  2,
                  "Chart of Interest Rates",
                  {"Loan Amount:", "$100000", "Payment:", "$786.7", "Term:", "30 years"}}),
    [](const ::testing::TestParamInfo<ModeCase> &param) { return param.param.name; });

TEST_F(ChartFixture, SecondRunAfterAnInputChangePrintsTheNewValues)
{
    build();
    source.mode = 2;
    source.loanValue = 125000.5;
    source.paymentValue = 1000;
    source.termValue = 15;
    source.cells[6][4] = "$999.99";
    build();
    EXPECT_EQ(textOf("lblTitle"), QStringLiteral("Chart of Interest Rates"));
    EXPECT_EQ(header(),
              std::vector<QString>(
                  {"Loan Amount:", "$125000.5", "Payment:", "$1000", "Term:", "15 years"}));
    EXPECT_EQ(all(QStringLiteral("lblColumn5"))[6]->text, QStringLiteral("$999.99"));
}

TEST_F(ChartFixture, HeaderAmountsTakeTheRegionalCurrencyAndDecimalSeparator)
{
    // German conventions: the euro after the amount with a space, a decimal comma.
    source.format.CurrencySymbol = "€";
    source.format.PositiveCurrencyPattern = 3;
    source.format.NegativeCurrencyPattern = 8;
    source.format.DecimalPoint = ",";
    source.format.ThousandsSeparator = ".";
    source.mode = 2;
    build();
    EXPECT_EQ(header(),
              std::vector<QString>(
                  {"Loan Amount:", "100000 €", "Payment:", "786,7 €", "Term:", "30 years"}));
    source.mode = 0;
    build();
    EXPECT_EQ(textOf("lblTwo"), QStringLiteral("8,75%"));
}

struct CurrencyCase
{
    double value;
    int positive;
    int negative;
    const char *symbol;
    const char *expected;
};

class ChartCurrency : public ::testing::TestWithParam<CurrencyCase>
{
};

TEST_P(ChartCurrency, SymbolIsPlacedByTheRegionalPattern)
{
    NumberFormat format = NumberFormat::unitedStates();
    format.CurrencySymbol = GetParam().symbol;
    format.PositiveCurrencyPattern = GetParam().positive;
    format.NegativeCurrencyPattern = GetParam().negative;
    EXPECT_EQ(ChartCurrencyText(GetParam().value, format), GetParam().expected);
}

// The placements of the regional currency codes: 0..3 for amounts of 0 and more, 0..15 for
// negative ones; codes past the end count as the last one.
INSTANTIATE_TEST_SUITE_P(
    Chart, ChartCurrency,
    ::testing::Values(
        CurrencyCase {100000, 0, 0, "$", "$100000"}, CurrencyCase {786.7, 0, 0, "$", "$786.7"},
        CurrencyCase {786.7, 1, 0, "€", "786.7€"}, CurrencyCase {786.7, 2, 0, "Fr.", "Fr. 786.7"},
        CurrencyCase {786.7, 3, 0, "€", "786.7 €"}, CurrencyCase {786.7, 7, 0, "kr", "786.7 kr"},
        CurrencyCase {0, 0, 0, "$", "$0"}, CurrencyCase {1e15, 0, 0, "$", "$1E15"},
        CurrencyCase {-786.7, 0, 0, "$", "($786.7)"}, CurrencyCase {-786.7, 0, 1, "$", "-$786.7"},
        CurrencyCase {-786.7, 0, 5, "€", "-786.7€"}, CurrencyCase {-786.7, 0, 8, "€", "-786.7 €"},
        CurrencyCase {-786.7, 0, 12, "$", "$ -786.7"},
        CurrencyCase {-786.7, 0, 15, "€", "(786.7 €)"},
        CurrencyCase {-786.7, 0, 40, "€", "(786.7 €)"}, CurrencyCase {786.7, 0, 0, "", "786.7"}));

TEST(ChartInstance, TheProgramsChartForgetsItselfWhenDestroyed)
{
    // The print command makes the chart when start-up has not; a window that goes takes its
    // chart along, and the next command must not find a stale one.
    auto *chart = new TQRPaymentChart(nullptr);
    QRPaymentChart = chart;
    delete chart;
    EXPECT_EQ(QRPaymentChart, nullptr);
}

// ---- layout

struct Placement
{
    const char *name;
    double x; ///< left edge; for right-aligned captions, the right edge
    double y; ///< top, from the band's top
    int band; ///< the band's top on the page; -1: the footer's, counted from the page's end
    int pixels; ///< font character height
    bool bold;
    bool rightEdge = false;
    QSizeF fixed {}; ///< the box of a fixed-size label
};

class ChartLayout : public ChartFixture, public ::testing::WithParamInterface<Placement>
{
};

TEST_P(ChartLayout, TextSitsWhereTheChartWasDrawn)
{
    build();
    const Placement &p = GetParam();
    const TQRPageItem *i = item(QLatin1String(p.name));
    ASSERT_NE(i, nullptr);
    const double bandTop = p.band >= 0 ? p.band : store.page(1).size.height() - 109;
    EXPECT_DOUBLE_EQ(p.rightEdge ? i->rect.right() : i->rect.left(), p.x);
    EXPECT_DOUBLE_EQ(i->rect.top(), bandTop + p.y);
    EXPECT_EQ(i->font.pixelSize(), p.pixels);
    EXPECT_EQ(i->font.bold(), p.bold);
    EXPECT_EQ(QFontInfo(i->font).family(), QStringLiteral("Liberation Sans"))
        << "Arial, through fontconfig";
    if (p.fixed.isValid()) {
        EXPECT_EQ(i->rect.size(), p.fixed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chart, ChartLayout,
    ::testing::Values(Placement {"lblTitle", 127, 60, 0, 27, true, false, QSizeF(520, 32)},
                      Placement {"QRLabel5", 242, 94, 0, 16, true},
                      Placement {"QRLabel7", 88, 142, 0, 12, true},
                      Placement {"QRLabel2", 88, 160, 0, 12, false},
                      Placement {"QRLabel11", 88, 175, 0, 12, false},
                      Placement {"QRLabel9", 88, 206, 0, 12, false},
                      Placement {"QRLabel6", 282, 206, 0, 12, true},
                      Placement {"QRLabel1", 451, 206, 0, 12, false},
                      Placement {"QRLabel8", 88, 222, 0, 12, false},
                      Placement {"QRLabel10", 88, 237, 0, 12, false},
                      Placement {"lbl1", 178, 17, HeaderTop, 13, false, true},
                      Placement {"lbl2", 426, 17, HeaderTop, 13, false, true},
                      Placement {"lbl3", 613, 17, HeaderTop, 13, false, true},
                      Placement {"lblOne", 183, 17, HeaderTop, 13, true},
                      Placement {"lblTwo", 432, 17, HeaderTop, 13, true},
                      Placement {"lblThree", 619, 17, HeaderTop, 13, true},
                      Placement {"lblColumn1", 46, 3, DetailTop, 12, false, false, QSizeF(82, 15)},
                      Placement {"lblColumn2", 134, 3, DetailTop, 12, false, false, QSizeF(82, 15)},
                      Placement {"lblColumn3", 220, 3, DetailTop, 12, false, false, QSizeF(82, 15)},
                      Placement {"lblColumn4", 306, 3, DetailTop, 12, false, false, QSizeF(82, 15)},
                      Placement {"lblColumn5", 393, 3, DetailTop, 12, false, false, QSizeF(82, 15)},
                      Placement {"lblColumn6", 479, 3, DetailTop, 12, false, false, QSizeF(82, 15)},
                      Placement {"lblColumn7", 565, 3, DetailTop, 12, false, false, QSizeF(82, 15)},
                      Placement {"lblColumn8", 651, 3, DetailTop, 12, false, false, QSizeF(82, 15)},
                      Placement {"QRLabel34", 79, 9, -1, 11, false},
                      Placement {"QRLabel41", 79, 24, -1, 11, false},
                      Placement {"QRLabel36", 79, 38, -1, 11, false},
                      Placement {"QRLabel40", 79, 53, -1, 11, false},
                      Placement {"QRDateTime", 318, 79, -1, 11, false}),
    [](const ::testing::TestParamInfo<Placement> &param) { return param.param.name; });

struct ShapePlacement
{
    const char *name;
    TQRPageItem::Kind kind;
    QRectF box; ///< rectangles: the box; rules: the line, at the middle of a 4-unit box
    int band;
};

class ChartShapes : public ChartFixture, public ::testing::WithParamInterface<ShapePlacement>
{
};

TEST_P(ChartShapes, ShapeSitsWhereTheChartWasDrawn)
{
    build();
    const ShapePlacement &p = GetParam();
    const TQRPageItem *i = item(QLatin1String(p.name));
    ASSERT_NE(i, nullptr);
    const double bandTop = p.band >= 0 ? p.band : store.page(1).size.height() - 109;
    EXPECT_EQ(i->kind, p.kind);
    EXPECT_EQ(i->rect, p.box.translated(0, bandTop));
}

INSTANTIATE_TEST_SUITE_P(
    Chart, ChartShapes,
    ::testing::Values(
        ShapePlacement {"QRShape3", TQRPageItem::Kind::Line, {23, 5, 735, 0}, HeaderTop},
        ShapePlacement {"QRShape4", TQRPageItem::Kind::Line, {23, 48, 735, 0}, HeaderTop},
        ShapePlacement {"QRShape1", TQRPageItem::Kind::Rectangle, {42, 0, 90, 22}, DetailTop},
        ShapePlacement {"QRShape5", TQRPageItem::Kind::Rectangle, {133, 0, 85, 22}, DetailTop},
        ShapePlacement {"QRShape6", TQRPageItem::Kind::Rectangle, {219, 0, 85, 22}, DetailTop},
        ShapePlacement {"QRShape7", TQRPageItem::Kind::Rectangle, {305, 0, 85, 22}, DetailTop},
        ShapePlacement {"QRShape10", TQRPageItem::Kind::Rectangle, {391, 0, 85, 22}, DetailTop},
        ShapePlacement {"QRShape11", TQRPageItem::Kind::Rectangle, {477, 0, 85, 22}, DetailTop},
        ShapePlacement {"QRShape8", TQRPageItem::Kind::Rectangle, {563, 0, 85, 22}, DetailTop},
        ShapePlacement {"QRShape9", TQRPageItem::Kind::Rectangle, {649, 0, 86, 22}, DetailTop},
        ShapePlacement {"QRShape2", TQRPageItem::Kind::Line, {23, 4, 735, 0}, -1}),
    [](const ::testing::TestParamInfo<ShapePlacement> &param) { return param.param.name; });

TEST_F(ChartFixture, TitleLineTextsEndBeforeTheNextTextBegins)
{
    // The invitation, the address and the words after it share one line.
    build();
    EXPECT_LT(item(QStringLiteral("QRLabel9"))->rect.right(), 282);
    EXPECT_LT(item(QStringLiteral("QRLabel6"))->rect.right(), 451);
    for (const TQRPageItem &i : store.page(1).items)
        EXPECT_LE(i.rect.right(), 758) << i.name.toStdString() << " runs past the rules";
}

TEST_F(ChartFixture, CellTextsFitTheirBoxes)
{
    // The widest texts the three modes write: loan headers, payments and amounts.
    source.cells[1][0] = " $105,000";
    source.cells[1][1] = "$107,480.00";
    source.cells[1][2] = " Pmt / Rate";
    build();
    for (const TQRPageItem &i : store.page(1).items) {
        if (!i.name.startsWith(QLatin1String("lblColumn")))
            continue;
        const QFontMetricsF metrics(i.font);
        EXPECT_LE(metrics.horizontalAdvance(i.text), i.rect.width()) << i.text.toStdString();
        EXPECT_LE(metrics.height(), i.rect.height()) << i.text.toStdString();
    }
    const TQRPageItem *title = item(QStringLiteral("lblTitle"));
    EXPECT_LE(
        QFontMetricsF(title->font).horizontalAdvance(QStringLiteral("Chart of Monthly Payments")),
        title->rect.width());
    EXPECT_LE(QFontMetricsF(title->font).height(), title->rect.height());
}

// The boxes of the detail band, column by column, as the chart names them.
constexpr std::array<const char *, 8> CellBoxes {"QRShape1",  "QRShape5",  "QRShape6", "QRShape7",
                                                 "QRShape10", "QRShape11", "QRShape8", "QRShape9"};

TEST_F(ChartFixture, YourLoanIsABandOfGreyCellsCrossingAtABoldCentre)
{
    // The window's yellow cross: column 4 and row 6 of the inner cells, never the headers.
    // On paper the same cells are grey, and only cell (4, 6) is bold in a heavier frame.
    build();
    for (int c = 0; c < 8; ++c) {
        const auto boxes = all(QLatin1String(CellBoxes[c]));
        const auto cells = all(QStringLiteral("lblColumn%1").arg(c + 1));
        ASSERT_EQ(boxes.size(), 12u);
        ASSERT_EQ(cells.size(), 12u);
        for (int r = 0; r < 12; ++r) {
            const bool onBand = c >= 1 && r >= 1 && (c == 4 || r == 6);
            const bool centre = c == 4 && r == 6;
            EXPECT_EQ(boxes[r]->fill.isValid(), onBand) << c << "," << r;
            if (onBand) {
                EXPECT_EQ(boxes[r]->fill, QColor(0xdd, 0xdd, 0xdd)) << c << "," << r;
            }
            EXPECT_EQ(boxes[r]->penWidth, centre ? 2.0 : 1.0) << c << "," << r;
            EXPECT_EQ(cells[r]->font.bold(), centre) << c << "," << r;
            EXPECT_EQ(boxes[r]->color, QColor(Qt::black)) << c << "," << r;
            EXPECT_EQ(cells[r]->color, QColor(Qt::black)) << c << "," << r;
        }
    }
}

TEST_F(ChartFixture, FooterPrintsTheTimeOfPrinting)
{
    chart.QRDateTime->setClock(
        [] { return QDateTime(QDate(2026, 12, 18), QTime(9, 30, 0), Qt::UTC); });
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    build();
    QLocale::setDefault(saved);
    EXPECT_EQ(textOf("QRDateTime"), QStringLiteral("Printed at 12/18/26 9:30:00 AM UTC"));
}

// ---- the chart on paper, without any printer: Qt's PDF output

class ChartPdf : public ChartFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("chart.pdf"));
        QPrinter &printer = CurrentPrinter();
        saved = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        chart.Rep->prepare(QRPrinter());
        placement = {QRPrinter().page(1).offset.x(), QRPrinter().page(1).scale};
        placementY = QRPrinter().page(1).offset.y();
        QRPrinter().print();
        QRPrinter().clear();
    }

    void TearDown() override { CurrentPrinter().setOutputFileName(saved); }

    static QString pdftotext(const QStringList &args)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), args);
        if (!process.waitForFinished(20000) || process.exitCode() != 0)
            return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The left and right edges, in points, of the first word `word` of the PDF.
    std::pair<double, double> wordEdges(const QString &word) const
    {
        const QString boxes = pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" "
                                                   "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">%1</word>")
                                        .arg(QRegularExpression::escape(word)));
        const QRegularExpressionMatch m = re.match(boxes);
        if (!m.hasMatch())
            return {-1, -1};
        return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }

    // Report units of the chart's layout to points from the paper's left edge: the layout is
    // centred on the page area, which starts at the printer's margin.
    double points(double units) const
    {
        return CurrentPrinter().pageLayout().margins(QPageLayout::Point).left()
            + (placement.first + units * placement.second) * 0.75;
    }

    QTemporaryDir dir;
    QString pdf;
    QString saved;
    std::pair<double, double> placement; // the page's offset across and scale
    double placementY = 0; // the page's offset down
};

TEST_F(ChartPdf, PdfHoldsTheTitleHeaderRowsAndFooter)
{
    const QString text = pdftotext({QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char *expected :
         {"Chart of Monthly Payments", "Compliments of Millbranch Software",
          "www.millbranch.example", "Loan Amount: $100000", "Interest Rate: 8.75%",
          "Term: 30 years", "Loan / Rate", "$95,000", "$105,000", "$807.07",
          "advisor before making any loan decision.", "Printed at "})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("\f")), 1) << "one page";
}

TEST_F(ChartPdf, HeaderValuesFollowTheirCaptions)
{
    const auto [amountLeft, amountRight] = wordEdges(QStringLiteral("Amount:"));
    const auto [valueLeft, valueRight] = wordEdges(QStringLiteral("$100000"));
    ASSERT_GT(amountRight, 0);
    ASSERT_GT(valueLeft, 0);
    EXPECT_NEAR(amountRight, points(178), 1.0);
    EXPECT_NEAR(valueLeft, points(183), 1.0);
    const auto [termLeft, termRight] = wordEdges(QStringLiteral("Term:"));
    EXPECT_NEAR(termRight, points(613), 1.0);
    EXPECT_NEAR(wordEdges(QStringLiteral("30")).first, points(619), 1.0);
}

TEST_F(ChartPdf, CellTextsAreCentredInTheirBoxes)
{
    // Column 6's box runs from 563 to 648; its heading "9.25%" sits in its middle.
    const auto [left, right] = wordEdges(QStringLiteral("9.25%"));
    ASSERT_GT(left, 0);
    EXPECT_NEAR((left + right) / 2, points(563 + 85 / 2.0), 1.5);
}

TEST_F(ChartPdf, YourLoanShowsOnABlackAndWhitePrint)
{
    // The page as a black-and-white printer gets it: grey levels only, at 96 dots per inch.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("96"),
                  QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                  dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(20000) && render.exitCode() == 0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    // A point of the chart's layout on the rendered page (96 dots per inch: 1 point = 4/3 dot).
    const auto level = [&](double x, double y) {
        const double top = CurrentPrinter().pageLayout().margins(QPageLayout::Point).top()
            + (placementY + y * placement.second) * 0.75;
        return qGray(page.pixel(qRound(points(x) * 4 / 3), qRound(top * 4 / 3)));
    };
    // Inside a box, clear of its text (which starts 3 units down and is 15 high).
    const auto cellLevel
        = [&](int boxX, int row) { return level(boxX + 4, DetailTop + 24 * row + 20); };
    constexpr int Column2 = 219, Column4 = 391, Column6 = 563;
    EXPECT_GE(cellLevel(Column2, 2), 250) << "a plain cell is white";
    EXPECT_GE(cellLevel(Column4, 0), 250) << "the heading row stays white";
    for (const auto &[x, row] : {std::pair {Column4, 2}, {Column4, 11}, {Column2, 6}, {Column6, 6}})
        EXPECT_NEAR(cellLevel(x, row), 0xdd, 12) << x << "," << row;
    // The centre cell's frame: two dots of black across its left edge where other boxes have
    // one (at 96 dots per inch a report unit is one dot).
    const auto frameDots = [&](int boxX) {
        int dark = 0;
        for (int dx = 0; dx < 5; ++dx)
            dark += level(boxX + dx, DetailTop + 24 * 6 + 11) < 100 ? 1 : 0;
        return dark;
    };
    EXPECT_EQ(frameDots(Column4), 2);
    EXPECT_EQ(frameDots(Column2), 1);
}

TEST_F(ChartPdf, PdfIsTitledAfterTheChart)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(pdfinfo.waitForFinished(20000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Title:\\s+Chart of Monthly Payments\\n"))))
        << info.toStdString();
}

// ---- the chart on any paper: one page, nothing cut off

struct PaperCase
{
    const char *name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    const char *pdfSize; // as pdfinfo reports the page, in points
};

// The widest texts a grid holds, from a loan of 9,999,999,999 with the 5000 step and the rate
// step of 1 point: they are wider than the 82 units of a cell in Arial 12 pixels.
class ChartOnPaper : public ChartFixture, public ::testing::WithParamInterface<PaperCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        source.cells[1][0] = " $9,999,974,999";
        source.cells[1][7] = "$100,940,721.10";
        source.cells[6][4] = "$78,670,040.55";
        source.cells[7][0] = "   1.0000005E10";
        source.cells[11][7] = "$100,941,225.80";
        source.loanValue = 9999999999;
        pdf = dir.filePath(QStringLiteral("chart.pdf"));
        QPrinter &printer = CurrentPrinter();
        savedLayout = printer.pageLayout();
        savedFile = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(GetParam().size));
        printer.setPageOrientation(GetParam().orientation);
        chart.Rep->prepare(QRPrinter());
        ASSERT_EQ(QRPrinter().pageCount(), 1);
        page = QRPrinter().page(1);
        QRPrinter().print();
        QRPrinter().clear();
    }

    void TearDown() override
    {
        CurrentPrinter().setOutputFileName(savedFile);
        CurrentPrinter().setPageLayout(savedLayout);
    }

    static QString run(const QString &program, const QStringList &args)
    {
        QProcess process;
        process.start(program, args);
        if (!process.waitForFinished(20000) || process.exitCode() != 0)
            return QStringLiteral("<%1 failed>").arg(program);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    struct Word
    {
        QString text;
        QRectF box; // points from the paper's top left corner
    };

    std::vector<Word> words() const
    {
        std::vector<Word> result;
        const QString html
            = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression re(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                           "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            result.push_back({m.captured(5),
                              QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        return result;
    }

    // A box of the chart's layout, in points on the paper.
    QRectF onPaper(const QRectF &units) const
    {
        const QPageLayout layout = CurrentPrinter().pageLayout();
        const QPointF corner = layout.paintRect(QPageLayout::Point).topLeft();
        return QRectF(corner + (page.offset + units.topLeft() * page.scale) * 0.75,
                      units.size() * page.scale * 0.75);
    }

    QTemporaryDir dir;
    QString pdf;
    QString savedFile;
    QPageLayout savedLayout;
    TQRPage page;
};

TEST_P(ChartOnPaper, ChartPrintsOnOnePageInTheChosenOrientation)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String(GetParam().pdfSize))) << info.toStdString();
    const QString text
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char *expected :
         {"Chart of Monthly Payments", "Loan Amount: $9999999999", "Term: 30 years", "Loan / Rate",
          "9.50%", "advisor before making any loan decision.", "Printed at "})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
}

TEST_P(ChartOnPaper, EveryCellTextPrintsWholeInsideItsBox)
{
    const std::vector<Word> printed = words();
    const auto find = [&printed](const std::string &text) -> const Word * {
        const QString wanted = QString::fromStdString(text).trimmed();
        for (const Word &w : printed)
            if (w.text == wanted)
                return &w;
        return nullptr;
    };
    // Every cell of rows 1 and 11, the widest texts among them, and the centre cell.
    const std::array<int, 8> boxLeft {42, 133, 219, 305, 391, 477, 563, 649};
    const std::array<int, 8> boxWidth {90, 85, 85, 85, 85, 85, 85, 86};
    for (const auto &[c, r] : std::vector<std::pair<int, int>> {
             {0, 1}, {1, 1}, {4, 1}, {7, 1}, {0, 7}, {4, 6}, {0, 11}, {7, 11}}) {
        SCOPED_TRACE(source.cells[r][c]);
        const Word *w = find(source.cells[r][c]);
        ASSERT_NE(w, nullptr) << "not printed whole";
        const QRectF box = onPaper(QRectF(boxLeft[c], DetailTop + 24 * r, boxWidth[c], 22));
        EXPECT_GE(w->box.left(), box.left());
        EXPECT_LE(w->box.right(), box.right());
        EXPECT_GE(w->box.center().y(), box.top());
        EXPECT_LE(w->box.center().y(), box.bottom());
    }
}

TEST_P(ChartOnPaper, ChartIsCentredAndInsideThePrintableArea)
{
    const QRectF area = CurrentPrinter().pageLayout().paintRect(QPageLayout::Point);
    // The rules run from 23 to 758 across the chart (the disclaimer's longest line reaches
    // a unit past them): as much room left of them as right of them.
    const QRectF rules = onPaper(QRectF(23, 0, 735, 1));
    EXPECT_NEAR(rules.left() - area.left(), area.right() - rules.right(), 1.0);
    EXPECT_GE(rules.left(), area.left() - 0.01);
    EXPECT_LE(page.scale, 1.0);
    for (const Word &w : words()) {
        EXPECT_GE(w.box.left(), area.left() - 1) << w.text.toStdString();
        EXPECT_LE(w.box.right(), area.right() + 1) << w.text.toStdString();
        EXPECT_LE(w.box.bottom(), area.bottom() + 1) << w.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Qrchart, ChartOnPaper,
    ::testing::Values(
        PaperCase {"A4", QPageSize::A4, QPageLayout::Portrait, "595 x 842 pts (A4)"},
        PaperCase {"Letter", QPageSize::Letter, QPageLayout::Portrait, "612 x 792 pts (letter)"},
        PaperCase {"A4Landscape", QPageSize::A4, QPageLayout::Landscape, "842 x 595 pts (A4)"},
        PaperCase {"EnvelopeDL", QPageSize::EnvelopeDL, QPageLayout::Portrait, "312 x 624 pts"},
        PaperCase {"EnvelopeC5Landscape", QPageSize::EnvelopeC5, QPageLayout::Landscape,
                   "649 x 459 pts"}),
    [](const ::testing::TestParamInfo<PaperCase> &param) { return std::string(param.param.name); });

} // namespace
