#include "context/initthread.h"
#include "support/qtprinters.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

bool writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Fills a folder with what package import leaves behind: files, hidden files,
// nested and hidden sub-folders, an empty sub-folder.
void fill(const QString& folder)
{
    for (const char* name : {"a.lua", ".hidden", "sub/inner/deep.png", ".cache/x", "sub/.h"})
        ASSERT_TRUE(writeFile(folder + "/" + name)) << name;
    ASSERT_TRUE(QDir(folder).mkpath("empty"));
}

TEST(InitThreadTest, EmptyFolderRemovesEverythingButTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString codec = dir.filePath("codec");
    fill(codec);
    ASSERT_EQ(entriesOf(codec).size(), 5);

    InitThread::emptyFolder(codec);
    EXPECT_TRUE(QFileInfo(codec).isDir());
    EXPECT_EQ(entriesOf(codec), QStringList());
}

TEST(InitThreadTest, EmptyFolderDoesNotReachThroughSymbolicLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString codec = dir.filePath("codec");
    const QString outside = dir.filePath("outside/keep.txt");
    ASSERT_TRUE(writeFile(outside));
    ASSERT_TRUE(writeFile(codec + "/a.lua"));
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), codec + "/linked"));

    InitThread::emptyFolder(codec);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(codec + "/a.lua"));
}

TEST(InitThreadTest, AMissingFolderIsHarmlessAndStaysMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("no/such/codec");
    InitThread::emptyFolder(missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
    InitThread::emptyFolder(dir.filePath("file"));
    ASSERT_TRUE(writeFile(dir.filePath("file")));
    InitThread::emptyFolder(dir.filePath("file"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("file"))) << "a file in the folder's place is left alone";
}

// Removes the "res" folder beside the test program when the test made it.
class ResFolderGuard {
public:
    explicit ResFolderGuard(const QString& res)
        : m_res(res)
        , m_existed(QFileInfo::exists(res))
    {
    }
    ~ResFolderGuard()
    {
        if (!m_existed)
            QDir(m_res).removeRecursively();
    }
    ResFolderGuard(const ResFolderGuard&) = delete;
    ResFolderGuard& operator=(const ResFolderGuard&) = delete;

private:
    QString m_res;
    bool m_existed;
};

TEST(InitThreadTest, RunEmptiesResCodecBesideTheExecutable)
{
    const QString res = QCoreApplication::applicationDirPath() + "/res";
    ResFolderGuard guard(res);
    const QString codec = res + "/codec";
    fill(codec);

    InitThread thread;
    QSignalSpy finished(&thread, &QThread::finished);
    thread.start(QThread::InheritPriority);
    ASSERT_TRUE(finished.count() > 0 || finished.wait(testsupport::kWaitMs));
    EXPECT_TRUE(QFileInfo(codec).isDir());
    EXPECT_EQ(entriesOf(codec), QStringList());
}

} // namespace
