// SPDX-License-Identifier: MIT
// The help viewer over the program's own pages: contents, keyword search, the page on the viewer.
#include "HelpViewer.h"

#include <gtest/gtest.h>

#include <memory>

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
                            "Increments", "Reading the loan grid", "The loan schedule", "Printing and print preview",
                            "The disclaimer", "Menus, toolbar and status line",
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

TEST_F(HelpViewerTest, OneViewerServesAWindow)
{
    QWidget owner;
    HelpViewer *first = HelpViewer::forWindow(&owner, viewer->root());
    HelpViewer *second = HelpViewer::forWindow(&owner, viewer->root());
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->parentWidget(), &owner);
    EXPECT_TRUE(first->isWindow());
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
