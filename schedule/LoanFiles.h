// SPDX-License-Identifier: MIT
// Loan files in the window: saving through QSaveFile, opening, the user's messages, the dialogs
// and the short list of recent loans.
#pragma once

#include "LoanFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QWidget;

/// Writes `file` to `path` whole or not at all (WriteWholeFile: through QSaveFile), so that a
/// failed save (a full disk, a read-only folder) leaves the old file as it was. Raises LoanFileError (Unwritable) with the system's reason, and
/// std::invalid_argument where the loan cannot be written (see WriteLoanFile).
void SaveLoanFileAt(const QString &path, const LoanFile &file);

/// The loan file at `path`; raises LoanFileError.
LoanFile OpenLoanFileAt(const QString &path);

/// The message that tells the user why `path` could not be opened or saved: the file's name
/// and the reason, as one sentence.
QString LoanFileMessage(const LoanFileError &error);

/// The file dialogs of loan files. The program asks with Qt's dialogs (the save dialog confirms
/// before it replaces a file); tests answer instead. An empty name cancels.
struct LoanFileDialogs
{
    std::function<QStringList(QWidget *parent)> chooseToOpen;
    std::function<QString(QWidget *parent, const QString &suggested)> chooseToSave;

    /// The dialogs in use.
    static LoanFileDialogs &current();
};

/// The loans opened or saved last, newest first, at most Capacity of them, each once, kept
/// between runs in the settings file that the program names at start-up (KeptSettings).
class RecentLoans
{
public:
    static constexpr int Capacity = 8;

    explicit RecentLoans(QStringList paths = {});

    /// Where stored() and store() keep the list: an ini file, or empty (the default) to keep
    /// nothing.
    static void setSettingsFile(const QString &path);
    /// The list as the settings file holds it.
    static RecentLoans stored();
    /// Keeps this list in the settings.
    void store() const;
    /// `path` first in the stored list.
    static void remember(const QString &path);
    /// `path` out of the stored list.
    static void forget(const QString &path);

    const QStringList &paths() const { return m_paths; }
    /// `path` to the front (moved there if it was in the list); the oldest falls off.
    void add(const QString &path);
    void remove(const QString &path);

private:
    QStringList m_paths;
};

/// Fills `menu` with the stored recent loans, "&1 offer.ratemesh" and so on, each with its full
/// path as its tip; a disabled "No recent loans" where there are none. Choosing one calls
/// `open` with its path.
void FillRecentLoansMenu(QMenu *menu, const std::function<void(const QString &path)> &open);
