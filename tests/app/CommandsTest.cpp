// SPDX-License-Identifier: MIT
// The main window's commands: disclaimer, about, exit, help, the internet links, printer setup.
#include "MainWindowFixture.h"

#include "About.h"
#include "HelpViewer.h"
#include "QuickReport.h"
#include "UrlLabel.h"

#include <functional>
#include <vector>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class CommandsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_previousOpener = TUrlLabel::setOpener([this](const QString &t) { opened.push_back(t); });
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        TUrlLabel::setOpener(m_previousOpener);
    }

    // Runs `action`, which may open modal dialogs; each one is handed to `inspect` once and
    // then closed with Escape's result, so no test hangs in a nested event loop.
    int modalsDuring(const std::function<void()> &action,
                     const std::function<void(QDialog *)> &inspect = {})
    {
        int seen = 0;
        QPointer<QWidget> last;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog == last)
                return;
            last = dialog;
            ++seen;
            if (inspect)
                inspect(dialog);
            dialog->reject();
        });
        poll.start();
        action();
        poll.stop();
        return seen;
    }

    QStringList gridTexts() const
    {
        QStringList texts;
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 12; ++r)
                texts << window->grdLS->cell(c, r);
        return texts;
    }

    QStringList fieldTexts() const
    {
        return {window->edtLoan->text(), window->edtTerm->text(), window->edtInterest->text(),
                window->edtPayment->text()};
    }

    void computeTable()
    {
        press(Qt::Key_Tab);
        ASSERT_EQ(GridCalculated, 1);
    }

    std::vector<QString> opened;

private:
    TUrlLabel::Opener m_previousOpener;
};

// --- Disclaimer -------------------------------------------------------------------------------

TEST_F(CommandsTest, DisclaimerDisablesTheGridTheToolbarAndTheTitle)
{
    QTest::mouseClick(window->btnDisclaim, Qt::LeftButton);
    EXPECT_TRUE(window->pnlDisclaim->isVisible());
    EXPECT_FALSE(window->grdLS->isEnabled());
    EXPECT_FALSE(window->btnExit->isEnabled());
    EXPECT_FALSE(window->btnHelp->isEnabled());
    EXPECT_FALSE(window->btnPrint->isEnabled());
    EXPECT_FALSE(window->btnDisclaim->isEnabled());
    EXPECT_FALSE(window->lblTitle->isEnabled());
    // The menus, the pop-up menu and the fields stay usable.
    EXPECT_TRUE(window->MainMenu1->isEnabled());
    EXPECT_TRUE(window->Exit1->isEnabled());
    EXPECT_TRUE(window->mnuPopAbout->isEnabled());
    EXPECT_TRUE(window->edtLoan->isEnabled());
    EXPECT_TRUE(window->btnAgree->isEnabled());
}

TEST_F(CommandsTest, AgreeBeforeAnyTableLeavesPrintPreviewDisabled)
{
    QTest::mouseClick(window->btnDisclaim, Qt::LeftButton);
    QTest::mouseClick(window->btnAgree, Qt::LeftButton);
    EXPECT_FALSE(window->pnlDisclaim->isVisible());
    EXPECT_TRUE(window->grdLS->isEnabled());
    EXPECT_TRUE(window->btnExit->isEnabled());
    EXPECT_TRUE(window->btnHelp->isEnabled());
    EXPECT_TRUE(window->btnDisclaim->isEnabled());
    EXPECT_TRUE(window->lblTitle->isEnabled());
    EXPECT_FALSE(window->btnPrint->isEnabled());
    EXPECT_FALSE(window->mnuPopPrint->isEnabled());
}

TEST_F(CommandsTest, AgreeAfterATableReenablesPrintPreview)
{
    computeTable();
    QTest::mouseClick(window->btnDisclaim, Qt::LeftButton);
    EXPECT_FALSE(window->btnPrint->isEnabled());
    EXPECT_TRUE(window->mnuPopPrint->isEnabled()) << "the pop-up menu keeps its state";
    QTest::mouseClick(window->btnAgree, Qt::LeftButton);
    EXPECT_TRUE(window->btnPrint->isEnabled());
    EXPECT_TRUE(window->mnuPopPrint->isEnabled());
}

TEST_F(CommandsTest, WhileTheDisclaimerShowsTheGridIgnoresClicks)
{
    QTest::mouseClick(window->btnDisclaim, Qt::LeftButton);
    const QStringList before = gridTexts();
    clickCell(2, 3);
    EXPECT_EQ(gridTexts(), before);
    EXPECT_EQ(GridCalculated, 0) << "a click on the grid would have computed the table";
}

