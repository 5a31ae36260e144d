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
    mime->setText(QString::fromStdString(ScheduleTsv(document)));
    mime->setHtml(QString::fromStdString(ScheduleHtml(document, caption.toStdString())));
    return mime;
}

QString SaveScheduleCsv(const ScheduleDocument &document, const QString &file)
{
    const std::string csv = ScheduleCsv(document);
    return WriteWholeFile(file, QByteArray(csv.data(), qsizetype(csv.size())));
}
