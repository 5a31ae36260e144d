// SPDX-License-Identifier: MIT
// Where a printed document goes without a printer: a new PDF file in the user's documents.
#pragma once

#include <QPrinter>
#include <QString>

/// The folder that the program's own files go to: the user's documents folder, the home folder
/// where there is none.
QString DocumentsFolder();

/// Without any printer a document is written to a PDF file. Unless the user named one in Print
/// Setup, it is "<baseName>.pdf" in `DocumentsFolder()`, or where that is taken already (a link
/// that points nowhere included) the first free "<baseName> (2).pdf", "(3)", ...: no document
/// replaces an earlier one. Sets that file on `printer` and returns it; returns an empty text and
/// changes nothing when the printer prints on paper or to the user's own file.
QString ProposePdfFile(QPrinter &printer, const QString &baseName);

/// The PDF file of one print command, for as long as the command runs: names the program as the
/// PDF's creator, takes the file the document goes to when its job starts (made new and empty
/// then, so that nothing written since the proposal is replaced), and at the end removes a file
/// that no document filled and gives the printer its own file setting back.
class PdfFileOfCommand
{
public:
    /// `baseName` names the files ("Payment Chart"); `document` the document in the message that
    /// tells where it went ("chart").
    PdfFileOfCommand(QPrinter &printer, QString baseName, QString document);
    ~PdfFileOfCommand();
    PdfFileOfCommand(const PdfFileOfCommand &) = delete;
    PdfFileOfCommand &operator=(const PdfFileOfCommand &) = delete;

    /// Once the document is printed or its preview closed: where the program chose the file and
    /// a document was written into it, tells the user which file that is.
    /// The message belongs to `owner` (the active window where that is null).
    void tellWhereItWent(QWidget *owner = nullptr);

private:
    QString savedMessage() const;
    void reserve(QPrinter &jobPrinter);
    void discardUnfilled();

    QPrinter &m_printer;
    QString m_baseName;
    QString m_document;
    QString m_previousFile;
    QString m_previousProposal;
    QString m_reserved;
};
