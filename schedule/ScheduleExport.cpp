// SPDX-License-Identifier: MIT
// The loan schedule for other programs: the clipboard and CSV files.
#include "ScheduleExport.h"

#include "ScheduleText.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QMimeData>

QMimeData *ScheduleMimeData(const ScheduleDocument &document, const QString &caption)
{
    auto *mime = new QMimeData;
    // The changes during the loan follow the schedule, as in the file.
    mime->setText(QString::fromStdString(ScheduleTsv(document)
                                         + ScheduleDisclosureDelimitedText(document, '\t', "\n")
                                         + ScheduleChangesDelimitedText(document, '\t', "\n")));
    mime->setHtml(QString::fromStdString(ScheduleHtml(document, caption.toStdString())));
    return mime;
}

QString SaveScheduleCsv(const ScheduleDocument &document, const QString &file)
{
    const std::string csv
        = ScheduleCsv(document) + ScheduleDisclosureDelimitedText(document, ',', "\r\n")
        + ScheduleChangesDelimitedText(document, ',', "\r\n");
    return WriteWholeFile(file, QByteArray(csv.data(), qsizetype(csv.size())));
}
