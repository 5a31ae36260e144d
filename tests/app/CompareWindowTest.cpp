// SPDX-License-Identifier: MIT
// The compare window: the worked 30-year loan against the same loan with 200 extra a month
// (360 payments and 183,212.97 of interest against 185 payments and 82,424.73, figures of the
// worked example), in its table, on its chart and on the clipboard.
#include "CompareWindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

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
                             "nothing by 2056-12-01; Bank and 200 falls from $100,000.00 to "
                             "nothing by 2042-05-01."));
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

} // namespace
