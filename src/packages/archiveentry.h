#pragma once

#include <QString>
#include <QtGlobal>

// One entry of a package's archive as a listing shows it.
struct ArchiveEntry {
    QString name; // a folder's name ends in "/"
    quint64 size = 0;
    bool isFolder() const { return name.endsWith('/'); }
};

// What an archive may hold before it is refused unread, so that a small
// hostile package cannot fill the disk. A script folder holds a few files
// and pictures; these bounds leave room for thousands of them.
struct UnzipLimits {
    int maxEntries = 10000;
    quint64 maxBytes = quint64(1) << 30;
};
