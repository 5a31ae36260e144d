// SPDX-License-Identifier: MIT
// KeptSettings: what Ratemesh 32 keeps between runs (the recent loans), in one place.
#pragma once

#include <QString>
#include <QTemporaryDir>

/// The one place that decides what the program keeps from one run to the next: the short list
/// of recent loans under File (RecentLoans), in recentLoansFile(), and nothing else. Every run
/// starts from the same inputs.
///
/// Qt's own file dialog (Save as CSV, the file chooser of Print Setup) would otherwise write
/// its folders, history and view to the user's configuration folder (QtProject.conf) whenever
/// one closes. While this object lives, every user-scope QSettings, Qt's own included, goes to
/// a folder private to this run instead, in the session's runtime folder (memory on most
/// desktops) or the temporary folder; it is removed with this object. So the dialogs remember
/// the last folder while the program runs, and nothing afterwards.
///
/// The help's page "Files and settings" and the manual page's FILES section say the same; a
/// setting that is to outlive the run belongs here and there.
class KeptSettings
{
public:
    KeptSettings();
    ~KeptSettings();
    KeptSettings(const KeptSettings &) = delete;
    KeptSettings &operator=(const KeptSettings &) = delete;

    /// Where this run's settings go: the private folder, or a path that cannot be created if
    /// no private folder could be made (the settings are then not written at all).
    QString folder() const { return m_path; }

    /// The file that keeps the recent loans: ratemesh32/recent-loans.ini in the user's
    /// configuration folder ($XDG_CONFIG_HOME, or ~/.config).
    static QString recentLoansFile();

private:
    QTemporaryDir m_folder;
    QString m_path;
};