TEST_F(CommandsTest, WhileTheDisclaimerShowsTheTitleOpensNoAboutBox)
{
    QTest::mouseClick(window->btnDisclaim, Qt::LeftButton);
    const int boxes = modalsDuring([&] {
        QTest::mouseClick(window->lblTitle, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(30);
    });
    EXPECT_EQ(boxes, 0);
}

TEST_F(CommandsTest, WhileTheDisclaimerShowsTheFieldsStillCompute)
{
    QTest::mouseClick(window->btnDisclaim, Qt::LeftButton);
    window->edtLoan->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(GridCalculated, 1);
    EXPECT_EQ(window->grdLS->cell(4, 6), QStringLiteral(" $786.70"));
    EXPECT_TRUE(window->pnlDisclaim->isVisible());
    EXPECT_FALSE(window->btnPrint->isEnabled()) << "the toolbar stays locked under the notice";
    QTest::mouseClick(window->btnAgree, Qt::LeftButton);
    EXPECT_TRUE(window->btnPrint->isEnabled());
}

// --- About ------------------------------------------------------------------------------------

TEST_F(CommandsTest, AboutOpenedTwiceShowsAFreshBoxEachTimeAndFreesIt)
{
    std::vector<QPointer<QDialog>> boxes;
    const int shown = modalsDuring(
        [&] {
            window->mnuHelpAboutClick(window->About1);
            window->mnuHelpAboutClick(window->About1);
        },
        [&](QDialog *d) {
            EXPECT_NE(qobject_cast<TAboutBox *>(d), nullptr);
            EXPECT_TRUE(d->isModal());
            for (const QPointer<QDialog> &earlier : boxes)
                EXPECT_TRUE(earlier.isNull()) << "the earlier box is freed before the next";
            boxes.emplace_back(d);
        });
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].isNull());
    EXPECT_TRUE(boxes[1].isNull());
}

TEST_F(CommandsTest, AboutLeavesInputsAndGridAsTheyWere)
{
    computeTable();
    const QStringList grid = gridTexts();
    const QStringList fields = fieldTexts();
    const CalcMode mode = window->calcMode();
    modalsDuring([&] {
        window->About1->trigger();
        window->About1->trigger();
    });
    EXPECT_EQ(gridTexts(), grid);
    EXPECT_EQ(fieldTexts(), fields);
    EXPECT_EQ(window->calcMode(), mode);
    EXPECT_TRUE(window->btnPrint->isEnabled());
    EXPECT_TRUE(messages.isEmpty());
}

struct AboutSource
{
    const char *name;
    std::function<void(TfrmMain &)> invoke;
    friend void PrintTo(const AboutSource &c, std::ostream *os) { *os << c.name; }
};

class AboutSourceTest : public CommandsTest, public testing::WithParamInterface<AboutSource>
{
};

