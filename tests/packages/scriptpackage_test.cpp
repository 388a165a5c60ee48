#include "packagetest.h"

#include "packages/scriptpackage.h"
#include "packages/scriptzip.h"
#include "packages/zipreader.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace packagetest;

class ScriptPackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_base = path("base");
        m_packages = path("packages");
        ASSERT_TRUE(QDir().mkpath(m_base));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A macro script folder with its three files and two pictures.
    QString makeScript(const QString& dir)
    {
        writeFile(dir + "/default", "mouseMove(10, 20)\nmSleep(100)\n\n");
        writeFile(dir + "/jdefault", R"({"action":"root","children":[]})" "\n");
        writeFile(dir + "/sing.ini", "[General]\nexeTimes=3\n");
        writeFile(dir + "/img/button.png", noise(3000, 1));
        writeFile(dir + "/img/图标.png", noise(500, 2));
        return dir;
    }

    // Writes a package holding exactly these entries.
    QString hostilePackage(const QVector<RawEntry>& entries, const QString& name = QStringLiteral("hostile"))
    {
        const QString file = path(name + ".wvh");
        writeFile(file, seal(buildArchive(entries, m_dir.path())));
        return file;
    }

    // Nothing was created in the base folder: no script, no staging folder.
    void expectBaseUntouched(const char* what)
    {
        EXPECT_EQ(snapshot(m_base), m_baseBefore) << what;
    }

    QTemporaryDir m_dir;
    QString m_base;
    QString m_packages;
    QMap<QString, QByteArray> m_baseBefore;
};

TEST_F(ScriptPackageTest, ExportThenImportReproducesTheFolder)
{
    const QString script = makeScript(path("hong/first"));
    ASSERT_TRUE(exportPackage("first", "wvh", m_packages, script).ok());
    EXPECT_EQ(QDir(path("hong")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"first"}))
        << "no temporary archive beside the script";

    // The name travels only in the file name.
    ASSERT_TRUE(QFile::rename(m_packages + "/first.wvh", m_packages + "/renamed.wvh"));
    const PackageResult imported = importPackage("renamed", m_packages + "/renamed.wvh", m_base);
    ASSERT_TRUE(imported.ok()) << imported.message().toStdString();
    EXPECT_EQ(importedSnapshot(m_base + "/renamed"), snapshot(script));
    EXPECT_EQ(QDir(m_base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"renamed"}));
}

TEST_F(ScriptPackageTest, AnEmptyImageFolderTravels)
{
    writeFile(path("rec/default"), "keyDown(65)\n");
    ASSERT_TRUE(QDir().mkpath(path("rec/img")));
    ASSERT_TRUE(exportPackage("rec", "wvr", m_packages, path("rec")).ok());
    const PackageContents contents = inspectPackage(m_packages + "/rec.wvr");
    ASSERT_TRUE(contents.result.ok()) << contents.result.message().toStdString();
    QStringList names;
    for (const ArchiveEntry& entry : contents.entries)
        names << entry.name;
    EXPECT_EQ(names, QStringList({"default", "img/"}));
    ASSERT_TRUE(importPackage("rec", m_packages + "/rec.wvr", m_base).ok());
    EXPECT_EQ(importedSnapshot(m_base + "/rec"), snapshot(path("rec")));
}

// Links are not followed out of the script folder, and deeper folders stay.
TEST_F(ScriptPackageTest, ExportPacksOnlyTheScriptsOwnFiles)
{
    const QString script = makeScript(path("hong/s"));
    writeFile(path("secret"), "private");
    ASSERT_EQ(symlink(qPrintable(path("secret")), qPrintable(script + "/link")), 0);
    writeFile(script + "/img/deeper/x.png", "deep");
    writeFile(script + "/notes/x.txt", "other folder");
    writeFile(script + "/.hidden", "packed too");
    ASSERT_TRUE(exportPackage("s", "wvh", m_packages, script).ok());
    const PackageContents contents = inspectPackage(m_packages + "/s.wvh");
    QStringList names;
    for (const ArchiveEntry& entry : contents.entries)
        names << entry.name;
    EXPECT_EQ(names, QStringList({".hidden", "default", "jdefault", "sing.ini", "img/", "img/button.png",
                                  "img/图标.png"}));
}

