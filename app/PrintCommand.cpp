// SPDX-License-Identifier: MIT
// The print preview command: lays out the chart of the current grid and shows its preview;
// where the chart goes without a printer.
#include "Application.h"
#include "ChartSource.h"
#include "FnpNumericEdit.h"
#include "Main.h"
#include "PdfFile.h"
#include "PrintCommand.h"
#include "Preview.h"
#include "Qrchart.h"
#include "RadioGroup.h"
#include "StringAlignGrid.h"

#include <QCoreApplication>
#include <QPrinter>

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

// The name of the chart's file where the program chooses it.
QString chartFileBase()
{
    return QCoreApplication::translate("TQRPaymentChart", "Payment Chart");
}

} // namespace

QString ProposeChartFile(QPrinter &printer)
{
    return ProposePdfFile(printer, chartFileBase());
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
    // The first print command makes the report and the preview; they are kept for the run.
    if (!QRPaymentChart)
        QRPaymentChart = new TQRPaymentChart(nullptr, this);
    PdfFileOfCommand file(CurrentPrinter(), chartFileBase(), QStringLiteral("chart"));
    MainWindowChartSource source(*this);
    struct Detach
    {
        ~Detach() { QRPaymentChart->setSource(nullptr); }
    };
    {
        const Detach detach;
        QRPaymentChart->setSource(&source);
        QRPaymentChart->Rep->preview();
    }
    // Where the user named no file for the chart, say which one the program wrote.
    file.tellWhereItWent();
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
