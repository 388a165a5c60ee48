#pragma once

#include <QString>
#include <QtGlobal>

// One entry of a package's archive as a listing shows it.
struct ArchiveEntry {
    QString name; // a folder's name ends in "/"
    quint64 size = 0;
    bool isFolder() const { return name.endsWith('/'); }
};
