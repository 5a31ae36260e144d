// SPDX-License-Identifier: MIT
// Loan files in the window.
#include "LoanFiles.h"

#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include <stdexcept>

namespace {

QString filter()
{
    return QCoreApplication::translate("LoanFiles", "Loans (*%1);;All files (*)")
        .arg(QLatin1String(LoanFileExtension.data(), qsizetype(LoanFileExtension.size())));
}

constexpr const char *RecentLoansKey = "RecentLoans";

QString &settingsFile()
{
    static QString path;
    return path;
}

} // namespace

void SaveLoanFileAt(const QString &path, const LoanFile &file)
{
    const std::string text = WriteLoanFile(file);
    const QString failure = WriteWholeFile(path, QByteArray::fromStdString(text));
    if (!failure.isEmpty())
        throw LoanFileError(LoanFileProblem::Unwritable,
                            QDir::toNativeSeparators(path).toStdString(),
                            QCoreApplication::translate("LoanFiles", "cannot be saved: %1")
                                .arg(failure)
                                .toStdString());
}

LoanFile OpenLoanFileAt(const QString &path)
{
    try {
        return OpenLoanFile(QFile::encodeName(path).toStdString());
    } catch (const LoanFileError &e) {
        // The name as the user knows it, whatever the file system's encoding.
        throw LoanFileError(e.problem(), QDir::toNativeSeparators(path).toStdString(), e.reason());
    }
}

QString LoanFileMessage(const LoanFileError &error)
{
    const QString name = QFileInfo(QString::fromStdString(error.fileName())).fileName();
    const QString reason = QString::fromStdString(error.reason());
    switch (error.problem()) {
    case LoanFileProblem::Unwritable:
        return QCoreApplication::translate("LoanFiles",
                                           "The loan could not be saved: \u201C%1\u201D %2.")
            .arg(name, reason);
    case LoanFileProblem::Newer:
        return QCoreApplication::translate("LoanFiles",
                                           "The loan \u201C%1\u201D %2. Open it with that version.")
            .arg(name, reason);
    default:
        return QCoreApplication::translate("LoanFiles",
                                           "The loan could not be opened: \u201C%1\u201D %2.")
            .arg(name, reason);
    }
}

LoanFileDialogs &LoanFileDialogs::current()
{
    static LoanFileDialogs dialogs {
        [](QWidget *parent) {
            return QFileDialog::getOpenFileNames(
                parent, QCoreApplication::translate("LoanFiles", "Open Loan"), QString(), filter());
        },
        [](QWidget *parent, const QString &suggested) {
            return QFileDialog::getSaveFileName(
                parent, QCoreApplication::translate("LoanFiles", "Save Loan"), suggested, filter());
        }};
    return dialogs;
}

RecentLoans::RecentLoans(QStringList paths)
{
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        if (!it->isEmpty())
            add(*it);
}

void RecentLoans::add(const QString &path)
{
    m_paths.removeAll(path);
    m_paths.prepend(path);
    while (m_paths.size() > Capacity)
        m_paths.removeLast();
}

void RecentLoans::remove(const QString &path)
{
    m_paths.removeAll(path);
}

void RecentLoans::setSettingsFile(const QString &path)
{
    settingsFile() = path;
}

RecentLoans RecentLoans::stored()
{
    if (settingsFile().isEmpty())
        return RecentLoans();
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    return RecentLoans(settings.value(QLatin1String(RecentLoansKey)).toStringList());
}

void RecentLoans::store() const
{
    if (settingsFile().isEmpty())
        return;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QLatin1String(RecentLoansKey), m_paths);
}

void RecentLoans::remember(const QString &path)
{
    RecentLoans recent = stored();
    recent.add(QFileInfo(path).absoluteFilePath());
    recent.store();
}

void RecentLoans::forget(const QString &path)
{
    RecentLoans recent = stored();
    recent.remove(QFileInfo(path).absoluteFilePath());
    recent.store();
}

void FillRecentLoansMenu(QMenu *menu, const std::function<void(const QString &path)> &open)
{
    menu->clear();
    const QStringList paths = RecentLoans::stored().paths();
    if (paths.isEmpty()) {
        menu->addAction(QCoreApplication::translate("LoanFiles", "No recent loans"))
            ->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
        QObject::connect(item, &QAction::triggered, menu, [open, path] { open(path); });
    }
}
