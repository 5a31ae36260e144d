// SPDX-License-Identifier: MIT
// The help viewer over the program's own pages: contents, keyword search, the page on the viewer.
#include "HelpViewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#if __has_include("Resources.h")
#include "Resources.h"
#define RATEMESH_HAVE_RESOURCES 1
#endif

namespace {

class HelpViewerTest : public testing::Test
{
protected:
    void SetUp() override
    {
#ifdef RATEMESH_HAVE_RESOURCES
        if (!RatemeshResources::helpAvailable())
            GTEST_SKIP() << "help pages not linked into this build";
        // The pages are compiled in: a working directory without any help files must not
        // matter.
        m_savedDir = QDir::currentPath();
        QDir::setCurrent(m_emptyDir.path());
        viewer = std::make_unique<HelpViewer>(RatemeshResources::helpRoot());
#else
        GTEST_SKIP() << "help pages not built (no GUI build)";
#endif
    }
    void TearDown() override
    {
        viewer.reset();
        if (!m_savedDir.isEmpty())
            QDir::setCurrent(m_savedDir);
    }

    QString shownTitle() const
    {
        return viewer->browser()->document()->metaInformation(QTextDocument::DocumentTitle);
    }

    std::unique_ptr<HelpViewer> viewer;

private:
    QTemporaryDir m_emptyDir;
    QString m_savedDir;
};

TEST_F(HelpViewerTest, ContentsShowsTheContentsPageAndListsEveryTopic)
{
    viewer->showContents();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("index.html"));
    EXPECT_EQ(shownTitle(), QStringLiteral("Ratemesh 32 Help"));
    EXPECT_EQ(viewer->tabs()->currentIndex(), 0);

    QStringList titles;
    for (int i = 0; i < viewer->contentsList()->count(); ++i)
        titles << viewer->contentsList()->item(i)->text();
    EXPECT_EQ(titles,
              (QStringList {"Ratemesh 32 Help", "The three calculation modes", "Entering numbers",
                            "Increments", "Reading the loan grid", "The loan schedule",
                            "Refinancing a loan", "Printing and print preview", "The disclaimer",
                            "Menus, toolbar and status line", "Files and settings",
                            "Using the help viewer"}));
}

TEST_F(HelpViewerTest, EveryTopicOfTheContentsOpens)
{
    for (int i = 0; i < viewer->contentsList()->count(); ++i) {
        QListWidgetItem *item = viewer->contentsList()->item(i);
        viewer->contentsList()->itemClicked(item);
        EXPECT_EQ(shownTitle(), item->text()) << "page " << i;
        EXPECT_FALSE(viewer->browser()->toPlainText().trimmed().isEmpty()) << "page " << i;
    }
}

TEST_F(HelpViewerTest, SearchWithAnEmptyKeywordListsTheWholeIndex)
{
    viewer->showSearch(QString());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->tabs()->currentIndex(), 1);
    EXPECT_TRUE(viewer->searchEdit()->text().isEmpty());
    int shown = 0;
    for (int i = 0; i < viewer->indexList()->count(); ++i)
        shown += viewer->indexList()->item(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, viewer->indexList()->count());
    EXPECT_GT(shown, 40) << "every page brings its keywords";
}

TEST_F(HelpViewerTest, TypingNarrowsTheIndexAndEnterOpensTheFirstMatch)
{
    viewer->showSearch(QString());
    QTest::keyClicks(viewer->searchEdit(), QStringLiteral("overt"));
    QStringList shown;
    for (int i = 0; i < viewer->indexList()->count(); ++i) {
        if (!viewer->indexList()->item(i)->isHidden())
            shown << viewer->indexList()->item(i)->text();
    }
    EXPECT_EQ(shown, QStringList {"overtype"});
    QTest::keyClick(viewer->searchEdit(), Qt::Key_Return);
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("fields.html"));
}

