#pragma once

#include "packages/packageresult.h"
#include "packages/qaesencryption.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// One file encrypted or decrypted whole, in the package layout: the
// ciphertext followed by the 32 lower-case hexadecimal characters of the MD5
// of the plain data. A job is configured, started once on the calling thread
// and discarded. Progress texts go out through showLog().
//
// Decrypting checks the MD5 before anything is written: data that does not
// match (a damaged file, another key) is refused and the output is left
// untouched. The output is replaced atomically, so a failure never leaves a
// half-written file.
class FileEncryption : public QObject {
    Q_OBJECT

public:
    static constexpr int kChecksumSize = 32;
    // A bitmap keeps its file header in clear, so that the encrypted file
    // still opens as a (scrambled) picture.
    static constexpr int kBitmapHeaderSize = 54;

    explicit FileEncryption(QObject* parent = nullptr);

    // Ignored when either path is empty.
    void setFiles(const QString& inPath, const QString& outPath);
    void setEncrypt(bool encrypt);
    void setKey(const QByteArray& key);
    void setCipher(QAESEncryption::Aes level, QAESEncryption::Mode mode, QAESEncryption::Padding padding);

    // Why the last start() failed.
    PackageResult result() const { return m_outcome; }

public slots:
    bool start();

signals:
    void showLog(const QString& text);

private:
    bool readInput();
    bool encrypt();
    bool decrypt();
    bool writeOutput();
    bool fail(PackageError error, const QString& detail);
    void clearBuffers();

    QString m_inPath;
    QString m_outPath;
    QString m_suffix;
    QByteArray m_key;
    QByteArray m_iv;
    bool m_encrypt = true;
    QAESEncryption::Aes m_level = QAESEncryption::AES_128;
    QAESEncryption::Mode m_mode = QAESEncryption::ECB;
    QAESEncryption::Padding m_padding = QAESEncryption::ISO;

    QByteArray m_data;
    QByteArray m_result;
    QByteArray m_checksum;
    QByteArray m_header;
    PackageResult m_outcome;
};
