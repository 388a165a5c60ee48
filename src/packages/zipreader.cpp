#include "packages/zipreader.h"

#include "packages/centraldirectory.h"
#include "packages/entryname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <sys/stat.h>

namespace {

struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileClose>;

// Links and device files are refused; so is any type this program never
// packs. Archives from systems without Unix modes carry none to refuse.
QString entryTypeProblem(zip_t* archive, zip_uint64_t index, const QString& name)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
        return QString();
    const mode_t type = (attributes >> 16) & S_IFMT;
    if (type == 0 || type == S_IFREG || type == S_IFDIR)
        return QString();
    if (type == S_IFLNK)
        return QStringLiteral("'%1' is a symbolic link").arg(name);
    return QStringLiteral("'%1' is not a plain file or folder").arg(name);
}

} // namespace

void ZipReader::ZipDiscard::operator()(zip* archive) const
{
    zip_discard(archive);
}

ZipReader::ZipReader(const QByteArray& archive) : m_archive(archive) {}

ZipReader::~ZipReader() = default;

PackageResult ZipReader::open()
{
    zip_error_t error;
    zip_error_init(&error);
    // The buffer stays owned by m_archive, which outlives the archive handle.
    zip_source_t* source = zip_source_buffer_create(m_archive.constData(), zip_uint64_t(m_archive.size()), 0, &error);
    if (!source) {
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return PackageResult::failure(PackageError::NotAnArchive, text);
    }
    m_zip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!m_zip) {
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        zip_source_free(source);
        return PackageResult::failure(PackageError::NotAnArchive, text);
    }
    zip_error_fini(&error);
    return PackageResult();
}

PackageResult ZipReader::check(const UnzipLimits& limits)
{
    m_entries.clear();
    const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
    if (count < 0)
        return PackageResult::failure(PackageError::NotAnArchive, QStringLiteral("its entries cannot be counted"));
    if (count > limits.maxEntries)
        return PackageResult::failure(PackageError::TooLarge,
                                      QStringLiteral("%1 entries, more than %2").arg(count).arg(limits.maxEntries));
    const std::optional<QList<QByteArray>> rawNames = centralDirectoryNames(m_archive);
    if (!rawNames || rawNames->size() != count)
        return PackageResult::failure(PackageError::NotAnArchive, QStringLiteral("its directory cannot be read"));

    quint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = zip_uint64_t(i);
        const char* name = zip_get_name(m_zip.get(), index, ZIP_FL_ENC_GUESS);
        if (!name)
            return PackageResult::failure(PackageError::NotAnArchive,
                                          QStringLiteral("entry %1 has no readable name").arg(i));
        for (const QByteArray& candidate : {rawNames->at(int(i)), QByteArray(name)}) {
            const QString problem = entryNameProblem(candidate);
            if (!problem.isEmpty())
                return PackageResult::failure(PackageError::UnsafeEntry, problem);
        }
        const QString entryName = QString::fromUtf8(name);
        const QString typeProblem = entryTypeProblem(m_zip.get(), index, entryName);
        if (!typeProblem.isEmpty())
            return PackageResult::failure(PackageError::UnsafeEntry, typeProblem);
        zip_stat_t stat;
        if (zip_stat_index(m_zip.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return PackageResult::failure(PackageError::NotAnArchive,
                                          QStringLiteral("'%1' cannot be examined").arg(entryName));
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return PackageResult::failure(PackageError::NotAnArchive,
                                          QStringLiteral("'%1' is protected by a password").arg(entryName));
        if (stat.size > limits.maxBytes - total)
            return PackageResult::failure(PackageError::TooLarge,
                                          QStringLiteral("it unpacks to more than %1 bytes").arg(limits.maxBytes));
        total += stat.size;
        m_entries.append(ArchiveEntry{entryName, quint64(stat.size)});
    }
    return PackageResult();
}

PackageResult ZipReader::copyEntry(qint64 index, quint64 size, const UnzipLimits& limits, quint64* total,
                                   const std::function<bool(const char*, qint64)>& sink)
{
    const QString& name = m_entries[int(index)].name;
    ZipFile file(zip_fopen_index(m_zip.get(), zip_uint64_t(index), 0));
    if (!file)
        return PackageResult::failure(PackageError::NotAnArchive,
                                      QStringLiteral("'%1': %2").arg(name, QString::fromUtf8(zip_strerror(m_zip.get()))));
    char buffer[64 * 1024];
    quint64 copied = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0)
            return PackageResult::failure(
                PackageError::NotAnArchive,
                QStringLiteral("'%1': %2").arg(name, QString::fromUtf8(zip_file_strerror(file.get()))));
        if (got == 0)
            break;
        copied += quint64(got);
        *total += quint64(got);
        if (copied > size || *total > limits.maxBytes)
            return PackageResult::failure(PackageError::TooLarge,
                                          QStringLiteral("'%1' unpacks to more than it says").arg(name));
        if (!sink(buffer, got))
            return PackageResult::failure(PackageError::CannotWrite, name);
    }
    return PackageResult();
}

PackageResult ZipReader::extractTo(const QString& targetDir, const UnzipLimits& limits)
{
    const QDir target(targetDir);
    quint64 total = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        const ArchiveEntry& entry = m_entries[i];
        const QString path = target.filePath(entry.name);
        if (entry.isFolder()) {
            if (!QDir().mkpath(path))
                return PackageResult::failure(PackageError::CannotWrite, path);
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return PackageResult::failure(PackageError::CannotWrite, QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                return PackageResult::failure(PackageError::UnsafeEntry,
                                              QStringLiteral("'%1' comes more than once").arg(entry.name));
            return PackageResult::failure(PackageError::CannotWrite,
                                          QStringLiteral("%1 (%2)").arg(path, out.errorString()));
        }
        const PackageResult copied = copyEntry(i, entry.size, limits, &total, [&](const char* data, qint64 length) {
            return out.write(data, length) == length;
        });
        if (!copied.ok())
            return copied;
        if (!out.flush())
            return PackageResult::failure(PackageError::CannotWrite,
                                          QStringLiteral("%1 (%2)").arg(path, out.errorString()));
    }
    return PackageResult();
}

PackageResult ZipReader::read(const QString& name, QByteArray* content, const UnzipLimits& limits)
{
    content->clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name != name || m_entries[i].isFolder())
            continue;
        quint64 total = 0;
        return copyEntry(i, m_entries[i].size, limits, &total, [&](const char* data, qint64 length) {
            content->append(data, int(length));
            return true;
        });
    }
    return PackageResult();
}
