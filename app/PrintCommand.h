// SPDX-License-Identifier: MIT
// Where the chart goes without a printer, and the printer settings that Print Setup may change.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>

/// Without any printer the chart is written to a PDF file. Unless the user named one in Print
/// Setup, it is "Payment Chart.pdf" in the user's documents folder (the home folder where there
/// is none), or where that exists already the first free "Payment Chart (2).pdf", "(3)", ...:
/// no chart replaces an earlier one. Sets that file on `printer` and returns it; returns an
/// empty text and changes nothing when the printer prints on paper or to the user's own file.
QString ProposeChartFile(QPrinter &printer);

/// `text` with no place where a line may break: a file name in a message stays on one line.
QString UnbreakableText(const QString &text);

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
