// SPDX-License-Identifier: MIT
// A folder on a small file system of its own that is (almost) full, for the saves that must fail
// cleanly on a full disk. Mounting it takes root; elsewhere the test is skipped with the reason.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

class FullDisk
{
public:
    /// A memory file system of 256 KiB mounted over a new temporary folder and filled up to the
    /// last `freeBytes` (rounded to its pages): enough room to begin a file, never to finish one.
    explicit FullDisk(long freeBytes = 8192)
    {
        if (!m_mountPoint.isValid()) {
            m_unavailable = "no temporary folder";
            return;
        }
        const QByteArray where = QFile::encodeName(m_mountPoint.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=256k,mode=0755")
            != 0) {
            m_unavailable = std::string("a small file system cannot be mounted here (")
                + std::strerror(errno) + "; it takes root)";
            return;
        }
        m_mounted = true;
        // Filled to the last byte, then given back the free room at the end.
        const QByteArray filler = QFile::encodeName(path(QStringLiteral(".filler")));
        std::FILE *out = std::fopen(filler.constData(), "wb");
        if (!out) {
            m_unavailable = "the file system cannot be filled";
            return;
        }
        static const char block[4096] = {};
        long written = 0;
        while (std::fwrite(block, 1, sizeof block, out) == sizeof block)
            written += long(sizeof block);
        std::fclose(out);
        if (::truncate(filler.constData(), std::max(0L, written - freeBytes)) != 0)
            m_unavailable = "the file system cannot be filled";
    }

    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    /// Why the full disk is not there (the test skips), empty where it is.
    const std::string &unavailable() const { return m_unavailable; }
    /// A path inside the full file system.
    QString path(const QString &name) const { return QDir(m_mountPoint.path()).filePath(name); }
    /// The names in the file system besides its filler.
    QStringList entries(const QString &folder = {}) const
    {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    std::string m_unavailable;
};