TEST_F(HelpViewerTest, AKeywordOfSeveralPagesNamesEachPage)
{
    const QStringList labels = viewer->matchingLabels(QStringLiteral("rows"));
    EXPECT_TRUE(labels.contains(QStringLiteral("rows (Increments)")));
    EXPECT_TRUE(labels.contains(QStringLiteral("rows (Reading the loan grid)")));
}

TEST_F(HelpViewerTest, SearchIgnoresCase)
{
    EXPECT_EQ(viewer->matchingLabels(QStringLiteral("YELLOW")),
              QStringList {QStringLiteral("yellow cross")});
}

TEST_F(HelpViewerTest, HowToUseShowsThePageOnTheViewer)
{
    viewer->showHowToUse();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("usinghelp.html"));
    EXPECT_EQ(shownTitle(), QStringLiteral("Using the help viewer"));
}

TEST_F(HelpViewerTest, LinksBetweenPagesAreFollowedAndBackReturns)
{
    viewer->showContents();
    viewer->browser()->anchorClicked(QUrl(QStringLiteral("grid.html")));
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("grid.html"));
    viewer->browser()->backward();
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("index.html"));
    // The keys the page on using the viewer promises.
    QTest::keyClick(viewer->browser(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("grid.html"));
    QTest::keyClick(viewer->browser(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(viewer->currentPage(), QStringLiteral("index.html"));
}

// From the keyboard: the viewer opens with the focus in the page, Tab goes from link to link
// in it, and Enter follows the link.
TEST_F(HelpViewerTest, OpensOnThePageWhoseLinksTabReachesAndEnterFollows)
{
    viewer->showContents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.get()));
    QTextBrowser *page = viewer->browser();
    EXPECT_TRUE(page->hasFocus()) << "the focus is in the page, not on the tab bar";
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(page->hasFocus());
    const QTextCursor link = page->textCursor();
    ASSERT_TRUE(link.hasSelection()) << "Tab selects the first link";
    EXPECT_TRUE(link.charFormat().isAnchor());
    const QString target = QUrl(link.charFormat().anchorHref()).fileName();
    ASSERT_FALSE(target.isEmpty());
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(viewer->currentPage(), target);
    EXPECT_NE(viewer->currentPage(), QStringLiteral("index.html"));
}

TEST_F(HelpViewerTest, OneViewerServesAWindow)
{
    QWidget owner;
    HelpViewer *first = HelpViewer::forWindow(&owner, viewer->root());
    HelpViewer *second = HelpViewer::forWindow(&owner, viewer->root());
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->parentWidget(), &owner);
    EXPECT_TRUE(first->isWindow());
}

// Escape closes the viewer wherever the focus is in it, and it opens again afterwards.
TEST_F(HelpViewerTest, EscapeClosesTheViewerFromEachOfItsParts)
{
    const std::vector<std::pair<const char *, std::function<QWidget *()>>> parts {
        {"page", [&] { return static_cast<QWidget *>(viewer->browser()); }},
        {"contents", [&] { return static_cast<QWidget *>(viewer->contentsList()); }},
        {"search field",
         [&] {
             viewer->tabs()->setCurrentIndex(1);
             QTest::keyClicks(viewer->searchEdit(), QStringLiteral("lo"));
             return static_cast<QWidget *>(viewer->searchEdit());
         }},
        {"keywords",
         [&] {
             viewer->tabs()->setCurrentIndex(1);
             return static_cast<QWidget *>(viewer->indexList());
         }},
    };
    for (const auto &[what, focus] : parts) {
        SCOPED_TRACE(what);
        viewer->showContents();
        viewer->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.get()));
        QWidget *target = focus();
        target->setFocus();
        ASSERT_TRUE(target->hasFocus());
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible());
    }
    viewer->showHowToUse();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentPage(), HelpViewer::HowToUsePage);
}

// The frames of the main window and of the viewer, in screen pixels: the viewer opens beside
// the window where the screen has room, or else centred on it, never past the screen's edges.
struct Placement
{
    const char *what;
    QRect screen;
    QRect owner;
    QSize viewer;
    QPoint expected;
    QSize expectedSize;
};