TEST_P(AboutSourceTest, OpensTheAboutBox)
{
    QString title;
    const int shown = modalsDuring([&] { GetParam().invoke(*window); },
                                   [&](QDialog *d) { title = d->windowTitle(); });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(title, QStringLiteral("Compliments of Millbranch Software"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AboutSourceTest,
    testing::Values(AboutSource {"HelpMenu", [](TfrmMain &w) { w.About1->trigger(); }},
                    AboutSource {"PopupMenu", [](TfrmMain &w) { w.mnuPopAbout->trigger(); }},
                    AboutSource {"TitleLabel",
                                 [](TfrmMain &w) {
                                     QTest::mouseClick(w.lblTitle, Qt::LeftButton, {},
                                                       QPoint(5, 5));
                                 }}),
    [](const testing::TestParamInfo<AboutSource> &row) { return std::string(row.param.name); });

// --- Exit -------------------------------------------------------------------------------------

struct ExitSource
{
    const char *name;
    std::function<void(TfrmMain &)> invoke;
    friend void PrintTo(const ExitSource &c, std::ostream *os) { *os << c.name; }
};

class ExitTest : public CommandsTest, public testing::WithParamInterface<ExitSource>
{
};

TEST_P(ExitTest, ClosesTheWindowWithoutAQuestion)
{
    computeTable(); // even with a table on screen there is nothing to save
    const int dialogs = modalsDuring([&] { GetParam().invoke(*window); });
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ExitTest,
    testing::Values(ExitSource {"Toolbar",
                                [](TfrmMain &w) { QTest::mouseClick(w.btnExit, Qt::LeftButton); }},
                    ExitSource {"FileMenu", [](TfrmMain &w) { w.Exit1->trigger(); }},
                    ExitSource {"PopupMenu", [](TfrmMain &w) { w.mnuPopExit->trigger(); }}),
    [](const testing::TestParamInfo<ExitSource> &row) { return std::string(row.param.name); });

// --- Internet ---------------------------------------------------------------------------------

struct InternetCase
{
    const char *name;
    std::function<QAction *(TfrmMain &)> item;
    const char *expected;
    friend void PrintTo(const InternetCase &c, std::ostream *os) { *os << c.name; }
};

class InternetTest : public CommandsTest, public testing::WithParamInterface<InternetCase>
{
};

TEST_P(InternetTest, MenuItemOpensItsAddressThroughTheHiddenLink)
{
    GetParam().item(*window)->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), QString::fromLatin1(GetParam().expected));
    for (TUrlLabel *link : {window->UrlMillbranch, window->UrlSuggest, window->UrlEmailSupport,
                            window->UrlEmailSuggest})
        EXPECT_FALSE(link->isVisible()) << link->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, InternetTest,
    testing::Values(InternetCase {"HomePage", [](TfrmMain &w) { return w.mnuInternetWebHome; },
                                  "https://www.millbranch.example/"},
                    InternetCase {"SuggestionBox", [](TfrmMain &w) { return w.SuggestionBox1; },
                                  "https://www.millbranch.example/suggest.htm"},
                    InternetCase {"SendSuggestions", [](TfrmMain &w) { return w.SendSuggestions1; },
                                  "mailto:suggestions@millbranch.example"},
                    InternetCase {"ContactTechSupport",
                                  [](TfrmMain &w) { return w.ContactTechSupport1; },
                                  "mailto:support@millbranch.example"},
                    InternetCase {"SupportAddress", [](TfrmMain &w) { return w.SupportAddress1; },
                                  "mailto:support@millbranch.example"}),
    [](const testing::TestParamInfo<InternetCase> &row) { return std::string(row.param.name); });

// --- Help -------------------------------------------------------------------------------------

class HelpCommandsTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        // The pages are inside the program: a working directory without them must not matter.
        m_savedDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_emptyDir.path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(m_savedDir);
        CommandsTest::TearDown();
    }

    HelpViewer *viewer() const { return window->findChild<HelpViewer *>(); }

private:
    QTemporaryDir m_emptyDir;
    QString m_savedDir;
};

TEST_F(HelpCommandsTest, ContentsFromTheMenuAndTheToolbarShowTheContentsPage)
{
    window->Contents1->trigger();
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_EQ(viewer()->currentPage(), QStringLiteral("index.html"));
    EXPECT_GT(viewer()->contentsList()->count(), 5);

    viewer()->openPage(QStringLiteral("grid.html"));
    QTest::mouseClick(window->btnHelp, Qt::LeftButton);
    EXPECT_EQ(viewer()->currentPage(), QStringLiteral("index.html"));
    EXPECT_EQ(window->findChildren<HelpViewer *>().size(), 1) << "one viewer serves the window";
}

TEST_F(HelpCommandsTest, SearchOpensTheKeywordIndexWithAnEmptyKeyword)
{
    window->SearchforHelpOn1->trigger();
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_EQ(viewer()->tabs()->currentIndex(), 1);
    EXPECT_TRUE(viewer()->searchEdit()->text().isEmpty());
    EXPECT_FALSE(viewer()->index().isEmpty());
}

TEST_F(HelpCommandsTest, HowToUseHelpShowsThePageOnTheViewer)
{
    window->HowtoUseHelp1->trigger();
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->currentPage(), QStringLiteral("usinghelp.html"));
}

TEST_F(HelpCommandsTest, TheViewerClosesWithTheProgram)
{
    window->Contents1->trigger();
    QPointer<HelpViewer> help = viewer();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isWindow());
    window.reset();
    EXPECT_TRUE(help.isNull());
}

// --- Printer setup ----------------------------------------------------------------------------

TEST_F(CommandsTest, PrintSetupOpensQtsPrintDialogOnTheApplicationsPrinter)
{
    QPrinter *shownFor = nullptr;
    const QString printerBefore = CurrentPrinter().printerName();
    const int shown = modalsDuring([&] { window->PrintSetup1->trigger(); },
                                   [&](QDialog *d) {
                                       if (auto *p = qobject_cast<QPrintDialog *>(d))
                                           shownFor = p->printer();
                                   });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownFor, &CurrentPrinter());
    EXPECT_EQ(CurrentPrinter().printerName(), printerBefore) << "a cancel changes nothing";
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
