// SPDX-License-Identifier: MIT
// The compare window: the worked 30-year loan against the same loan with 200 extra a month
// (360 payments and 183,212.97 of interest against 185 payments and 82,424.73, figures of the
// worked example), in its table, on its chart and on the clipboard.
#include "CompareWindow.h"

#include "ArialFont.h"
#include "CompareReport.h"
#include "ExplorerButton.h"
#include "InfoMessage.h"
#include "Preview.h"
#include "QuickReport.h"
#include "UserDateFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>

namespace {

ComparedLoan workedLoan(const char *name, Cents extra)
{
    ComparedLoan loan;
    loan.Name = name;
    loan.Loan.Amount = 10'000'000;
    loan.Loan.Rate = 8'750'000'000;
    loan.Loan.Years = 30;
    loan.Loan.Payment = 78'670;
    loan.Loan.Extra = extra;
    loan.Loan.FirstPayment = {2027, 1, 1};
    return loan;
}

class CompareWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_window = new TfrmCompare({workedLoan("Bank", 0), workedLoan("Bank and 200", 20'000)},
                                   NumberFormat::unitedStates(), nullptr);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    }
    void TearDown() override { delete m_window.data(); }

    QString cell(int row, int col) const { return m_window->tblCompare->item(row, col)->text(); }
    QString heading(int col) const
    {
        return m_window->tblCompare->horizontalHeaderItem(col)->text();
    }
    QString caption(int row) const { return m_window->tblCompare->verticalHeaderItem(row)->text(); }

    QPointer<TfrmCompare> m_window;
};

TEST_F(CompareWindowTest, TableHasTheLoansTheirFiguresAndTheDifference)
{
    EXPECT_EQ(heading(0), QStringLiteral("Bank"));
    EXPECT_EQ(heading(1), QStringLiteral("Bank and 200"));
    EXPECT_EQ(heading(2), QStringLiteral("Difference"));
    EXPECT_EQ(caption(5), QStringLiteral("Payments"));
    EXPECT_EQ(cell(5, 0), QStringLiteral("360"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("185"));
    EXPECT_EQ(cell(5, 2), QStringLiteral("-175"));
    EXPECT_EQ(caption(7), QStringLiteral("Total interest"));
    EXPECT_EQ(cell(7, 0), QStringLiteral("$183,212.97"));
    EXPECT_EQ(cell(7, 1), QStringLiteral("$82,424.73"));
    EXPECT_EQ(cell(7, 2), QStringLiteral("($100,788.24)"));
    EXPECT_EQ(cell(6, 2), QStringLiteral("14 years and 7 months sooner"));
}

// The payoff dates read as the schedule windows show the same loans' last payments: in the
// user's short date form, not the files' ISO form.
TEST_F(CompareWindowTest, PayoffDatesReadAsInTheScheduleWindow)
{
    EXPECT_EQ(caption(6), QStringLiteral("Payoff"));
    EXPECT_EQ(cell(6, 0), QString::fromStdString(FormatDate({2056, 12, 1}, UserDateFormat())));
    EXPECT_EQ(cell(6, 0), QStringLiteral("12/1/2056"));
    EXPECT_EQ(cell(6, 1), QStringLiteral("5/1/2042"));
    m_window->btnCopyClick();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->html().contains(
        QStringLiteral("<td>5/1/2042</td>")));
}

TEST_F(CompareWindowTest, EveryCellShowsWhole)
{
    QTableWidget *table = m_window->tblCompare;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int col = 0; col < table->columnCount(); ++col) {
            const QString text = cell(row, col);
            EXPECT_LE(table->fontMetrics().horizontalAdvance(text) + 6, table->columnWidth(col))
                << text.toStdString();
        }
}

TEST_F(CompareWindowTest, CopyGivesPlainFiguresAndAnHtmlTable)
{
    m_window->btnCopy->click();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    const QStringList lines = mime->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines[0], QStringLiteral("\tBank\tBank and 200\tDifference"));
    EXPECT_EQ(lines[8], QStringLiteral("Total interest\t183212.97\t82424.73\t-100788.24"));
    EXPECT_EQ(lines[7], QStringLiteral("Payoff\t2056-12-01\t2042-05-01\t-175"));
    EXPECT_TRUE(mime->html().contains(QStringLiteral("<td>$82,424.73</td>")));
    EXPECT_TRUE(mime->html().contains(QStringLiteral("<th>Bank and 200</th>")));
}

