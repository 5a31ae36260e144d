// SPDX-License-Identifier: MIT
// The print preview command of the main window: the chart of the grid and inputs of the moment,
// shown in the preview window, printed from there, and a failed print reported.
#include "MainWindowFixture.h"

#include "Preview.h"
#include "QuickReport.h"

#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class PrintCommandTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
        CurrentPrinter().setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
        // Leaving the loan field computes the first table and enables the command.
        press(Qt::Key_Tab);
        ASSERT_TRUE(window->btnPrint->isEnabled());
    }

    void TearDown() override
    {
        CurrentPrinter().setOutputFileName(QString());
        MainWindowFixture::TearDown();
    }

    // Clicks the toolbar's print preview button; `whileShown` runs once the preview window is
    // up, which is then closed unless it closed itself. Returns whether the preview showed.
    bool runPrintCommand(const std::function<void()> &whileShown)
    {
        bool shown = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (shown || !frmPreview || QApplication::activeModalWidget() != frmPreview)
                return;
            shown = true;
            whileShown();
            if (frmPreview->isVisible())
                frmPreview->close();
        });
        poll.start();
        QTest::mouseClick(window->btnPrint, Qt::LeftButton);
        return shown;
    }

    static QString text(const char *name)
    {
        for (const TQRPageItem &item : QRPrinter().page(1).items)
            if (item.name == QLatin1String(name))
                return item.text;
        return QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

    static QStringList header()
    {
        return {text("lbl1"),   text("lblOne"), text("lbl2"),
                text("lblTwo"), text("lbl3"),   text("lblThree")};
    }

    QTemporaryDir dir;
};

TEST_F(PrintCommandTest, PreviewShowsTheChartOfTheGridAndInputs)
{
    QStringList rows;
    QString label;
    const bool shown = runPrintCommand([&] {
        label = frmPreview->Label1->text();
        EXPECT_EQ(text("lblTitle"), QStringLiteral("Chart of Monthly Payments"));
        EXPECT_EQ(header(),
                  QStringList(
                      {"Loan Amount:", "$100000", "Interest Rate:", "8.75%", "Term:", "30 years"}));
        for (const TQRPageItem &item : QRPrinter().page(1).items)
            if (item.name == QLatin1String("lblColumn1"))
                rows << item.text;
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(label, QStringLiteral("Page 1 of 1"));
    QStringList grid;
    for (int r = 0; r < 12; ++r)
        grid << window->grdLS->cell(0, r);
    EXPECT_EQ(rows, grid) << "the twelve grid rows, heading row first";
    EXPECT_EQ(QRPrinter().pageCount(), 0) << "the pages go when the preview closes";
}

TEST_F(PrintCommandTest, SecondCommandAfterAModeChangeShowsTheNewMode)
{
    ASSERT_TRUE(runPrintCommand([] {}));
    chooseMode(1);
    QStringList shownHeader;
    QString title;
    QString corner;
    ASSERT_TRUE(runPrintCommand([&] {
        title = text("lblTitle");
        shownHeader = header();
        corner = text("lblColumn1");
    }));
    EXPECT_EQ(title, QStringLiteral("Chart of Loan Amounts"));
    EXPECT_EQ(shownHeader,
              QStringList({"Term:", "30 years", "Interest Rate:", "8.75%", "Payment:", "$786.7"}));
    EXPECT_EQ(corner, window->grdLS->cell(0, 0));
}

TEST_F(PrintCommandTest, PrintButtonPrintsTheChartAndClosesThePreview)
{
    bool closedItself = false;
    ASSERT_TRUE(runPrintCommand([&] {
        QTest::mouseClick(frmPreview->bbPrint, Qt::LeftButton);
        closedItself = !frmPreview->isVisible();
    }));
    EXPECT_TRUE(closedItself);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), dir.filePath(QStringLiteral("chart.pdf")),
                     QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Loan Amount: $100000"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(window->grdLS->cell(4, 6))) << printed.toStdString();
}

TEST_F(PrintCommandTest, WithoutAChosenFileTheChartGoesToTheDocumentsFolderAndTheUserIsTold)
{
    // No printer and no file from Print Setup: the program picks the file and must say which.
    struct RestoreHome
    {
        QByteArray home = qgetenv("HOME");
        ~RestoreHome() { qputenv("HOME", home); }
    } restoreHome;
    qputenv("HOME", dir.path().toLocal8Bit());
    QDir(dir.path()).mkpath(QStringLiteral("Documents"));
    CurrentPrinter().setOutputFileName(QString());
    const QString expected = dir.filePath(QStringLiteral("Documents/Payment Chart.pdf"));

    ASSERT_TRUE(runPrintCommand([&] { QTest::mouseClick(frmPreview->bbPrint, Qt::LeftButton); }));
    EXPECT_TRUE(QFileInfo::exists(expected));
    EXPECT_EQ(messages,
              QStringList {QStringLiteral("The chart was saved as \"%1\".")
                               .arg(QDir::toNativeSeparators(expected))});

    // Closing the preview without printing writes nothing, so there is nothing to tell.
    messages.clear();
    ASSERT_TRUE(runPrintCommand([] {}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(PrintCommandTest, FailedPrintShowsTheUnidentifiedErrorAndKeepsThePreview)
{
    CurrentPrinter().setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/chart.pdf")));
    bool stillOpen = false;
    int pages = 0;
    const QCursor *cursor = nullptr;
    QStringList messagesWhileOpen;
    ASSERT_TRUE(runPrintCommand([&] {
        QTest::mouseClick(frmPreview->bbPrint, Qt::LeftButton);
        stillOpen = frmPreview->isVisible();
        pages = QRPrinter().pageCount();
        cursor = QApplication::overrideCursor();
        messagesWhileOpen = messages;
    }));
    EXPECT_EQ(messagesWhileOpen, QStringList({"An unidentified error has occurred."}));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(cursor, nullptr) << "the busy cursor stayed";
}

} // namespace
