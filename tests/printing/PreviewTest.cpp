// SPDX-License-Identifier: MIT
// The print preview window: its design, paging, zoom, keys, close reset and printing, on paper
// through a private print system and into a PDF file.
#include "Preview.h"

#include "ExplorerButton.h"
#include "FakeChartSource.h"
#include "QRPreview.h"
#include "Qrchart.h"
#include "PrivatePrintSystem.h"
#include "QuickReport.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QLabel>
#include <QAccessible>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString runText(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages of a plain size with one text naming the page, for paging and zoom.
void storePages(int count)
{
    QRPrinter().clear();
    for (int n = 1; n <= count; ++n) {
        TQRPage page;
        page.size = QSizeF(767, 1095);
        TQRPageItem item;
        item.rect = QRectF(100, 100, 200, 20);
        item.text = QStringLiteral("page %1").arg(n);
        item.font.setPixelSize(13);
        page.items.push_back(item);
        QRPrinter().addPage(page);
    }
}

class PreviewFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        window.hide();
        QRPrinter().clear();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    void showWith(int pages)
    {
        storePages(pages);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Through the window, as the user's keyboard delivers it.
        QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
    }

    QString label() const { return window.Label1->text(); }

    TfrmPreview window;
};

// ---- the window's design

struct ButtonDesign
{
    const char *name;
    int x;
    int width;
    const char *caption;
    const char *hint;
    bool enabled;
};

class PreviewButtons : public PreviewFixture, public ::testing::WithParamInterface<ButtonDesign>
{
};

TEST_P(PreviewButtons, ButtonIsDrawnAsDesigned)
{
    const ButtonDesign &d = GetParam();
    auto *button = window.findChild<TExplorerButton *>(QLatin1String(d.name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(d.x, 3, d.width, 24));
    EXPECT_EQ(button->text(), QString::fromLatin1(d.caption));
    EXPECT_EQ(button->toolTip(), QString::fromLatin1(d.hint));
    EXPECT_EQ(button->isEnabled(), d.enabled);
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(button->bevel());
}

INSTANTIATE_TEST_SUITE_P(
    Preview, PreviewButtons,
    ::testing::Values(ButtonDesign {"bbPrev", 113, 39, "", "Displays previous page", false},
                      ButtonDesign {"bbNext", 155, 39, "", "Displays next page", true},
                      ButtonDesign {"bbZoomOut", 241, 84, " Zoom &Out",
                                    "Fits the full page into the window", true},
                      ButtonDesign {"bbZoomIn", 326, 83, " &100%", "Displays page at actual size",
                                    true},
                      ButtonDesign {"bbZoomW", 410, 83, " Zoom &in",
                                    "Fits the width of the page into the window", true},
                      ButtonDesign {"bbPrint", 497, 66, " &Print", "Prints the document", true},
                      ButtonDesign {"bbClose", 564, 66, " &Close", "Exit print preview", true}),
    [](const ::testing::TestParamInfo<ButtonDesign> &param) { return param.param.name; });

// The label keeps its box; "Page 210 of 210" (a 999-year schedule) shows whole in it.
TEST_F(PreviewFixture, PageLabelShowsThreeDigitCountsWhole)
{
    showWith(210);
    press(Qt::Key_End);
    ASSERT_EQ(label(), QStringLiteral("Page 210 of 210"));
    EXPECT_EQ(window.Label1->geometry(), QRect(15, 8, 72, 15));
    EXPECT_LE(QFontMetrics(window.Label1->font()).horizontalAdvance(label()),
              window.Label1->contentsRect().width());
    EXPECT_GE(window.Label1->font().pixelSize(), 8) << "still readable";
    press(Qt::Key_Home);
    EXPECT_LE(QFontMetrics(window.Label1->font()).horizontalAdvance(label()),
              window.Label1->contentsRect().width());
}

TEST_F(PreviewFixture, WindowHasItsCaptionToolBarAndPageLabel)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print Preview - Ratemesh 32, 1.2"));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.Panel1->height(), 30);
    EXPECT_EQ(window.Label1->geometry(), QRect(15, 8, 72, 15));
    EXPECT_EQ(label(), QStringLiteral("Page 1 of 1"));
    EXPECT_EQ(window.QRPreview1->PageNumber(), 1);
    EXPECT_EQ(window.QRPreview1->Zoom(), 100);
}

// ---- showing and sizing

