// SPDX-License-Identifier: MIT
// The loan schedule for other programs: the clipboard and CSV files.
#include "ScheduleExport.h"

#include "ScheduleText.h"

#include <QByteArray>
#include <QMimeData>
#include <QSaveFile>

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
    const QByteArray bytes(csv.data(), qsizetype(csv.size()));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    return {};
}
