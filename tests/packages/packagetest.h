#pragma once

#include "packages/packagekey.h"
#include "packages/qaesencryption.h"
#include "packages/scripttrust.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

namespace packagetest {

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every file and folder below dir (hidden ones too), by relative path; a
// folder maps to "<dir>", so that a whole tree compares in one assertion.
inline QMap<QString, QByteArray> snapshot(const QString& dir)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(dir).relativeFilePath(path);
        tree[relative] = it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? QByteArray("<dir>") : readFile(path);
    }
    return tree;
}

// Bytes that do not compress, so that archive sizes are predictable enough.
// What an import unpacked, checked to carry the import mark, without it: the
// folder as it was packed.
inline QMap<QString, QByteArray> importedSnapshot(const QString& dir)
{
    QMap<QString, QByteArray> tree = snapshot(dir);
    EXPECT_EQ(tree.remove(kImportedMarkFile), 1) << dir.toStdString() << " carries the import mark";
    return tree;
}

inline QByteArray noise(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes[i] = char(seed >> 24);
    }
    return bytes;
}

// An entry of an archive built by a test, with any name and Unix type.
struct RawEntry {
    QByteArray name;
    QByteArray content;
    mode_t type = S_IFREG;
};

// A zip archive with exactly these entries, written by libzip directly so
// that tests can build what our own writer refuses to.
inline QByteArray buildArchive(const QVector<RawEntry>& entries, const QString& scratchDir)
{
    const QString path = QDir(scratchDir).filePath(QStringLiteral("built.zip"));
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    if (!archive)
        return {};
    for (const RawEntry& entry : entries) {
        zip_int64_t index;
        if (entry.type == S_IFDIR) {
            index = zip_dir_add(archive, entry.name.constData(), ZIP_FL_ENC_RAW);
        } else {
            zip_source_t* source = zip_source_buffer(archive, entry.content.constData(), zip_uint64_t(entry.content.size()), 0);
            index = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_RAW);
        }
        EXPECT_GE(index, 0) << entry.name.constData() << ": " << zip_strerror(archive);
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(entry.type | 0644) << 16);
    }
    EXPECT_EQ(zip_close(archive), 0);
    return readFile(path);
}

inline QByteArray md5Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// The package of an archive, with the given padding (ZERO adds nothing to
// whole blocks: the layout of writers that did not always pad).
inline QByteArray seal(const QByteArray& archive, QAESEncryption::Padding padding = QAESEncryption::ISO)
{
    QAESEncryption cipher(QAESEncryption::AES_128, QAESEncryption::ECB, padding);
    const std::optional<QByteArray> encoded = cipher.encode(archive, packageKey());
    EXPECT_TRUE(encoded.has_value());
    return encoded.value_or(QByteArray()) + md5Hex(archive);
}

} // namespace packagetest
