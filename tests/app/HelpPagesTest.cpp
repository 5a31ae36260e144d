// SPDX-License-Identifier: MIT
// The help as the user reads it against the program: the menu page names every command of the
// menus, and no page prints a caption's dots twice.
#include "MainWindowFixture.h"

#include "Resources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>

namespace {

QString helpPage(const QString &name)
{
    QFile file(RatemeshResources::helpRoot() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A menu item's caption as the help prints it: bold, without its accelerator mark.
QString boldCaption(const QAction *action)
{
    QString caption = action->text();
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption.replace(QLatin1String("&&"), QLatin1String("&amp;"));
    return QStringLiteral("<b>") + caption + QStringLiteral("</b>");
}

using HelpPagesTest = MainWindowFixture;

TEST_F(HelpPagesTest, MenuPageNamesEveryCommandOfTheMenus)
{
    const QString page = helpPage(QStringLiteral("commands.html"));
    ASSERT_FALSE(page.isEmpty());
    for (QMenu *menu : {window->File1, window->Internet1, window->Help1, window->mnuPop}) {
        for (const QAction *action : menu->actions()) {
            // A submenu's own items are addresses and choices the page names as a group.
            if (action->isSeparator())
                continue;
            EXPECT_TRUE(page.contains(boldCaption(action)))
                << menu->objectName().toStdString() << ": " << boldCaption(action).toStdString();
        }
    }
}

TEST_F(HelpPagesTest, NoPageEndsACaptionsDotsWithAFullStop)
{
    const QStringList pages
        = QDir(RatemeshResources::helpRoot()).entryList({QStringLiteral("*.html")});
    ASSERT_GE(pages.size(), 10);
    const QRegularExpression fourDots(QStringLiteral("\\.\\.\\.(</b>)?\\."));
    for (const QString &name : pages)
        EXPECT_FALSE(helpPage(name).contains(fourDots)) << name.toStdString();
}

TEST_F(HelpPagesTest, EveryPageIsInTheContents)
{
    const QString contents = helpPage(QStringLiteral("index.html"));
    const QStringList pages
        = QDir(RatemeshResources::helpRoot()).entryList({QStringLiteral("*.html")});
    for (const QString &name : pages) {
        if (name == QLatin1String("index.html"))
            continue;
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1\"").arg(name)))
            << name.toStdString();
    }
}

} // namespace