TEST_F(PreviewFixture, ShowingStartsOnPageOneAtActualSize)
{
    showWith(2);
    EXPECT_EQ(label(), QStringLiteral("Page 1 of 2"));
    EXPECT_FALSE(window.bbPrev->isEnabled());
    EXPECT_TRUE(window.bbNext->isEnabled());
    EXPECT_FALSE(window.bbZoomIn->isEnabled());
    EXPECT_TRUE(window.bbZoomOut->isEnabled());
    EXPECT_TRUE(window.bbZoomW->isEnabled());
    EXPECT_EQ(window.QRPreview1->Zoom(), 100);
}

TEST_F(PreviewFixture, ActivationFillsTheScreensAvailableAreaAndKeepsPrintAndCloseAtTheRight)
{
    showWith(1);
    const QRect available = window.screen()->availableGeometry();
    EXPECT_EQ(window.frameGeometry(), available);
    EXPECT_EQ(window.bbClose->x(), window.width() - 76);
    EXPECT_EQ(window.bbPrint->x(), window.width() - 144);
    EXPECT_GT(window.QRPreview1->height(), 0);
}

TEST_F(PreviewFixture, OnePageChartCannotBePaged)
{
    showWith(1);
    EXPECT_EQ(label(), QStringLiteral("Page 1 of 1"));
    EXPECT_FALSE(window.bbPrev->isEnabled());
    EXPECT_FALSE(window.bbNext->isEnabled());
    for (int key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End})
        for (Qt::KeyboardModifiers mods : {Qt::NoModifier, Qt::ControlModifier}) {
            press(key, mods);
            EXPECT_EQ(window.QRPreview1->PageNumber(), 1) << key;
            EXPECT_EQ(label(), QStringLiteral("Page 1 of 1")) << key;
            EXPECT_FALSE(window.bbPrev->isEnabled()) << key;
            EXPECT_FALSE(window.bbNext->isEnabled()) << key;
        }
}

// ---- paging

TEST_F(PreviewFixture, PagingButtonsStepThroughThePages)
{
    showWith(3);
    QTest::mouseClick(window.bbNext, Qt::LeftButton);
    EXPECT_EQ(label(), QStringLiteral("Page 2 of 3"));
    EXPECT_TRUE(window.bbPrev->isEnabled());
    EXPECT_TRUE(window.bbNext->isEnabled());
    QTest::mouseClick(window.bbNext, Qt::LeftButton);
    EXPECT_EQ(label(), QStringLiteral("Page 3 of 3"));
    EXPECT_FALSE(window.bbNext->isEnabled());
    EXPECT_EQ(window.QRPreview1->PageNumber(), 3);
    QTest::mouseClick(window.bbPrev, Qt::LeftButton);
    QTest::mouseClick(window.bbPrev, Qt::LeftButton);
    EXPECT_EQ(label(), QStringLiteral("Page 1 of 3"));
    EXPECT_FALSE(window.bbPrev->isEnabled());
    EXPECT_TRUE(window.bbNext->isEnabled());
}

