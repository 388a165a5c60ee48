#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

// The AES block cipher with 128-, 192- and 256-bit keys in the ECB, CBC, CFB
// (128-bit feedback) and OFB modes, and three paddings. The block function is
// libcrypto's; this class adds the key-size rules and the paddings that
// packages depend on. Packages use AES-128, ECB and ISO padding.
class QAESEncryption : public QObject {
    Q_OBJECT

public:
    enum Aes { AES_128, AES_192, AES_256 };
    enum Mode { ECB, CBC, CFB, OFB };
    enum Padding { ZERO, PKCS7, ISO };

    static constexpr int kBlockSize = 16;

    explicit QAESEncryption(Aes level, Mode mode, Padding padding = ISO, QObject* parent = nullptr);

    // Pads rawText, then encrypts it. The key must hold at least the key
    // size's bytes (further bytes are ignored); CBC, CFB and OFB need an iv of
    // 16 bytes. Nothing, with errorString() saying why, when they do not.
    std::optional<QByteArray> encode(const QByteArray& rawText, const QByteArray& key,
                                     const QByteArray& iv = QByteArray());
    // Decrypts without touching the padding (removePadding() does that). ECB
    // and CBC need whole blocks.
    std::optional<QByteArray> decode(const QByteArray& cipherText, const QByteArray& key,
                                     const QByteArray& iv = QByteArray());

    // ZERO adds zero bytes up to the next whole block (none when whole);
    // PKCS7 adds 1 to 16 bytes each holding their count; ISO adds 0x80 and
    // zero bytes, a whole block when the data is already whole, so that data
    // ending in 0x80 and zeros is never taken for padding.
    QByteArray addPadding(const QByteArray& rawText) const;
    // ZERO drops trailing zero bytes; PKCS7 drops a well-formed pad and
    // leaves anything else; ISO cuts at the last non-zero byte when it is
    // 0x80 and leaves the data otherwise (which also decodes data that was
    // encrypted without a pad).
    QByteArray removePadding(const QByteArray& rawText) const;

    static int keySize(Aes level);
    QString errorString() const { return m_error; }

private:
    std::optional<QByteArray> run(const QByteArray& input, const QByteArray& key, const QByteArray& iv,
                                  bool encrypt);

    Aes m_level;
    Mode m_mode;
    Padding m_padding;
    QString m_error;
};