TEST_F(CompareWindowTest, ChartDrawsALineForEachLoanAndSaysSoInWords)
{
    const QImage image = m_window->chtCompare->grab().toImage();
    int blue = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() > 150 && c.red() < 80;
            red += c.red() > 150 && c.blue() < 80 && c.green() < 100;
        }
    EXPECT_GT(blue, 100);
    EXPECT_GT(red, 50);
    EXPECT_EQ(m_window->chtCompare->accessibleDescription(),
              QStringLiteral("The balance of each loan over time: Bank falls from $100,000.00 to "
                             "nothing by 12/1/2056; Bank and 200 falls from $100,000.00 to "
                             "nothing by 5/1/2042."));
}

// A window of its own to a screen reader, a frame named by its title, not a filler.
TEST_F(CompareWindowTest, IsAWindowNamedByItsTitle)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_window.data());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name), "Compare Loans");
}

TEST_F(CompareWindowTest, EscapeClosesTheWindow)
{
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(m_window.isNull() || !m_window->isVisible());
}

// ---- the fees, the APR and the printed page

// The broker's offer with 2,500 of fees and a point beside the bank's without: the window shows
// the fees and the APR where known, and its difference to the first.
TEST(CompareWindowCost, ShowsFeesAndTheAprWhereKnown)
{
    ComparedLoan broker = workedLoan("Broker", 0);
    broker.Loan.Years = 25;
    broker.Loan.Rate = 8'250'000'000;
    broker.Loan.Payment = 78'845;
    broker.Loan.Fees = 250'000;
    broker.Loan.Points = 1'000'000'000;
    ComparedLoan allFees = workedLoan("All fees", 0);
    allFees.Loan.Fees = 10'000'000;
    TfrmCompare window({workedLoan("Bank", 0), broker, allFees}, NumberFormat::unitedStates(),
                       nullptr);
    QTableWidget *table = window.tblCompare;
    ASSERT_EQ(table->rowCount(), 11);
    EXPECT_EQ(table->verticalHeaderItem(9)->text(), QStringLiteral("Fees"));
    EXPECT_EQ(table->item(9, 1)->text(), QStringLiteral("$3,500.00"));
    EXPECT_EQ(table->item(9, 2)->text(), QStringLiteral("+$3,500.00"));
    EXPECT_EQ(table->verticalHeaderItem(10)->text(), QStringLiteral("APR"));
    EXPECT_EQ(table->item(10, 0)->text(), QStringLiteral("8.75%"));
    EXPECT_EQ(table->item(10, 1)->text(), QStringLiteral("8.67%"));
    EXPECT_EQ(table->item(10, 2)->text(), QStringLiteral("-0.08%"));
    EXPECT_EQ(table->item(10, 3)->text(), QStringLiteral("none"));
    EXPECT_EQ(table->item(10, 4)->text(), QString());
}

// The texts of the built page by label name.
std::map<QString, QString> pageTexts(const TQRPage &page, QFont *cellFont = nullptr)
{
    std::map<QString, QString> texts;
    for (const TQRPageItem &item : page.items)
        if (item.kind == TQRPageItem::Kind::Text) {
            texts[item.name] = item.text;
            if (cellFont && item.name == TQRCompare::cellName(1, 1))
                *cellFont = item.font;
        }
    return texts;
}