// Without a mouse: the page has the focus as the window shows, Tab goes through the buttons
// and back, and a screen reader hears the page that shows and what the document is.
TEST_F(PreviewFixture, ThePageHasTheFocusAndTabReachesEveryButton)
{
    storePages(3);
    QRPrinter().setTitle(QStringLiteral("Loan Schedule"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.QRPreview1->hasFocus());
    QStringList stops;
    for (int i = 0; i < 8; ++i) {
        press(Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        stops << (focus ? focus->objectName() : QStringLiteral("(none)"));
    }
    // The previous page button is disabled on page 1; one zoom button is always disabled.
    EXPECT_EQ(stops.join(QLatin1Char(' ')),
              "bbNext bbZoomOut bbZoomW bbPrint bbClose QRPreview1 bbNext bbZoomOut");
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(window.QRPreview1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(QAccessible::Description), "Loan Schedule, as it will be printed");
}

TEST_F(PreviewFixture, PagingRenamesThePageForAScreenReader)
{
    showWith(3);
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(window.QRPreview1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(QAccessible::Name), "Page 1 of 3");
    press(Qt::Key_PageDown);
    EXPECT_EQ(page->text(QAccessible::Name), "Page 2 of 3");
    press(Qt::Key_End);
    EXPECT_EQ(page->text(QAccessible::Name), "Page 3 of 3");
    EXPECT_EQ(label(), "Page 3 of 3");
}

struct KeyCase
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int page; ///< the page shown afterwards, starting from page 3 of 5
};

class PreviewKeys : public PreviewFixture, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(PreviewKeys, KeyPagesTheChart)
{
    showWith(5);
    window.bbNextClick();
    window.bbNextClick();
    ASSERT_EQ(window.QRPreview1->PageNumber(), 3);
    press(GetParam().key, GetParam().modifiers);
    const int page = GetParam().page;
    EXPECT_EQ(window.QRPreview1->PageNumber(), page);
    EXPECT_EQ(label(), QStringLiteral("Page %1 of 5").arg(page));
    EXPECT_EQ(window.bbPrev->isEnabled(), page > 1);
    EXPECT_EQ(window.bbNext->isEnabled(), page < 5);
}

INSTANTIATE_TEST_SUITE_P(
    Preview, PreviewKeys,
    ::testing::Values(KeyCase {"End", Qt::Key_End, Qt::NoModifier, 5},
                      KeyCase {"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, 5},
                      KeyCase {"PageDown", Qt::Key_PageDown, Qt::NoModifier, 4},
                      KeyCase {"ShiftPageDown", Qt::Key_PageDown, Qt::ShiftModifier, 4},
                      KeyCase {"CtrlShiftPageDown", Qt::Key_PageDown,
                               Qt::ControlModifier | Qt::ShiftModifier, 4},
                      KeyCase {"Home", Qt::Key_Home, Qt::NoModifier, 1},
                      KeyCase {"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, 1},
                      KeyCase {"PageUp", Qt::Key_PageUp, Qt::NoModifier, 2},
                      KeyCase {"AltPageUp", Qt::Key_PageUp, Qt::AltModifier, 2},
                      KeyCase {"OtherKey", Qt::Key_A, Qt::NoModifier, 3}),
    [](const ::testing::TestParamInfo<KeyCase> &param) { return param.param.name; });

TEST_F(PreviewFixture, ArrowKeysScrollByFiftyPixelsAndStopAtTheEnds)
{
    showWith(1);
    window.QRPreview1->setZoom(200);
    TQRPreview *view = window.QRPreview1;
    const int hMax = view->horizontalScrollBar()->maximum();
    const int vMax = view->verticalScrollBar()->maximum();
    ASSERT_GT(hMax, 150);
    ASSERT_GT(vMax, 150);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(view->HorzScrollBarPosition(), 100);
    press(Qt::Key_Left);
    EXPECT_EQ(view->HorzScrollBarPosition(), 50);
    press(Qt::Key_Down);
    EXPECT_EQ(view->VertScrollBarPosition(), 50);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(view->VertScrollBarPosition(), 0);
    for (int i = 0; i < hMax / 50 + 2; ++i)
        press(Qt::Key_Right);
    EXPECT_EQ(view->HorzScrollBarPosition(), hMax);
}

// ---- zoom

TEST_F(PreviewFixture, ExactlyOneZoomButtonIsDisabledTheOneInForce)
{
    showWith(1);
    TQRPreview *view = window.QRPreview1;
    QTest::mouseClick(window.bbZoomOut, Qt::LeftButton);
    EXPECT_FALSE(window.bbZoomOut->isEnabled());
    EXPECT_TRUE(window.bbZoomIn->isEnabled());
    EXPECT_TRUE(window.bbZoomW->isEnabled());
    EXPECT_LT(view->Zoom(), 100);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << "the whole page is in view";

    QTest::mouseClick(window.bbZoomW, Qt::LeftButton);
    EXPECT_FALSE(window.bbZoomW->isEnabled());
    EXPECT_TRUE(window.bbZoomOut->isEnabled());
    EXPECT_TRUE(window.bbZoomIn->isEnabled());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "the page's width is in view";

    QTest::mouseClick(window.bbZoomIn, Qt::LeftButton);
    EXPECT_FALSE(window.bbZoomIn->isEnabled());
    EXPECT_TRUE(window.bbZoomOut->isEnabled());
    EXPECT_TRUE(window.bbZoomW->isEnabled());
    EXPECT_EQ(view->Zoom(), 100);
}

TEST_F(PreviewFixture, ClosingResetsPageAndScrollForTheNextShowing)
{
    showWith(2);
    QTest::mouseClick(window.bbNext, Qt::LeftButton);
    QTest::mouseClick(window.bbZoomW, Qt::LeftButton);
    window.QRPreview1->setVertScrollBarPosition(120);
    ASSERT_EQ(window.QRPreview1->PageNumber(), 2);
    QTest::mouseClick(window.bbClose, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.QRPreview1->PageNumber(), 1);
    EXPECT_EQ(window.QRPreview1->VertScrollBarPosition(), 0);
    EXPECT_EQ(window.QRPreview1->HorzScrollBarPosition(), 0);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(label(), QStringLiteral("Page 1 of 2"));
    EXPECT_FALSE(window.bbPrev->isEnabled());
    EXPECT_TRUE(window.bbNext->isEnabled());
    EXPECT_EQ(window.QRPreview1->Zoom(), 100);
    EXPECT_FALSE(window.bbZoomIn->isEnabled());
    EXPECT_TRUE(window.bbZoomW->isEnabled());
}

TEST_F(PreviewFixture, ClosingByTheWindowsCloseCommandResetsToo)
{
    showWith(2);
    QTest::mouseClick(window.bbNext, Qt::LeftButton);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.QRPreview1->PageNumber(), 1);
    EXPECT_FALSE(window.bbPrev->isEnabled());
}

TEST_F(PreviewFixture, AcceleratorsRunTheirButtons)
{
    // An accelerator shows its button pressed for a moment before it clicks.
    showWith(1);
    press(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.bbZoomOut->isEnabled(); }, 2000))
        << "Alt+O: Zoom Out";
    press(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.bbZoomW->isEnabled(); }, 2000))
        << "Alt+I: Zoom in";
    press(Qt::Key_1, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.bbZoomIn->isEnabled(); }, 2000))
        << "Alt+1: 100%";
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.isVisible(); }, 2000)) << "Alt+C: Close";
}

