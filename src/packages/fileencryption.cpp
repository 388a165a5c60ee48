#include "packages/fileencryption.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

namespace {

QByteArray md5Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

bool isChecksumText(const QByteArray& text)
{
    if (text.size() != FileEncryption::kChecksumSize)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

FileEncryption::FileEncryption(QObject* parent) : QObject(parent) {}

void FileEncryption::setFiles(const QString& inPath, const QString& outPath)
{
    if (inPath.isEmpty() || outPath.isEmpty())
        return;
    m_inPath = inPath;
    m_outPath = outPath;
    m_suffix = QFileInfo(inPath).suffix();
}

void FileEncryption::setEncrypt(bool encrypt)
{
    m_encrypt = encrypt;
}

void FileEncryption::setKey(const QByteArray& key)
{
    m_key = key;
    // The chained modes need an initialisation vector that decryption can
    // rebuild; nothing carries one in the file, so it follows from the key.
    m_iv = QCryptographicHash::hash(key, QCryptographicHash::Md5);
}

void FileEncryption::setCipher(QAESEncryption::Aes level, QAESEncryption::Mode mode, QAESEncryption::Padding padding)
{
    m_level = level;
    m_mode = mode;
    m_padding = padding;
}

bool FileEncryption::start()
{
    clearBuffers();
    m_outcome = PackageResult();
    emit showLog(QStringLiteral("开始输入原文件！"));
    const bool done = readInput() && (m_encrypt ? encrypt() : decrypt()) && writeOutput();
    clearBuffers();
    return done;
}

bool FileEncryption::readInput()
{
    QFile input(m_inPath);
    if (m_inPath.isEmpty() || !input.open(QIODevice::ReadOnly)) {
        emit showLog(QStringLiteral("%1打开失败！").arg(m_inPath));
        emit showLog(QStringLiteral("输入文件读取失败！"));
        if (!QFileInfo::exists(m_inPath))
            return fail(PackageError::SourceMissing, m_inPath);
        return fail(PackageError::CannotRead, QStringLiteral("%1 (%2)").arg(m_inPath, input.errorString()));
    }
    // A byte array holds less than 2 GiB; the cipher needs room for a pad.
    if (input.size() > std::numeric_limits<int>::max() - 2 * QAESEncryption::kBlockSize)
        return fail(PackageError::TooLarge, QStringLiteral("%1 has %2 bytes").arg(m_inPath).arg(input.size()));
    m_data = input.readAll();
    if (input.error() != QFileDevice::NoError)
        return fail(PackageError::CannotRead, QStringLiteral("%1 (%2)").arg(m_inPath, input.errorString()));
    emit showLog(QStringLiteral("文件读取完成！"));
    return true;
}

bool FileEncryption::encrypt()
{
    m_checksum = md5Hex(m_data);
    if (m_suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
        m_header = m_data.left(kBitmapHeaderSize);
        m_data.remove(0, m_header.size());
    }
    emit showLog(QStringLiteral("开始加密！"));
    QAESEncryption cipher(m_level, m_mode, m_padding);
    const std::optional<QByteArray> encoded = cipher.encode(m_data, m_key, m_iv);
    if (!encoded)
        return fail(PackageError::CipherFailed, cipher.errorString());
    m_result = m_header + *encoded + m_checksum;
    emit showLog(QStringLiteral("加密完成，开始写入！"));
    return true;
}

bool FileEncryption::decrypt()
{
    if (m_data.size() < kChecksumSize)
        return fail(PackageError::NotAPackage, QStringLiteral("%1 (only %2 bytes)").arg(m_inPath).arg(m_data.size()));
    m_checksum = m_data.right(kChecksumSize);
    m_data.chop(kChecksumSize);
    if (!isChecksumText(m_checksum))
        return fail(PackageError::NotAPackage, QStringLiteral("%1 (it does not end in a checksum)").arg(m_inPath));
    if (m_suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
        m_header = m_data.left(kBitmapHeaderSize);
        m_data.remove(0, m_header.size());
    }
    emit showLog(QStringLiteral("开始解密！"));
    QAESEncryption cipher(m_level, m_mode, m_padding);
    const std::optional<QByteArray> decoded = cipher.decode(m_data, m_key, m_iv);
    if (!decoded)
        return fail(PackageError::NotAPackage, QStringLiteral("%1 (%2)").arg(m_inPath, cipher.errorString()));
    m_result = m_header + cipher.removePadding(*decoded);
    emit showLog(QStringLiteral("解密完成，开始写入！"));
    if (md5Hex(m_result) != m_checksum) {
        // Data whose length is whole blocks and which itself ends like a pad
        // was stored without one by older writers; the checksum tells the
        // two readings apart.
        const QByteArray whole = m_header + *decoded;
        if (whole.size() == m_result.size() || md5Hex(whole) != m_checksum) {
            emit showLog(QStringLiteral("文件存在不同，可能已损毁！"));
            return fail(PackageError::ChecksumMismatch, m_inPath);
        }
        m_result = whole;
    }
    emit showLog(QStringLiteral("文件未损毁！"));
    return true;
}

bool FileEncryption::writeOutput()
{
    const QFileInfo info(m_outPath);
    if (!QDir().mkpath(info.absolutePath())) {
        emit showLog(QStringLiteral("%1打开失败！").arg(m_outPath));
        return fail(PackageError::CannotWrite, QStringLiteral("%1 (its folder cannot be made)").arg(m_outPath));
    }
    QSaveFile output(m_outPath);
    if (!output.open(QIODevice::WriteOnly)) {
        emit showLog(QStringLiteral("%1打开失败！").arg(m_outPath));
        return fail(PackageError::CannotWrite, QStringLiteral("%1 (%2)").arg(m_outPath, output.errorString()));
    }
    if (output.write(m_result) != m_result.size() || !output.commit())
        return fail(PackageError::CannotWrite, QStringLiteral("%1 (%2)").arg(m_outPath, output.errorString()));
    emit showLog(QStringLiteral("数据写入成功！"));
    return true;
}

bool FileEncryption::fail(PackageError error, const QString& detail)
{
    m_outcome = PackageResult::failure(error, detail);
    return false;
}

void FileEncryption::clearBuffers()
{
    m_data.clear();
    m_result.clear();
    m_checksum.clear();
    m_header.clear();
}
