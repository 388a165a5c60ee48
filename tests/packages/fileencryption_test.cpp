#include "packagetest.h"

#include "packages/fileencryption.h"
#include "packages/packagekey.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace packagetest;

class FileEncryptionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs one package job; the progress texts land in m_log.
    bool run(bool encrypt, const QString& in, const QString& out, const QByteArray& key = packageKey())
    {
        FileEncryption job;
        job.setFiles(in, out);
        job.setEncrypt(encrypt);
        job.setKey(key);
        job.setCipher(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
        QSignalSpy log(&job, &FileEncryption::showLog);
        const bool done = job.start();
        m_log.clear();
        for (const QList<QVariant>& text : log)
            m_log << text.at(0).toString();
        m_result = job.result();
        return done;
    }

    QTemporaryDir m_dir;
    QStringList m_log;
    PackageResult m_result;
};

// 100 bytes gain 0x80 and 11 zero bytes; 96 gain a whole block, so that no
// archive is ever taken for padded data.
TEST_F(FileEncryptionTest, PackageLayoutIsCipherTextThenTheHexMd5)
{
    for (const int size : {100, 96, 1}) {
        const QByteArray archive = noise(size, quint32(size));
        writeFile(path("a.zip"), archive);
        ASSERT_TRUE(run(true, path("a.zip"), path("a.wvh"))) << m_result.message().toStdString();
        const QByteArray package = readFile(path("a.wvh"));
        const int cipherSize = (size / 16 + 1) * 16;
        ASSERT_EQ(package.size(), cipherSize + 32) << size;
        EXPECT_EQ(package.right(32), md5Hex(archive)) << size;
        QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ZERO);
        const QByteArray plain = aes.decode(package.left(cipherSize), packageKey()).value_or(QByteArray());
        EXPECT_EQ(plain.toHex(), (archive + '\x80' + QByteArray(cipherSize - size - 1, '\0')).toHex()) << size;

        ASSERT_TRUE(run(false, path("a.wvh"), path("b.zip"))) << m_result.message().toStdString();
        EXPECT_EQ(readFile(path("b.zip")), archive) << size;
    }
    EXPECT_EQ(m_log, QStringList({"开始输入原文件！", "文件读取完成！", "开始解密！", "解密完成，开始写入！",
                                  "文件未损毁！", "数据写入成功！"}));
}

// Writers that did not always pad left whole-block archives as they were.
// One whose own last non-zero byte is 0x80 reads like a pad; its checksum
// tells which reading is right.
TEST_F(FileEncryptionTest, UnpaddedWholeBlocksStillDecode)
{
    const QByteArray plainArchive = noise(96, 7);
    const QByteArray endsLikeAPad = noise(94, 8) + '\x80' + '\0';
    for (const QByteArray& archive : {plainArchive, endsLikeAPad}) {
        const QByteArray package = seal(archive, QAESEncryption::ZERO);
        ASSERT_EQ(package.size(), 96 + 32);
        writeFile(path("old.wvh"), package);
        ASSERT_TRUE(run(false, path("old.wvh"), path("old.zip"))) << m_result.message().toStdString();
        EXPECT_EQ(readFile(path("old.zip")).toHex(), archive.toHex());
    }
}

TEST_F(FileEncryptionTest, EncryptingEmitsItsProgress)
{
    writeFile(path("a.zip"), "x");
    ASSERT_TRUE(run(true, path("a.zip"), path("deeper/folder/a.wvh")));
    EXPECT_TRUE(QFileInfo::exists(path("deeper/folder/a.wvh"))) << "the output's folder is made";
    EXPECT_EQ(m_log, QStringList({"开始输入原文件！", "文件读取完成！", "开始加密！", "加密完成，开始写入！",
                                  "数据写入成功！"}));
}

// A refused decryption leaves an existing output as it was.
TEST_F(FileEncryptionTest, RefusesDamagedInputAndWritesNothing)
{
    const QByteArray archive = noise(100, 3);
    const QByteArray good = seal(archive);
    QByteArray flipped = good;
    flipped[5] = char(flipped[5] ^ 1);
    QByteArray badChecksum = good;
    badChecksum[good.size() - 1] = 'x';
    const struct {
        const char* what;
        QByteArray package;
        QByteArray key;
        PackageError error;
    } cases[] = {
        {"a flipped bit", flipped, packageKey(), PackageError::ChecksumMismatch},
        {"another key", good, QByteArray("0123456789abcdef"), PackageError::ChecksumMismatch},
        {"cut short by 7", good.left(good.size() - 39) + good.right(32), packageKey(), PackageError::NotAPackage},
        {"a checksum that is no hex", badChecksum, packageKey(), PackageError::NotAPackage},
        {"shorter than a checksum", QByteArray(31, 'a'), packageKey(), PackageError::NotAPackage},
        {"empty", QByteArray(), packageKey(), PackageError::NotAPackage},
    };
    for (const auto& c : cases) {
        writeFile(path("p.wvh"), c.package);
        writeFile(path("out.zip"), "before");
        EXPECT_FALSE(run(false, path("p.wvh"), path("out.zip"), c.key)) << c.what;
        EXPECT_EQ(m_result.error, c.error) << c.what << ": " << m_result.message().toStdString();
        EXPECT_EQ(readFile(path("out.zip")), QByteArray("before")) << c.what;
    }
    writeFile(path("p.wvh"), flipped);
    run(false, path("p.wvh"), path("out.zip"));
    EXPECT_TRUE(m_log.contains("文件存在不同，可能已损毁！"));
    EXPECT_FALSE(m_log.contains("数据写入成功！"));
}

TEST_F(FileEncryptionTest, ReportsMissingInputAndUnwritableOutput)
{
    EXPECT_FALSE(run(true, path("missing.zip"), path("a.wvh")));
    EXPECT_EQ(m_result.error, PackageError::SourceMissing);
    EXPECT_TRUE(m_log.contains(QStringLiteral("%1打开失败！").arg(path("missing.zip"))));
    EXPECT_TRUE(m_log.contains("输入文件读取失败！"));
    EXPECT_FALSE(QFileInfo::exists(path("a.wvh")));

    writeFile(path("a.zip"), "data");
    writeFile(path("file"), "in the way");
    EXPECT_FALSE(run(true, path("a.zip"), path("file/a.wvh")));
    EXPECT_EQ(m_result.error, PackageError::CannotWrite) << m_result.message().toStdString();
}

TEST_F(FileEncryptionTest, BitmapHeaderStaysInClear)
{
    const QByteArray bitmap = "BM" + noise(52, 1) + noise(200, 2);
    writeFile(path("picture.bmp"), bitmap);
    ASSERT_TRUE(run(true, path("picture.bmp"), path("locked.bmp")));
    const QByteArray locked = readFile(path("locked.bmp"));
    EXPECT_EQ(locked.left(54), bitmap.left(54));
    EXPECT_NE(locked.mid(54, 200), bitmap.mid(54, 200));
    ASSERT_TRUE(run(false, path("locked.bmp"), path("open.bmp"))) << m_result.message().toStdString();
    EXPECT_EQ(readFile(path("open.bmp")), bitmap);
}

} // namespace
