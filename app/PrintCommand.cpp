// SPDX-License-Identifier: MIT
// The print preview command: lays out the chart of the current grid and shows its preview;
// where the chart goes without a printer.
#include "Application.h"
#include "ChartSource.h"
#include "FnpNumericEdit.h"
#include "InfoMessage.h"
#include "Main.h"
#include "PrintCommand.h"
#include "Preview.h"
#include "Qrchart.h"
#include "RadioGroup.h"
#include "StringAlignGrid.h"
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

namespace {

// The chart reads the window while the engine builds its pages, and changes nothing on it.
class MainWindowChartSource : public ChartSource
{
public:
    explicit MainWindowChartSource(const TfrmMain &window)
        : m_window(window)
    { }

    std::string cellText(int col, int row) const override
    {
        return m_window.grdLS->cell(col, row).toStdString();
    }
    int rowCount() const override { return m_window.grdLS->rowCount(); }
    CalcMode calcMode() const override { return CalcMode(m_window.rgCalculate->itemIndex()); }
    double loan() const override { return m_window.edtLoan->Value(); }
    double term() const override { return m_window.edtTerm->Value(); }
    double interest() const override { return m_window.edtInterest->Value(); }
    double payment() const override { return m_window.edtPayment->Value(); }
    NumberFormat numberFormat() const override { return m_window.numberFormat(); }

private:
    const TfrmMain &m_window;
};

QString chartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool taken(const QString &path)
{
    // A link that points nowhere is taken too: writing through it would create its target.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString firstFreeChartFile()
{
    const QDir folder(chartFolder());
    QString path = folder.filePath(QStringLiteral("Payment Chart.pdf"));
    for (int n = 2; taken(path); ++n)
        path = folder.filePath(QStringLiteral("Payment Chart (%1).pdf").arg(n));
    return path;
}

// The file last proposed: while the printer still names it, the program chose it, not the user.
QString &proposedChartFile()
{
    static QString file;
    return file;
}

// Takes the file the chart goes to at the moment its job starts, so that no other program and
// no other copy of this one can have written it since it was proposed. The file is made empty
// and new here; one that appeared in the meantime makes the chart go to the next free name.
QString reserveChartFile(QPrinter &printer)
{
    for (;;) {
        const QString file = ProposeChartFile(printer);
        if (file.isEmpty())
            return {};
        QFile reservation(file);
        if (reservation.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        if (!taken(file))
            throw EPrintError("cannot create " + file.toStdString() + ": "
                              + reservation.errorString().toStdString());
    }
}

// A reservation that no chart was written into (the job failed) goes again.
void discardIfEmpty(const QString &file)
{
    if (!file.isEmpty() && QFileInfo(file).size() == 0)
        QFile::remove(file);
}

} // namespace

QString ProposeChartFile(QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return {};
    QString &proposed = proposedChartFile();
    const QString current = printer.outputFileName();
    if (!current.isEmpty() && current != proposed)
        return {};
    proposed = firstFreeChartFile();
    printer.setOutputFileName(proposed);
    return proposed;
}

QString UnbreakableText(const QString &text)
{
    // Qt's text layout breaks at every space but a no-break space; elsewhere (after a slash, a
    // hyphen, ...) an invisible word joiner closes each place where the line breaker may break.
    QString result = text;
    result.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, result);
    QList<qsizetype> positions;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < result.size();
         at = breaks.toNextBoundary())
        positions.append(at);
    for (auto it = positions.crbegin(); it != positions.crend(); ++it)
        result.insert(*it, QChar(0x2060));
    return result;
}

PrinterSettings::PrinterSettings(const QPrinter &printer)
    : m_format(printer.outputFormat())
    , m_printerName(printer.printerName())
    , m_fileName(printer.outputFileName())
    , m_layout(printer.pageLayout())
    , m_fullPage(printer.fullPage())
    , m_colorMode(printer.colorMode())
    , m_duplex(printer.duplex())
    , m_copies(printer.copyCount())
    , m_collate(printer.collateCopies())
    , m_pageOrder(printer.pageOrder())
{ }

void PrinterSettings::restore(QPrinter &printer) const
{
    // The printer first: choosing one sets its own paper, which the layout then replaces.
    if (m_format == QPrinter::PdfFormat) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_fileName);
    } else {
        printer.setOutputFileName(QString());
        printer.setPrinterName(m_printerName);
    }
    printer.setFullPage(m_fullPage);
    printer.setPageLayout(m_layout);
    printer.setColorMode(m_colorMode);
    printer.setDuplex(m_duplex);
    printer.setCopyCount(m_copies);
    printer.setCollateCopies(m_collate);
    printer.setPageOrder(m_pageOrder);
}

void TfrmMain::mnuFilePrintClick(QObject *)
{
    // Start-up makes both; a window made without the program's start-up (a test) gets its own.
    if (!QRPaymentChart)
        QRPaymentChart = new TQRPaymentChart(nullptr, this);
    QPrinter &printer = CurrentPrinter();
    printer.setCreator(QString::fromStdString(ProgramTitle()));
    // The file the program chose for this chart, once a job has started.
    QString written;
    QRPrinter().setJobStartHook([&written](QPrinter &jobPrinter) {
        discardIfEmpty(written);
        written = reserveChartFile(jobPrinter);
    });
    MainWindowChartSource source(*this);
    struct Detach
    {
        const QString &written;
        ~Detach()
        {
            QRPaymentChart->setSource(nullptr);
            QRPrinter().setJobStartHook({});
            discardIfEmpty(written);
        }
    };
    {
        const Detach detach {written};
        QRPaymentChart->setSource(&source);
        QRPaymentChart->Rep->preview();
    }
    // The user named no file for the chart: say which one the program wrote.
    if (QFileInfo::exists(written))
        ShowInfoMessage(QStringLiteral("The chart was saved as \"%1\".")
                            .arg(UnbreakableText(QDir::toNativeSeparators(written))));
}

void TfrmMain::MyPreview()
{
    if (!frmPreview)
        frmPreview = new TfrmPreview(this);
    // A failed print leaves the preview open; its error goes to the program's handler.
    frmPreview->setOnException([](QObject *sender, std::exception_ptr error) {
        TApplication::handleException(sender, error);
    });
    frmPreview->exec();
}