TEST_F(CompareWindowTest, PrintedPageReadsAsTheWindow)
{
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
        TQRCompare report;
        report.setLoans(m_window->loans(), NumberFormat::unitedStates(), UserDateFormat());
        TQRPrinter store;
        report.prepare(store, QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF()));
        ASSERT_EQ(store.pageCount(), 1);
        QFont cellFont;
        const std::map<QString, QString> texts = pageTexts(store.page(1), &cellFont);
        QTableWidget *table = m_window->tblCompare;
        for (int col = 0; col < table->columnCount(); ++col)
            EXPECT_EQ(texts.at(TQRCompare::cellName(0, std::size_t(col) + 1)), heading(col));
        for (int row = 0; row < table->rowCount(); ++row) {
            EXPECT_EQ(texts.at(TQRCompare::cellName(std::size_t(row) + 1, 0)), caption(row));
            for (int col = 0; col < table->columnCount(); ++col)
                EXPECT_EQ(texts.at(TQRCompare::cellName(std::size_t(row) + 1,
                                                        std::size_t(col) + 1)),
                          cell(row, col))
                    << row << "," << col;
        }
        EXPECT_EQ(texts.at(QStringLiteral("lblTitle")), QStringLiteral("Compare Loans"));
        EXPECT_EQ(texts.at(QStringLiteral("lblPage")), QStringLiteral("Page 1 of 1"));
        // Each column is as wide as its widest text: no figure prints smaller to fit.
        EXPECT_EQ(cellFont.pixelSize(), ArialFont(11).pixelSize());
        const auto chart = std::find_if(
            store.page(1).items.begin(), store.page(1).items.end(),
            [](const TQRPageItem &item) { return item.name == QStringLiteral("Chart"); });
        ASSERT_NE(chart, store.page(1).items.end());
        EXPECT_TRUE(bool(chart->paint));
        // On the paper, within its margins.
        const double scale = store.page(1).scale;
        EXPECT_LE(store.page(1).offset.x() + chart->rect.right() * scale,
                  store.page(1).size.width());
    }
}

TEST(CompareWindowPrint, FourLoansPrintAcrossALandscapePageWithoutShrinkingAFigure)
{
    std::vector<ComparedLoan> loans;
    for (int i = 0; i < 4; ++i)
        loans.push_back(workedLoan("Offer", i * 10'000));
    TQRCompare report;
    report.setLoans(loans, NumberFormat::unitedStates());
    EXPECT_EQ(report.Rep->orientation(), QPageLayout::Landscape);
    TQRPrinter store;
    report.prepare(store,
                   QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
    ASSERT_EQ(store.pageCount(), 1);
    QFont cellFont;
    const std::map<QString, QString> texts = pageTexts(store.page(1), &cellFont);
    EXPECT_EQ(texts.at(TQRCompare::cellName(0, 7)), QStringLiteral("Difference"));
    EXPECT_EQ(texts.at(TQRCompare::cellName(11, 0)), QStringLiteral("APR"));
    EXPECT_EQ(cellFont.pixelSize(), ArialFont(11).pixelSize());
    EXPECT_GT(store.page(1).scale, 0.6) << "the page is drawn too small to read";
}

// Print Preview, then Print: without a printer the comparison goes to a new PDF file in the
// documents folder, says the same figures there, and the user is told where it went.
TEST_F(CompareWindowTest, PrintsThroughThePreviewToANewPdfFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    // Nothing may stop the test between here and the restore below.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    CurrentPrinter().setOutputFileName(QString());
    QStringList messages;
    const InfoMessageHook previous
        = SetInfoMessageHook([&messages](const QString &text) { messages << text; });
    bool previewed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *preview = qobject_cast<TfrmPreview *>(QApplication::activeModalWidget())) {
            poll.stop();
            previewed = QRPrinter().pageCount() == 1;
            QTest::mouseClick(preview->bbPrint, Qt::LeftButton);
            if (preview->isVisible())
                preview->close();
        }
    });
    poll.start();
    QTimer::singleShot(10000, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    m_window->btnPrint->click();
    SetInfoMessageHook(previous);
    qputenv("HOME", savedHome);
    EXPECT_TRUE(previewed);
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("Documents/Compared Loans.pdf"));
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages.front().contains(QStringLiteral("Compared Loans.pdf")))
        << messages.front().toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString &figure : {cell(7, 0), cell(7, 1), cell(7, 2), cell(6, 2), heading(1)})
        EXPECT_TRUE(printed.contains(figure)) << figure.toStdString() << "\n" << printed.toStdString();
    EXPECT_EQ(CurrentPrinter().outputFileName(), QString());
}

} // namespace