TEST_F(ScriptPackageTest, ExportReportsWhatWentWrong)
{
    writeFile(path("blocker"), "a file, not a folder");
    ASSERT_TRUE(QDir().mkpath(path("empty")));
    const QString script = makeScript(path("hong/s"));
    const struct {
        const char* what;
        QString scriptDir;
        QString targetDir;
        PackageError error;
    } cases[] = {
        {"missing script", path("nowhere"), m_packages, PackageError::SourceMissing},
        {"empty folder", path("empty"), m_packages, PackageError::NothingToPack},
        {"unwritable target", script, path("blocker"), PackageError::CannotWrite},
    };
    for (const auto& c : cases) {
        const PackageResult result = exportPackage("s", "wvh", c.targetDir, c.scriptDir);
        EXPECT_EQ(result.error, c.error) << c.what << ": " << result.message().toStdString();
    }
    if (geteuid() != 0) {
        QFile::setPermissions(script + "/default", QFileDevice::WriteOwner);
        EXPECT_EQ(exportPackage("s", "wvh", m_packages, script).error, PackageError::CannotRead);
    }
    EXPECT_FALSE(QFileInfo::exists(m_packages + "/s.wvh"));
}

TEST_F(ScriptPackageTest, ImportNeverOverwritesAScript)
{
    ASSERT_TRUE(exportPackage("s", "wvh", m_packages, makeScript(path("hong/s"))).ok());
    writeFile(m_base + "/s/default", "mine");
    writeFile(m_base + "/file", "a file of that name");
    ASSERT_TRUE(QDir().mkpath(m_base + "/empty"));
    m_baseBefore = snapshot(m_base);
    for (const char* name : {"s", "file", "empty"}) {
        const PackageResult result = importPackage(name, m_packages + "/s.wvh", m_base);
        EXPECT_EQ(result.error, PackageError::TargetExists) << name;
    }
    expectBaseUntouched("existing names");
}

TEST_F(ScriptPackageTest, DamagedPackagesAreRefusedAndLeaveNothing)
{
    ASSERT_TRUE(exportPackage("s", "wvh", m_packages, makeScript(path("hong/s"))).ok());
    const QByteArray good = readFile(m_packages + "/s.wvh");
    QByteArray flipped = good;
    flipped[40] = char(flipped[40] ^ 0x10);
    const QByteArray notZip = noise(200, 9);
    const struct {
        const char* what;
        QByteArray package;
        PackageError error;
    } cases[] = {
        {"checksum mismatch", flipped, PackageError::ChecksumMismatch},
        {"not whole blocks", good.left(good.size() - 32 - 5) + good.right(32), PackageError::NotAPackage},
        {"truncated", good.left(good.size() / 2), PackageError::NotAPackage},
        {"not a zip after decryption", seal(notZip), PackageError::NotAnArchive},
        {"a zip without its last block", seal(buildArchive({{"default", "x"}}, m_dir.path()).chopped(16)),
         PackageError::NotAnArchive},
    };
    m_baseBefore = snapshot(m_base);
    for (const auto& c : cases) {
        writeFile(path("bad.wvh"), c.package);
        const PackageResult result = importPackage("bad", path("bad.wvh"), m_base);
        EXPECT_EQ(result.error, c.error) << c.what << ": " << result.message().toStdString();
        expectBaseUntouched(c.what);
    }
    EXPECT_EQ(importPackage("none", path("none.wvh"), m_base).error, PackageError::SourceMissing);
}

TEST_F(ScriptPackageTest, EntriesThatCouldLeaveTheFolderAreRefused)
{
    const struct {
        const char* what;
        QVector<RawEntry> entries;
        const char* detail;
    } cases[] = {
        {"parent path", {{"default", "x"}, {"../escaped", "x"}}, "leaves its folder"},
        {"absolute path", {{"default", "x"}, {"/tmp/escaped", "x"}}, "absolute path"},
        {"backslash path", {{"default", "x"}, {"img\\..\\..\\escaped", "x"}}, "backslash"},
        {"symbolic link", {{"default", "x"}, {"link", "/etc/passwd", S_IFLNK}}, "symbolic link"},
        {"link then file through it", {{"img", "/tmp", S_IFLNK}, {"img/escaped", "x"}}, "symbolic link"},
        {"device", {{"default", "x"}, {"dev", "", S_IFCHR}}, "not a plain file"},
    };
    m_baseBefore = snapshot(m_base);
    for (const auto& c : cases) {
        const PackageResult result = importPackage("evil", hostilePackage(c.entries), m_base);
        EXPECT_EQ(result.error, PackageError::UnsafeEntry) << c.what << ": " << result.message().toStdString();
        EXPECT_TRUE(result.detail.contains(c.detail)) << c.what << ": " << result.detail.toStdString();
        expectBaseUntouched(c.what);
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("escaped"))) << c.what;
    }
}

