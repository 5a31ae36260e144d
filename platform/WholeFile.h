// SPDX-License-Identifier: MIT
// Files written whole or not at all: a failed write never leaves half a file, nor replaces a
// device, a pipe or a folder with a file.
#pragma once

#include <QByteArray>
#include <QString>

/// Why `path` must not be written anew, or an empty text where it may: only a regular file (or
/// a link to one) is replaced; a folder, a device, a pipe or a socket is left as it is.
QString ReasonNotToReplace(const QString &path);

/// Writes `bytes` as the whole of `path`: into a temporary file beside it that takes the old
/// file's place only once every byte reached the disk. Returns the reason where that failed ("No
/// space left on device"), with the old file (or none) as it was; an empty text where `path`
/// holds `bytes`.
QString WriteWholeFile(const QString &path, const QByteArray &bytes);
