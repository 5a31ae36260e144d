// SPDX-License-Identifier: MIT
// The program on the desktop: every window shows the program's icon, and nothing the program
// does, Qt's file dialog included, leaves settings behind after the run.
#include "KeptSettings.h"
#include "LoanFiles.h"
#include "MainWindowFixture.h"
#include "ProgramIcon.h"

#include "About.h"
#include "HelpViewer.h"
#include "Preview.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The icon's centre cell, where its yellow row and column cross, is #f2b705 (the SVG's
// rect at 72.8..90.4 of 128); at 32 px that is the pixel (20, 20).
QColor centreOfIcon(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().pixelColor(20, 20);
}

bool isIconCentreYellow(const QIcon &icon)
{
    const QColor c = centreOfIcon(icon);
    return qAbs(c.red() - 0xf2) <= 8 && qAbs(c.green() - 0xb7) <= 8 && c.blue() <= 0x20
        && c.alpha() == 255;
}

// An icon theme of one icon: a 32 px "ratemesh32" in plain red, in the hicolor theme.
class RedThemeIcon
{
public:
    RedThemeIcon()
    {
        const QString theme = m_dir.path() + QStringLiteral("/hicolor");
        QDir().mkpath(theme + QStringLiteral("/32x32/apps"));
        QFile index(theme + QStringLiteral("/index.theme"));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                        "[32x32/apps]\nSize=32\nType=Fixed\n");
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        red.save(theme + QStringLiteral("/32x32/apps/ratemesh32.png"));
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Runs with the icon themes found only under `paths`, never the machine's own.
class IconThemes
{
public:
    explicit IconThemes(const QStringList &paths)
        : m_paths(QIcon::themeSearchPaths())
        , m_name(QIcon::themeName())
    {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    ~IconThemes()
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_name);
    }

private:
    QStringList m_paths;
    QString m_name;
};

TEST(ProgramIconTest, IsTheThemesIconWhereTheThemeHasOne)
{
    RedThemeIcon theme;
    IconThemes themes({theme.path()});
    EXPECT_EQ(centreOfIcon(ProgramIcon()), QColor(Qt::red));
}

TEST(ProgramIconTest, IsTheBuiltInIconWhereTheThemeHasNone)
{
    QTemporaryDir empty;
    IconThemes themes({empty.path()});
    EXPECT_TRUE(isIconCentreYellow(ProgramIcon()))
        << centreOfIcon(ProgramIcon()).name().toStdString();
}

TEST(ProgramIconTest, BuiltInIconIsDrawnAtTheSizesAWindowManagerAsksFor)
{
    const QIcon icon = BuiltInProgramIcon();
    ASSERT_FALSE(icon.availableSizes().isEmpty());
    for (const QSize &size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        // The corners of the rounded square are transparent, its middle is not.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << size.width();
        EXPECT_EQ(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255)
            << size.width();
    }
}

class EveryWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        themes = std::make_unique<IconThemes>(QStringList {empty.path()});
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        themes.reset();
    }

    QTemporaryDir empty;
    std::unique_ptr<IconThemes> themes;
};

TEST_F(EveryWindowTest, ShowsTheProgramIcon)
{
    ASSERT_TRUE(isIconCentreYellow(window->windowIcon()));
    TAboutBox about;
    TfrmPreview preview;
    HelpViewer help(RatemeshResources::helpRoot());
    window->CalculatePaymentTable(window.get());
    QWidget *schedule = nullptr;
    const QWidgetList before = QApplication::topLevelWidgets();
    window->openSchedule(4, 6);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isWindow() && w->isVisible())
            schedule = w;
    ASSERT_NE(schedule, nullptr) << "no schedule window opened";
    for (QWidget *w : std::initializer_list<QWidget *> {&about, &preview, &help, schedule})
        EXPECT_TRUE(isIconCentreYellow(w->windowIcon())) << w->metaObject()->className();
    schedule->close();
}

// Redirects the user's configuration folder (XDG_CONFIG_HOME) for one test, and Qt's
// settings with it.
class PrivateConfigFolder
{
public:
    PrivateConfigFolder()
        : m_saved(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    ~PrivateConfigFolder()
    {
        qputenv("XDG_CONFIG_HOME", m_saved);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QString path() const { return m_dir.path(); }
    QStringList files() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

// A file dialog as the schedule's Save as CSV and Print Setup open it: Qt's own, shown in a
// folder and closed again.
void openAndCloseAFileDialog(const QString &folder)
{
    QFileDialog dialog(nullptr, QStringLiteral("Save Schedule as CSV"), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    dialog.close();
}

TEST(KeptSettingsTest, WithoutItQtsFileDialogWritesTheUsersConfigurationFolder)
{
    // What the program guards against: the dialog writes QtProject.conf as it goes.
    PrivateConfigFolder config;
    QTemporaryDir documents;
    openAndCloseAFileDialog(documents.path());
    EXPECT_TRUE(config.files().contains(QStringLiteral("QtProject.conf")))
        << config.files().join(' ').toStdString();
}

TEST(KeptSettingsTest, TheFileDialogKeepsItsStateOnlyWhileTheProgramRuns)
{
    PrivateConfigFolder config;
    QTemporaryDir documents;
    QString runFolder;
    {
        KeptSettings kept;
        runFolder = kept.folder();
        ASSERT_TRUE(QDir(runFolder).exists());
        openAndCloseAFileDialog(documents.path());
        // During the run the dialog finds where it was (its last folder) ...
        QSettings dialogSettings(QSettings::UserScope, QStringLiteral("QtProject"));
        EXPECT_TRUE(dialogSettings.fileName().startsWith(runFolder))
            << dialogSettings.fileName().toStdString();
        EXPECT_TRUE(dialogSettings.value(QStringLiteral("FileDialog/lastVisited"))
                        .toString()
                        .endsWith(QFileInfo(documents.path()).fileName()))
            << dialogSettings.value(QStringLiteral("FileDialog/lastVisited"))
                   .toString()
                   .toStdString();
    }
    // ... and after it, nothing is left: not in the user's folder, not in the run's.
    EXPECT_TRUE(config.files().isEmpty()) << config.files().join(' ').toStdString();
    EXPECT_FALSE(QDir(runFolder).exists()) << runFolder.toStdString();
}

// The one thing kept: the recent loans, in the user's configuration folder, from one run to the
// next; the dialogs' state still goes with the run.
TEST(KeptSettingsTest, TheRecentLoansOutliveTheRun)
{
    PrivateConfigFolder config;
    QTemporaryDir documents;
    {
        KeptSettings kept;
        RecentLoans::remember(QStringLiteral("/loans/offer.ratemesh"));
        openAndCloseAFileDialog(documents.path());
    }
    EXPECT_EQ(config.files(), QStringList {QStringLiteral("ratemesh32")});
    EXPECT_EQ(QDir(config.path() + QStringLiteral("/ratemesh32")).entryList(QDir::Files),
              QStringList {QStringLiteral("recent-loans.ini")});
    KeptSettings nextRun;
    EXPECT_EQ(RecentLoans::stored().paths(), QStringList {QStringLiteral("/loans/offer.ratemesh")});
}

} // namespace
