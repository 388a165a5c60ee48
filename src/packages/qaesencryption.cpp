#include "packages/qaesencryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const EVP_CIPHER* cipherFor(QAESEncryption::Aes level, QAESEncryption::Mode mode)
{
    static const EVP_CIPHER* (*const table[3][4])() = {
        {EVP_aes_128_ecb, EVP_aes_128_cbc, EVP_aes_128_cfb128, EVP_aes_128_ofb},
        {EVP_aes_192_ecb, EVP_aes_192_cbc, EVP_aes_192_cfb128, EVP_aes_192_ofb},
        {EVP_aes_256_ecb, EVP_aes_256_cbc, EVP_aes_256_cfb128, EVP_aes_256_ofb},
    };
    return table[level][mode]();
}

const char* levelName(QAESEncryption::Aes level)
{
    switch (level) {
    case QAESEncryption::AES_128:
        return "AES-128";
    case QAESEncryption::AES_192:
        return "AES-192";
    case QAESEncryption::AES_256:
        return "AES-256";
    }
    return "AES";
}

} // namespace

QAESEncryption::QAESEncryption(Aes level, Mode mode, Padding padding, QObject* parent)
    : QObject(parent), m_level(level), m_mode(mode), m_padding(padding)
{
}

int QAESEncryption::keySize(Aes level)
{
    switch (level) {
    case AES_128:
        return 16;
    case AES_192:
        return 24;
    case AES_256:
        return 32;
    }
    return 16;
}

std::optional<QByteArray> QAESEncryption::encode(const QByteArray& rawText, const QByteArray& key, const QByteArray& iv)
{
    return run(addPadding(rawText), key, iv, true);
}

std::optional<QByteArray> QAESEncryption::decode(const QByteArray& cipherText, const QByteArray& key,
                                                 const QByteArray& iv)
{
    if ((m_mode == ECB || m_mode == CBC) && cipherText.size() % kBlockSize != 0) {
        m_error = QStringLiteral("%1 bytes are not whole blocks of 16").arg(cipherText.size());
        return std::nullopt;
    }
    return run(cipherText, key, iv, false);
}

std::optional<QByteArray> QAESEncryption::run(const QByteArray& input, const QByteArray& key, const QByteArray& iv,
                                              bool encrypt)
{
    m_error.clear();
    const int size = keySize(m_level);
    if (key.size() < size) {
        m_error = QStringLiteral("a key of %1 bytes is too short for %2, which needs %3")
                      .arg(key.size())
                      .arg(QLatin1String(levelName(m_level)))
                      .arg(size);
        return std::nullopt;
    }
    if (m_mode != ECB && iv.size() < kBlockSize) {
        m_error = QStringLiteral("the initialisation vector has %1 bytes instead of 16").arg(iv.size());
        return std::nullopt;
    }
    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        m_error = QStringLiteral("no memory for the cipher");
        return std::nullopt;
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* ivBytes = m_mode == ECB ? nullptr : reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(context.get(), cipherFor(m_level, m_mode), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        m_error = QStringLiteral("the cipher could not be set up");
        return std::nullopt;
    }
    QByteArray output(input.size() + kBlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         input.size())
            != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        m_error = QStringLiteral("the cipher refused the data");
        return std::nullopt;
    }
    output.truncate(written + finalWritten);
    return output;
}

QByteArray QAESEncryption::addPadding(const QByteArray& rawText) const
{
    const int remainder = rawText.size() % kBlockSize;
    switch (m_padding) {
    case ZERO:
        return remainder == 0 ? rawText : rawText + QByteArray(kBlockSize - remainder, '\0');
    case PKCS7: {
        const int count = kBlockSize - remainder;
        return rawText + QByteArray(count, static_cast<char>(count));
    }
    case ISO:
        return rawText + '\x80' + QByteArray(kBlockSize - remainder - 1, '\0');
    }
    return rawText;
}

QByteArray QAESEncryption::removePadding(const QByteArray& rawText) const
{
    if (rawText.isEmpty())
        return rawText;
    switch (m_padding) {
    case ZERO: {
        int end = rawText.size();
        while (end > 0 && rawText[end - 1] == '\0')
            --end;
        return rawText.left(end);
    }
    case PKCS7: {
        const int count = static_cast<unsigned char>(rawText.back());
        if (count < 1 || count > kBlockSize || count > rawText.size())
            return rawText;
        for (int i = rawText.size() - count; i < rawText.size(); ++i) {
            if (static_cast<unsigned char>(rawText[i]) != count)
                return rawText;
        }
        return rawText.left(rawText.size() - count);
    }
    case ISO: {
        int last = rawText.size() - 1;
        while (last >= 0 && rawText[last] == '\0')
            --last;
        if (last >= 0 && static_cast<unsigned char>(rawText[last]) == 0x80)
            return rawText.left(last);
        return rawText;
    }
    }
    return rawText;
}
