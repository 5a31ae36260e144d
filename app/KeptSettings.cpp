// SPDX-License-Identifier: MIT
// KeptSettings: user settings, Qt's own included, private to one run.
#include "KeptSettings.h"

#include "LoanFiles.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString runtimeTemplate()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty() || !QDir(base).exists())
        base = QDir::tempPath();
    return base + QStringLiteral("/ratemesh32-settings-XXXXXX");
}

void setUserSettingsPath(const QString &path)
{
    // On Linux both formats are the same ini files; both are redirected so that no code path
    // reaches the user's configuration folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

} // namespace

KeptSettings::KeptSettings()
    : m_folder(runtimeTemplate())
{
    // A file can hold no folder: where no private folder can be made, the settings are
    // written nowhere, not to the user's configuration folder.
    m_path = m_folder.isValid() ? m_folder.path() : QStringLiteral("/dev/null/ratemesh32");
    setUserSettingsPath(m_path);
    // Named by its path, this file is not redirected with the others.
    RecentLoans::setSettingsFile(recentLoansFile());
}

QString KeptSettings::recentLoansFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/ratemesh32/recent-loans.ini");
}

KeptSettings::~KeptSettings()
{
    // Back to Qt's default place, for a test that goes on in the same process.
    setUserSettingsPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    RecentLoans::setSettingsFile(QString());
}
