#include "packagetest.h"

#include "packages/packagekey.h"
#include "packages/qaesencryption.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// FIPS-197, appendices B and C: one block under each key size.
TEST(QAESEncryption, BlockCipherMatchesFips197)
{
    const struct {
        QAESEncryption::Aes level;
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {QAESEncryption::AES_128, "2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
         "3925841d02dc09fbdc118597196a0b32"},
        {QAESEncryption::AES_128, "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {QAESEncryption::AES_192, "000102030405060708090a0b0c0d0e0f1011121314151617",
         "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {QAESEncryption::AES_256, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const auto& c : cases) {
        QAESEncryption aes(c.level, QAESEncryption::ECB, QAESEncryption::ZERO);
        EXPECT_EQ(aes.encode(hex(c.plain), hex(c.key)), hex(c.cipher)) << c.key;
        EXPECT_EQ(aes.decode(hex(c.cipher), hex(c.key)), hex(c.plain)) << c.key;
    }
}

// NIST SP 800-38A, appendix F: four blocks in every mode.
TEST(QAESEncryption, ModesMatchSp80038a)
{
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
    const char* key128 = "2b7e151628aed2a6abf7158809cf4f3c";
    const struct {
        QAESEncryption::Aes level;
        QAESEncryption::Mode mode;
        const char* key;
        const char* cipher;
    } cases[] = {
        {QAESEncryption::AES_128, QAESEncryption::ECB, key128,
         "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
         "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
        {QAESEncryption::AES_128, QAESEncryption::CBC, key128,
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {QAESEncryption::AES_128, QAESEncryption::CFB, key128,
         "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
         "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6"},
        {QAESEncryption::AES_128, QAESEncryption::OFB, key128,
         "3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
         "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e"},
        {QAESEncryption::AES_192, QAESEncryption::ECB, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
         "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
        {QAESEncryption::AES_256, QAESEncryption::ECB,
         "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
         "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
    };
    for (const auto& c : cases) {
        QAESEncryption aes(c.level, c.mode, QAESEncryption::ZERO);
        EXPECT_EQ(aes.encode(plain, hex(c.key), iv), hex(c.cipher)) << c.mode << ' ' << c.key;
        EXPECT_EQ(aes.decode(hex(c.cipher), hex(c.key), iv), plain) << c.mode << ' ' << c.key;
    }
}

TEST(QAESEncryption, KeyBytesBeyondTheKeySizeAreIgnored)
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ZERO);
    EXPECT_EQ(aes.encode(hex("00112233445566778899aabbccddeeff"), hex("000102030405060708090a0b0c0d0e0fffffffff")),
              hex("69c4e0d86a7b0430d8cdb78070b4c55a"));
}

TEST(QAESEncryption, RefusesWhatItCannotDoInsteadOfGuessing)
{
    const QByteArray block(16, 'x');
    QAESEncryption shortKey(QAESEncryption::AES_256, QAESEncryption::ECB);
    EXPECT_FALSE(shortKey.encode(block, QByteArray(31, 'k')).has_value());
    EXPECT_TRUE(shortKey.errorString().contains("too short")) << shortKey.errorString().toStdString();

    QAESEncryption chained(QAESEncryption::AES_128, QAESEncryption::CBC);
    EXPECT_FALSE(chained.encode(block, QByteArray(16, 'k'), QByteArray(8, 'i')).has_value());

    QAESEncryption ecb(QAESEncryption::AES_128, QAESEncryption::ECB);
    EXPECT_FALSE(ecb.decode(QByteArray(33, 'c'), QByteArray(16, 'k')).has_value()) << "not whole blocks";
    QAESEncryption ofb(QAESEncryption::AES_128, QAESEncryption::OFB, QAESEncryption::ZERO);
    EXPECT_TRUE(ofb.decode(QByteArray(33, 'c'), QByteArray(16, 'k'), QByteArray(16, 'i')).has_value())
        << "a stream mode takes any length";
}

TEST(QAESEncryption, Paddings)
{
    const QByteArray fifteen(15, 'a');
    const QByteArray sixteen(16, 'a');
    const struct {
        QAESEncryption::Padding padding;
        QByteArray data;
        QByteArray padded;
    } cases[] = {
        {QAESEncryption::ZERO, fifteen, fifteen + '\0'},
        {QAESEncryption::ZERO, sixteen, sixteen},
        {QAESEncryption::ZERO, QByteArray(), QByteArray()},
        {QAESEncryption::PKCS7, fifteen, fifteen + '\x01'},
        {QAESEncryption::PKCS7, sixteen, sixteen + QByteArray(16, '\x10')},
        {QAESEncryption::PKCS7, QByteArray(), QByteArray(16, '\x10')},
        {QAESEncryption::ISO, fifteen, fifteen + '\x80'},
        {QAESEncryption::ISO, QByteArray(100, 'a'), QByteArray(100, 'a') + '\x80' + QByteArray(11, '\0')},
        // Whole blocks get a whole pad block, so data ending like a pad
        // survives.
        {QAESEncryption::ISO, sixteen, sixteen + '\x80' + QByteArray(15, '\0')},
        {QAESEncryption::ISO, QByteArray(15, 'a') + '\x80', QByteArray(15, 'a') + '\x80' + '\x80' + QByteArray(15, '\0')},
    };
    for (const auto& c : cases) {
        const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, c.padding);
        EXPECT_EQ(aes.addPadding(c.data).toHex(), c.padded.toHex()) << c.padding << ' ' << c.data.size();
        if (c.padding != QAESEncryption::ZERO) {
            EXPECT_EQ(aes.removePadding(c.padded).toHex(), c.data.toHex()) << c.padding << ' ' << c.data.size();
        }
    }
}

TEST(QAESEncryption, RemovingAPadThatIsNotThereLeavesTheData)
{
    const struct {
        QAESEncryption::Padding padding;
        QByteArray data;
        QByteArray expected;
    } cases[] = {
        {QAESEncryption::ISO, QByteArray(16, 'a'), QByteArray(16, 'a')},
        {QAESEncryption::ISO, QByteArray(), QByteArray()},
        {QAESEncryption::ISO, QByteArray(16, '\0'), QByteArray(16, '\0')},
        {QAESEncryption::ISO, QByteArray("ab\x80") + QByteArray(13, '\0'), QByteArray("ab")},
        {QAESEncryption::PKCS7, QByteArray(15, 'a') + '\x02', QByteArray(15, 'a') + '\x02'},
        {QAESEncryption::PKCS7, QByteArray(15, 'a') + '\x11', QByteArray(15, 'a') + '\x11'},
        {QAESEncryption::PKCS7, QByteArray(15, 'a') + '\0', QByteArray(15, 'a') + '\0'},
        {QAESEncryption::ZERO, QByteArray("ab") + QByteArray(14, '\0'), QByteArray("ab")},
    };
    for (const auto& c : cases) {
        const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, c.padding);
        EXPECT_EQ(aes.removePadding(c.data).toHex(), c.expected.toHex()) << c.padding << ' ' << c.data.toHex().constData();
    }
}

// md5sum of the passphrase: 7fe5fa763621079cb52778a2fb56612d. The key is
// its first 16 characters as text, not the digest's bytes.
TEST(PackageKey, IsTheStartOfTheHexMd5OfThePassphrase)
{
    EXPECT_EQ(packagePassphrase(), QByteArray("kpwrqzmnbvtx482hjsldcoe"));
    EXPECT_EQ(packageKey(), QByteArray("7fe5fa763621079c"));
}

} // namespace