void PrintTo(const Placement &p, std::ostream *os)
{
    *os << p.what;
}

class HelpViewerPlacementTest : public testing::TestWithParam<Placement>
{
};

TEST_P(HelpViewerPlacementTest, OpensBesideTheWindowOrCentredOnIt)
{
    const Placement &p = GetParam();
    const QRect frame = HelpViewer::placeBeside(p.owner, p.viewer, p.screen);
    EXPECT_EQ(frame.topLeft(), p.expected);
    EXPECT_EQ(frame.size(), p.expectedSize);
    EXPECT_TRUE(p.screen.contains(frame)) << "outside the screen";
}

const Placement kPlacements[] = {
    // 100 + 572 + 8 = 680; 680 + 780 = 1460 fits in 1600.
    {"room on the right",
     {0, 0, 1600, 1200},
     {100, 100, 572, 455},
     {780, 540},
     {680, 100},
     {780, 540}},
    // On the right 900 + 572 + 8 + 780 > 1600; on the left 900 - 8 - 780 = 112.
    {"room on the left only",
     {0, 0, 1600, 1200},
     {900, 100, 572, 455},
     {780, 540},
     {112, 100},
     {780, 540}},
    // Level with the window's top would end below the screen: 1200 - 540 = 660.
    {"kept above the screen's bottom",
     {0, 0, 1600, 1200},
     {100, 700, 572, 455},
     {780, 540},
     {680, 660},
     {780, 540}},
    // The window centred on a 1920 screen leaves 674 on either side: 674 - 8 = 666 wide, more
    // than two thirds of 780 (520), on the right from 674 + 572 + 8 = 1254.
    {"narrowed to fit beside",
     {0, 0, 1920, 1080},
     {674, 312, 572, 455},
     {780, 540},
     {1254, 312},
     {666, 540}},
    // 354 - 8 = 346 on either side, less than 520: the centre of (354, 284, 572 x 455) is
    // (639, 511); a 780 x 540 frame around it starts at 639 - 389 = 250 and 511 - 269 = 242.
    {"no room beside",
     {0, 0, 1280, 1024},
     {354, 284, 572, 455},
     {780, 540},
     {250, 242},
     {780, 540}},
    // Centred on a window in the corner would start at (-104, -42): kept on the screen.
    {"centred but inside the screen",
     {0, 0, 800, 600},
     {0, 0, 572, 455},
     {780, 540},
     {0, 0},
     {780, 540}},
    // A second screen to the right, with a panel along its top: 1700 + 572 + 8 + 400 fits.
    {"on a second screen",
     {1600, 30, 1280, 994},
     {1700, 10, 572, 455},
     {400, 300},
     {2280, 30},
     {400, 300}},
    {"larger than the screen",
     {0, 0, 640, 480},
     {10, 10, 572, 455},
     {780, 540},
     {0, 0},
     {640, 480}},
};

INSTANTIATE_TEST_SUITE_P(Screens, HelpViewerPlacementTest, testing::ValuesIn(kPlacements));

TEST_F(HelpViewerTest, OpensBesideTheWindowItHelpsWith)
{
    QWidget owner;
    owner.setGeometry(20, 20, 300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    HelpViewer *help = HelpViewer::forWindow(&owner, viewer->root());
    help->resize(250, 180);
    help->showContents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->frameGeometry().topLeft(), owner.frameGeometry().topRight() + QPoint(9, 0));
    // Closed and opened again, it comes back beside the window.
    help->move(0, 0);
    help->close();
    help->showSearch(QString());
    EXPECT_EQ(help->frameGeometry().topLeft(), owner.frameGeometry().topRight() + QPoint(9, 0));
}

TEST(HelpViewerMissingPages, AFolderWithoutPagesGivesAnEmptyViewerNotAFailure)
{
    QTemporaryDir empty;
    HelpViewer viewer(empty.path());
    viewer.showContents();
    EXPECT_EQ(viewer.contentsList()->count(), 0);
    EXPECT_TRUE(viewer.index().isEmpty());
}

} // namespace
