// SPDX-License-Identifier: MIT
// The help as the user reads it against the program: the menu page names every command of the
// menus, and no page prints a caption's dots twice.
#include "MainWindowFixture.h"

#include "CoreText.h"
#include "HelpViewer.h"
#include "Resources.h"
#include "Translations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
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

QString pageIn(const QString &root, const QString &name)
{
    QFile file(root + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList matches(const QString &text, const QString &pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch &m : QRegularExpression(pattern).globalMatch(text))
        found << m.captured(1);
    found.sort();
    return found;
}

// The German and French menu pages name every command as the translated menus do.
TEST_F(HelpPagesTest, TranslatedMenuPagesNameEveryCommandOfTheTranslatedMenus)
{
    for (const char *language : {"de", "fr"}) {
        ASSERT_TRUE(InstallTranslations(QString::fromLatin1(language)))
            << language << " "
            << QDir(QStringLiteral(":/translations")).entryList().join(u' ').toStdString();
        window = std::make_unique<TfrmMain>();
        const QString page
            = pageIn(RatemeshResources::helpRootFor(QString::fromLatin1(language)),
                     QStringLiteral("commands.html"));
        ASSERT_FALSE(page.isEmpty()) << language;
        for (QMenu *menu : {window->File1, window->Internet1, window->Help1, window->mnuPop}) {
            for (const QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                // The page writes "’" and no-break spaces as entities or as they are.
                QString caption = boldCaption(action);
                QString shown = page;
                shown.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)));
                EXPECT_TRUE(shown.contains(caption))
                    << language << " " << menu->objectName().toStdString() << ": "
                    << caption.toStdString();
            }
        }
        window.reset();
    }
    InstallTranslations(QStringLiteral("en"));
}

// The German and French help: the same pages as the English, linked the same way, each saying
// its language and giving the viewer its title and keywords.
TEST(TranslatedHelpPagesTest, EveryLanguageHasEveryPageLinkedAsTheEnglish)
{
    const QString english = RatemeshResources::helpRootFor(QStringLiteral("en"));
    const QStringList pages = QDir(english).entryList({QStringLiteral("*.html")}, QDir::Files,
                                                      QDir::Name);
    ASSERT_GE(pages.size(), 10);
    const QRegularExpression fourDots(QStringLiteral("\\.\\.\\.(</b>)?\\."));
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        const QString root = RatemeshResources::helpRootFor(language);
        ASSERT_EQ(root, QStringLiteral(":/help-") + language);
        EXPECT_EQ(QDir(root).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name), pages);
        for (const QString &name : pages) {
            const QString page = pageIn(root, name);
            const std::string where = (language + QLatin1Char('/') + name).toStdString();
            ASSERT_FALSE(page.isEmpty()) << where;
            EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1\">").arg(language))) << where;
            const QString href = QStringLiteral("href=\"([^\"]*)\"");
            EXPECT_EQ(matches(page, href), matches(pageIn(english, name), href)) << where;
            EXPECT_EQ(matches(page, QStringLiteral("<meta name=\"keywords\" content=\"([^\"]+)\"")).size(), 1)
                << where;
            EXPECT_NE(matches(page, QStringLiteral("<title>([^<]+)</title>")),
                      matches(pageIn(english, name), QStringLiteral("<title>([^<]+)</title>")))
                << where << ": the title is the English one";
            EXPECT_FALSE(page.contains(fourDots)) << where;
        }
    }
}

// The help speaks the language the program speaks, and English where it has no pages in it.
TEST(TranslatedHelpPagesTest, TheViewerShowsThePagesOfTheProgramsLanguage)
{
    struct Case
    {
        const char *language;
        const char *root;
        const char *firstTitle; // of the first page after the contents page
    };
    const Case cases[] = {
        {"de_DE.UTF-8", ":/help-de", "Die drei Berechnungsarten"},
        {"fr", ":/help-fr", "Les trois modes de calcul"},
        {"en", ":/help", "The three calculation modes"},
        {"ja_JP", ":/help", "The three calculation modes"},
    };
    for (const Case &c : cases) {
        SetCoreLanguage(c.language);
        EXPECT_EQ(RatemeshResources::helpRoot(), QLatin1String(c.root)) << c.language;
        HelpViewer viewer(RatemeshResources::helpRoot());
        ASSERT_GT(viewer.contentsList()->count(), 1) << c.language;
        EXPECT_EQ(viewer.contentsList()->item(1)->text(), QString::fromUtf8(c.firstTitle))
            << c.language;
        EXPECT_FALSE(viewer.index().isEmpty()) << c.language;
    }
    SetCoreLanguage("en");
}

} // namespace
