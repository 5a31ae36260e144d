// SPDX-License-Identifier: MIT
// The print preview command of the main window: the chart of the grid and inputs of the moment,
// shown in the preview window, printed from there, and a failed print reported.
#include "MainWindowFixture.h"

#include "Nstatln.h"
#include "Preview.h"
#include "PrivatePrintSystem.h"
#include "QuickReport.h"

#include <functional>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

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

    // Opens Print Setup from the File menu; `whileShown` runs with the dialog and closes it.
    // Returns whether the dialog showed.
    bool runPrintSetup(const std::function<void(QPrintDialog *)> &whileShown)
    {
        bool shown = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (shown || !dialog)
                return;
            shown = true;
            whileShown(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        window->PrintSetup1->trigger();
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

// The preview closes under the pointer as it prints: the status line then shows its welcome
// again, not the hint of a Print button that is gone.
TEST_F(PrintCommandTest, AfterPrintingToAFileTheStatusLineShowsItsWelcomeAgain)
{
    QString hintOverPrint;
    ASSERT_TRUE(runPrintCommand([&] {
        QTest::mouseMove(frmPreview->bbPrint, QPoint(20, 12));
        hintOverPrint = window->NStatusLine1->Caption();
        QTest::mouseClick(frmPreview->bbPrint, Qt::LeftButton, {}, QPoint(20, 12));
    }));
    ASSERT_EQ(hintOverPrint, QStringLiteral("Prints the document"));
    ASSERT_TRUE(QFileInfo(dir.filePath(QStringLiteral("chart.pdf"))).size() > 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->NStatusLine1->Caption(),
              QStringLiteral("     Welcome to Millbranch Software's Ratemesh 32!"));
}

TEST_F(PrintCommandTest, PrintedPdfIsTitledAfterTheChartAndNamesTheProgram)
{
    chooseMode(1);
    ASSERT_TRUE(runPrintCommand([] { QTest::mouseClick(frmPreview->bbPrint, Qt::LeftButton); }));
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("chart.pdf"))});
    ASSERT_TRUE(pdfinfo.waitForFinished(20000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Title:\\s+Chart of Loan Amounts\\n"))))
        << info.toStdString();
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Ratemesh 32, 1.2\\n"))))
        << info.toStdString();
}

// ---- without a printer and without a file named in Print Setup

// A home of the test's own, with a documents folder: the program chooses the chart's file there.
class ChartFileTest : public PrintCommandTest
{
protected:
    void SetUp() override
    {
        PrintCommandTest::SetUp();
        useHome(dir.path());
    }

    void useHome(const QString &home)
    {
        qputenv("HOME", home.toLocal8Bit());
        ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("Documents")));
        documents = QDir(home).filePath(QStringLiteral("Documents"));
        CurrentPrinter().setOutputFileName(QString());
    }

    void TearDown() override
    {
        qputenv("HOME", savedHome);
        PrintCommandTest::TearDown();
    }

    QString document(const char *name) const
    {
        return QDir(documents).filePath(QLatin1String(name));
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    static QString savedMessage(const QString &file)
    {
        return QStringLiteral("The chart was saved as \"%1\".").arg(QDir::toNativeSeparators(file));
    }

    QByteArray savedHome = qgetenv("HOME");
    QString documents;
};

TEST_F(ChartFileTest, EachChartGoesToTheFirstFreeNameAndNoFileIsReplaced)
{
    // A chart the user kept under the second name.
    {
        QFile kept(document("Payment Chart (2).pdf"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("the user's own");
    }
    const auto printOnce = [this] {
        return runPrintCommand([] { QTest::mouseClick(frmPreview->bbPrint, Qt::LeftButton); });
    };

    ASSERT_TRUE(printOnce());
    EXPECT_EQ(readMessages(), QStringList {savedMessage(document("Payment Chart.pdf"))});
    const QByteArray first = contents(document("Payment Chart.pdf"));
    EXPECT_TRUE(first.startsWith("%PDF"));

    messages.clear();
    ASSERT_TRUE(printOnce());
    EXPECT_EQ(readMessages(), QStringList {savedMessage(document("Payment Chart (3).pdf"))});
    EXPECT_TRUE(contents(document("Payment Chart (3).pdf")).startsWith("%PDF"));
    EXPECT_EQ(contents(document("Payment Chart.pdf")), first) << "the first chart is kept";
    EXPECT_EQ(contents(document("Payment Chart (2).pdf")), QByteArray("the user's own"));

    // Closing the preview without printing writes nothing, so there is nothing to tell.
    messages.clear();
    ASSERT_TRUE(runPrintCommand([] {}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QDir(documents).entryList(QDir::Files).size(), 3);
}

// The message names the file as plain text, as a screen reader reads it and as it is copied:
// no invisible joiners or no-break spaces inside the path.
TEST_F(ChartFileTest, MessageNamesTheFileInPlainText)
{
    useHome(dir.filePath(QStringLiteral("home of a user/with-a-long-folder name")));
    ASSERT_TRUE(runPrintCommand([] { QTest::mouseClick(frmPreview->bbPrint, Qt::LeftButton); }));
    ASSERT_EQ(messages.size(), 1);
    const QString shown = messages.front();
    EXPECT_EQ(shown, savedMessage(document("Payment Chart.pdf")));
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(document("Payment Chart.pdf"))));
    for (QChar c : shown)
        EXPECT_TRUE(c.isPrint() && c != QChar(QChar::Nbsp)) << "U+" << std::hex << int(c.unicode());
}

TEST_F(ChartFileTest, PrintSetupShowsTheFileTheChartWillGoToAndConfirmsWithOK)
{
    QFile(document("Payment Chart.pdf")).open(QIODevice::WriteOnly);
    QString file;
    bool fileShown = false;
    QString confirm;
    ASSERT_TRUE(runPrintSetup([&](QPrintDialog *dialog) {
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) {
            file = name->text();
            fileShown = name->isVisible() && name->isEnabled();
        }
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
            confirm = buttons->button(QDialogButtonBox::Ok)->text();
        dialog->reject();
    }));
    EXPECT_EQ(file, document("Payment Chart (2).pdf")) << "the first free name";
    EXPECT_TRUE(fileShown) << "the user can read and change it";
    EXPECT_EQ(confirm, QStringLiteral("OK"));
}

