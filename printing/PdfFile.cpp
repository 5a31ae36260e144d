// SPDX-License-Identifier: MIT
// Where a printed document goes without a printer.
#include "PdfFile.h"

#include "InfoMessage.h"
#include "QuickReport.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include <utility>

namespace {

bool taken(const QString &path)
{
    // A link that points nowhere is taken too: writing through it would create its target.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString firstFreeFile(const QString &baseName)
{
    const QDir folder(DocumentsFolder());
    QString path = folder.filePath(baseName + QStringLiteral(".pdf"));
    for (int n = 2; taken(path); ++n)
        path = folder.filePath(QStringLiteral("%1 (%2).pdf").arg(baseName).arg(n));
    return path;
}

// The file last proposed, whichever document it was for: while the printer still names it, the
// program chose it, not the user.
QString &proposedFile()
{
    static QString file;
    return file;
}

} // namespace

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString ProposePdfFile(QPrinter &printer, const QString &baseName)
{
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return {};
    QString &proposed = proposedFile();
    const QString current = printer.outputFileName();
    if (!current.isEmpty() && current != proposed)
        return {};
    proposed = firstFreeFile(baseName);
    printer.setOutputFileName(proposed);
    return proposed;
}

PdfFileOfCommand::PdfFileOfCommand(QPrinter &printer, QString baseName, QString document)
    : m_printer(printer)
    , m_baseName(std::move(baseName))
    , m_document(std::move(document))
    , m_previousFile(printer.outputFileName())
    , m_previousProposal(proposedFile())
{
    printer.setCreator(QString::fromStdString(ProgramTitle()));
    QRPrinter().setJobStartHook([this](QPrinter &jobPrinter) { reserve(jobPrinter); });
}

PdfFileOfCommand::~PdfFileOfCommand()
{
    QRPrinter().setJobStartHook({});
    discardUnfilled();
    // The file was the program's choice for this document only; the next command chooses anew.
    if (!m_reserved.isEmpty() && m_printer.outputFormat() == QPrinter::PdfFormat
        && m_printer.outputFileName() == m_reserved) {
        m_printer.setOutputFileName(m_previousFile);
        proposedFile() = m_previousProposal;
    }
}

// Whole sentences per document, so that each language can phrase its own.
QString PdfFileOfCommand::savedMessage() const
{
    if (m_document == QLatin1String("chart"))
        return QCoreApplication::translate("PdfFileOfCommand", "The chart was saved as \"%1\".");
    if (m_document == QLatin1String("schedule"))
        return QCoreApplication::translate("PdfFileOfCommand", "The schedule was saved as \"%1\".");
    if (m_document == QLatin1String("comparison"))
        return QCoreApplication::translate("PdfFileOfCommand",
                                           "The comparison was saved as \"%1\".");
    return QCoreApplication::translate("PdfFileOfCommand", "The %1 was saved as \"%2\".")
        .arg(m_document, QStringLiteral("%1"));
}

void PdfFileOfCommand::tellWhereItWent(QWidget *owner)
{
    discardUnfilled();
    if (!m_reserved.isEmpty() && QFileInfo::exists(m_reserved))
        ShowInfoMessage(savedMessage().arg(QDir::toNativeSeparators(m_reserved)), owner);
}

// Takes the file the document goes to at the moment its job starts, so that no other program and
// no other copy of this one can have written it since it was proposed. The file is made empty
// and new here; one that appeared in the meantime makes the document go to the next free name.
void PdfFileOfCommand::reserve(QPrinter &jobPrinter)
{
    discardUnfilled();
    for (;;) {
        const QString file = ProposePdfFile(jobPrinter, m_baseName);
        if (file.isEmpty())
            return;
        QFile reservation(file);
        if (reservation.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_reserved = file;
            return;
        }
        if (!taken(file))
            throw EPrintError("cannot create " + file.toStdString() + ": "
                              + reservation.errorString().toStdString());
    }
}

// A reservation that no document was written into (the job failed) goes again.
void PdfFileOfCommand::discardUnfilled()
{
    if (!m_reserved.isEmpty() && QFileInfo(m_reserved).size() == 0)
        QFile::remove(m_reserved);
}
