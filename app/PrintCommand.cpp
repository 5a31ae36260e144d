// SPDX-License-Identifier: MIT
// The print preview command: lays out the chart of the current grid and shows its preview.
#include "Application.h"
#include "ChartSource.h"
#include "FnpNumericEdit.h"
#include "InfoMessage.h"
#include "Main.h"
#include "Preview.h"
#include "Qrchart.h"
#include "RadioGroup.h"
#include "StringAlignGrid.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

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

// Without any printer Qt prints to a PDF file; until Print Setup names one, the chart goes to
// the user's documents folder, where Print Setup shows it as the file to print to. Returns the
// file when it is the one chosen here, so that the user can be told where the chart went.
QString chooseDefaultPdfFile(QPrinter &printer)
{
    static QString chosen;
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return {};
    if (printer.outputFileName().isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        chosen = QDir(folder).filePath(QStringLiteral("Payment Chart.pdf"));
        printer.setOutputFileName(chosen);
    }
    return printer.outputFileName() == chosen ? chosen : QString();
}

// When the file changed while the preview was open.
struct FileStamp
{
    explicit FileStamp(const QString &path)
        : exists(QFileInfo::exists(path))
        , modified(QFileInfo(path).lastModified())
    { }
    bool operator==(const FileStamp &) const = default;
    bool exists;
    QDateTime modified;
};

} // namespace

void TfrmMain::mnuFilePrintClick(QObject *)
{
    // Start-up makes both; a window made without the program's start-up (a test) gets its own.
    if (!QRPaymentChart)
        QRPaymentChart = new TQRPaymentChart(nullptr, this);
    const QString defaultFile = chooseDefaultPdfFile(CurrentPrinter());
    const FileStamp before(defaultFile);
    MainWindowChartSource source(*this);
    struct Detach
    {
        ~Detach() { QRPaymentChart->setSource(nullptr); }
    } detach;
    QRPaymentChart->setSource(&source);
    QRPaymentChart->Rep->preview();
    // The user chose no file for the chart: say where the program put it.
    if (!defaultFile.isEmpty() && FileStamp(defaultFile) != before
        && QFileInfo::exists(defaultFile))
        ShowInfoMessage(QStringLiteral("The chart was saved as \"%1\".")
                            .arg(QDir::toNativeSeparators(defaultFile)));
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
