#pragma once

#include "packages/archiveentry.h"
#include "packages/unziplimits.h"
#include "packages/packageresult.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

struct zip;

// A zip archive read from memory. check() looks at every entry before
// anything is unpacked: names that would leave the target folder, links and
// special files, encrypted entries, and the limits on entries and bytes.
class ZipReader {
public:
    explicit ZipReader(const QByteArray& archive);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    PackageResult open();
    PackageResult check(const UnzipLimits& limits);
    // Valid after a successful check().
    const QVector<ArchiveEntry>& entries() const { return m_entries; }

    // Writes every entry below targetDir, which must exist; never replaces a
    // file. The running byte count is checked again while unpacking, since
    // an entry's stated size may lie.
    PackageResult extractTo(const QString& targetDir, const UnzipLimits& limits);
    // The whole content of the file entry with that name, or an empty array
    // when there is none.
    PackageResult read(const QString& name, QByteArray* content, const UnzipLimits& limits);

private:
    struct ZipDiscard {
        void operator()(zip* archive) const;
    };

    PackageResult copyEntry(qint64 index, quint64 size, const UnzipLimits& limits, quint64* total,
                            const std::function<bool(const char*, qint64)>& sink);

    QByteArray m_archive;
    std::unique_ptr<zip, ZipDiscard> m_zip;
    QVector<ArchiveEntry> m_entries;
};