TEST_F(ChartFileTest, FileNamedInPrintSetupIsTheOneWritten)
{
    const QString own = dir.filePath(QStringLiteral("my chart.pdf"));
    ASSERT_TRUE(runPrintSetup([&](QPrintDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        name->setText(own);
        dialog->accept();
    }));
    EXPECT_EQ(CurrentPrinter().outputFileName(), own);
    ASSERT_TRUE(runPrintCommand([] { QTest::mouseClick(frmPreview->bbPrint, Qt::LeftButton); }));
    EXPECT_TRUE(contents(own).startsWith("%PDF"));
    EXPECT_TRUE(messages.isEmpty()) << "the user knows the file they named";
    EXPECT_TRUE(QDir(documents).entryList(QDir::Files).isEmpty());
}

TEST_F(ChartFileTest, CancelledPrintSetupKeepsTheFileAndThePaper)
{
    QPrinter &printer = CurrentPrinter();
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QString own = dir.filePath(QStringLiteral("kept.pdf"));
    printer.setOutputFileName(own);
    ASSERT_TRUE(runPrintSetup([&](QPrintDialog *dialog) {
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            name->setText(dir.filePath(QStringLiteral("other.pdf")));
        // What the dialog may already have put on the printer is undone by the cancel.
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Portrait);
        dialog->reject();
    }));
    EXPECT_EQ(printer.outputFileName(), own);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

// ---- Print Setup on a machine with printers: the test's own print system

class PrintSetupWithPrinters : public PrintCommandTest
{
protected:
    static void SetUpTestSuite()
    {
        if (printSystem.start())
            for (const char *queue : {"Office", "Stopped"})
                if (!printSystem.addQueue(QLatin1String(queue)))
                    break;
    }

    static void TearDownTestSuite() { printSystem.stop(); }

    void SetUp() override
    {
        if (!printSystem.skipReason().empty())
            GTEST_SKIP() << printSystem.skipReason();
        ASSERT_TRUE(printSystem.failure().empty()) << printSystem.failure();
        PrintCommandTest::SetUp();
        CurrentPrinter().setOutputFileName(QString());
        CurrentPrinter().setPrinterName(QStringLiteral("Office"));
        ASSERT_EQ(CurrentPrinter().outputFormat(), QPrinter::NativeFormat);
    }

    // Picks `printer` in the dialog's list, as the user does.
    static void choose(QPrintDialog *dialog, const QString &printer)
    {
        auto *list = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(list, nullptr);
        const int index = list->findText(printer);
        ASSERT_GE(index, 0) << printer.toStdString();
        list->setCurrentIndex(index);
    }

    static QString chosen(QPrintDialog *dialog)
    {
        auto *list = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        return list ? list->currentText() : QStringLiteral("<no list>");
    }

    static inline ratemesh::test::PrivatePrintSystem printSystem;
};

TEST_F(PrintSetupWithPrinters, CancelKeepsThePrinterTheChartGoesTo)
{
    ASSERT_TRUE(runPrintSetup([](QPrintDialog *dialog) {
        choose(dialog, QStringLiteral("Stopped"));
        dialog->reject();
    }));
    EXPECT_EQ(CurrentPrinter().printerName(), QStringLiteral("Office"));
    EXPECT_EQ(CurrentPrinter().outputFormat(), QPrinter::NativeFormat);
    QString shown;
    ASSERT_TRUE(runPrintSetup([&](QPrintDialog *dialog) { shown = chosen(dialog); }));
    EXPECT_EQ(shown, QStringLiteral("Office")) << "reopened, the dialog shows the printer in use";
}

TEST_F(PrintSetupWithPrinters, OKMakesTheChosenPrinterCurrent)
{
    ASSERT_TRUE(runPrintSetup([](QPrintDialog *dialog) {
        choose(dialog, QStringLiteral("Stopped"));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }));
    EXPECT_EQ(CurrentPrinter().printerName(), QStringLiteral("Stopped"));
}

TEST_F(PrintSetupWithPrinters, CancelAfterChoosingThePdfFileKeepsThePrinter)
{
    ASSERT_TRUE(runPrintSetup([](QPrintDialog *dialog) {
        choose(dialog, QStringLiteral("Print to File (PDF)"));
        dialog->reject();
    }));
    EXPECT_EQ(CurrentPrinter().outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(CurrentPrinter().printerName(), QStringLiteral("Office"));
}

// A PDF that cannot be written is told with its file and the reason, not as an unidentified
// error; the preview stays open with its pages for another try.
TEST_F(PrintCommandTest, FailedPrintToAFileSaysWhyAndKeepsThePreview)
{
    const QString file = dir.filePath(QStringLiteral("no/such/folder/chart.pdf"));
    CurrentPrinter().setOutputFileName(file);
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
    EXPECT_EQ(messagesWhileOpen,
              QStringList({QStringLiteral("The PDF could not be saved as \"%1\": No such file or "
                                          "directory.")
                               .arg(QDir::toNativeSeparators(file))}));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(cursor, nullptr) << "the busy cursor stayed";
}

} // namespace
