#include "packages/centraldirectory.h"
#include "packages/entryname.h"

#include "packagetest.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryName, AcceptsRelativePathsInsideTheFolder)
{
    for (const char* name : {"default", "jdefault", "sing.ini", "img/", "img", "img/a.png", "img/图片 1.png", "..a",
                             "a..", ".hidden", "img/sub/deeper.png", "C"}) {
        EXPECT_EQ(entryNameProblem(QByteArray(name)), QString()) << name;
    }
}

TEST(EntryName, RefusesWhatCouldLeaveTheFolder)
{
    const struct {
        QByteArray name;
        const char* reason;
    } cases[] = {
        {"", "without a name"},
        {"/etc/passwd", "absolute"},
        {"/", "absolute"},
        {"../default", "leaves"},
        {"img/../../x", "leaves"},
        {"img/..", "leaves"},
        {"..", "leaves"},
        {"./default", "leaves"},
        {"img//a.png", "empty part"},
        {"img\\..\\..\\x", "backslash"},
        {"C:/Windows/x", "drive letter"},
        {"c:x", "drive letter"},
        {QByteArray("default\0.png", 12), "NUL"},
    };
    for (const auto& c : cases) {
        const QString problem = entryNameProblem(c.name);
        EXPECT_TRUE(problem.contains(c.reason)) << c.name.toHex().constData() << ": " << problem.toStdString();
    }
}

TEST(EntryName, ScriptNamesAreOneFolderName)
{
    for (const char* name : {"脚本-05142307", "my script", "a.b"})
        EXPECT_EQ(scriptNameProblem(QString::fromUtf8(name)), QString()) << name;
    for (const char* name : {"", ".", "..", "a/b", "/abs"})
        EXPECT_NE(scriptNameProblem(QString::fromUtf8(name)), QString()) << name;
}

TEST(CentralDirectory, ReadsTheNamesAsStored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray archive = packagetest::buildArchive(
        {{"default", "a"}, {"img", "", S_IFDIR}, {"img/x.png", "b"}}, dir.path());
    EXPECT_EQ(centralDirectoryNames(archive), QList<QByteArray>({"default", "img/", "img/x.png"}));
    EXPECT_EQ(centralDirectoryNames(archive.left(archive.size() - 30)), std::nullopt);
    EXPECT_EQ(centralDirectoryNames(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\xff')), std::nullopt);
    EXPECT_EQ(centralDirectoryNames(QByteArray()), std::nullopt);
}

} // namespace