// ---- as the print command uses it: shown modally by the engine's preview hook

TEST(PreviewHook, EngineShowsTheWindowModallyAndDiscardsThePagesWhenItCloses)
{
    FakeChartSource source;
    TQRPaymentChart chart(&source);
    TfrmPreview window;
    QRPrinter().setPreviewHook([&window] { window.exec(); });
    QString shownLabel;
    int pagesWhileShown = 0;
    QTimer::singleShot(0, &window, [&] {
        shownLabel = window.Label1->text();
        pagesWhileShown = QRPrinter().pageCount();
        QTest::mouseClick(window.bbClose, Qt::LeftButton);
    });
    chart.Rep->preview();
    QRPrinter().setPreviewHook({});
    EXPECT_EQ(shownLabel, QStringLiteral("Page 1 of 1"));
    EXPECT_EQ(pagesWhileShown, 1);
    EXPECT_EQ(QRPrinter().pageCount(), 0);
}

// ---- printing

// The preview with the payment chart's pages, and a failure handler standing in for the
// program's.
class PrintFixture : public PreviewFixture
{
protected:
    void SetUp() override
    {
        window.setOnException([this](QObject *sender, std::exception_ptr error) {
            failureSender = sender;
            ++failures;
            try {
                std::rethrow_exception(error);
            } catch (const EPrintError &) {
                failureWasPrintError = true;
            } catch (...) { }
        });
        QRPrinter().clear();
        chart.Rep->prepare(QRPrinter());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override
    {
        QPrinter &printer = CurrentPrinter();
        printer.setOutputFileName(QString());
        printer.setPrinterName(QString());
        PreviewFixture::TearDown();
    }

    void expectStillOpenAfterFailure()
    {
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(failureWasPrintError);
        EXPECT_EQ(failureSender, window.bbPrint);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QRPrinter().pageCount(), 1);
        EXPECT_EQ(label(), QStringLiteral("Page 1 of 1"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
    }

    FakeChartSource source;
    TQRPaymentChart chart {&source};
    int failures = 0;
    bool failureWasPrintError = false;
    QObject *failureSender = nullptr;
};

TEST_F(PrintFixture, PrintButtonWritesThePdfFileAndClosesThePreview)
{
    // A machine without any printer prints to a PDF file.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    CurrentPrinter().setOutputFileName(pdf);
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QString text = runText(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Chart of Monthly Payments"))) << text.toStdString();
}

TEST_F(PrintFixture, FailedPrintKeepsThePreviewOpenWithItsPages)
{
    QTemporaryDir dir;
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    CurrentPrinter().setOutputFileName(dir.filePath(QStringLiteral("gone/chart.pdf")));
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    expectStillOpenAfterFailure();
}

TEST_F(PrintFixture, FailedPrintCanBeTriedAgain)
{
    QTemporaryDir dir;
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    CurrentPrinter().setOutputFileName(dir.filePath(QStringLiteral("gone/chart.pdf")));
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    ASSERT_EQ(failures, 1);
    CurrentPrinter().setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("chart.pdf"))));
}

