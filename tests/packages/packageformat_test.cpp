#include "packagetest.h"
#include "processrun.h"

#include <gtest/gtest.h>

namespace {

using namespace packagetest;

// The package format as other tools see it: the key comes from md5sum, the
// cipher from the openssl command line, the archive from zip and unzip.
class PackageFormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const ProcessResult md5 = runProcess("md5sum", {}, QString(), "kpwrqzmnbvtx482hjsldcoe");
        ASSERT_EQ(md5.exitCode, 0);
        m_keyHex = md5.out.left(16).toHex();
        writeFile(path("script/default"), "mouseMove(10, 20)\nmSleep(100)\n\n");
        writeFile(path("script/jdefault"), R"({"action":"root","children":[]})" "\n");
        writeFile(path("script/sing.ini"), "[General]\nexeTimes=3\n");
        writeFile(path("script/img/button.png"), noise(2000, 4));
        ASSERT_TRUE(QDir().mkpath(path("base")));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QByteArray md5sum(const QString& file)
    {
        const ProcessResult md5 = runProcess("md5sum", {file});
        EXPECT_EQ(md5.exitCode, 0);
        return md5.out.left(32);
    }

    QByteArray openssl(bool encrypt, const QByteArray& data)
    {
        writeFile(path("openssl.in"), data);
        const ProcessResult run = runProcess("openssl", {"enc", encrypt ? "-e" : "-d", "-aes-128-ecb", "-nopad", "-K",
                                                         QString::fromLatin1(m_keyHex), "-in", path("openssl.in"),
                                                         "-out", path("openssl.out")});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        return readFile(path("openssl.out"));
    }

    QTemporaryDir m_dir;
    QByteArray m_keyHex;
};

TEST_F(PackageFormatTest, OurPackageOpensWithOpensslAndUnzip)
{
    const ProcessResult exported = runPkg({"export", path("script"), path("s.wvh")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.constData();
    const QByteArray package = readFile(path("s.wvh"));
    const QByteArray checksum = package.right(32);
    QByteArray plain = openssl(false, package.chopped(32));
    // The pad: 0x80 and zero bytes, always present.
    const int pad = plain.lastIndexOf('\x80');
    ASSERT_GE(pad, plain.size() - 16);
    EXPECT_EQ(plain.mid(pad + 1), QByteArray(plain.size() - pad - 1, '\0'));
    plain.truncate(pad);
    writeFile(path("s.zip"), plain);
    EXPECT_EQ(md5sum(path("s.zip")), checksum);

    const ProcessResult listing = runProcess("unzip", {"-Z1", path("s.zip")});
    ASSERT_EQ(listing.exitCode, 0);
    EXPECT_EQ(listing.out, QByteArray("default\njdefault\nsing.ini\nimg/\nimg/button.png\n"));
    const ProcessResult unzipped = runProcess("unzip", {"-q", path("s.zip"), "-d", path("unzipped")});
    ASSERT_EQ(unzipped.exitCode, 0) << unzipped.err.constData();
    EXPECT_EQ(snapshot(path("unzipped")), snapshot(path("script")));
}

TEST_F(PackageFormatTest, PackageMadeByOtherToolsImports)
{
    const ProcessResult zipped =
        runProcess("zip", {"-q", "-r", path("made.zip"), "default", "jdefault", "sing.ini", "img"}, path("script"));
    ASSERT_EQ(zipped.exitCode, 0) << zipped.err.constData();
    const QByteArray archive = readFile(path("made.zip"));
    const int padLength = 16 - archive.size() % 16;
    const QByteArray cipher = openssl(true, archive + '\x80' + QByteArray(padLength - 1, '\0'));
    writeFile(path("made.wvh"), cipher + md5sum(path("made.zip")));

    const ProcessResult imported = runPkg({"import", path("made.wvh"), path("base")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.constData();
    EXPECT_EQ(importedSnapshot(path("base/made")), snapshot(path("script")));
}

// A writer that left whole-block archives unpadded. The archive gets a zip
// comment that brings it to whole blocks and ends in 0x80 and a zero byte,
// so that its end reads like a pad; openssl encrypts it as it is.
TEST_F(PackageFormatTest, UnpaddedPackageFromOtherToolsImports)
{
    ASSERT_EQ(runProcess("zip", {"-q", "-r", path("made.zip"), "default", "img"}, path("script")).exitCode, 0);
    QByteArray archive = readFile(path("made.zip"));
    ASSERT_EQ(archive.right(2), QByteArray(2, '\0')) << "no comment yet";
    int fill = (16 - archive.size() % 16) % 16;
    if (fill < 2)
        fill += 16;
    archive.chop(2);
    archive += char(fill);
    archive += '\0';
    archive += QByteArray(fill - 2, 'c') + '\x80' + '\0';
    ASSERT_EQ(archive.size() % 16, 0);
    writeFile(path("made.zip"), archive);
    ASSERT_EQ(runProcess("unzip", {"-tq", path("made.zip")}).exitCode, 0) << "still a sound archive";
    writeFile(path("old.wvh"), openssl(true, archive) + md5sum(path("made.zip")));

    const ProcessResult imported = runPkg({"import", path("old.wvh"), path("base")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.constData();
    EXPECT_EQ(readFile(path("base/old/default")), readFile(path("script/default")));
    EXPECT_EQ(readFile(path("base/old/img/button.png")), readFile(path("script/img/button.png")));
}

} // namespace
