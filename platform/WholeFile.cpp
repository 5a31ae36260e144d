// SPDX-License-Identifier: MIT
// Files written whole or not at all.
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

QString ReasonNotToReplace(const QString &path)
{
    // QFileInfo follows links: a link to a device is a device.
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    if (info.isDir())
        return QCoreApplication::translate("WholeFile", "it is a folder");
    return QCoreApplication::translate(
        "WholeFile", "it is not a regular file (a device or a pipe), so it was left as it is");
}

QString WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    if (QString reason = ReasonNotToReplace(path); !reason.isEmpty())
        return reason;
    // Into a temporary file beside it, renamed over the file only once all of it is on the
    // disk. Unbuffered, so that each write reports its own failure: a disk that fills up takes
    // part of a write without a word, and only the next write says why.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString(); // the temporary file goes with `file`, uncommitted
        done += qsizetype(written);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
