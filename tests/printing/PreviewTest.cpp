// SPDX-License-Identifier: MIT
// The print preview window: its design, paging, zoom, keys, close reset and printing, on paper
// through a private print system and into a PDF file.
#include "Preview.h"

#include "ExplorerButton.h"
#include "FakeChartSource.h"
#include "QRPreview.h"
#include "Qrchart.h"
#include "QuickReport.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The private print system of this test process; the test main points CUPS_SERVER at it.
QString privateCupsDir()
{
    return QString::fromStdString(ratemesh::test::privatePrintSystemDir());
}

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

// Takes what the print queue's socket backend sends, one connection per job, as a printer on
// the network would.
class JobListener
{
public:
    bool start()
    {
        m_stop = false;
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_socket, 4) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
        return true;
    }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

    int port() const { return m_port; }

    std::vector<QByteArray> jobs() const
    {
        std::lock_guard lock(m_mutex);
        return m_jobs;
    }

private:
    void run()
    {
        while (!m_stop) {
            pollfd ready {m_socket, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            const int connection = ::accept(m_socket, nullptr, nullptr);
            if (connection < 0)
                continue;
            QByteArray data;
            char buffer[65536];
            for (;;) {
                pollfd in {connection, POLLIN, 0};
                if (::poll(&in, 1, 10000) <= 0)
                    break;
                const ssize_t n = ::read(connection, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                data.append(buffer, n);
            }
            ::close(connection);
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(data);
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_jobs;
};

// A CUPS scheduler of the test's own (tests/printing/private-cupsd), with three raw queues
// that send to the listener: "Chart" takes jobs, "Stopped" is stopped, "Refusing" rejects them;
// "Removed" is there to be chosen and then deleted.
class PrivateCups : public PrintFixture
{
protected:
    static void SetUpTestSuite()
    {
        skipReason.clear();
        setupFailure.clear();
        const QString cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        if (cupsd.isEmpty()) {
            skipReason = "cupsd is not installed (Debian package cups), so no print system can run";
            return;
        }
        QDir(privateCupsDir()).removeRecursively();
        if (!listener.start()) {
            setupFailure = "could not open a local port for the print queue";
            return;
        }
        const std::filesystem::path script
            = std::filesystem::path(__FILE__).parent_path() / "private-cupsd";
        scheduler = new QProcess;
        scheduler->setProcessChannelMode(QProcess::MergedChannels);
        scheduler->start(QString::fromStdString(script.string()), {privateCupsDir()});
        if (!scheduler->waitForStarted(5000)) {
            setupFailure = "could not start " + script.string();
            return;
        }
        if (!waitForScheduler()) {
            setupFailure = "the private cupsd did not come up: "
                + QString::fromLocal8Bit(scheduler->readAll()).toStdString() + "\n"
                + errorLog().toStdString();
            return;
        }
        const QString device = QStringLiteral("socket://127.0.0.1:%1").arg(listener.port());
        for (const char *queue : {"Chart", "Stopped", "Refusing", "Removed"})
            if (!admin(QStringLiteral("lpadmin"),
                       {QStringLiteral("-p"), QLatin1String(queue), QStringLiteral("-v"), device,
                        QStringLiteral("-E")}))
                return;
        if (!admin(QStringLiteral("cupsdisable"), {QStringLiteral("Stopped")})
            || !admin(QStringLiteral("cupsreject"), {QStringLiteral("Refusing")}))
            return;
    }

    static void TearDownTestSuite()
    {
        if (scheduler) {
            scheduler->terminate();
            if (!scheduler->waitForFinished(10000))
                scheduler->kill();
            scheduler->waitForFinished(5000);
            delete scheduler;
            scheduler = nullptr;
        }
        listener.stop();
        QDir(privateCupsDir()).removeRecursively();
    }

    void SetUp() override
    {
        if (!skipReason.empty())
            GTEST_SKIP() << skipReason;
        ASSERT_TRUE(setupFailure.empty()) << setupFailure;
        PrintFixture::SetUp();
    }

    static void usePrinter(const char *name)
    {
        QPrinter &printer = CurrentPrinter();
        printer.setOutputFileName(QString());
        printer.setPrinterName(QLatin1String(name));
    }

    static QString errorLog()
    {
        QFile log(privateCupsDir() + QStringLiteral("/log/error_log"));
        if (!log.open(QIODevice::ReadOnly))
            return QStringLiteral("(no error log)");
        QString text;
        for (const QByteArray &line : log.readAll().split('\n'))
            if (line.startsWith("E ") || line.startsWith("W "))
                text += QString::fromLocal8Bit(line) + QLatin1Char('\n');
        return text;
    }

    static bool admin(const QString &command, const QStringList &args)
    {
        const QString program = QStandardPaths::findExecutable(
            command, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program.isEmpty() ? command : program, args);
        if (process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0)
            return true;
        setupFailure = (command + QLatin1Char(' ') + args.join(QLatin1Char(' '))
                        + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll()))
                           .toStdString();
        return false;
    }

private:
    static bool waitForScheduler()
    {
        const std::string path = (privateCupsDir() + QStringLiteral("/cups.sock")).toStdString();
        for (int attempt = 0; attempt < 150; ++attempt) {
            if (scheduler->state() == QProcess::NotRunning)
                return false;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            const bool up
                = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            ::close(fd);
            if (up)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    static inline std::string skipReason;
    static inline QProcess *scheduler = nullptr;

protected:
    static inline std::string setupFailure;
    static inline JobListener listener;
};

TEST_F(PrivateCups, PrintButtonSendsTheChartToThePrinterAsOneJob)
{
    usePrinter("Chart");
    ASSERT_EQ(CurrentPrinter().outputFormat(), QPrinter::NativeFormat);
    const std::size_t before = listener.jobs().size();
    QTest::mouseClick(window.bbPrint, Qt::LeftButton);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.jobs().size() > before; }, 30000))
        << "no job reached the printer\n"
        << errorLog().toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.pdf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(listener.jobs().back());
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

TEST_F(PrivateCups, PrinterRemovedAfterItWasChosenKeepsThePreviewOpen)
{
    usePrinter("Removed");
    ASSERT_EQ(CurrentPrinter().printerName(), QStringLiteral("Removed"));
    ASSERT_TRUE(admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("Removed")}))
        << setupFailure;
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