// ---- printing through a real print system

// The test's own print system (PrivatePrintSystem.h) with three raw queues that send to its
// listener: "Chart" takes jobs, "Stopped" is stopped, "Refusing" rejects them; "Removed" is there
// to be chosen and then deleted.
class PrivateCups : public PrintFixture
{
protected:
    static void SetUpTestSuite()
    {
        if (!printSystem.start())
            return;
        for (const char *queue : {"Chart", "Stopped", "Refusing", "Removed"})
            if (!printSystem.addQueue(QLatin1String(queue)))
                return;
        if (!printSystem.admin(QStringLiteral("cupsdisable"), {QStringLiteral("Stopped")}))
            return;
        printSystem.admin(QStringLiteral("cupsreject"), {QStringLiteral("Refusing")});
    }

    static void TearDownTestSuite() { printSystem.stop(); }

    void SetUp() override
    {
        if (!printSystem.skipReason().empty())
            GTEST_SKIP() << printSystem.skipReason();
        ASSERT_TRUE(printSystem.failure().empty()) << printSystem.failure();
        PrintFixture::SetUp();
    }

    static void usePrinter(const char *name)
    {
        QPrinter &printer = CurrentPrinter();
        printer.setOutputFileName(QString());
        printer.setPrinterName(QLatin1String(name));
    }

    static inline ratemesh::test::PrivatePrintSystem printSystem;
};

TEST_F(PrivateCups, PrintButtonSendsTheChartToThePrinterAsOneJob)
{
    usePrinter("Chart");
    ASSERT_EQ(CurrentPrinter().outputFormat(), QPrinter::NativeFormat);
    const std::size_t before = printSystem.jobs().size();
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    ASSERT_TRUE(QTest::qWaitFor([&] { return printSystem.jobs().size() > before; }, 30000))
        << "no job reached the printer\n"
        << printSystem.errorLog().toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.pdf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(printSystem.jobs().back());
    out.close();
    const QString text = runText(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const char *expected :
         {"Chart of Monthly Payments", "Loan Amount: $100000", "Interest Rate: 8.75%",
          "Term: 30 years", "$807.07", "Printed at "})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
}

TEST_F(PrivateCups, JobIsNamedAfterTheChart)
{
    usePrinter("Chart");
    const std::size_t before = printSystem.jobs().size();
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    ASSERT_EQ(failures, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return printSystem.jobs().size() > before; }, 30000))
        << printSystem.errorLog().toStdString();
    // The print system's own record of the job, as a printer's queue or a PDF printer shows it.
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "Chart", 0, CUPS_WHICHJOBS_ALL);
    ASSERT_GT(count, 0) << cupsLastErrorString();
    const cups_job_t *last = std::max_element(
        jobs, jobs + count, [](const cups_job_t &a, const cups_job_t &b) { return a.id < b.id; });
    const std::string title = last->title ? last->title : "";
    cupsFreeJobs(count, jobs);
    EXPECT_EQ(title, "Chart of Monthly Payments");
}

TEST_F(PrivateCups, PrinterRemovedAfterItWasChosenKeepsThePreviewOpen)
{
    usePrinter("Removed");
    ASSERT_EQ(CurrentPrinter().printerName(), QStringLiteral("Removed"));
    ASSERT_TRUE(printSystem.admin(QStringLiteral("lpadmin"),
                                  {QStringLiteral("-x"), QStringLiteral("Removed")}))
        << printSystem.failure();
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    expectStillOpenAfterFailure();
}

class PrivateCupsFailures : public PrivateCups, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(PrivateCupsFailures, PrinterThatTakesNoJobKeepsThePreviewOpen)
{
    usePrinter(GetParam());
    ASSERT_EQ(CurrentPrinter().printerName(), QLatin1String(GetParam()));
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    expectStillOpenAfterFailure();
}

INSTANTIATE_TEST_SUITE_P(Preview, PrivateCupsFailures, ::testing::Values("Stopped", "Refusing"),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                             return std::string(param.param);
                         });

} // namespace