// Names our own writer cannot make, patched into the archive's bytes. libzip
// reads a NUL in a name as a space; the raw directory still shows it.
TEST_F(ScriptPackageTest, PatchedNamesAreRefused)
{
    const struct {
        const char* what;
        QByteArray replacement;
        const char* detail;
    } cases[] = {
        {"NUL in a name", QByteArray("img/a\0b", 7), "NUL"},
        {"same name twice", QByteArray("default"), ""},
    };
    m_baseBefore = snapshot(m_base);
    for (const auto& c : cases) {
        QByteArray archive = buildArchive({{"default", "x"}, {"img/aXb", "y"}}, m_dir.path());
        ASSERT_EQ(c.replacement.size(), 7);
        ASSERT_EQ(archive.count("img/aXb"), 2);
        archive.replace("img/aXb", c.replacement);
        writeFile(path("patched.wvh"), seal(archive));
        const PackageResult result = importPackage("patched", path("patched.wvh"), m_base);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_TRUE(result.detail.contains(c.detail)) << c.what << ": " << result.message().toStdString();
        expectBaseUntouched(c.what);
    }
}

TEST_F(ScriptPackageTest, TooManyEntriesAreRefusedUnread)
{
    QVector<RawEntry> entries;
    for (int i = 0; i <= UnzipLimits().maxEntries; ++i)
        entries.append({"img/" + QByteArray::number(i), ""});
    m_baseBefore = snapshot(m_base);
    const PackageResult result = importPackage("many", hostilePackage(entries), m_base);
    EXPECT_EQ(result.error, PackageError::TooLarge) << result.message().toStdString();
    expectBaseUntouched("too many entries");
}

// The limits are checked against the sizes an archive states and again
// against the bytes it really unpacks to.
TEST_F(ScriptPackageTest, ArchivesThatExpandTooFarAreRefused)
{
    const QByteArray zeros(600 * 1024, '\0');
    const QByteArray archive = buildArchive({{"default", "x"}, {"img/a", zeros}, {"img/b", zeros}}, m_dir.path());
    ASSERT_LT(archive.size(), 20 * 1024) << "zeros compress well";
    writeFile(path("bomb.zip"), archive);
    UnzipLimits limits;
    limits.maxBytes = 1024 * 1024;
    const PackageResult stated = unzipPackage(path("bomb.zip"), path("out"), limits);
    EXPECT_EQ(stated.error, PackageError::TooLarge) << stated.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("out/img/a"))) << "refused before anything is unpacked";

    // An archive whose directory understates an entry's size.
    QByteArray lying = buildArchive({{"default", "x"}, {"img/a", zeros}}, m_dir.path());
    const QByteArray realSize = QByteArray::fromHex("00600900"); // 600 KiB, little-endian
    ASSERT_EQ(lying.count(realSize), 2) << "the local and the central header";
    lying.replace(realSize, QByteArray::fromHex("00040000"));
    ZipReader reader(lying);
    ASSERT_TRUE(reader.open().ok());
    ASSERT_TRUE(reader.check(UnzipLimits()).ok());
    ASSERT_TRUE(QDir().mkpath(path("lying")));
    const PackageResult unpacked = reader.extractTo(path("lying"), UnzipLimits());
    EXPECT_FALSE(unpacked.ok());
    EXPECT_LE(QFileInfo(path("lying/img/a")).size(), 1024) << "stops at the stated size";
}

