// SPDX-License-Identifier: MIT
// Where the chart goes without a printer, and the printer settings that Print Setup may change.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>

/// Without any printer the chart is written to a PDF file: `ProposePdfFile` for the chart,
/// "Payment Chart.pdf" or the first free "Payment Chart (2).pdf", ...
QString ProposeChartFile(QPrinter &printer);

/// What Print Setup can change on a printer, kept so that a cancelled dialog changes nothing.
class PrinterSettings
{
public:
    explicit PrinterSettings(const QPrinter &printer);
    void restore(QPrinter &printer) const;

private:
    QPrinter::OutputFormat m_format;
    QString m_printerName;
    QString m_fileName;
    QPageLayout m_layout;
    bool m_fullPage;
    QPrinter::ColorMode m_colorMode;
    QPrinter::DuplexMode m_duplex;
    int m_copies;
    bool m_collate;
    QPrinter::PageOrder m_pageOrder;
};
