#include "packages/scriptzip.h"

#include "packages/entryname.h"
#include "packages/scripttrust.h"
#include "packages/zipreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileInfoList>

#include <zip.h>

#include <algorithm>
#include <list>
#include <memory>

#include <sys/stat.h>

namespace {

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipWriter = std::unique_ptr<zip_t, ZipDiscard>;

constexpr zip_uint32_t kFileAttributes = zip_uint32_t(S_IFREG | 0644) << 16;
constexpr zip_uint32_t kFolderAttributes = zip_uint32_t(S_IFDIR | 0755) << 16;

QFileInfoList regularFiles(const QDir& dir)
{
    return dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

QString zipOpenErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Adds the files to the archive under prefix + their names. The archive
// reads the buffers only when it is closed, so they are kept in contents.
PackageResult addFiles(zip_t* archive, const QFileInfoList& files, const QString& prefix,
                       std::list<QByteArray>* contents, int* added)
{
    for (const QFileInfo& info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            if (!file.exists())
                continue;
            return PackageResult::failure(PackageError::CannotRead,
                                          QStringLiteral("%1 (%2)").arg(file.fileName(), file.errorString()));
        }
        contents->push_back(file.readAll());
        if (file.error() != QFileDevice::NoError)
            return PackageResult::failure(PackageError::CannotRead,
                                          QStringLiteral("%1 (%2)").arg(file.fileName(), file.errorString()));
        const QByteArray name = (prefix + info.fileName()).toUtf8();
        const QString problem = entryNameProblem(name);
        if (!problem.isEmpty())
            return PackageResult::failure(PackageError::UnsafeEntry, problem);
        const QByteArray& data = contents->back();
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            return PackageResult::failure(PackageError::CannotWrite, QString::fromUtf8(zip_strerror(archive)));
        }
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, kFileAttributes);
        ++*added;
    }
    return PackageResult();
}

} // namespace

PackageResult zipScriptFolder(const QString& scriptDir, const QString& zipPath)
{
    const QFileInfo folder(scriptDir);
    if (!folder.isDir())
        return PackageResult::failure(PackageError::SourceMissing, scriptDir);
    const QDir dir(scriptDir);
    const QFileInfo images(dir.filePath(QStringLiteral("img")));
    const bool hasImages = images.isDir() && !images.isSymLink();
    // Whether the script is trusted is the receiver's decision, not the sender's.
    QFileInfoList files = regularFiles(dir);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const QFileInfo& file) { return file.fileName() == kImportedMarkFile; }),
                files.end());
    if (files.isEmpty() && !hasImages)
        return PackageResult::failure(PackageError::NothingToPack, scriptDir);

    int errorCode = 0;
    ZipWriter archive(zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode));
    if (!archive)
        return PackageResult::failure(PackageError::CannotWrite,
                                      QStringLiteral("%1 (%2)").arg(zipPath, zipOpenErrorText(errorCode)));
    std::list<QByteArray> contents;
    int added = 0;
    PackageResult result = addFiles(archive.get(), files, QString(), &contents, &added);
    if (result.ok() && hasImages) {
        const zip_int64_t index = zip_dir_add(archive.get(), "img", ZIP_FL_ENC_UTF_8);
        if (index < 0)
            return PackageResult::failure(PackageError::CannotWrite, QString::fromUtf8(zip_strerror(archive.get())));
        zip_file_set_external_attributes(archive.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, kFolderAttributes);
        ++added;
        result = addFiles(archive.get(), regularFiles(QDir(images.absoluteFilePath())), QStringLiteral("img/"),
                          &contents, &added);
    }
    if (!result.ok())
        return result;
    // The zip library writes no file at all for an archive without entries.
    if (added == 0)
        return PackageResult::failure(PackageError::NothingToPack, scriptDir);
    if (zip_close(archive.get()) != 0)
        return PackageResult::failure(PackageError::CannotWrite,
                                      QStringLiteral("%1 (%2)").arg(zipPath, QString::fromUtf8(zip_strerror(archive.get()))));
    archive.release();
    return PackageResult();
}

PackageResult unzipPackage(const QString& zipPath, const QString& targetDir, const UnzipLimits& limits)
{
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return PackageResult::failure(PackageError::SourceMissing, zipPath);
        return PackageResult::failure(PackageError::CannotRead, QStringLiteral("%1 (%2)").arg(zipPath, file.errorString()));
    }
    if (quint64(file.size()) > limits.maxBytes)
        return PackageResult::failure(PackageError::TooLarge, QStringLiteral("%1 has %2 bytes").arg(zipPath).arg(file.size()));
    ZipReader reader(file.readAll());
    PackageResult result = reader.open();
    if (result.ok())
        result = reader.check(limits);
    if (!result.ok())
        return result;
    if (!QDir().mkpath(targetDir))
        return PackageResult::failure(PackageError::CannotWrite, targetDir);
    return reader.extractTo(targetDir, limits);
}