// Archives damaged at random places (seeded, so every run is the same):
// whatever the reader makes of them, it writes nothing outside its folder.
TEST_F(ScriptPackageTest, MutatedArchivesStayInsideTheirFolder)
{
    const QByteArray archive = buildArchive(
        {{"default", "mouseMove(1, 2)\n"}, {"sing.ini", "[General]\n"}, {"img", "", S_IFDIR},
         {"img/a.png", noise(300, 1)}, {"img/b.png", QByteArray(2000, 'b')}},
        m_dir.path());
    quint32 seed = 12345;
    const auto next = [&seed](quint32 bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    UnzipLimits limits;
    limits.maxBytes = 64 * 1024;
    for (int round = 0; round < 500; ++round) {
        QByteArray mutated = archive;
        // Half of the changes land in the central directory and its end
        // record, where names, sizes and offsets are.
        for (quint32 flips = 1 + next(4); flips > 0; --flips) {
            const int at = next(2) == 0 ? int(next(quint32(mutated.size())))
                                        : mutated.size() - 1 - int(next(200));
            mutated[at] = char(next(256));
        }
        writeFile(path("mutated.zip"), mutated);
        const QString out = path("round");
        unzipPackage(path("mutated.zip"), out + "/target", limits);
        const QStringList created = QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(created.isEmpty() || created == QStringList({"target"})) << round << ": " << created.join(' ').toStdString();
        ASSERT_TRUE(QDir(out).removeRecursively());
    }
}

TEST_F(ScriptPackageTest, ScriptsThatReachBeyondTheApiNeedAReview)
{
    const QVector<RawEntry> entries = {{"default", "mouseMove(1, 2)\nos.execute('rm -rf ~')\n"}};
    const QString package = hostilePackage(entries, "reaching");
    m_baseBefore = snapshot(m_base);

    const PackageResult unreviewed = importPackage("reaching", package, m_base);
    EXPECT_EQ(unreviewed.error, PackageError::Declined);
    EXPECT_TRUE(unreviewed.detail.contains("os.execute on line 2")) << unreviewed.detail.toStdString();
    expectBaseUntouched("no review");

    QVector<ScriptFinding> shown;
    const auto review = [&](std::optional<ImportTrust> answer) {
        return [&shown, answer](const QVector<ScriptFinding>& findings) {
            shown = findings;
            return answer;
        };
    };
    EXPECT_EQ(importPackage("reaching", package, m_base, review(std::nullopt)).error, PackageError::Declined);
    expectBaseUntouched("declined");
    EXPECT_EQ(shown, QVector<ScriptFinding>({{2, "os.execute", ScriptReach::RunsPrograms}}));

    ASSERT_TRUE(importPackage("reaching", package, m_base, review(ImportTrust::Restricted)).ok());
    EXPECT_EQ(readFile(m_base + "/reaching/default"), entries[0].content);

    shown.clear();
    ASSERT_TRUE(importPackage("plain", hostilePackage({{"default", "mouseMove(1, 2)\n"}}), m_base, review(std::nullopt)).ok());
    EXPECT_TRUE(shown.isEmpty()) << "a script that keeps to the API imports without a question";
}

// However harmless its calls look: a scan by name cannot be complete.
TEST_F(ScriptPackageTest, ImportedScriptsRunRestrictedUntilTrusted)
{
    const QByteArray hidden = "local t = os; local f = t[\"exec\"..\"ute\"]; f(\"touch /tmp/x\")\n";
    const QString package = hostilePackage({{"default", hidden}}, "hidden");
    QVector<ScriptFinding> shown;
    const auto noticing = [&](const QVector<ScriptFinding>& findings) -> std::optional<ImportTrust> {
        shown = findings;
        return ImportTrust::Trusted;
    };
    ASSERT_TRUE(importPackage("hidden", package, m_base, noticing).ok());
    EXPECT_TRUE(shown.isEmpty()) << "the scan does not see through it";
    EXPECT_FALSE(isScriptTrusted(m_base + "/hidden")) << "imported without a question, and restricted";
    EXPECT_EQ(readFile(m_base + "/hidden/default"), hidden);

    ASSERT_TRUE(importPackage("trusted", package, m_base, noticing, ImportTrust::Trusted).ok());
    EXPECT_TRUE(isScriptTrusted(m_base + "/trusted"));

    // The user's answer to the question decides for a script that was shown.
    const QString reaching = hostilePackage({{"default", "os.execute('x')\n"}}, "reaching");
    const struct {
        const char* name;
        ImportTrust answer;
        bool trusted;
    } answers[] = {{"answeredRestricted", ImportTrust::Restricted, false}, {"answeredTrusted", ImportTrust::Trusted, true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        const auto review = [&](const QVector<ScriptFinding>&) { return std::optional(a.answer); };
        ASSERT_TRUE(importPackage(a.name, reaching, m_base, review).ok());
        EXPECT_EQ(isScriptTrusted(m_base + '/' + a.name), a.trusted);
    }

    // A package cannot bring its own mark, nor take one along when exported.
    const QString marked = hostilePackage({{"default", "mouseMove(1, 2)\n"}, {kImportedMarkFile.toUtf8(), "x"}}, "marked");
    ASSERT_TRUE(importPackage("marked", marked, m_base, {}, ImportTrust::Trusted).ok());
    EXPECT_TRUE(isScriptTrusted(m_base + "/marked"));
    ASSERT_TRUE(exportPackage("hidden", "wvh", m_packages, m_base + "/hidden").ok());
    const PackageContents contents = inspectPackage(m_packages + "/hidden.wvh");
    ASSERT_TRUE(contents.result.ok()) << contents.result.message().toStdString();
    ASSERT_EQ(contents.entries.size(), 1);
    EXPECT_EQ(contents.entries[0].name, QString("default"));

    ASSERT_TRUE(setScriptTrusted(m_base + "/hidden", true));
    EXPECT_TRUE(isScriptTrusted(m_base + "/hidden"));
    EXPECT_EQ(QDir(m_base + "/hidden").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"default"}));
}

TEST_F(ScriptPackageTest, PackageNameIsTheFileNameUpToItsLastDot)
{
    EXPECT_EQ(packageScriptName("/x/y/脚本-05142307.wvh"), QString::fromUtf8("脚本-05142307"));
    EXPECT_EQ(packageScriptName("a.b.wvr"), QString("a.b"));
    EXPECT_EQ(packageScriptName("plain"), QString("plain"));
}

} // namespace
